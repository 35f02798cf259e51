// The transcript of the answers as a process: through a pipe its output is
// the session as it reads at a terminal, byte for byte, and never shows the
// password; at a terminal it adds nothing, the terminal showing what is
// typed.

#include <gtest/gtest.h>

#include <string>

#include "console.h"
#include "dossier.h"
#include "processus.h"

namespace {

using namespace std::chrono_literals;

const std::string kProgram = PUPITRE_TRANSCRIPTION_PATH;
const std::string kAnswers = "Marie\n25\n\n14\n3\n2\nzorglub42\nzorglub42\no\n\n";
const std::string kTranscript =
    "Nom : Marie\n"
    "Note : 25\nDe 0 à 20.\nNote : \n14\n"
    "1) maths\n2) français\nMatière : 3\n1) maths\n2) français\nMatière : 2\n"
    "Mot de passe : \nEncore : \nSûr (o/n) ? o\n"
    "Entrée pour finir\n\n"
    "[Marie] [14] [français] [9 caractères] [oui]\n";

TEST(Transcription, ThroughAPipeTheOutputIsTheSessionAndNeverThePassword) {
    test::Child child(kProgram, test::StdinKind::pipe);
    child.write_stdin(kAnswers);
    child.close_stdin();
    EXPECT_TRUE(test::exited_with(child.wait(10s)));
    EXPECT_EQ(child.out(), kTranscript);
    EXPECT_EQ(child.out().find("zorglub"), std::string::npos);
}

// A blank line a number prompt passes over is written as it came, and the
// number on its own line after it, as a terminal shows them.
TEST(Transcription, ABlankLinePassedOverKeepsItsOwnLine) {
    test::Child child(kProgram, test::StdinKind::pipe);
    child.write_stdin("Marie\n  \n5\n");
    child.close_stdin();
    EXPECT_TRUE(test::exited_with(child.wait(10s)));
    EXPECT_EQ(child.out().substr(0, 26), "Nom : Marie\nNote :   \n5\n1)");
}

TEST(Transcription, AtTheEndOfInputNothingIsWritten) {
    test::Child child(kProgram, test::StdinKind::closed);
    EXPECT_TRUE(test::exited_with(child.wait(10s)));
    EXPECT_EQ(child.out(),
              "Nom : Note : 1) maths\n2) français\nMatière : Mot de passe : Sûr (o/n) ? Entrée pour finir\n"
              "[] [0] [] [0 caractères] [non]\n");
}

TEST(Transcription, AtATerminalItAddsNothing) {
    test::PtyChild child(kProgram);
    ASSERT_TRUE(child.answer({{"Nom : ", "Marie\r"},
                              {"Note : ", "14\r"},
                              {"Matière : ", "1\r"},
                              {"Mot de passe : ", "zorglub42\r"},
                              {"Encore : ", "zorglub42\r"},
                              {"Sûr (o/n) ? ", "o\r"},
                              {"Entrée pour finir\n", "\r"}}))
        << child.screen();
    ASSERT_TRUE(child.expect("[Marie] [14] [maths] [9 caractères] [oui]\n")) << child.screen();
    EXPECT_TRUE(test::exited_with(child.wait(10s)));
    EXPECT_EQ(test::count(child.screen(), "Marie"), 2u) << child.screen();
    EXPECT_EQ(child.screen().find("zorglub"), std::string::npos) << child.screen();
}

}  // namespace
