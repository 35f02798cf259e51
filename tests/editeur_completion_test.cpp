// Tab at the editor's engine: the word being typed completed with one of
// the program's words, the matches listed at the second Tab, and asked
// about past a hundred.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cas.h"
#include "ecran.h"
#include "src/terminal/editeur.h"

namespace {

const std::string M = "? ";

// Tab at the editor's engine, each row's keys typed into a new line.
struct TabCase {
    const char* name;
    std::vector<std::string> words;
    bool pieces;
    std::string keys;
    std::string line;
};

// The editor `e` given `words` at `width` columns, then `keys` typed; what
// it wrote.
std::string typed(pupitre::terminal::editeur& e, const std::vector<std::string>& words, std::size_t width,
                  const std::string& keys, bool pieces = false) {
    e.annoncer(M);
    e.proposer(words, pieces);
    e.commencer(width, M.size());
    for (char k : keys) e.recevoir(k);
    return e.prendreSortie();
}

class EditeurCompletionMots : public testing::TestWithParam<TabCase> {};

TEST_P(EditeurCompletionMots, CompletesTheWordBeingTyped) {
    const auto& c = GetParam();
    pupitre::terminal::editeur e;
    typed(e, c.words, 80, c.keys, c.pieces);
    EXPECT_EQ(e.ligne(), c.line);
}

const std::vector<std::string> kEleves = {"L\u00e9a", "L\u00e9on", "Hugo"};

INSTANTIATE_TEST_SUITE_P(
    Mots, EditeurCompletionMots,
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

TEST(EditeurCompletion, TheSecondInARowListsTheMatchesThenDrawsTheLineAgain) {
    pupitre::terminal::editeur e;
    std::string first = typed(e, kEleves, 80, "l\t");
    EXPECT_EQ(first.find("L\u00e9a   L\u00e9on"), std::string::npos);
    e.recevoir('\t');
    std::string second = e.prendreSortie();
    auto listed = second.find("L\u00e9a   L\u00e9on\r\n");
    ASSERT_NE(listed, std::string::npos) << second;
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
    std::size_t words;
    std::string keys;
    std::vector<std::string> rows;  // the first rows and the last one
};

class EditeurCompletionQuestion : public testing::TestWithParam<QuestionCase> {};

TEST_P(EditeurCompletionQuestion, AsksPastAHundredMatches) {
    const auto& c = GetParam();
    std::vector<std::string> words;
    for (std::size_t i = 1; i <= c.words; ++i)
        words.push_back("m" + std::string(i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i));
    pupitre::terminal::editeur e;
    test::Screen screen(40, 60);
    screen.write(M);
    screen.write(typed(e, words, 40, c.keys));
    std::vector<std::string> rows = screen.rows();
    ASSERT_GE(rows.size(), c.rows.size());
    std::vector<std::string> seen(rows.begin(), rows.begin() + static_cast<long>(c.rows.size() - 1));
    seen.push_back(rows.back());
    EXPECT_EQ(seen, c.rows);
    EXPECT_EQ(e.ligne(), "m");
    EXPECT_EQ(screen.row() + 1, rows.size());
    EXPECT_EQ(screen.col(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Question, EditeurCompletionQuestion,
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
        QuestionCase{"after_n_one_tab_asks_nothing",
                     101,
                     "m\t\tn\t",
                     {"? m", "Afficher les 101 possibilit\u00e9s ? (o/n)", "? m"}},
        QuestionCase{"after_n_the_second_tab_asks_again",
                     101,
                     "m\t\tn\t\to",
                     {"? m", "Afficher les 101 possibilit\u00e9s ? (o/n)", "? m",
                      "Afficher les 101 possibilit\u00e9s ? (o/n)", "m001  m016  m031  m046  m061  m076  m091", "? m"}},
        QuestionCase{"the_count_is_written_in_groups_of_three",
                     2345,
                     "m\t\tn",
                     {"? m", "Afficher les 2 345 possibilit\u00e9s ? (o/n)", "? m"}}),
    test::CaseName());

// The second Tab lists the matches in columns, down each column first, as
// a shell does: whole words within the window, a word wider than it cut.
TEST(EditeurCompletion, TheListingIsInColumnsOfWholeWords) {
    const std::vector<std::string> names = {"Hugo Lef\u00e8vre", "In\u00e8s Benali", "Hugo Martin", "Hugo Petit",
                                            "Hugo Durand",       "Hugo Leroy",       "Hugo Moreau"};
    pupitre::terminal::editeur e;
    const std::string out = typed(e, names, 40, "hu\t\t");
    EXPECT_NE(out.find("Hugo Lef\u00e8vre  Hugo Petit    Hugo Leroy\r\n"
                       "Hugo Martin   Hugo Durand   Hugo Moreau\r\n"),
              std::string::npos)
        << out;

    pupitre::terminal::editeur etroit;
    const std::string cut = typed(etroit, {"abcdefghijklmnop", "abcdefghijklmnopqrstuvwxyz"}, 12, "a\t\t");
    EXPECT_NE(cut.find("abcdefghijk\u2026\r\nabcdefghijk\u2026\r\n"), std::string::npos) << cut;
}

// A second Tab on one match has nothing to list: the line stays as the
// first made it.
TEST(EditeurCompletion, TheSecondOnOneMatchListsNothing) {
    pupitre::terminal::editeur e;
    typed(e, kEleves, 80, "h\t");
    e.recevoir('\t');
    EXPECT_EQ(e.prendreSortie().find("\r\n"), std::string::npos);
    EXPECT_EQ(e.ligne(), "Hugo");
}

}  // namespace
