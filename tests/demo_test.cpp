// The demonstration as a process: with every kind of standard input it
// prints the same ten lines and the pause message, writes nothing to
// standard error and ends with status 0.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "dossier.h"
#include "processus.h"

#include "cas.h"

namespace {

using namespace std::chrono_literals;
using test::Child;
using test::StdinKind;
using test::TempDir;

const std::string kDemo = PUPITRE_DEMO_PATH;
// The last line is the pause message, so finding this whole text while the child still runs shows
// that it was sent out before the wait.
const std::string kExpected = "0\n1\n2\n3\n4\n5\n6\n7\n8\n9\nappuyer sur une fucking touche pour continuer\n";

// A file that reports `size` bytes but holds no data blocks: reading it
// through would take far longer than the limit the test sets.
std::string sparse_file(const TempDir& dir, off_t size) {
    std::string path = dir.path("sparse");
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Lengthening the file with ftruncate() writes no data. ADD_FAILURE() notes the failure
    // without leaving the function, so the descriptor is still closed below and the path returned.
    if (fd < 0 || ::ftruncate(fd, size) != 0) ADD_FAILURE() << "cannot make " << path;
    if (fd >= 0) ::close(fd);
    return path;
}

struct StdinCase {
    const char* name;
    // The child is started by the test and not when the table is built, because its input file has
    // to be made in that test's own directory.
    std::function<std::unique_ptr<Child>(const TempDir&)> start;
};

std::unique_ptr<Child> from_file(const std::string& path, std::vector<std::string> args = {}) {
    return std::make_unique<Child>(kDemo, StdinKind::file, path, args);
}

std::unique_ptr<Child> from_pipe(const std::string& data) {
    auto child = std::make_unique<Child>(kDemo, StdinKind::pipe);
    child->write_stdin(data);
    // Closing the pipe is what gives the child its end of input; with an empty `data` it is all
    // the child gets.
    child->close_stdin();
    return child;
}

class DemoEntrees : public testing::TestWithParam<StdinCase> {};

TEST_P(DemoEntrees, PrintsTheNumbersAndThePauseThenExitsZeroAtOnce) {
    TempDir dir;
    auto started = std::chrono::steady_clock::now();
    auto child = GetParam().start(dir);
    // The wait allows far more than the 3 seconds checked below, so a child that is merely slow
    // still has its status and output compared before its time is judged.
    auto exit = child->wait(20s);
    auto took = std::chrono::steady_clock::now() - started;
    EXPECT_TRUE(test::exited_with(exit));
    EXPECT_EQ(child->out(), kExpected);
    EXPECT_EQ(child->err(), "");
    EXPECT_LT(took, 3s);
}

// The binary content is given its length, 5, because it begins with a zero byte and would
// otherwise be an empty string. The sparse size is shifted as an off_t since 32 << 30, that is
// 34359738368, does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Demo, DemoEntrees,
    testing::Values(
        StdinCase{"an_empty_file", [](const TempDir& d) { return from_file(d.write("empty", "")); }},
        StdinCase{"a_file_with_content", [](const TempDir& d) { return from_file(d.write("lines", "x\ny\n\nz")); }},
        StdinCase{"a_binary_file",
                  [](const TempDir& d) { return from_file(d.write("bin", std::string("\0\xff\n\x80\x01", 5))); }},
        StdinCase{"the_null_device", [](const TempDir&) { return from_file("/dev/null"); }},
        StdinCase{"a_sparse_file_of_32_gib",
                  [](const TempDir& d) { return from_file(sparse_file(d, off_t(32) << 30)); }},
        StdinCase{"a_closed_input", [](const TempDir&) { return std::make_unique<Child>(kDemo, StdinKind::closed); }},
        StdinCase{"a_pipe_with_one_line", [](const TempDir&) { return from_pipe("\n"); }},
        StdinCase{"a_pipe_with_several_lines", [](const TempDir&) { return from_pipe("abc\ndef\n"); }},
        StdinCase{"an_empty_pipe", [](const TempDir&) { return from_pipe(""); }},
        StdinCase{"a_file_and_ignored_arguments",
                  [](const TempDir& d) {
                      return from_file(d.write("x", "x\n"), {"--help", "a b"});
                  }}),
    test::CaseName());

// The pipe is never closed before the child ends, so it is the line end that frees it and not an
// end of input. The first bytes, without one, must leave it waiting.
TEST(Demo, WaitsOnAnOpenPipeUntilALineEnds) {
    Child child(kDemo, StdinKind::pipe);
    child.write_stdin("no newline yet");
    EXPECT_TRUE(child.still_running_after(500ms));
    EXPECT_EQ(child.out(), kExpected);
    child.write_stdin(" and now\n");
    auto exit = child.wait(10s);
    EXPECT_TRUE(test::exited_with(exit));
    EXPECT_EQ(child.err(), "");
}

TEST(Demo, WaitsForEnterOnARealTerminal) {
    test::PtyChild child(kDemo);
    // An assertion that stops the test: typing before the pause message is on the screen would not
    // show that the demonstration waits for the key.
    ASSERT_TRUE(child.expect(kExpected)) << child.screen();
    EXPECT_TRUE(child.still_running_after(500ms));
    // Enter sends a carriage return, not a line feed. The piped runs print nothing after the
    // message, so the extra line end expected on the screen comes from the key.
    child.type("\r");
    auto exit = child.wait(10s);
    EXPECT_TRUE(test::exited_with(exit));
    EXPECT_EQ(child.screen(), kExpected + "\n");
}

}  // namespace
