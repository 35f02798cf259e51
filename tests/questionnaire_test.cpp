// The questionnaire and report examples as processes, on a pipe and on a
// real terminal.

#include <gtest/gtest.h>

#include <string>

#include "console.h"
#include "dossier.h"
#include "processus.h"

namespace {

using namespace std::chrono_literals;

const std::string kQuestionnaire = PUPITRE_QUESTIONNAIRE_PATH;

TEST(Questionnaire, OnATerminalAWordAtTheAgePromptIsAskedAgainOnce) {
    test::PtyChild child(kQuestionnaire);
    ASSERT_TRUE(child.expect("Votre nom : ")) << child.screen();
    child.type("Marie\r");
    ASSERT_TRUE(child.expect("Votre âge : ")) << child.screen();
    child.type("abc\r");
    ASSERT_TRUE(child.expect("Votre âge : ")) << child.screen();
    EXPECT_TRUE(child.still_running_after(200ms));
    child.type("42\r");
    ASSERT_TRUE(child.expect("Couleur préférée (r, v, b) : ")) << child.screen();
    child.type("v\r");
    ASSERT_TRUE(child.expect("Confirmer (o/n) ? ")) << child.screen();
    child.type("o\r");
    ASSERT_TRUE(child.expect("Nom : Marie\nÂge : 42\nCouleur : v\nConfirme : oui\n")) << child.screen();
    auto exit = child.wait(10s);
    EXPECT_TRUE(test::exited_with(exit));
    EXPECT_EQ(test::count(child.screen(), "Votre âge : "), 2u) << child.screen();
}

TEST(Questionnaire, OnATerminalFourValidAnswersShowEachMessageOnce) {
    test::PtyChild child(kQuestionnaire);
    const std::vector<test::PtyChild::Step> steps = {{"Votre nom : ", "Marie\r"},
                                                     {"Votre âge : ", "42\r"},
                                                     {"Couleur préférée (r, v, b) : ", "v\r"},
                                                     {"Confirmer (o/n) ? ", "o\r"}};
    ASSERT_TRUE(child.answer(steps)) << child.screen();
    ASSERT_TRUE(child.expect("Nom : Marie\nÂge : 42\nCouleur : v\nConfirme : oui\n")) << child.screen();
    auto exit = child.wait(10s);
    EXPECT_TRUE(test::exited_with(exit));
    for (const auto& step : steps) EXPECT_EQ(test::count(child.screen(), step.message), 1u) << child.screen();
}

TEST(Questionnaire, OnAPipeThatEndsEveryPromptStopsWithItsNeutralAnswer) {
    test::Child child(kQuestionnaire, test::StdinKind::pipe);
    child.write_stdin("Marie\nabc\n");
    child.close_stdin();
    auto exit = child.wait(10s);
    EXPECT_TRUE(test::exited_with(exit));
    EXPECT_EQ(child.out(),
              "Votre nom : Votre âge : Votre âge : Couleur préférée (r, v, b) : Confirmer (o/n) ? "
              "Nom : Marie\nÂge : 0\nCouleur : aucune\nConfirme : non\n");
    EXPECT_EQ(child.err(), "");
}

// A mark out of its bounds is asked again; a price takes a decimal comma.
TEST(Bulletin, OnATerminalAMarkOutOfBoundsIsAskedAgainAndAPriceTakesAComma) {
    test::PtyChild child(PUPITRE_BULLETIN_PATH);
    ASSERT_TRUE(
        child.answer({{"Note (0 a 20) : ", "21\r"}, {"Note (0 a 20) : ", "0\r"}, {"Prix du livre : ", "12,5 euros\r"}}))
        << child.screen();
    ASSERT_TRUE(child.expect("Note : 0/20\nPrix : 12.5 euros\n")) << child.screen();
    auto exit = child.wait(10s);
    EXPECT_TRUE(test::exited_with(exit));
    EXPECT_EQ(test::count(child.screen(), "Note (0 a 20) : "), 2u) << child.screen();
}

TEST(Bulletin, FedFromAFileGetsTheNeutralAnswers) {
    test::TempDir dir;
    test::Child child(PUPITRE_BULLETIN_PATH, test::StdinKind::file, dir.write("in", "15\n12,5\n"));
    auto exit = child.wait(10s);
    EXPECT_TRUE(test::exited_with(exit));
    EXPECT_EQ(child.out(), "Note (0 a 20) : Prix du livre : Note : 0/20\nPrix : 0 euros\n");
}

}  // namespace

namespace {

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
