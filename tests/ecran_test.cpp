/*
 * Clearing the screen is checked by its output: twenty-five newlines and nothing else.
 */
#include "pupitre/console/ecran.h"

#include <gtest/gtest.h>

#include <string>

#include "console.h"

namespace {

TEST(Ecran, WritesExactlyTwentyFiveNewlines) {
    test::StdoutCapture out;
    pupitre::effacerEcran();
    EXPECT_EQ(out.str(), std::string(25, '\n'));
}

}  // namespace
