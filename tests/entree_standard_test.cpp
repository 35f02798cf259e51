// The prompts on the test process's own standard input, which each test sets
// itself: a redirected file is dropped whole by the flush, a pipe and the
// null device are never seeked. A buffer a caller puts behind std::cin
// decides by its own seek, even one on a descriptor of the system.

#include <gtest/gtest.h>

#include <string>

#include "cas.h"
#include "console.h"
#include "console/saisie.h"
#include "dossier.h"
#include "entree.h"

#if defined(__GLIBCXX__)
#include <ext/stdio_filebuf.h>
#endif

namespace {

using test::ProcessStdin;

enum class Source { file, pipe, null };

struct StdinCase {
    const char* name;
    Source source;
    std::string content;
    std::string answer;
};

int standardInput(const test::TempDir& dir, Source source, const std::string& content) {
    switch (source) {
        case Source::file:
            return ProcessStdin::file(dir.write("in", content));
        case Source::pipe:
            return ProcessStdin::pipe(content);
        case Source::null:
            break;
    }
    return ProcessStdin::null();
}

class OwnStdin : public testing::TestWithParam<StdinCase> {};

TEST_P(OwnStdin, TheFlushDecidesFromWhatStandardInputIs) {
    test::TempDir dir;
    ProcessStdin in(standardInput(dir, GetParam().source, GetParam().content));
    test::StdoutCapture out;
    EXPECT_EQ(pupitre::saisie<std::string>("Nom : ").demander(), GetParam().answer);
    EXPECT_EQ(out.str(), "Nom : ");
}

INSTANTIATE_TEST_SUITE_P(Entree, OwnStdin,
                         testing::Values(StdinCase{"a_regular_file_is_dropped_whole", Source::file, "Marie\n", ""},
                                         StdinCase{"a_pipe_is_kept", Source::pipe, "Marie\n", "Marie"},
                                         StdinCase{"the_null_device_ends_at_once", Source::null, "", ""}),
                         test::CaseName());

#if defined(__GLIBCXX__)
// libstdc++'s file buffer on a descriptor, put behind std::cin by a caller:
// not the process's standard input, so its own seek decides. A file is
// dropped, a pipe kept.
TEST(CallersBuffer, OnAnotherDescriptorDecidesByItsOwnSeek) {
    test::TempDir dir;
    ProcessStdin nothing(ProcessStdin::null());
    for (Source source : {Source::file, Source::pipe}) {
        int fd = standardInput(dir, source, "Marie\n");
        ASSERT_GT(fd, 0);
        __gnu_cxx::stdio_filebuf<char> buffer(fd, std::ios::in);
        test::StdinFrom in(buffer);
        test::StdoutCapture out;
        EXPECT_EQ(pupitre::saisie<std::string>("Nom : ").demander(), source == Source::file ? "" : "Marie");
    }
}
#endif

}  // namespace
