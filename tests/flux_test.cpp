// The prompts on the test process's own standard input, which each test sets
// itself: a redirected file is dropped whole by the flush, a pipe and the
// null device are never seeked. A buffer a caller puts behind std::cin
// decides by its own seek, even one on a descriptor of the system.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cas.h"
#include "console.h"
#include "dossier.h"
#include "entree.h"
#include "pupitre/console/saisie.h"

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

class FluxEntreeDuProcessus : public testing::TestWithParam<StdinCase> {};

TEST_P(FluxEntreeDuProcessus, TheFlushDecidesFromWhatStandardInputIs) {
    test::TempDir dir;
    ProcessStdin in(standardInput(dir, GetParam().source, GetParam().content));
    test::StdoutCapture out;
    EXPECT_EQ(pupitre::saisie<std::string>("Nom : ").demander(), GetParam().answer);
    EXPECT_EQ(out.str(), "Nom : ");
}

INSTANTIATE_TEST_SUITE_P(Entree, FluxEntreeDuProcessus,
                         testing::Values(StdinCase{"a_regular_file_is_dropped_whole", Source::file, "Marie\n", ""},
                                         StdinCase{"a_pipe_is_kept", Source::pipe, "Marie\n", "Marie"},
                                         StdinCase{"the_null_device_ends_at_once", Source::null, "", ""}),
                         test::CaseName());

// Lines through the process's own pipe, one a prompt, as std::getline reads
// them; a line longer than what is taken at once, or exactly as long.
struct PipedCase {
    const char* name;
    std::string content;
    std::vector<std::string> answers;
};

class FluxLignesEnTube : public testing::TestWithParam<PipedCase> {};

TEST_P(FluxLignesEnTube, AnswerOnePromptEachAndThenTheInputEnds) {
    ProcessStdin in(ProcessStdin::pipe(GetParam().content));
    test::StdoutCapture out;
    pupitre::saisie<std::string> ligne("> ");
    ligne.parDefaut("(vide)");
    std::vector<std::string> lues;
    while (auto lue = ligne.essayer()) lues.push_back(*lue);
    EXPECT_EQ(lues, GetParam().answers);
    EXPECT_TRUE(std::cin.eof());
    EXPECT_EQ(ligne.demander(), "");
}

std::string accents(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += "\u00e9";
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Entree, FluxLignesEnTube,
    testing::Values(PipedCase{"two_lines", "un\ndeux\n", {"un", "deux"}},
                    PipedCase{"a_last_line_without_its_newline", "un\ndeux", {"un", "deux"}},
                    PipedCase{"an_empty_line_gives_the_default", "\nun\n\n", {"(vide)", "un", "(vide)"}},
                    PipedCase{"carriage_returns_before_the_newlines", "un\r\n\r\ndeux\r\n", {"un", "(vide)", "deux"}},
                    PipedCase{"a_nul_byte_kept", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
                    PipedCase{"a_line_of_255_bytes", std::string(255, 'x') + "\nfin\n", {std::string(255, 'x'), "fin"}},
                    PipedCase{"a_line_of_256_bytes", std::string(256, 'x') + "\nfin\n", {std::string(256, 'x'), "fin"}},
                    PipedCase{"a_line_of_257_bytes", std::string(257, 'x') + "\nfin", {std::string(257, 'x'), "fin"}},
                    PipedCase{"a_line_of_3000_accents", accents(3000) + "\nfin\n", {accents(3000), "fin"}},
                    PipedCase{"nothing", "", {}}),
    test::CaseName());

#if defined(__GLIBCXX__)
// libstdc++'s file buffer on a descriptor, put behind std::cin by a caller:
// not the process's standard input, so its own seek decides. A file is
// dropped, a pipe kept.
TEST(FluxTamponDuProgramme, OnAnotherDescriptorDecidesByItsOwnSeek) {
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
