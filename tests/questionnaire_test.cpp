// The questionnaire example as a process, on a pipe and on a real terminal.

#include <gtest/gtest.h>

#include <string>

#include "console.h"
#include "processus.h"

namespace {

using namespace std::chrono_literals;

const std::string kQuestionnaire = PUPITRE_QUESTIONNAIRE_PATH;

TEST(Questionnaire, OnATerminalAWordAtTheAgePromptIsAskedAgainOnce) {
    test::PtyChild child(kQuestionnaire);
    ASSERT_TRUE(child.expect("Votre nom : ")) << child.screen();
    child.type("Marie\r");
    ASSERT_TRUE(child.expect("Votre age : ")) << child.screen();
    child.type("abc\r");
    ASSERT_TRUE(child.expect("Votre age : ")) << child.screen();
    EXPECT_TRUE(child.still_running_after(200ms));
    child.type("42\r");
    ASSERT_TRUE(child.expect("Couleur preferee (r, v, b) : ")) << child.screen();
    child.type("v\r");
    ASSERT_TRUE(child.expect("Confirmer (o/n) ? ")) << child.screen();
    child.type("o\r");
    ASSERT_TRUE(child.expect("Nom : Marie\nAge : 42\nCouleur : v\nConfirme : oui\n")) << child.screen();
    auto exit = child.wait(10s);
    EXPECT_TRUE(exit.exited);
    EXPECT_EQ(exit.status, 0);
    EXPECT_EQ(test::count(child.screen(), "Votre age : "), 2u) << child.screen();
}

TEST(Questionnaire, OnATerminalFourValidAnswersShowEachMessageOnce) {
    test::PtyChild child(kQuestionnaire);
    const std::vector<test::PtyChild::Step> steps = {{"Votre nom : ", "Marie\r"},
                                                     {"Votre age : ", "42\r"},
                                                     {"Couleur preferee (r, v, b) : ", "v\r"},
                                                     {"Confirmer (o/n) ? ", "o\r"}};
    ASSERT_TRUE(child.answer(steps)) << child.screen();
    ASSERT_TRUE(child.expect("Nom : Marie\nAge : 42\nCouleur : v\nConfirme : oui\n")) << child.screen();
    auto exit = child.wait(10s);
    EXPECT_TRUE(exit.exited);
    EXPECT_EQ(exit.status, 0);
    for (const auto& step : steps) EXPECT_EQ(test::count(child.screen(), step.message), 1u) << child.screen();
}

TEST(Questionnaire, OnAPipeThatEndsEveryPromptStopsWithItsNeutralAnswer) {
    test::Child child(kQuestionnaire, test::StdinKind::pipe);
    child.write_stdin("Marie\nabc\n");
    child.close_stdin();
    auto exit = child.wait(10s);
    EXPECT_TRUE(exit.exited);
    EXPECT_EQ(exit.status, 0);
    EXPECT_EQ(child.out(),
              "Votre nom : Votre age : Votre age : Couleur preferee (r, v, b) : Confirmer (o/n) ? "
              "Nom : Marie\nAge : 0\nCouleur : aucune\nConfirme : non\n");
    EXPECT_EQ(child.err(), "");
}

}  // namespace
