// The README's first program as a process: its session at a terminal, its
// answers through a pipe, and a redirected file dropped.

#include <gtest/gtest.h>

#include <string>

#include "console.h"
#include "dossier.h"
#include "processus.h"

namespace {

using namespace std::chrono_literals;

// The README's first program and its session: a class's marks, written with
// a decimal comma in a file made on Windows.
const char kMarks[] = "Léa 14,5\r\nHugo 9,5\r\nInès 16\r\n";

TEST(Classe, OnATerminalTheSessionOfTheReadme) {
    test::TempDir dir;
    dir.write("3A.txt", kMarks);
    test::PtyChild child(PUPITRE_CLASSE_PATH);
    ASSERT_TRUE(child.answer({{"Classe : ", dir.path("3A") + "\r"},
                              {"Note minimale (0 à 20) : ", "21\r"},
                              {"Note minimale (0 à 20) : ", "10\r"},
                              {"Tous les élèves (o/n) ? ", "non\r"}}))
        << child.screen();
    ASSERT_TRUE(child.expect("Léa 14,5\nInès 16\n")) << child.screen();
    EXPECT_TRUE(test::exited_with(child.wait(10s)));
    EXPECT_EQ(test::count(child.screen(), "Hugo"), 0u) << child.screen();
}

// Answers from a file reach the prompts through a pipe; the file itself, as
// standard input, is dropped by the first prompt.
TEST(Classe, AnswersThroughAPipeAreTakenAndARedirectedFileIsDropped) {
    test::TempDir dir;
    dir.write("3A.txt", kMarks);
    const std::string answers = dir.path("3A") + "\n21\n10\nnon\n";
    test::Child piped(PUPITRE_CLASSE_PATH, test::StdinKind::pipe);
    piped.write_stdin(answers);
    piped.close_stdin();
    EXPECT_TRUE(test::exited_with(piped.wait(10s)));
    EXPECT_EQ(piped.out(),
              "Classe : Note minimale (0 à 20) : Note minimale (0 à 20) : Tous les élèves (o/n) ? Léa 14,5\nInès 16\n");

    test::Child redirected(PUPITRE_CLASSE_PATH, test::StdinKind::file, dir.write("reponses.txt", answers));
    EXPECT_TRUE(test::exited_with(redirected.wait(10s)));
    EXPECT_EQ(redirected.out(),
              "Classe : Note minimale (0 à 20) : Tous les élèves (o/n) ? le fichier \".txt\" est absent\n");
}

}  // namespace
