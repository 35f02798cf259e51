// The reader's detailed error lines: each kind of read failing on what it
// found and at the end of the file, after a byte order mark, "\r\n", a tab
// and accented letters; the default lines unchanged. Through a pipe: the
// pipe tests.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cas.h"
#include "console.h"
#include "dossier.h"
#include "lectures.h"
#include "pupitre/textfile/fichier.h"

namespace {

using pupitre::fichier;

// Reads with `f` as `reads` says (the letters of test::lire) until a read
// fails.
void readAll(fichier& f, const std::string& reads) {
    for (char r : reads) {
        test::lire(f, r);
        if (!f) return;
    }
}

std::string detailed(const std::string& path, const std::string& reads, bool details = true) {
    test::StdoutCapture out;
    fichier f(path);
    if (details) f.messagesDetailles();
    readAll(f, reads);
    return out.str();
}

struct DetailCase {
    const char* name;
    std::string content;
    std::string reads;
    std::string line;  // after "<name>:"
};

class MessagesDetaillesLignes : public testing::TestWithParam<DetailCase> {};

TEST_P(MessagesDetaillesLignes, SayWhereWhatWasFoundAndWhatWasExpected) {
    const auto& c = GetParam();
    test::TempDir dir;
    const std::string path = dir.write("notes.txt", c.content);
    std::string expected = path + ":" + c.line + "\n";
    for (auto at = expected.find("PATH"); at != std::string::npos; at = expected.find("PATH"))
        expected.replace(at, 4, path);
    EXPECT_EQ(detailed(path, c.reads), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fichier, MessagesDetaillesLignes,
    testing::Values(
        DetailCase{"an_int", "Alice quinze\n", "si", "1:7: nombre entier attendu au lieu de « quinze »"},
        DetailCase{"an_int_at_the_end", "Alice\n", "si", "2:1: nombre entier attendu avant la fin du fichier"},
        DetailCase{"an_unsigned_given_a_minus_sign", "x -5\n", "su",
                   "1:3: nombre entier positif attendu au lieu de « -5 »"},
        DetailCase{"a_short_out_of_its_range", "70000\n", "h",
                   "1:1: nombre entier hors des limites de son type : « 70000 »"},
        DetailCase{"an_int_cut_short_in_a_token", "12abc\n", "ii", "1:3: nombre entier attendu au lieu de « abc »"},
        DetailCase{"a_double", "Alice 12.5\nBruno abc\n", "sdsd", "2:7: nombre réel attendu au lieu de « abc »"},
        DetailCase{"a_float_out_of_its_range", "1e40\n", "f",
                   "1:1: nombre réel hors des limites de son type : « 1e40 »"},
        DetailCase{"a_real_whose_token_the_read_took", "1e+ 5\n", "d", "1:1: nombre réel attendu au lieu de « 1e+ »"},
        DetailCase{"a_word_at_the_end", "un deux\r\n", "sss", "2:1: mot attendu avant la fin du fichier"},
        DetailCase{"a_character_array_at_the_end", "un", "ww", "1:3: mot attendu avant la fin du fichier"},
        DetailCase{"a_character_at_the_end", "ab", "ccc", "1:3: caractère attendu avant la fin du fichier"},
        DetailCase{"a_line_at_the_end", "un\ndeux\n", "lll", "3:1: ligne attendue avant la fin du fichier"},
        DetailCase{"a_date", "Léa 31/02/2010\n", "sj", "1:5: date jj/mm/aaaa attendue au lieu de « 31/02/2010 »"},
        DetailCase{"a_date_at_the_end", "Léa\n", "sj", "2:1: date jj/mm/aaaa attendue avant la fin du fichier"},
        DetailCase{"after_a_mark_crlf_a_tab_and_accents",
                   "\xEF\xBB\xBF"
                   "Élève 12\r\n\tÉlodie x\r\n",
                   "sisi", "2:9: nombre entier attendu au lieu de « x »"},
        DetailCase{"a_mark_is_no_column",
                   "\xEF\xBB\xBF"
                   "abc\n",
                   "i", "1:1: nombre entier attendu au lieu de « abc »"},
        DetailCase{"a_token_longer_than_twenty_characters", "n abcdefghijklmnopqrstuvwxyz\n", "si",
                   "1:3: nombre entier attendu au lieu de « abcdefghijklmnopqrst… »"},
        DetailCase{"twenty_accented_letters_and_more", "n ééééééééééééééééééééééé\n", "si",
                   "1:3: nombre entier attendu au lieu de « éééééééééééééééééééé… »"}),
    test::CaseName());

TEST(MessagesDetailles, TheDefaultLinesStayAsTheyAre) {
    test::TempDir dir;
    const std::string path = dir.write("notes.txt", "Alice quinze\n");
    EXPECT_EQ(detailed(path, "si", false), "erreur 1 attendu entier\n");
    EXPECT_EQ(detailed(dir.path("absent.txt"), "i", false),
              "le fichier \"" + dir.path("absent.txt") + "\" est absent\nerreur 1 attendu entier\n");
}

TEST(MessagesDetailles, AskedAfterSomeReadsAndToAnotherStream) {
    test::TempDir dir;
    const std::string path = dir.write("notes.txt", "Alice 12 Bruno x\n");
    test::StdoutCapture out;
    std::ostringstream ailleurs;
    fichier f(path);
    std::string nom;
    int note = 0;
    f >> nom >> note;
    f.messagesDetailles().messagesVers(ailleurs);
    f >> nom >> note;
    EXPECT_EQ(ailleurs.str(), path + ":1:16: nombre entier attendu au lieu de « x »\n");
    EXPECT_EQ(out.str(), "");
}

// Opened again, the reader counts columns from the new file's start, its
// byte order mark left out.
TEST(MessagesDetailles, AFileOpenedAgainStartsItsColumnsAgain) {
    test::TempDir dir;
    const std::string premier = dir.write("un.txt", "12345 ");
    const std::string second = dir.write("deux.txt",
                                         "\xEF\xBB\xBF"
                                         "abc\n");
    test::StdoutCapture out;
    fichier f(premier);
    f.messagesDetailles();
    int n = 0;
    f >> n;
    f.fermer();
    ASSERT_TRUE(f.ouvrir(second));
    f >> n;
    EXPECT_EQ(out.str(), second + ":1:1: nombre entier attendu au lieu de « abc »\n");
}

// A reader moved keeps reading where it stood, its detailed lines too.
TEST(MessagesDetailles, AMovedReaderGoesOn) {
    test::TempDir dir;
    const std::string path = dir.write("notes.txt", "1 2 x\n");
    test::StdoutCapture out;
    fichier f(path);
    f.messagesDetailles();
    int a = 0, b = 0, c = 0;
    f >> a;
    fichier g(std::move(f));
    g >> b;
    fichier h(dir.write("autre.txt", "9\n"));
    h = std::move(g);
    h >> c;
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(out.str(), path + ":1:5: nombre entier attendu au lieu de « x »\n");
}

// Once a read has failed, the reads after it fail too, but only the first
// is told: the others would name the same place again.
TEST(MessagesDetailles, OneLinePerError) {
    test::TempDir dir;
    const std::string path = dir.write("notes.txt", "Alice x 12/09/2024\nBruno 12 13/09/2024\n");
    auto everyRead = [&path](bool details) {
        test::StdoutCapture out;
        fichier f(path);
        if (details) f.messagesDetailles();
        for (char r : std::string("sijsij")) test::lire(f, r);
        return out.str();
    };
    EXPECT_EQ(everyRead(true), path + ":1:7: nombre entier attendu au lieu de « x »\n");
    EXPECT_EQ(everyRead(false),
              "erreur 1 attendu entier\nerreur 1 attendu date\n"
              "erreur 1 attendu serie de charactere\nerreur 1 attendu entier\n"
              "erreur 1 attendu date\n");
}

// Asking for detailed lines gives the reader another buffer, which must
// not make an absent file's reader usable.
TEST(MessagesDetailles, AnAbsentFileStaysFailed) {
    test::TempDir dir;
    const std::string path = dir.path("absent.txt");
    test::StdoutCapture out;
    fichier f(path);
    f.messagesDetailles();
    EXPECT_FALSE(f);
    int n = 7;
    f >> n;
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(f);
    fichier g(std::move(f));
    EXPECT_FALSE(g);
    EXPECT_EQ(out.str(), "le fichier \"" + path + "\" est absent\n");
}

// Without the decimal comma, ",5" is no real at all, not one out of range.
TEST(MessagesDetailles, ACommaIsNoPointWithoutTheDecimalComma) {
    test::TempDir dir;
    EXPECT_EQ(detailed(dir.write("n.txt", ",5\n"), "d"),
              dir.path("n.txt") + ":1:1: nombre réel attendu au lieu de « ,5 »\n");
}

// The token is quoted as the file has it, its comma kept.
TEST(MessagesDetailles, WithTheDecimalCommaTheTokenKeepsItsComma) {
    test::TempDir dir;
    const std::string path = dir.write("n.txt", "1,5e999\n");
    test::StdoutCapture out;
    fichier f(path);
    f.messagesDetailles();
    f.imbue(pupitre::virguleDecimale());
    double d = 0;
    f >> d;
    EXPECT_EQ(out.str(), path + ":1:1: nombre réel hors des limites de son type : « 1,5e999 »\n");
}

}  // namespace
