// The reader on a pipe and on a named pipe, which cannot seek: a "\r\n" or
// a lone carriage return that ends the buffer's area is read without giving
// a character back. The counts of spaces put the '\r' last in an area of
// each standard library's file buffer (8191 bytes with libstdc++, 4096 then
// 4092 with libc++, 4095 with the Windows runtime), or one byte either side.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "console.h"
#include "dossier.h"
#include "pupitre/textfile/fichier.h"

namespace {

using pupitre::fichier;

// Writes `parts` into the descriptor one after the other, a pause between
// them, so that a read returns each part on its own; then closes it.
void feed(int fd, std::vector<std::string> parts) {
    for (const auto& part : parts) {
        for (std::size_t done = 0; done < part.size();) {
            ssize_t n = ::write(fd, part.data() + done, part.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    ::close(fd);
}

// Reads "1", a carriage return after the spaces, then what follows it, as
// a program reading a pipe would.
struct Read {
    int first = 0, second = 0;
    char after = 'x';
    bool good = false;
    std::size_t line = 0;
    std::string shown;
};

template <typename Open>
Read through(Open open, std::vector<std::string> parts, bool lone) {
    test::StdoutCapture out;
    Read r;
    int writer = -1;
    std::string name = open(writer);
    std::thread feeder(feed, writer, parts);
    {
        fichier f(name);
        f >> r.first;
        f.sauterBlancs();
        if (lone) f >> r.after;
        f >> r.second;
        r.good = static_cast<bool>(f);
        r.line = f.ligne();
    }
    feeder.join();
    r.shown = out.str();
    return r;
}

std::string pipeEnd(int& writer) {
    int ends[2];
    if (::pipe(ends) != 0) return "";
    writer = ends[1];
    return "/dev/fd/" + std::to_string(ends[0]);
}

const std::size_t kSpaces[] = {4090u, 4091u, 4092u, 4093u, 4094u, 4095u, 8187u, 8188u, 8189u, 8190u, 16381u};

TEST(FichierTube, ACrlfAcrossTheBufferEdgeOfAPipeIsOneNewline) {
    for (std::size_t spaces : kSpaces) {
        std::string content = "1" + std::string(spaces, ' ') + "\r\n2\n";
        auto r = through(pipeEnd, {content}, false);
        EXPECT_EQ(r.first, 1) << spaces;
        EXPECT_EQ(r.second, 2) << spaces;
        EXPECT_TRUE(r.good) << spaces;
        EXPECT_EQ(r.line, 2u) << spaces;
        EXPECT_EQ(r.shown, "") << spaces;
        // The carriage return last in what one read brings.
        auto split = through(pipeEnd, {content.substr(0, spaces + 2), content.substr(spaces + 2)}, false);
        EXPECT_EQ(split.second, 2) << spaces;
        EXPECT_TRUE(split.good) << spaces;
        EXPECT_EQ(split.line, 2u) << spaces;
    }
}

TEST(FichierTube, ALoneCarriageReturnAtTheEdgeIsTheNextCharacterOfAPipe) {
    for (std::size_t spaces : {8189u, 4093u, 10u}) {
        std::string head = "1" + std::string(spaces, ' ') + "\r";
        auto r = through(pipeEnd, {head, "2\n"}, true);
        EXPECT_EQ(r.after, '\r') << spaces;
        EXPECT_EQ(r.second, 2) << spaces;
        EXPECT_TRUE(r.good) << spaces;
    }
}

// The usual loop over 4095 lines of "1", a lone carriage return last in the
// first area of 8191 bytes, then "2" and "3": the carriage return is white
// space, never dropped with what follows it, from a file and from a pipe.
TEST(FichierTube, ALoneCarriageReturnHeldAtTheEdgeIsWhiteSpaceToTheUsualLoop) {
    std::string content;
    for (int i = 0; i < 4095; ++i) content += "1\n";
    content += "\r2\n3\n";
    auto count = [](const std::string& name, long long& sum) {
        fichier f(name);
        int x = 0, n = 0;
        while (f.sauterBlancs() && f)
            if (f >> x) {
                ++n;
                sum += x;
            }
        return n;
    };
    test::TempDir dir;
    {
        test::StdoutCapture out;
        long long sum = 0;
        EXPECT_EQ(count(dir.write("cr", content), sum), 4097);
        EXPECT_EQ(sum, 4100);
        EXPECT_EQ(out.str(), "");
    }
    test::StdoutCapture out;
    int writer = -1;
    std::string name = pipeEnd(writer);
    std::thread feeder(feed, writer, std::vector<std::string>{content});
    long long sum = 0;
    EXPECT_EQ(count(name, sum), 4097);
    feeder.join();
    EXPECT_EQ(sum, 4100);
    EXPECT_EQ(out.str(), "");
}
// Lines and their numbers, with the "\r\n" or a lone carriage return at the
// edge of a pipe's buffer.
TEST(FichierTube, LinesReadFromAPipeAtEveryEdge) {
    for (std::size_t spaces : kSpaces) {
        int writer = -1;
        std::string name = pipeEnd(writer);
        const std::string first = "1" + std::string(spaces, ' ');
        std::thread feeder(feed, writer, std::vector<std::string>{first + "\r", "\nun\n", "  \r", "deux\n"});
        test::StdoutCapture out;
        std::string a, b, c;
        {
            fichier f(name);
            f.lireLigne(a);
            f.lireLigne(b);
            f.sauterBlancs();
            f.lireLigne(c);
            EXPECT_TRUE(f) << spaces;
            EXPECT_EQ(f.ligne(), 4u) << spaces;
        }
        feeder.join();
        EXPECT_EQ(a, first) << spaces;
        EXPECT_EQ(b, "un") << spaces;
        EXPECT_EQ(c, "\rdeux") << spaces;
        EXPECT_EQ(out.str(), "") << spaces;
    }
}

// The detailed error line through a pipe, the failure at and past the edge
// of the buffer's area.
TEST(FichierTube, ADetailedErrorLineSaysWhereAtTheBufferEdge) {
    for (std::size_t spaces : {4090u, 4095u, 8188u, 8190u}) {
        const std::string content = "1" + std::string(spaces, ' ') + "abc\n";
        int writer = -1;
        const std::string name = pipeEnd(writer);
        std::thread feeder(feed, writer, std::vector<std::string>{content});
        std::string shown;
        {
            test::StdoutCapture out;
            fichier f(name);
            f.messagesDetailles();
            int a = 0, b = 0;
            f >> a >> b;
            shown = out.str();
        }
        feeder.join();
        EXPECT_EQ(shown, name + ":1:" + std::to_string(spaces + 2) + ": nombre entier attendu au lieu de « abc »\n")
            << spaces;
    }
}

// One record per line through a pipe: a "\r\n" at the edge ends the line
// before the value looked for, and a lone carriage return there is a blank
// within it.
TEST(FichierTube, OneRecordPerLineWithACarriageReturnAtTheEdge) {
    for (std::size_t spaces : kSpaces) {
        for (const char* after : {"\n2 3\n", "2 3\n"}) {
            const std::string first = "1" + std::string(spaces, ' ') + "\r";
            int writer = -1;
            const std::string name = pipeEnd(writer);
            std::thread feeder(feed, writer, std::vector<std::string>{first, after});
            std::string shown;
            std::vector<int> lus;
            {
                test::StdoutCapture out;
                fichier f(name);
                f.parLignes().messagesDetailles();
                while (f.sauterBlancs()) {
                    int a = 0, b = 0;
                    f >> a >> b;
                    if (!f) {
                        if (!f.reprendre()) break;
                        continue;
                    }
                    lus.push_back(a);
                    lus.push_back(b);
                }
                shown = out.str();
            }
            feeder.join();
            if (after[0] == '\n') {
                EXPECT_EQ(lus, (std::vector<int>{2, 3})) << spaces;
                EXPECT_EQ(shown, name + ":1:" + std::to_string(spaces + 2) +
                                     ": nombre entier attendu avant la fin de la ligne\n")
                    << spaces;
            } else {
                EXPECT_EQ(lus, (std::vector<int>{1, 2})) << spaces;
                EXPECT_EQ(shown, name + ":1: « 3 » de trop\n") << spaces;
            }
        }
    }
}

TEST(FichierTube, ANamedPipeReadsAsAPipe) {
    test::TempDir dir;
    std::string name = dir.path("tube");
    ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
    for (std::size_t spaces : kSpaces) {
        std::string content = "1" + std::string(spaces, ' ') + "\r\n2\n";
        test::StdoutCapture out;
        Read r;
        // The writer's open waits for the reader's, and the reader's first
        // read for the writer's data.
        std::thread feeder([&] { feed(::open(name.c_str(), O_WRONLY), {content}); });
        fichier f(name);
        f >> r.first;
        f.sauterBlancs();
        f >> r.second;
        r.good = static_cast<bool>(f);
        feeder.join();
        EXPECT_EQ(r.first, 1) << spaces;
        EXPECT_EQ(r.second, 2) << spaces;
        EXPECT_TRUE(r.good) << spaces;
        EXPECT_EQ(out.str(), "") << spaces;
    }
}

}  // namespace
