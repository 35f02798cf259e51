/*
 * Checks how the prompts and the keyboard flush treat std::cin, depending on whether the input
 * behind it can seek. Each test builds a TestInput, hands it to a StdinFrom, runs the prompt, then
 * compares what was written and what is left unread. An input that refuses to seek loses at most
 * its first line to a pause, while a seekable one is emptied. The TestInput is declared before the
 * StdinFrom that uses it, so it outlives it.
 */
#include "pupitre/console/entree.h"

#include <gtest/gtest.h>

#include <string>

#include "console.h"
#include "pupitre/console/saisie.h"

#include "cas.h"

namespace {

using test::Seek;
using test::StdinFrom;
using test::StdoutCapture;
using test::TestInput;

const std::string kPause = "appuyer sur une touche\n";

TEST(Entree, PlainBasesNeitherReadNorWrite) {
    for (Seek seek : {Seek::refused, Seek::allowed}) {
        TestInput input("abc\n", seek);
        StdinFrom in(input);
        StdoutCapture out;
        pupitre::entree<char> lettre(std::string("lettre ? "));
        pupitre::entree<bool> choix(std::string("choix ? "));
        EXPECT_EQ(lettre.saisir(), '\0');
        EXPECT_EQ(lettre.demander(), '\0');
        EXPECT_FALSE(choix.saisir());
        EXPECT_FALSE(choix.demander());
        EXPECT_EQ(out.str(), "") << to_string(seek);
        EXPECT_EQ(input.rest(), "abc\n") << to_string(seek);
    }
}

TEST(Entree, DemanderRunsThePauseThroughTheBaseReference) {
    TestInput input("\n", Seek::refused);
    StdinFrom in(input);
    StdoutCapture out;
    pupitre::saisie<void> pause(kPause);
    // The input holds a single line end, so the first call uses it up and the second meets an
    // exhausted input, yet both return true and each writes the message, hence kPause twice.
    pupitre::entree<bool>& base = pause;
    EXPECT_TRUE(base.demander());
    EXPECT_TRUE(base.saisir());
    EXPECT_EQ(out.str(), kPause + kPause);
}

struct PauseCase {
    const char* name;
    Seek seek;
    std::string input;
    // What must remain unread after the pause: "first\nsecond\n" leaves "second\n" when seeking is
    // refused, and nothing when it is allowed.
    std::string rest;
};

class EntreePause : public testing::TestWithParam<PauseCase> {};

TEST_P(EntreePause, ShowsItsMessageAndConsumesWhatItShould) {
    TestInput input(GetParam().input, GetParam().seek);
    StdinFrom in(input);
    StdoutCapture out;
    pupitre::saisie<void> pause(kPause);
    EXPECT_TRUE(pause.demander());
    EXPECT_EQ(out.str(), kPause);
    EXPECT_EQ(input.rest(), GetParam().rest);
}

INSTANTIATE_TEST_SUITE_P(
    Saisie, EntreePause,
    testing::Values(PauseCase{"a_pipe_keeps_what_follows_the_first_line", Seek::refused, "first\nsecond\n", "second\n"},
                    PauseCase{"an_empty_line_ends_the_pause", Seek::refused, "\nnext", "next"},
                    PauseCase{"a_last_line_without_newline_ends_it_too", Seek::refused, "abc", ""},
                    PauseCase{"an_exhausted_input_returns_at_once", Seek::refused, "", ""},
                    PauseCase{"a_seekable_input_is_dropped_whole", Seek::allowed, "first\nsecond\n", ""},
                    PauseCase{"an_empty_seekable_input_returns_at_once", Seek::allowed, "", ""}),
    test::CaseName());

TEST(EntreeViderClavier, AfterAFailedReadLeavesAnUnseekableInputGoodAndUntouched) {
    TestInput input("abc\n", Seek::refused);
    StdinFrom in(input);
    int n = 0;
    // Extracting an int stops at 'a' without consuming it, so failbit is set while all of "abc\n"
    // is still unread.
    std::cin >> n;
    ASSERT_TRUE(std::cin.fail());
    pupitre::entree<int>().viderClavier();
    EXPECT_TRUE(std::cin.good());
    EXPECT_EQ(input.rest(), "abc\n");
}

TEST(EntreeViderClavier, AfterAFailedReadLeavesASeekableInputAtItsEnd) {
    TestInput input("abc\nmore\n", Seek::allowed);
    StdinFrom in(input);
    int n = 0;
    std::cin >> n;
    ASSERT_TRUE(std::cin.fail());
    pupitre::entree<int>().viderClavier();
    // Exact equality matters: failbit must be gone, with eofbit alone left set.
    EXPECT_EQ(std::cin.rdstate(), std::ios::eofbit);
    EXPECT_EQ(input.rest(), "");
}

}  // namespace
