// The questionnaire example as a process, on a pipe and on a real terminal.

#include <gtest/gtest.h>

#include <string>

#include "console.h"
#include "dossier.h"
#include "processus.h"

namespace {

using namespace std::chrono_literals;

// The path is set when the tests are built, so every test here runs the example as a separate
// process and sees only what it reads and writes.
const std::string kQuestionnaire = PUPITRE_QUESTIONNAIRE_PATH;

// "abc" is no integer, so the age prompt must come back by itself. The count at the end sets the
// exact number: one showing for the first try and one after the refusal, hence 2.
TEST(Questionnaire, OnATerminalAWordAtTheAgePromptIsAskedAgainOnce) {
    test::PtyChild child(kQuestionnaire);
    ASSERT_TRUE(child.expect("Votre nom : ")) << child.screen();
    child.type("Marie\r");
    ASSERT_TRUE(child.expect("Votre âge : ")) << child.screen();
    child.type("abc\r");
    ASSERT_TRUE(child.expect("Votre âge : ")) << child.screen();
    // After the refusal the child has to be waiting for another line; a program that gave up on
    // "abc" would have ended within this delay.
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
    // The steps are kept in a named vector because the loop at the end goes through the same
    // messages again, each of which must stand exactly once on the screen.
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

// "Marie" answers the name, "abc" is refused, and the second age prompt meets the end of input,
// which gives 0. The colour and confirmation prompts are still written, but with nothing left to
// read they give "aucune" and "non".
TEST(Questionnaire, OnAPipeThatEndsEveryPromptStopsWithItsNeutralAnswer) {
    test::Child child(kQuestionnaire, test::StdinKind::pipe);
    child.write_stdin("Marie\nabc\n");
    // Without this the child would wait for a third line at its second age prompt, and the wait
    // below would run out.
    child.close_stdin();
    auto exit = child.wait(10s);
    EXPECT_TRUE(test::exited_with(exit));
    // A pipe echoes nothing, so no typed newline separates the prompts and they follow one another
    // on one line.
    EXPECT_EQ(child.out(),
              "Votre nom : Votre âge : Votre âge : Couleur préférée (r, v, b) : Confirmer (o/n) ? "
              "Nom : Marie\nÂge : 0\nCouleur : aucune\nConfirme : non\n");
    EXPECT_EQ(child.err(), "");
}

}  // namespace
