// The file-reading example as a process: its loop ends on a good file and on
// a malformed one.

#include <gtest/gtest.h>

#include <string>

#include "cas.h"
#include "dossier.h"
#include "processus.h"

namespace {

using namespace std::chrono_literals;

// Runs the file-reading program as a child process and compares all that it printed with the
// expected text. A table case gives the file's bytes in content and the exact standard output in
// out; the test writes the file and passes its path as the argument. Of the two tests without a
// table, one names a file that is not there and the other looks at the output before the program
// ends.
struct FileCase {
    const char* name;
    std::string content;
    std::string out;
};

class Lecture : public testing::TestWithParam<FileCase> {};

TEST_P(Lecture, ReadsRecordsAndStopsAtTheEndOrAtTheFirstFailure) {
    test::TempDir dir;
    std::string path = dir.write("notes.txt", GetParam().content);
    test::Child child(PUPITRE_LECTURE_PATH, test::StdinKind::closed, {}, {path});
    auto exit = child.wait(10s);
    EXPECT_TRUE(test::exited_with(exit));
    EXPECT_EQ(child.out(), GetParam().out);
    EXPECT_EQ(child.err(), "");
}

// In a_malformed_age one bad token gives two errors, as the read after the failed one fails too.
// binary_bytes passes the length 8, since a C string would stop at its first byte, a zero.
INSTANTIATE_TEST_SUITE_P(
    Exemples, Lecture,
    testing::Values(
        FileCase{"a_well_formed_file", "Alice 15 12.5\nBruno 9 14\n",
                 "Alice, 15 ans : 12.5\nBruno, 9 ans : 14\n2 fiche(s) lue(s)\n"},
        FileCase{"a_file_without_final_newline", "Alice 15 12.5", "Alice, 15 ans : 12.5\n1 fiche(s) lue(s)\n"},
        FileCase{"a_malformed_age", "Alice quinze 12.5\nBruno 9 14\n",
                 "erreur 1 attendu entier\nerreur 1 attendu naturel\n0 fiche(s) lue(s)\n"},
        FileCase{"a_record_cut_short", "Alice 15\n", "erreur 1 attendu naturel\n0 fiche(s) lue(s)\n"},
        FileCase{"binary_bytes", std::string("\0\xff\x01 7 x\0", 8), "erreur 1 attendu naturel\n0 fiche(s) lue(s)\n"}),
    test::CaseName());

TEST(Lecture, ReportsAnAbsentFile) {
    test::Child child(PUPITRE_LECTURE_PATH, test::StdinKind::closed, {}, {"/nonexistent/notes.txt"});
    auto exit = child.wait(10s);
    EXPECT_TRUE(test::exited_with(exit));
    EXPECT_EQ(child.out(), "le fichier \"/nonexistent/notes.txt\" est absent\n0 fiche(s) lue(s)\n");
}

// A program may be killed or end with _Exit: each error line reaches
// standard output when it is written, a pipe included.
TEST(Lecture, AnErrorLineReachesAPipeWhileTheProgramStillRuns) {
    test::TempDir dir;
    test::Child child(PUPITRE_SIGNALEMENT_PATH, test::StdinKind::pipe, {}, {dir.write("v", "abc")});
    EXPECT_TRUE(child.still_running_after(300ms));
    // Read while standard input is still open: after close_stdin() the line could also come from a
    // flush at exit.
    EXPECT_EQ(child.out(), "erreur 1 attendu entier\n");
    child.close_stdin();
    auto exit = child.wait(10s);
    EXPECT_TRUE(test::exited_with(exit));
}

}  // namespace
