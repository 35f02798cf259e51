// The report example as a process: a bounded mark and a price with a
// decimal comma, at a terminal and fed from a file.

#include <gtest/gtest.h>

#include <string>

#include "console.h"
#include "dossier.h"
#include "processus.h"

namespace {

using namespace std::chrono_literals;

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
