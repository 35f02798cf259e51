// The POSIX terminal on a pseudo-terminal the test opens, standard input
// and output pointed at it for the test: what it holds of a read when the
// program handles an interrupt.

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "src/terminal/systeme.h"

namespace {

using pupitre::terminal::terminalBrut;

void ignorer(int) {}

// Standard input and output on a new pseudo-terminal, TERM naming one that
// takes escape codes, and an interrupt the program handles, for the
// object's lifetime.
class SurUnPseudoTerminal {
public:
    SurUnPseudoTerminal() : entree(::dup(0)), sortie(::dup(1)) {
        maitre = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (maitre < 0 || ::grantpt(maitre) != 0 || ::unlockpt(maitre) != 0) return;
        const int esclave = ::open(::ptsname(maitre), O_RDWR | O_NOCTTY);
        if (esclave < 0) return;
        ::dup2(esclave, 0);
        ::dup2(esclave, 1);
        ::close(esclave);
        const char* ancien = ::getenv("TERM");
        if (ancien) term = ancien;
        ::setenv("TERM", "xterm", 1);
        struct sigaction gere {};
        gere.sa_handler = ignorer;
        ::sigaction(SIGINT, &gere, &avant);
    }
    ~SurUnPseudoTerminal() {
        ::sigaction(SIGINT, &avant, nullptr);
        if (term.empty())
            ::unsetenv("TERM");
        else
            ::setenv("TERM", term.c_str(), 1);
        ::dup2(entree, 0);
        ::dup2(sortie, 1);
        ::close(entree);
        ::close(sortie);
        if (maitre >= 0) ::close(maitre);
    }
    SurUnPseudoTerminal(const SurUnPseudoTerminal&) = delete;
    SurUnPseudoTerminal& operator=(const SurUnPseudoTerminal&) = delete;

    // Typed at the terminal, in one go.
    void taper(const std::string& octets) const {
        ASSERT_EQ(::write(maitre, octets.data(), octets.size()), static_cast<ssize_t>(octets.size()));
    }

    bool pret() const { return maitre >= 0 && ::isatty(0) && ::isatty(1); }

private:
    int entree, sortie;
    int maitre = -1;
    std::string term;
    struct sigaction avant {};
};

// Bytes read in one go with the one given, then an interrupt the program
// handles: they go, as the terminal drops what it holds, and do not answer
// the next line.
TEST(TerminalPosix, AnInterruptDropsTheBytesReadAndNotYetGiven) {
    SurUnPseudoTerminal pty;
    ASSERT_TRUE(pty.pret());
    terminalBrut* t = pupitre::terminal::terminalDeLEntree();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->entrer());
    pty.taper("abc");
    char octet = 0;
    ASSERT_EQ(t->lire(octet, 2000), terminalBrut::lu::octet);
    EXPECT_EQ(octet, 'a');
    const bool tient = t->tientDesOctets();
    ::raise(SIGINT);
    const auto apres = t->lire(octet, 200);
    const auto vu = t->evenementVu();
    const auto ensuite = t->lire(octet, 200);
    t->sortir();
    ASSERT_TRUE(tient) << "the pseudo-terminal gave the bytes one by one";
    EXPECT_EQ(apres, terminalBrut::lu::signal);
    EXPECT_EQ(vu, terminalBrut::evenement::interrompu);
    EXPECT_EQ(ensuite, terminalBrut::lu::delai) << "then read: " << octet;
}

}  // namespace
