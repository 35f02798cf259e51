// What a standard stream takes: the rule of colours, from the environment's
// conventions and the stream.

#include "src/systeme/capacites.h"

#include <gtest/gtest.h>

#include <string>

#include "cas.h"

namespace {

// Checks the rule that decides whether a stream gets colours, as a table of settings and the
// expected answer. Each row hands its values straight to couleursSelon, so no environment variable
// has to be changed and no real terminal is needed. Several rows set conditions that disagree,
// which pins down the one that wins.
struct ColourCase {
    std::string name;
    // In these four strings nullptr stands for a variable that is not set, which differs from one
    // set to "".
    const char* no_color;
    const char* clicolor_force;
    const char* force_color;
    const char* term;
    bool standard;   // the stream is standard output or standard error
    bool at_screen;  // which is a terminal, or a console that shows colours
    bool colours;
};

class CapacitesCouleurs : public testing::TestWithParam<ColourCase> {};

TEST_P(CapacitesCouleurs, FollowTheConventions) {
    const ColourCase& c = GetParam();
    EXPECT_EQ(
        pupitre::systeme::couleursSelon(c.no_color, c.clicolor_force, c.force_color, c.term, c.standard, c.at_screen),
        c.colours);
}

// Read together, the rows give an order. A stream that is not standard gets none, even when
// forced; then a non-empty NO_COLOR refuses; then CLICOLOR_FORCE other than "0", or FORCE_COLOR
// even empty, accepts; last, the stream must be at a screen and TERM must not be "dumb".
INSTANTIATE_TEST_SUITE_P(
    Variables, CapacitesCouleurs,
    testing::Values(ColourCase{"a_terminal_shows_them", nullptr, nullptr, nullptr, "xterm", true, true, true},
                    ColourCase{"a_pipe_shows_none", nullptr, nullptr, nullptr, "xterm", true, false, false},
                    ColourCase{"no_color_turns_them_off", "1", nullptr, nullptr, "xterm", true, true, false},
                    ColourCase{"an_empty_no_color_is_no_choice", "", nullptr, nullptr, "xterm", true, true, true},
                    ColourCase{"clicolor_force_through_a_pipe", nullptr, "1", nullptr, "xterm", true, false, true},
                    ColourCase{"clicolor_force_zero_forces_nothing", nullptr, "0", nullptr, "xterm", true, false,
                               false},
                    ColourCase{"force_color_present_even_empty", nullptr, nullptr, "", nullptr, true, false, true},
                    ColourCase{"no_color_wins_over_forcing", "1", "1", "1", "xterm", true, true, false},
                    ColourCase{"a_dumb_terminal_shows_none", nullptr, nullptr, nullptr, "dumb", true, true, false},
                    ColourCase{"forcing_wins_over_a_dumb_terminal", nullptr, "1", nullptr, "dumb", true, false, true},
                    ColourCase{"no_term_at_a_console", nullptr, nullptr, nullptr, nullptr, true, true, true},
                    ColourCase{"another_stream_never", nullptr, "1", "1", "xterm", false, true, false}),
    test::CaseName());

}  // namespace
