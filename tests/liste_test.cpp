// The list of words as an engine: keys in, screen bytes out, drawn on the
// screen model below the message, as a terminal shows them.

#include "src/terminal/liste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cas.h"
#include "ecran.h"

namespace {

using pupitre::terminal::selecteur;

// Drives the word list without a terminal: key bytes go in one at a time, and the bytes it gives
// back are played on a model screen whose rows the tests compare. start() writes the message and
// starts the list after it, and type() sends keys and draws after each byte. Two tables of cases
// feed one parameterised test. The single tests cover what a table cannot say, such as output from
// elsewhere, the Escape delay, a resize and a long run of keys.
const std::string down = "\x1b[B", end = "\x1b[F";

// Input and expected state of one run. rows is the whole screen with the blanks at a row's end and
// the empty rows at the bottom left out, which is why "Votre choix : " is expected as "Votre choix
// :". The single tests use the same type to feed start(), which reads only width, height, message,
// words and several; they leave the expected rows and word empty.
struct ListCase {
    std::string name;
    std::size_t width, height;
    std::string message;
    std::vector<std::string> words;
    bool several;
    std::string typed;
    std::vector<std::string> rows;  // the screen once the bytes are typed
    // Compared with the word at courant(), which indexes the full list of words, not the rows a
    // filter keeps; when a filter keeps nothing it still names a word.
    std::string current;
    selecteur::resultat result;
};

// The message is written, then the list started where the cursor stands:
// past the last column when the message fills its row, as the terminal
// reports it.
struct Drawn {
    test::Screen screen;
    selecteur list;
    selecteur::resultat result = selecteur::resultat::enCours;
};

// Sends the bytes one by one, as a terminal may deliver a key in pieces: down is the three bytes
// ESC, [ and B, so it makes three calls to recevoir().
void type(Drawn& d, const std::string& bytes) {
    for (char c : bytes) {
        // Tested before a byte goes in, not after, so the byte that ends the list still has its
        // output drawn; bytes behind it are dropped, and so is a later call on a finished list.
        if (d.result != selecteur::resultat::enCours) break;
        d.result = d.list.recevoir(c);
        d.screen.write(d.list.prendreSortie());
    }
}

// The returned Drawn holds a list that refers to c.words, so c must be a named object that lives
// longer: a ListCase written in the call itself would be gone at the end of that statement.
Drawn start(const ListCase& c) {
    // The 0 makes the first word current. The last argument selects the mode: one false per word
    // means several choices with nothing ticked yet, an empty vector means a single choice, where
    // a space is a filter character like others.
    Drawn d{test::Screen(c.width, c.height),
            selecteur(c.words, 0, c.several ? std::vector<bool>(c.words.size(), false) : std::vector<bool>())};
    d.screen.write(c.message);
    // The test writes the message, not the list, but the list needs its text all the same to draw
    // it again on Ctrl-L.
    d.list.annoncer(c.message);
    // The message must be on the screen by now, as the column is read back from it. A message of
    // 14 characters on 14 columns leaves the cursor at the right edge with its wrap pending;
    // passing c.width, here 14, tells the list that the row is full.
    d.list.commencer(c.width, c.height, d.screen.pending() ? c.width : d.screen.col());
    d.screen.write(d.list.prendreSortie());
    return d;
}

class ListeTouches : public testing::TestWithParam<ListCase> {};

TEST_P(ListeTouches, DrawsTheRowsAndKeepsTheCurrentWord) {
    const ListCase& c = GetParam();
    Drawn d = start(c);
    type(d, c.typed);
    // Compares the full set of rows, so a stale row left under the list after a filter or after
    // Enter fails the case as much as a wrong one.
    EXPECT_EQ(d.screen.rows(), c.rows);
    EXPECT_EQ(c.words[d.list.courant()], c.current);
    EXPECT_EQ(d.result, c.result);
    EXPECT_FALSE(d.screen.unknown_sequence());
}

// The accented word is written as two literals because a hex escape takes as many hex digits as
// follow: in "\x89diter" the d would join the escape. The bytes c3 89 are É in UTF-8, two bytes
// for one column on the screen.
const std::vector<std::string> four = {"Ajouter", "Supprimer",
                                       "\xc3\x89"
                                       "diter",
                                       "Quitter"};
const auto going = selecteur::resultat::enCours;
const auto chosen = selecteur::resultat::choisi;

// Ctrl-L on a screen some other output has spoilt: cleared, then the
// whole message, its first rows too, and the list with the current word.
TEST(Liste, CtrlLClearsTheScreenAndDrawsTheMessageAndTheListAgain) {
    // The list refers to the case's words: the case outlives it.
    const ListCase c{"", 30, 10, "Menu du jour\nVotre choix : ", {"Oui", "Non"}, false, "", {}, "", going};
    Drawn d = start(c);
    type(d, down);
    // Written straight to the screen, without the list knowing: row 3 is the row of Oui, row 8
    // lies below the list, and the cursor is left away from where the list put it.
    d.screen.write("\x1b[3;1Hbruit\x1b[8;4Hencore");
    type(d, "\x0c");
    EXPECT_EQ(d.screen.rows(), (std::vector<std::string>{"Menu du jour", "Votre choix :", "  Oui", "> Non"}));
    // Enter after the redraw checks that the list found its place again: the message keeps both
    // its rows, the word rows go, and the answer follows the second row.
    type(d, "\r");
    EXPECT_EQ(d.screen.rows(), (std::vector<std::string>{"Menu du jour", "Votre choix : Non"}));
}

// The list stops one column short of the width and one row short of the height. On 10 columns a
// cut row takes 9: two for the mark, "Antico" and the ellipsis. On 4 rows a one-row message leaves
// room for two words, so End shows Éditer and Quitter only. When the message fills its row, the
// answer goes to the next row and the words begin on the third. The count 1/4 is words kept out of
// all words. In the last case the two spaces tick the first and third words.
INSTANTIATE_TEST_SUITE_P(Liste, ListeTouches,
                         testing::Values(ListCase{"starts_on_the_first_word_below_the_message",
                                                  30,
                                                  10,
                                                  "Votre choix : ",
                                                  four,
                                                  false,
                                                  "",
                                                  {"Votre choix :", "> Ajouter", "  Supprimer",
                                                   "  \xc3\x89"
                                                   "diter",
                                                   "  Quitter"},
                                                  "Ajouter",
                                                  going},
                                         ListCase{"down_makes_the_next_word_current",
                                                  30,
                                                  10,
                                                  "Votre choix : ",
                                                  four,
                                                  false,
                                                  down,
                                                  {"Votre choix :", "  Ajouter", "> Supprimer",
                                                   "  \xc3\x89"
                                                   "diter",
                                                   "  Quitter"},
                                                  "Supprimer",
                                                  going},
                                         ListCase{"enter_leaves_only_the_answer_after_the_message",
                                                  30,
                                                  10,
                                                  "Votre choix : ",
                                                  four,
                                                  false,
                                                  down + "\r",
                                                  {"Votre choix : Supprimer"},
                                                  "Supprimer",
                                                  chosen},
                                         ListCase{"a_message_that_fills_its_row_keeps_its_last_character",
                                                  14,
                                                  10,
                                                  "Votre choix : ",
                                                  four,
                                                  false,
                                                  "",
                                                  {"Votre choix :", "", "> Ajouter", "  Supprimer",
                                                   "  \xc3\x89"
                                                   "diter",
                                                   "  Quitter"},
                                                  "Ajouter",
                                                  going},
                                         ListCase{"the_answer_after_a_message_that_fills_its_row_is_on_the_next_row",
                                                  14,
                                                  10,
                                                  "Votre choix : ",
                                                  four,
                                                  false,
                                                  "\r",
                                                  {"Votre choix :", "Ajouter"},
                                                  "Ajouter",
                                                  chosen},
                                         ListCase{"a_filter_without_its_accent_keeps_the_accented_word",
                                                  30,
                                                  10,
                                                  "Votre choix : ",
                                                  four,
                                                  false,
                                                  "edi",
                                                  {"Votre choix : edi  1/4",
                                                   "> \xc3\x89"
                                                   "diter"},
                                                  "\xc3\x89"
                                                  "diter",
                                                  going},
                                         ListCase{"a_short_screen_shows_the_rows_around_the_current_word",
                                                  30,
                                                  4,
                                                  "Choix : ",
                                                  four,
                                                  false,
                                                  end,
                                                  {"Choix :",
                                                   "  \xc3\x89"
                                                   "diter",
                                                   "> Quitter"},
                                                  "Quitter",
                                                  going},
                                         ListCase{"a_word_wider_than_the_screen_is_cut",
                                                  10,
                                                  10,
                                                  "Choix : ",
                                                  {"Anticonstitutionnel", "Non"},
                                                  false,
                                                  "",
                                                  {"Choix :", "> Antico…", "  Non"},
                                                  "Anticonstitutionnel",
                                                  going},
                                         ListCase{"space_ticks_and_enter_gives_the_ticked_words",
                                                  30,
                                                  10,
                                                  "Plusieurs : ",
                                                  four,
                                                  true,
                                                  " " + down + down + " \r",
                                                  {"Plusieurs : Ajouter, \xc3\x89"
                                                   "diter"},
                                                  "\xc3\x89"
                                                  "diter",
                                                  chosen}),
                         test::CaseName());

// The characters typed filter the words: a table of what is typed, the
// screen, the current word and whether Enter chose.
const std::vector<std::string> legumes = {"\xc3\x89l\xc3\xa8ve",
                                          "\xc5\x92"
                                          "dipe",
                                          "Pomme de terre", "Carotte", "Salle 12"};
// Needs no split, unlike the word ending in "dipe": l and v are not hex digits, so each escape
// ends by itself. It equals legumes[0], the word current at the start.
const std::string accent = "\xc3\x89l\xc3\xa8ve";

// Matching folds case and accents, so "le" keeps Élève and Salle 12; the current Pomme de terre is
// dropped and the first kept word takes over. When nothing is kept the current word stays: in
// "abcdefghijkl" the a makes Carotte current, ab keeps nothing, and Carotte remains to the end.
// Backspace counts characters: è and v are three bytes but take two backspaces. The filter is
// shown as typed, blanks included, then two blanks and the count. On 20 columns a cut row takes
// 19: 8 for the message, 10 letters and the ellipsis.
INSTANTIATE_TEST_SUITE_P(Filtre, ListeTouches,
                         testing::Values(ListCase{"a_filter_keeps_the_words_holding_it_anywhere",
                                                  40,
                                                  10,
                                                  "Choix : ",
                                                  legumes,
                                                  false,
                                                  "ot",
                                                  {"Choix : ot  1/5", "> Carotte"},
                                                  "Carotte",
                                                  going},
                                         ListCase{"letter_case_and_accents_are_ignored",
                                                  40,
                                                  10,
                                                  "Choix : ",
                                                  legumes,
                                                  false,
                                                  "ELEVE",
                                                  {"Choix : ELEVE  1/5", "> " + accent},
                                                  accent,
                                                  going},
                                         ListCase{"oe_keeps_the_word_with_the_ligature",
                                                  40,
                                                  10,
                                                  "Choix : ",
                                                  legumes,
                                                  false,
                                                  "oe",
                                                  {"Choix : oe  1/5",
                                                   "> \xc5\x92"
                                                   "dipe"},
                                                  "\xc5\x92"
                                                  "dipe",
                                                  going},
                                         ListCase{"blanks_at_the_filter_s_ends_are_ignored",
                                                  40,
                                                  10,
                                                  "Choix : ",
                                                  legumes,
                                                  false,
                                                  " pomme ",
                                                  {"Choix :  pomme   1/5", "> Pomme de terre"},
                                                  "Pomme de terre",
                                                  going},
                                         ListCase{"a_control_character_is_no_filter",
                                                  40,
                                                  10,
                                                  "Choix : ",
                                                  legumes,
                                                  false,
                                                  "\xc2\x85\x01",
                                                  {"Choix :", "> " + accent,
                                                   "  \xc5\x92"
                                                   "dipe",
                                                   "  Pomme de terre", "  Carotte", "  Salle 12"},
                                                  accent,
                                                  going},
                                         ListCase{"digits_build_the_filter",
                                                  40,
                                                  10,
                                                  "Choix : ",
                                                  legumes,
                                                  false,
                                                  "12",
                                                  {"Choix : 12  1/5", "> Salle 12"},
                                                  "Salle 12",
                                                  going},
                                         ListCase{"nothing_kept_is_told_and_enter_does_nothing",
                                                  40,
                                                  10,
                                                  "Choix : ",
                                                  legumes,
                                                  false,
                                                  "xyz\r",
                                                  {"Choix : xyz  0/5", "aucun mot ne contient \xc2\xab xyz \xc2\xbb"},
                                                  accent,
                                                  going},
                                         ListCase{"backspace_shortens_the_filter_and_the_words_come_back",
                                                  40,
                                                  10,
                                                  "Choix : ",
                                                  legumes,
                                                  false,
                                                  "otx\x7f",
                                                  {"Choix : ot  1/5", "> Carotte"},
                                                  "Carotte",
                                                  going},
                                         ListCase{"backspace_takes_a_whole_accented_letter",
                                                  40,
                                                  10,
                                                  "Choix : ",
                                                  legumes,
                                                  false,
                                                  "\xc3\xa8v\x7f\x7f",
                                                  {"Choix :", "> " + accent,
                                                   "  \xc5\x92"
                                                   "dipe",
                                                   "  Pomme de terre", "  Carotte", "  Salle 12"},
                                                  accent,
                                                  going},
                                         ListCase{"the_current_word_stays_while_it_is_kept",
                                                  40,
                                                  10,
                                                  "Choix : ",
                                                  legumes,
                                                  false,
                                                  down + "e",
                                                  {"Choix : e  5/5", "  " + accent,
                                                   "> \xc5\x92"
                                                   "dipe",
                                                   "  Pomme de terre", "  Carotte", "  Salle 12"},
                                                  "\xc5\x92"
                                                  "dipe",
                                                  going},
                                         ListCase{"else_the_first_kept_word_is_current",
                                                  40,
                                                  10,
                                                  "Choix : ",
                                                  legumes,
                                                  false,
                                                  down + down + "le",
                                                  {"Choix : le  2/5", "> " + accent, "  Salle 12"},
                                                  accent,
                                                  going},
                                         ListCase{"enter_gives_the_current_word_kept",
                                                  40,
                                                  10,
                                                  "Choix : ",
                                                  legumes,
                                                  false,
                                                  "ca\r",
                                                  {"Choix : Carotte"},
                                                  "Carotte",
                                                  chosen},
                                         ListCase{"space_still_ticks_and_a_hidden_ticked_word_is_in_the_answer",
                                                  40,
                                                  10,
                                                  "Choix : ",
                                                  legumes,
                                                  true,
                                                  " ca \r",
                                                  {"Choix : " + accent + ", Carotte"},
                                                  "Carotte",
                                                  chosen},
                                         ListCase{"a_long_filter_is_cut_to_the_row",
                                                  20,
                                                  10,
                                                  "Choix : ",
                                                  legumes,
                                                  false,
                                                  "abcdefghijkl",
                                                  {"Choix : abcdefghij\xe2\x80\xa6", "aucun mot ne conti\xe2\x80\xa6"},
                                                  "Carotte",
                                                  going}),
                         test::CaseName());

// Escape empties the filter, the current word kept.
TEST(Liste, EscapeEmptiesTheFilter) {
    ListCase c{"", 40, 10, "Choix : ", legumes, false, "", {}, "", going};
    Drawn d = start(c);
    // Escape alone cannot be told from the first byte of an arrow key, so the list holds it back
    // until more bytes or the delay decide.
    type(d, "ca\x1b");
    EXPECT_TRUE(d.list.enSuspens());
    // Stands for the wait having run out with no further byte; the test calls it directly, so it
    // needs no clock. No byte goes through type() here, so the output is taken by hand after it.
    d.list.delaiEcoule();
    d.screen.write(d.list.prendreSortie());
    // Carotte was the only word the filter kept and stays current once all five are back; a return
    // to the first word would put the mark on Élève.
    EXPECT_EQ(d.screen.rows(), (std::vector<std::string>{"Choix :", "  " + accent,
                                                         "  \xc5\x92"
                                                         "dipe",
                                                         "  Pomme de terre", "> Carotte", "  Salle 12"}));
    EXPECT_EQ(d.list.filtre(), "");
}

// The window cut to five rows, Down four times, the window back to twenty:
// the list drawn again shows every word, the current one kept; and the same
// with thirty words ticked, End, and a window of 24 rows grown to 40.
TEST(Liste, AWindowGrownTallerShowsTheWordsAboveAgain) {
    const std::vector<std::string> six = {"un", "deux", "trois", "quatre", "cinq", "six"};
    // Five rows leave three for words, so going down to cinq scrolls the first words out of view.
    ListCase c{"", 30, 5, "Choix : ", six, false, "", {}, "", going};
    Drawn d = start(c);
    type(d, down + down + down + down);
    d.list.changerTaille(30, 20);
    // A new screen rather than d.screen: what it shows can come only from the redraw, not from
    // rows drawn at the old size.
    test::Screen grande(30, 20);
    d.list.redessiner("Choix : ");
    grande.write(d.list.prendreSortie());
    // Twenty rows have room for the message and all six words; a window still starting at its
    // scrolled position would miss un and deux.
    EXPECT_EQ(grande.rows(),
              (std::vector<std::string>{"Choix :", "  un", "  deux", "  trois", "  quatre", "> cinq", "  six"}));
    EXPECT_EQ(d.list.courant(), 4u);

    std::vector<std::string> noms;
    for (int i = 0; i < 30; ++i) noms.push_back("nom " + std::to_string(i));
    ListCase t{"", 30, 24, "Noms : ", noms, true, "", {}, "", going};
    Drawn e = start(t);
    // Each round ticks the current word and moves on, so word i is ticked in round i. Where the
    // thirtieth down goes from the last word does not matter, as End follows.
    for (int i = 0; i < 30; ++i) type(e, " " + down);
    type(e, end);
    // On 24 rows End had scrolled nom 0 out of view; 40 rows hold the message and all thirty
    // words.
    e.list.changerTaille(30, 40);
    test::Screen haute(30, 40);
    e.list.redessiner("Noms : ");
    haute.write(e.list.prendreSortie());
    const std::vector<std::string> rows = haute.rows();
    // One row for the message and thirty for the words, so row r holds nom r - 1. It is an ASSERT
    // because rows[30] is read below.
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_EQ(rows[1], "  [x] nom 0");
    EXPECT_EQ(rows[30], "> [x] nom 29");
}

TEST(Liste, NoKeyWritesOverTheMessageThatFillsItsRow) {
    // The message fills its row exactly, so a list that took the rest of that row as free would
    // write over it. The filter typed by the key a is the hard case: on a wider screen it stands
    // right after the message, here it has to go elsewhere.
    ListCase c{"", 14, 6, "Votre choix : ", four, false, "", {}, "", going};
    Drawn d = start(c);
    for (const std::string& key : {down, down, end, std::string("a"), std::string("\x1b[A")}) {
        type(d, key);
        EXPECT_EQ(d.screen.rows().front(), "Votre choix :") << "after " << key.size() << " bytes";
        EXPECT_LE(d.screen.rows().size(), c.height);
    }
}

}  // namespace

namespace {

// 1,000 keys among 100,000 words, several chosen: only the rows that change
// are written, and the screen is what a fresh draw of the same window shows.
TEST(Liste, AThousandKeysAmongAHundredThousandWordsLeaveTheWindowAFreshDrawShows) {
    std::vector<std::string> words;
    // Adding 100000 and dropping the leading 1 pads the number to five digits: 42 gives 100042,
    // then 00042. The fixed width lets the test read a word's index back from a row's last five
    // characters.
    for (int i = 0; i < 100000; ++i) words.push_back("mot " + std::to_string(100000 + i).substr(1));
    ListCase c{"", 40, 12, "Mots : ", words, true, "", {}, "", going};
    Drawn d = start(c);
    // A character typed and taken back filters the words, then shows them
    // all again: the whole window is drawn twice, its bytes not counted.
    const std::string keys[] = {down, down, "\x1b[A", " ", "5\x7f", "m\x7f", "\x1b[F", "\x1b[H", " ", down};
    // The row of word `i` as a fresh draw writes it.
    auto row = [&](std::size_t i) {
        return std::string(i == d.list.courant() ? "> " : "  ") + (d.list.coches()[i] ? "[x] " : "[ ] ") + words[i];
    };
    // Sums the output of the 800 keys that hold no backspace. A word row is 15 characters, so
    // drawing all ten rows at every one of those keys would already come to 120,000 and miss the
    // limit checked at the end.
    std::size_t bytes = 0;
    for (int i = 0; i < 1000; ++i) {
        // Seven and ten share no factor, so each run of ten keys uses every entry once, and i / 10
        // moves the order by one from run to run: 0, 7, 4, 1 and so on in the first, 1, 8, 5, 2 in
        // the second. Over 1,000 keys each entry comes 100 times.
        const std::string& key = keys[(i * 7 + i / 10) % 10];
        // Feeds the whole key before taking the output, unlike type(), so that out is what one key
        // costs. None of the keys is Enter, so the result is not looked at.
        for (char k : key) d.list.recevoir(k);
        const std::string out = d.list.prendreSortie();
        if (key.back() != '\x7f') bytes += out.size();
        d.screen.write(out);
        // The window's first word, read off the screen: the current row is
        // right after every key.
        const std::vector<std::string> rows = d.screen.rows();
        ASSERT_EQ(rows.size(), 11u);
        // The row "  [ ] mot 00042" ends in 00042, read in base ten as 42 in spite of its leading
        // zeros.
        const std::size_t first = std::stoul(rows[1].substr(rows[1].size() - 5));
        // With first at 42 the window holds words 42 to 51. The two bounds are checked before the
        // row is looked up because courant() - first is unsigned: a current word above the window
        // would wrap it to a huge index.
        ASSERT_GE(d.list.courant(), first);
        ASSERT_LT(d.list.courant(), first + 10);
        // The 1 skips the message: word 45 in a window starting at 42 is on row 4.
        ASSERT_EQ(rows[d.list.courant() - first + 1], row(d.list.courant())) << "after key " << i;
    }
    // In the loop only the current row was compared; now the others are too, so a row that kept an
    // old mark or lost its tick shows up here.
    const std::vector<std::string> rows = d.screen.rows();
    EXPECT_EQ(rows[0], "Mots :");
    const std::size_t first = std::stoul(rows[1].substr(rows[1].size() - 5));
    for (std::size_t r = 1; r < rows.size(); ++r) EXPECT_EQ(rows[r], row(first + r - 1)) << "row " << r;
    // Two rows a key at the most, but for the moves that scroll the window.
    EXPECT_LT(bytes, 1000u * 120u);
    EXPECT_FALSE(d.screen.unknown_sequence());
}

}  // namespace
