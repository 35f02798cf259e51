// The choices among words read as lines, as through a pipe and everywhere
// but at a terminal: several words given by their words or
// numbers, the words compared without their accents, and liste() giving
// exactly what menu() gives. Then the folding the comparisons and Tab go
// through, and Tab in the line editor's engine.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cas.h"
#include "console.h"
#include "ecran.h"
#include "essai.h"
#include "pupitre/console/saisie.h"
#include "src/terminal/editeur.h"
#include "src/texte/casse.h"

namespace {

using pupitre::saisie;
using test::Outcome;
using test::Seek;

using Plusieurs = saisie<std::vector<std::string>>;
using Ligne = saisie<std::string>;

// The message is plain ASCII, so its size in bytes is also its width in columns, which the editor
// tests further down count on.
const std::string M = "? ";
// The menu numbers its words from 1, and those numbers are what an answer may give in place of a
// word.
const std::string kMenu = "1) Pomme de terre\n2) Poireau\n3) Carotte\n4) \u00c9pinard\n";

// Each call makes a new prompt, so a default or a number of tries set in one row can't reach
// another.
Plusieurs legumes() { return Plusieurs(M, {"Pomme de terre", "Poireau", "Carotte", "\u00c9pinard"}); }

struct ChoiceCase {
    const char* name;
    std::function<Outcome(const std::string&, Seek)> ask;  // a copy of the prompt each time
    std::string input;
    // Several words are joined by "|" in the order of the list, not of the answer: "3, 1" gives
    // "Pomme de terre|Carotte". An input that ends without an answer gives "fin", with "épuisé"
    // added when the tries ran out.
    std::string answer;
    // Everything written is compared, so each M after the first stands for one more time the
    // question was asked.
    std::string shown;
};

// Prompts for one word and for several are different types; wrapping them in the same function
// type lets both fill tables of ChoiceCase.
template <typename Prompt>
std::function<Outcome(const std::string&, Seek)> with(Prompt prompt) {
    // The prompt is captured by value because the one given in the table is a temporary, gone when
    // the test runs. The lambda is mutable so that its copy can be asked as a non-const object.
    return [prompt](const std::string& input, Seek seek) mutable { return test::attempt(prompt, input, seek); };
}

class Choices : public testing::TestWithParam<ChoiceCase> {};

// On an input that cannot seek, as a pipe; a redirected file is dropped
// before each ask, as for every prompt.
TEST_P(Choices, GiveTheWordsAsListed) {
    const auto& c = GetParam();
    auto outcome = c.ask(c.input, Seek::refused);
    EXPECT_EQ(outcome.answer, c.answer);
    EXPECT_EQ(outcome.shown, c.shown);
}

// An empty text accepts the answer. Any other is shown as it is, with its own newline, and the
// question is asked again.
auto deuxAuPlus = [](const std::vector<std::string>& mots) { return mots.size() > 2 ? "Deux au plus\n" : ""; };

// Without a comma the blanks separate the words, so "Pomme de terre" alone is read as three words
// that aren't listed. One wrong word refuses the whole line: "navet, 1" doesn't give the first
// word. A line of blanks and commas counts as empty; it is refused unless there is a default, and
// an empty default makes it an answer of no words. A default may mix words and numbers and also
// comes out in the order of the list.
INSTANTIATE_TEST_SUITE_P(
    SeveralWords, Choices,
    testing::Values(
        ChoiceCase{"numbers_with_commas", with(legumes()), "3, 1\n", "Pomme de terre|Carotte", M},
        ChoiceCase{"words_with_blanks", with(legumes()), "carotte poireau\n", "Poireau|Carotte", M},
        ChoiceCase{"words_with_spaces_between_commas", with(legumes()), "Pomme de terre, Carotte\n",
                   "Pomme de terre|Carotte", M},
        ChoiceCase{"a_word_without_its_accent", with(legumes()), "epinard\n", "\u00c9pinard", M},
        ChoiceCase{"capitals_and_a_number_mixed", with(legumes()), "\u00c9PINARD, 2\n", "Poireau|\u00c9pinard", M},
        ChoiceCase{"a_word_twice_is_given_once", with(legumes()), "2 2 poireau\n", "Poireau", M},
        ChoiceCase{"a_trailing_comma", with(legumes()), "carotte,\n", "Carotte", M},
        ChoiceCase{"words_with_spaces_need_commas", with(legumes()), "Pomme de terre\n1\n", "Pomme de terre", M + M},
        ChoiceCase{"a_word_not_listed_refuses_the_line", with(legumes()), "navet, 1\n2\n", "Poireau", M + M},
        ChoiceCase{"a_number_out_of_the_list", with(legumes()), "5\n0\n4\n", "\u00c9pinard", M + M + M},
        ChoiceCase{"an_empty_line_is_refused", with(legumes()), "\n , \n1\n", "Pomme de terre", M + M + M},
        ChoiceCase{"the_default_for_an_empty_line", with(legumes().parDefaut({"carotte", "1"})), "\n",
                   "Pomme de terre|Carotte", M},
        ChoiceCase{"an_empty_default_allows_none", with(legumes().parDefaut({})), "\n", "", M},
        ChoiceCase{"a_default_with_a_word_not_listed_is_none", with(legumes().parDefaut({"navet"})), "\n2\n", "Poireau",
                   M + M},
        ChoiceCase{"the_menu_before_each_message", with(legumes().menu()), "x\n1\n", "Pomme de terre",
                   kMenu + M + kMenu + M},
        ChoiceCase{"the_list_off_a_terminal_is_the_menu", with(legumes().liste()), "x\n1\n", "Pomme de terre",
                   kMenu + M + kMenu + M},
        ChoiceCase{"a_rule_of_the_program", with(legumes().verifier(deuxAuPlus)), "1 2 3\n1 2\n",
                   "Pomme de terre|Poireau", M + "Deux au plus\n" + M},
        ChoiceCase{"the_tries_run_out", with(legumes().essais(1)), "x\n1\n", "fin, \u00e9puis\u00e9", M},
        ChoiceCase{"the_end_of_input", with(legumes()), "", "fin", M},
        ChoiceCase{"the_end_of_input_after_a_refused_line", with(legumes()), "navet", "fin", M}),
    test::CaseName());

// A word that differs only by its capitals wins over one that also differs by its accents. "PÂTE"
// gives "pâte" although "pate" comes first, and "OU" gives "ou" although "où" comes first; with no
// "ou" in the list, "ou" falls back to "où". Words given to completer are only suggestions, so
// "Paul" is accepted.
INSTANTIATE_TEST_SUITE_P(
    OneWord, Choices,
    testing::Values(ChoiceCase{"a_word_without_its_accents", with(Ligne(M, {"\u00c9l\u00e8ve", "Professeur"})),
                               "eleve\n", "\u00c9l\u00e8ve", M},
                    ChoiceCase{"the_word_as_typed_comes_first", with(Ligne(M, {"pate", "p\u00e2te"})), "P\u00c2TE\n",
                               "p\u00e2te", M},
                    ChoiceCase{"the_list_off_a_terminal_is_the_menu",
                               with(Ligne(M, {"Ajouter", "Quitter"}).liste().parDefaut("quitter")), "x\n\n", "Quitter",
                               "1) Ajouter\n2) Quitter\n" + M + "1) Ajouter\n2) Quitter\n" + M},
                    ChoiceCase{"a_word_without_its_grave_accent", with(Ligne(M, {"o\u00f9", "ou"})), "OU\n", "ou", M},
                    ChoiceCase{"ou_chooses_ou_with_its_accent", with(Ligne(M, {"o\u00f9", "quand"})), "ou\n", "o\u00f9",
                               M},
                    ChoiceCase{"a_line_prompt_that_completes_takes_any_line",
                               with(Ligne(M).completer({"L\u00e9a", "Hugo"})), "Paul\n", "Paul", M}),
    test::CaseName());

// rang(): the number from 1 of the word given, for a switch.
struct RankCase {
    const char* name;
    std::string input;
    // Zero means that no word was chosen, which is why the ranks start at 1.
    std::size_t rank;
};

class Rank : public testing::TestWithParam<RankCase> {};

TEST_P(Rank, IsTheNumberOfTheWordGiven) {
    Ligne prompt(M, {"Ajouter", "Supprimer", "Quitter"});
    // A prompt that hasn't been asked yet has no rank.
    EXPECT_EQ(prompt.rang(), 0u);
    test::attempt(prompt, GetParam().input);
    EXPECT_EQ(prompt.rang(), GetParam().rank);
}

INSTANTIATE_TEST_SUITE_P(OneWord, Rank,
                         testing::Values(RankCase{"the_first_word", "ajouter\n", 1},
                                         RankCase{"a_word_by_its_number", "3\n", 3},
                                         RankCase{"after_a_refused_line", "x\nsupprimer\n", 2},
                                         RankCase{"at_the_end_of_input", "x\n", 0}),
                         test::CaseName());

TEST(Rank, IsZeroAtTheEndOfInputAfterAnAnswerAndWithoutWords) {
    Ligne prompt(M, {"Ajouter", "Quitter"});
    test::attempt(prompt, "2\n");
    EXPECT_EQ(prompt.rang(), 2u);
    // The second ask gets no answer. The rank must go back to 0, or a switch on it would run the
    // previous choice again.
    test::attempt(prompt, "");
    EXPECT_EQ(prompt.rang(), 0u);
    // Without a list the line is an answer like any other, but it has no place to be numbered by.
    Ligne line(M);
    test::attempt(line, "Ajouter\n");
    EXPECT_EQ(line.rang(), 0u);
}

// The unnamed namespace keeps this type apart from a FoldCase defined in another source file, so
// both can be linked into one program.
struct FoldCase {
    const char* name;
    std::string text;
    std::string folded;
};

class Folding : public testing::TestWithParam<FoldCase> {};

TEST_P(Folding, DropsCaseAndAccents) { EXPECT_EQ(pupitre::texte::plier(GetParam().text), GetParam().folded); }

// In the last row the eighteen small letters fold to twenty, since œ and æ give two each, and the
// capitals must fold to exactly the same text.
INSTANTIATE_TEST_SUITE_P(
    Words, Folding,
    testing::Values(FoldCase{"ascii_capitals", "AbC", "abc"},
                    FoldCase{"french_letters", "\u00c9l\u00e8ve \u00e0 No\u00ebl \u00e7a", "eleve a noel ca"},
                    FoldCase{"ligatures", "\u0152uf \u00c6", "oeuf ae"}, FoldCase{"sharp_s", "Stra\u00dfe", "strasse"},
                    FoldCase{"latin_extended_a", "\u0141\u00f3d\u017a \u0130", "lodz i"},
                    FoldCase{"other_characters_stay", "\u00d7 \u20ac \u03a9", "\u00d7 \u20ac \u03a9"},
                    FoldCase{"a_broken_byte_stays", "a\xff", "a\xff"},
                    FoldCase{
                        "every_accented_letter_of_french",
                        "\u00e0\u00e2\u00e4\u00e7\u00e9\u00e8\u00ea\u00eb\u00ee\u00ef\u00f4\u00f6\u00f9\u00fb\u00fc"
                        "\u00ff\u0153\u00e6 \u00c0\u00c2\u00c4\u00c7\u00c9\u00c8\u00ca\u00cb\u00ce\u00cf\u00d4"
                        "\u00d6\u00d9\u00db\u00dc\u0178\u0152\u00c6",
                        "aaaceeeeiioouuuyoeae aaaceeeeiioouuuyoeae"}),
    test::CaseName());

// Tab at the editor's engine, each row's keys typed into a new line.
struct TabCase {
    const char* name;
    std::vector<std::string> words;
    // When true, the line holds several words and Tab completes the piece after the last comma or
    // blank; when false, the whole line is compared with the words.
    bool pieces;
    // A "\t" is the Tab key and "\x01" is Ctrl-A, which moves the cursor to the start of the line.
    std::string keys;
    std::string line;
};

// The editor `e` given `words` at `width` columns, then `keys` typed; what
// it wrote.
std::string typed(pupitre::terminal::editeur& e, const std::vector<std::string>& words, std::size_t width,
                  const std::string& keys, bool pieces = false) {
    e.annoncer(M);
    e.proposer(words, pieces);
    // The second argument is the number of columns the message takes. M.size() counts bytes, so
    // this holds only while M has no accented letter.
    e.commencer(width, M.size());
    // Keys go in one byte at a time, so an accented letter in keys would arrive in several calls.
    for (char k : keys) e.recevoir(k);
    return e.prendreSortie();
}

class Tab : public testing::TestWithParam<TabCase> {};

TEST_P(Tab, CompletesTheWordBeingTyped) {
    const auto& c = GetParam();
    pupitre::terminal::editeur e;
    // The output is left aside here: only the line that results is compared.
    typed(e, c.words, 80, c.keys, c.pieces);
    EXPECT_EQ(e.ligne(), c.line);
}

// Two names share "Lé" and the third shares nothing with them, so one list serves for one match,
// several and none.
const std::vector<std::string> kEleves = {"L\u00e9a", "L\u00e9on", "Hugo"};

// Completing rewrites what was typed: "LEA" becomes "Léa". With "l", the first Tab gives "Lé"; the
// "o" then leaves only "Léon", which the next Tab completes. Without pieces, "rouge v" is looked
// up as a whole and no word starts with it, so the line stays. In the last row Ctrl-A puts the "h"
// before " et Paul", and only the text before the cursor is completed.
INSTANTIATE_TEST_SUITE_P(
    Editor, Tab,
    testing::Values(TabCase{"one_match_gives_the_word", kEleves, false, "h\t", "Hugo"},
                    TabCase{"several_give_their_common_part", kEleves, false, "l\t", "L\u00e9"},
                    TabCase{"then_one_more_letter", kEleves, false, "l\to\t", "L\u00e9on"},
                    TabCase{"accents_and_case_may_differ", kEleves, false, "LEA\t", "L\u00e9a"},
                    TabCase{"no_match_leaves_the_line", kEleves, false, "x\t", "x"},
                    TabCase{"an_empty_line_gets_the_common_part", {"rouge", "rose"}, false, "\t", "ro"},
                    TabCase{"the_whole_line_without_pieces", {"rouge", "vert"}, false, "rouge v\t", "rouge v"},
                    TabCase{"the_last_piece_after_a_comma", {"rouge", "vert"}, true, "rouge, v\t", "rouge, vert"},
                    TabCase{"the_last_piece_after_a_blank", {"rouge", "vert"}, true, "rouge v\t", "rouge vert"},
                    TabCase{"without_words_tab_is_a_character", {}, false, "a\tb", "a\tb"},
                    TabCase{"the_text_after_the_cursor_stays", kEleves, false, " et Paul\x01h\t", "Hugo et Paul"}),
    test::CaseName());

TEST(Tab, TheSecondInARowListsTheMatchesThenDrawsTheLineAgain) {
    pupitre::terminal::editeur e;
    std::string first = typed(e, kEleves, 80, "l\t");
    // The first Tab only completes. The three blanks come from the columns of the listing: "Léon"
    // is four wide and two blanks follow, so "Léa" is filled up to six.
    EXPECT_EQ(first.find("L\u00e9a   L\u00e9on"), std::string::npos);
    e.recevoir('\t');
    std::string second = e.prendreSortie();
    auto listed = second.find("L\u00e9a   L\u00e9on\r\n");
    ASSERT_NE(listed, std::string::npos) << second;
    // Each search starts from what the one before it found, which proves the order: the matches,
    // then the message, then the line.
    auto message = second.find(M, listed);
    ASSERT_NE(message, std::string::npos) << second;
    EXPECT_NE(second.find("L\u00e9", message), std::string::npos) << second;
    EXPECT_EQ(e.ligne(), "L\u00e9");
}

// Past a hundred matches the second Tab asks before it lists them, as a
// shell does; the key that answers goes no further, and the message and the
// line come back below.
struct QuestionCase {
    const char* name;
    // How many words to make; each of them starts with "m", so all of them match.
    std::size_t words;
    std::string keys;
    std::vector<std::string> rows;  // the first rows and the last one
};

class TabQuestion : public testing::TestWithParam<QuestionCase> {};

TEST_P(TabQuestion, AsksPastAHundredMatches) {
    const auto& c = GetParam();
    std::vector<std::string> words;
    // Zeros fill the numbers to three digits, so the words up to m999 have the same width and the
    // listing has even columns.
    for (std::size_t i = 1; i <= c.words; ++i)
        words.push_back("m" + std::string(i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i));
    pupitre::terminal::editeur e;
    test::Screen screen(40, 60);
    // The message is put on the screen first, because the editor is told that its columns are
    // already taken on the row.
    screen.write(M);
    // The width given to the editor is the screen's own, so the rows break where the editor
    // expects.
    screen.write(typed(e, words, 40, c.keys));
    std::vector<std::string> rows = screen.rows();
    // Without this stop, a screen with too few rows would send the slice below past the end of the
    // vector.
    ASSERT_GE(rows.size(), c.rows.size());
    // The expected rows but the last are compared from the top, and the last with the bottom of
    // the screen, so the rest of a long listing needn't be written out.
    std::vector<std::string> seen(rows.begin(), rows.begin() + static_cast<long>(c.rows.size() - 1));
    seen.push_back(rows.back());
    EXPECT_EQ(seen, c.rows);
    // The words share nothing beyond "m", so Tab adds nothing, and the key that answers the
    // question isn't added either.
    EXPECT_EQ(e.ligne(), "m");
    // Rows are counted from 0, so this places the cursor on the last row.
    EXPECT_EQ(screen.row() + 1, rows.size());
    // The row "? m" fills columns 0 to 2, which leaves the cursor on column 3.
    EXPECT_EQ(screen.col(), 3u);
}

// The limit lies between the first two rows: 100 matches are listed at once and 101 bring the
// question. In forty columns, words of four letters with two blanks between them fit seven times,
// since 7 × 6 − 2 = 40. A hundred words then need fifteen rows, so the second column starts at
// m016.
INSTANTIATE_TEST_SUITE_P(
    Tab, TabQuestion,
    testing::Values(
        QuestionCase{
            "a_hundred_are_listed_at_once", 100, "m\t\t", {"? m", "m001  m016  m031  m046  m061  m076  m091", "? m"}},
        QuestionCase{"n_lists_nothing", 101, "m\t\tn", {"? m", "Afficher les 101 possibilit\u00e9s ? (o/n)", "? m"}},
        QuestionCase{"another_key_lists_nothing_and_is_not_typed",
                     101,
                     "m\t\tx",
                     {"? m", "Afficher les 101 possibilit\u00e9s ? (o/n)", "? m"}},
        QuestionCase{
            "o_lists_them",
            101,
            "m\t\to",
            {"? m", "Afficher les 101 possibilit\u00e9s ? (o/n)", "m001  m016  m031  m046  m061  m076  m091", "? m"}},
        QuestionCase{"the_count_is_written_in_groups_of_three",
                     2345,
                     "m\t\tn",
                     {"? m", "Afficher les 2 345 possibilit\u00e9s ? (o/n)", "? m"}}),
    test::CaseName());

// The second Tab lists the matches in columns, down each column first, as
// a shell does: whole words within the window, a word wider than it cut.
TEST(Tab, TheListingIsInColumnsOfWholeWords) {
    const std::vector<std::string> names = {"Hugo Lef\u00e8vre", "In\u00e8s Benali", "Hugo Martin", "Hugo Petit",
                                            "Hugo Durand",       "Hugo Leroy",       "Hugo Moreau"};
    pupitre::terminal::editeur e;
    const std::string out = typed(e, names, 40, "hu\t\t");
    // The widest match, "Hugo Lefèvre", has twelve letters, so with two blanks a column is
    // fourteen wide and three fit in forty: 14 + 14 + 12. The six matches make two rows, filled
    // downwards. "Inès Benali" doesn't start with "hu" and is left out.
    EXPECT_NE(out.find("Hugo Lef\u00e8vre  Hugo Petit    Hugo Leroy\r\n"
                       "Hugo Martin   Hugo Durand   Hugo Moreau\r\n"),
              std::string::npos)
        << out;

    pupitre::terminal::editeur etroit;
    const std::string cut = typed(etroit, {"abcdefghijklmnop", "abcdefghijklmnopqrstuvwxyz"}, 12, "a\t\t");
    // In twelve columns each word keeps eleven letters and the ellipsis takes the last one. Both
    // are cut to the same text, and each still has its own row.
    EXPECT_NE(cut.find("abcdefghijk\u2026\r\nabcdefghijk\u2026\r\n"), std::string::npos) << cut;
}

// A second Tab on one match has nothing to list: the line stays as the
// first made it.
TEST(Tab, TheSecondOnOneMatchListsNothing) {
    pupitre::terminal::editeur e;
    typed(e, kEleves, 80, "h\t");
    e.recevoir('\t');
    // Rows of a listing end in "\r\n", so finding none shows that nothing was listed.
    EXPECT_EQ(e.prendreSortie().find("\r\n"), std::string::npos);
    EXPECT_EQ(e.ligne(), "Hugo");
}

}  // namespace
