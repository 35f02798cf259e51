// The progress row off a terminal, in the process, standard error pointed
// at no terminal: nothing drawn, a journal line each tenth of the way when
// asked, as soon as that tenth is done, and the program's lines on standard
// output. POSIX only: standard error is pointed at the null device.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>

#include "console.h"
#include "pupitre/console/affichage.h"

namespace {

// Standard error's descriptor on the null device for the object's lifetime,
// so that it is no terminal whatever started the tests.
class StderrNowhere {
public:
    StderrNowhere() : saved_(::dup(2)) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 2);
        ::close(null);
    }
    ~StderrNowhere() {
        ::dup2(saved_, 2);
        ::close(saved_);
    }
    StderrNowhere(const StderrNowhere&) = delete;
    StderrNowhere& operator=(const StderrNowhere&) = delete;

private:
    int saved_;
};

TEST(Progression, OffATerminalNothingIsWrittenWithoutTheJournal) {
    StderrNowhere nowhere;
    test::StdoutCapture err(std::cerr);
    {
        pupitre::progression p("Lecture", 50);
        for (int i = 0; i < 50; ++i) p.avancer();
    }
    EXPECT_EQ(err.str(), "");
}

TEST(Progression, TheJournalWritesEachTenthOnceItIsDone) {
    StderrNowhere nowhere;
    test::StdoutCapture err(std::cerr);
    pupitre::progression p("Lecture", 10000);
    p.journal();
    p.avancer(2999);
    EXPECT_EQ(err.str(), "Lecture : 10 % (1 000/10 000)\nLecture : 20 % (2 000/10 000)\n");
    p.avancer();
    EXPECT_EQ(err.str(),
              "Lecture : 10 % (1 000/10 000)\nLecture : 20 % (2 000/10 000)\nLecture : 30 % (3 000/10 000)\n");
    p.avancer(7000);
    p.terminer();
    EXPECT_EQ(test::count(err.str(), "\n"), 10u) << err.str();
    EXPECT_NE(err.str().find("Lecture : 100 % (10 000/10 000)\n"), std::string::npos) << err.str();
}

// Step by step, each tenth's line comes with the step that reaches it, not
// one later, whatever the total.
TEST(Progression, TheJournalLineOfATenthComesWithTheStepThatReachesIt) {
    StderrNowhere nowhere;
    for (std::size_t total : {7u, 10u, 30u, 1001u}) {
        test::StdoutCapture err(std::cerr);
        pupitre::progression p("Lu", total);
        p.journal();
        for (std::size_t k = 1; k <= total; ++k) {
            p.avancer();
            ASSERT_EQ(test::count(err.str(), "\n"), std::min<std::size_t>(10, 10 * k / total))
                << total << " at " << k << ":\n"
                << err.str();
        }
    }
}

TEST(Progression, TheProgramsLinesGoToStandardOutput) {
    StderrNowhere nowhere;
    test::StdoutCapture err(std::cerr);
    test::StdoutCapture out;
    pupitre::progression p("Lecture", 3);
    p.ecrire("Inès est absente");
    p.avancer(3);
    p.terminer();
    EXPECT_EQ(out.str(), "Inès est absente\n");
    EXPECT_EQ(err.str(), "");
}

}  // namespace
