// Whole lines, as std::getline reads them, and the number of the line the
// reader stands on, after every kind of read and after a failure.

#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <vector>

#include "cas.h"
#include "console.h"
#include "dossier.h"
#include "lectures.h"
#include "pupitre/textfile/fichier.h"
#include "virgule.h"

namespace {

using pupitre::fichier;
using test::StdoutCapture;
using test::TempDir;

struct LinesCase {
    const char* name;
    // A std::string rather than a const char*, so that a row can hold a zero byte:
    // std::string("a\0b\n", 4) keeps all four bytes where a plain literal would stop after the
    // first.
    std::string content;
    std::vector<std::string> lines;  // every line the file gives, in order
};

class FichierLignesLues : public testing::TestWithParam<LinesCase> {};

// Every line, then a read at the end, which fails, and one after it, which
// fails too: two error lines, and an empty target each time.
TEST_P(FichierLignesLues, AreReadOneAfterTheOtherThenTheEndFails) {
    TempDir dir;
    StdoutCapture out;
    fichier f(dir.write("f", GetParam().content));
    std::string ligne;
    for (const auto& attendue : GetParam().lines) {
        f.lireLigne(ligne);
        EXPECT_TRUE(f);
        EXPECT_EQ(ligne, attendue);
    }
    EXPECT_EQ(out.str(), "");
    // The target is filled before each failing read, so the empty string checked afterwards can
    // only come from the reader clearing it.
    ligne = "avant";
    EXPECT_FALSE(f.lireLigne(ligne));
    EXPECT_EQ(ligne, "");
    ligne = "avant";
    // The stream has already failed here, yet the call must still clear the target and print its
    // own line, hence the two identical lines expected below.
    f.lireLigne(ligne);
    EXPECT_EQ(ligne, "");
    EXPECT_EQ(out.str(), "erreur 1 attendu ligne\nerreur 1 attendu ligne\n");
}

// More than twice the 8191 bytes that a file buffer's area holds with libstdc++, so the line has
// to be put together from several areas.
const std::string kLong(20000, 'x');

INSTANTIATE_TEST_SUITE_P(
    Lignes, FichierLignesLues,
    testing::Values(LinesCase{"ended_by_newlines", "Dupont Jean\nMartin Zoé\n", {"Dupont Jean", "Martin Zoé"}},
                    LinesCase{"ended_by_crlf", "Dupont Jean\r\nMartin Zoé\r\n", {"Dupont Jean", "Martin Zoé"}},
                    LinesCase{"a_lone_carriage_return_is_kept", "un\rdeux\n", {"un\rdeux"}},
                    LinesCase{"an_empty_line_is_a_line", "un\n\ntrois\n", {"un", "", "trois"}},
                    LinesCase{"an_empty_crlf_line_is_a_line", "un\r\n\r\ntrois\r\n", {"un", "", "trois"}},
                    LinesCase{"a_last_line_without_its_newline_counts", "un\ndeux", {"un", "deux"}},
                    LinesCase{"a_last_line_of_spaces_counts", "un\n  ", {"un", "  "}},
                    LinesCase{"the_byte_order_mark_is_not_data", "\xEF\xBB\xBFNom Prénom\r\n", {"Nom Prénom"}},
                    LinesCase{"spaces_and_tabs_are_kept", "  a\tb  \n", {"  a\tb  "}},
                    LinesCase{"a_zero_byte_is_kept", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
                    LinesCase{"a_line_longer_than_the_buffer", kLong + "\nfin\n", {kLong, "fin"}},
                    LinesCase{"a_crlf_across_the_buffer_edge",
                              std::string(8190, 'x') + "\r\nfin\n",
                              {std::string(8190, 'x'), "fin"}},
                    LinesCase{"a_crlf_across_a_smaller_buffer_edge",
                              std::string(4095, 'x') + "\r\nfin\n",
                              {std::string(4095, 'x'), "fin"}}),
    test::CaseName());

// A word stops at the space and leaves it in place, so the rest of line one is " Jean". The number
// 12 likewise leaves its newline unread, so the next lireLigne gives an empty line and only the
// one after it gives "Martin".
TEST(FichierLignes, ALineReadAfterAWordGivesTheRestOfThatLine) {
    TempDir dir;
    StdoutCapture out;
    fichier f(dir.write("f", "Dupont Jean\n12\nMartin\n"));
    std::string nom, reste, vide, suivante;
    int age = 0;
    f >> nom;
    f.lireLigne(reste);
    f >> age;
    f.lireLigne(vide);
    f.lireLigne(suivante);
    EXPECT_EQ(nom, "Dupont");
    EXPECT_EQ(reste, " Jean");
    EXPECT_EQ(age, 12);
    EXPECT_EQ(vide, "");
    EXPECT_EQ(suivante, "Martin");
    EXPECT_TRUE(f);
    // Nothing follows the last newline, so the end is reported here without a failure or a
    // message.
    EXPECT_FALSE(f.sauterBlancs());
    EXPECT_EQ(out.str(), "");
}

TEST(FichierLignes, TheUsualLoopReadsEveryLineAndPrintsNothing) {
    TempDir dir;
    StdoutCapture out;
    fichier f(dir.write("f", "Dupont Jean\r\nMartin Zoé"));
    // The loop below stores "?" for a failed read, so a failure would show in the list. As
    // sauterBlancs passes newlines too, blank lines would never reach lireLigne in this loop; the
    // content has none.
    std::vector<std::string> lues;
    std::string ligne;
    while (f.sauterBlancs() && f) lues.push_back(f.lireLigne(ligne) ? ligne : "?");
    EXPECT_EQ(lues, (std::vector<std::string>{"Dupont Jean", "Martin Zoé"}));
    EXPECT_EQ(out.str(), "");
}

// Each letter is a read, as test::lire has them.
struct NumberCase {
    const char* name;
    std::string content;
    // One letter for one read, run in order up to the terminating zero, so `after` needs exactly
    // as many entries as there are letters.
    const char* reads;
    std::vector<std::size_t> after;  // ligne() after each read
    // The locale given to the reader. Rows that leave it out get classique, for which the test
    // calls no imbue.
    enum { classique, virgule, autre } lieu = classique;
};

class FichierLignesNumeros : public testing::TestWithParam<NumberCase> {};

TEST_P(FichierLignesNumeros, FollowEveryRead) {
    const NumberCase& row = GetParam();
    TempDir dir;
    StdoutCapture out;
    fichier f(dir.write("f", row.content));
    // The locale is set after opening and before the first read, so every read of the row goes
    // through it.
    if (row.lieu == NumberCase::virgule) f.imbue(pupitre::virguleDecimale());
    if (row.lieu == NumberCase::autre) f.imbue(test::autreVirgule());
    EXPECT_EQ(f.ligne(), 1u);
    std::vector<std::size_t> after;
    for (const char* r = row.reads; *r; ++r) {
        test::lire(f, *r);
        after.push_back(f.ligne());
    }
    EXPECT_EQ(after, row.after);
}

INSTANTIATE_TEST_SUITE_P(
    Lignes, FichierLignesNumeros,
    testing::Values(NumberCase{"integers_on_three_lines", "1 2\n3\n\n4\n", "iiiib", {1, 1, 2, 4, 5}},
                    NumberCase{"sauter_blancs_counts_the_newlines_it_passes", "\n\n 1\n", "bib", {3, 3, 4}},
                    NumberCase{"crlf_is_one_line", "1\r\n2\r\n\r\n3", "iiib", {1, 2, 4, 4}},
                    NumberCase{"a_lone_carriage_return_is_no_line", "1\r2\n3", "iii", {1, 1, 2}},
                    NumberCase{"a_newline_read_as_a_character", "a\nb", "ccc", {1, 2, 2}},
                    NumberCase{"lines", "un\ndeux\r\ntrois", "lll", {2, 3, 3}},
                    NumberCase{"words_and_arrays", "ab\ncd\n\nef", "sws", {1, 2, 4}},
                    NumberCase{"reals", "1.5\n2.5\n", "ddb", {1, 2, 3}},
                    NumberCase{"reals_with_a_comma", "1,5\n2,5\n", "ddb", {1, 2, 3}, NumberCase::virgule},
                    NumberCase{
                        "the_stream_path_counts_too", "1,5\n\n2\n3 4\n", "diuwb", {1, 3, 4, 4, 5}, NumberCase::autre},
                    NumberCase{"a_failure_stays_on_its_line", "1\n2\nx\n4\n", "iiii", {1, 2, 3, 3}},
                    NumberCase{"no_read_moves_on_after_a_failure", "x\n2\n3\n", "ilcsb", {1, 1, 1, 1, 1}},
                    NumberCase{"a_failure_at_the_end_is_on_the_last_line", "1\n\n", "ii", {1, 3}},
                    NumberCase{"a_failure_after_an_unsigned_minus", "1\n-2\n", "uu", {1, 2}}),
    test::CaseName());

TEST(FichierLignes, OpeningAgainStartsAtLineOne) {
    TempDir dir;
    StdoutCapture out;
    fichier f(dir.write("a", "1\n2\n3"));
    int n = 0;
    f >> n >> n >> n;
    EXPECT_EQ(f.ligne(), 3u);
    // Closing must come first, because ouvrir on a reader that is still open fails.
    f.fermer();
    f.ouvrir(dir.write("b", "\n7"));
    EXPECT_EQ(f.ligne(), 1u);
    f >> n;
    EXPECT_EQ(f.ligne(), 2u);
}

}  // namespace
