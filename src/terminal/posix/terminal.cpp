// The terminal of Linux, macOS and the other POSIX systems, for the line
// editor: raw mode for one line at a time, the signals that must find the
// terminal in its own mode, and the screen's width.

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "src/systeme/capacites.h"
#include "src/terminal/systeme.h"

namespace pupitre {
namespace terminal {

namespace {

// Shared with the signal handlers, hence plain and global.
termios propre;  // the terminal's own mode, as found at the line's start
termios brut;
volatile sig_atomic_t enBrut = 0;
volatile sig_atomic_t vu = 0;  // a terminalBrut::evenement
volatile sig_atomic_t tailleChangee = 1;
char secours[256];
volatile sig_atomic_t tailleSecours = 0;

constexpr int surveilles[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT, SIGWINCH};
constexpr std::size_t nombre = sizeof surveilles / sizeof surveilles[0];
struct sigaction anciens[nombre];
bool installes[nombre];
struct sigaction nous;

std::size_t rangDe(int sig) {
    std::size_t i = 0;
    while (i + 1 < nombre && surveilles[i] != sig) ++i;
    return i;
}

void ecrireTout(const char* octets, std::size_t taille) {
    while (taille > 0) {
        ssize_t n = ::write(1, octets, taille);
        if (n < 0) {
            if (errno == EINTR) continue;
            return;
        }
        octets += n;
        taille -= static_cast<std::size_t>(n);
    }
}

// What the program had for `sig` runs as if the editor were not there: its
// own handler, or the default action, which ends or stops the process here.
void transmettre(int sig, siginfo_t* info, void* contexte) {
    const struct sigaction& avant = anciens[rangDe(sig)];
    if (avant.sa_handler == SIG_IGN) return;
    if (avant.sa_handler == SIG_DFL) {
        if (sig == SIGCONT || sig == SIGWINCH) return;
        struct sigaction defaut {};
        defaut.sa_handler = SIG_DFL;
        sigemptyset(&defaut.sa_mask);
        ::sigaction(sig, &defaut, nullptr);
        sigset_t seul;
        sigemptyset(&seul);
        sigaddset(&seul, sig);
        ::raise(sig);
        ::sigprocmask(SIG_UNBLOCK, &seul, nullptr);
        ::sigaction(sig, &nous, nullptr);
        return;
    }
    if (avant.sa_flags & SA_SIGINFO)
        avant.sa_sigaction(sig, info, contexte);
    else
        avant.sa_handler(sig);
}

// The terminal is given back its own mode before the program sees the
// signal, and the cursor leaves the line. If the process goes on, raw mode
// comes back, and the reading loop redraws the line.
void surSignal(int sig, siginfo_t* info, void* contexte) {
    int erreur = errno;
    // A new size changes nothing of the terminal's mode: the reading loop
    // draws the line or the list again for it.
    if (sig == SIGWINCH) {
        tailleChangee = 1;
        if (enBrut && vu == 0) vu = static_cast<sig_atomic_t>(terminalBrut::evenement::redimensionne);
        transmettre(sig, info, contexte);
        errno = erreur;
        return;
    }
    if (sig == SIGCONT) {
        if (enBrut) {
            ::tcsetattr(0, TCSANOW, &brut);
            vu = static_cast<sig_atomic_t>(terminalBrut::evenement::repris);
        }
        transmettre(sig, info, contexte);
        errno = erreur;
        return;
    }
    bool etaitBrut = enBrut;
    if (etaitBrut) {
        ecrireTout(secours, static_cast<std::size_t>(tailleSecours));
        ::tcsetattr(0, TCSANOW, &propre);
        enBrut = 0;
    }
    transmettre(sig, info, contexte);
    if (etaitBrut) {
        enBrut = 1;
        ::tcsetattr(0, TCSANOW, &brut);
        vu = static_cast<sig_atomic_t>(sig == SIGTSTP ? terminalBrut::evenement::repris
                                                      : terminalBrut::evenement::interrompu);
    }
    errno = erreur;
}

void retablir() {
    if (enBrut) ::tcsetattr(0, TCSANOW, &propre);
    enBrut = 0;
}

void bloquer(int comment, sigset_t& avant) {
    sigset_t tous;
    sigemptyset(&tous);
    for (int sig : surveilles) sigaddset(&tous, sig);
    ::sigprocmask(comment, &tous, &avant);
}

class terminalPosix : public terminalBrut {
public:
    bool entrer() override { return entrerEn(true); }

    // Raw mode for the editor, or for a hidden line read in the terminal's
    // own mode, only the echo cut, the newline still echoed.
    bool entrerEn(bool ligneEditee) {
        if (::tcgetattr(0, &propre) != 0) return false;
        static const bool aLaFin = (std::atexit(retablir), true);
        (void)aLaFin;
        brut = propre;
        if (ligneEditee) {
            brut.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
            brut.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);
            brut.c_cc[VMIN] = 1;
            brut.c_cc[VTIME] = 0;
        } else {
            brut.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            brut.c_lflag |= ECHONL;
        }
        vu = 0;
        tailleSecours = 0;
        // The window may have changed while no handler of ours watched it.
        tailleChangee = 1;
        nous = {};
        nous.sa_sigaction = surSignal;
        nous.sa_flags = SA_SIGINFO;
        sigemptyset(&nous.sa_mask);
        for (int sig : surveilles) sigaddset(&nous.sa_mask, sig);
        // A signal the program ignores stays ignored.
        for (std::size_t i = 0; i < nombre; ++i) {
            struct sigaction actuel {};
            ::sigaction(surveilles[i], nullptr, &actuel);
            installes[i] = actuel.sa_handler != SIG_IGN;
            if (installes[i]) ::sigaction(surveilles[i], &nous, &anciens[i]);
        }
        enBrut = 1;
        if (::tcsetattr(0, TCSADRAIN, &brut) != 0) {
            sortir();
            return false;
        }
        return true;
    }

    void sortir() override {
        enBrut = 0;
        ::tcsetattr(0, TCSADRAIN, &propre);
        for (std::size_t i = 0; i < nombre; ++i)
            if (installes[i]) ::sigaction(surveilles[i], &anciens[i], nullptr);
        std::fill(std::begin(installes), std::end(installes), false);
    }

    // What the terminal has is read at once, and given a byte at a time.
    // The wait is cut in slices, so that a signal that came just before it
    // is seen soon even when no key follows.
    lu lire(char& octet, int attente) override {
        if (vu != 0) return lu::signal;
        if (tenus < recus) {
            octet = lus[tenus++];
            return lu::octet;
        }
        using horloge = std::chrono::steady_clock;
        auto limite = horloge::now() + std::chrono::milliseconds(std::max(attente, 0));
        for (;;) {
            if (vu != 0) return lu::signal;
            int tranche = 200;
            if (attente >= 0) {
                auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(limite - horloge::now()).count();
                if (reste <= 0) return lu::delai;
                tranche = static_cast<int>(std::min<long long>(reste, tranche));
            }
            pollfd attendu{0, POLLIN, 0};
            int pret = ::poll(&attendu, 1, tranche);
            if (pret < 0 && errno != EINTR) return lu::fin;
            if (pret <= 0) continue;
            ssize_t n = ::read(0, lus, sizeof lus);
            if (n > 0) {
                recus = static_cast<std::size_t>(n);
                tenus = 1;
                octet = lus[0];
                return lu::octet;
            }
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            return lu::fin;
        }
    }

    // After an interrupt, what was typed and not yet read goes, as the
    // terminal drops what it holds.
    evenement evenementVu() override {
        auto e = static_cast<evenement>(vu);
        vu = 0;
        if (e == evenement::interrompu) tenus = recus;
        return e;
    }

    void ecrire(const std::string& octets) override { ecrireTout(octets.data(), octets.size()); }

    // Asked of the terminal again only after SIGWINCH, or at a line's start.
    std::size_t largeur() override {
        taille();
        return colonnes;
    }

    std::size_t hauteur() override {
        taille();
        return rangs;
    }

    void preparerSortie(const std::string& octets) override {
        sigset_t avant;
        bloquer(SIG_BLOCK, avant);
        std::size_t n = std::min(octets.size(), sizeof secours);
        std::memcpy(secours, octets.data(), n);
        tailleSecours = static_cast<sig_atomic_t>(n);
        ::sigprocmask(SIG_SETMASK, &avant, nullptr);
    }

    // The bytes held from a raw read come first, their carriage returns
    // made line feeds where the terminal's own mode does so.
    std::size_t lireTel(char* place, std::size_t taille) override {
        if (tenus < recus) {
            const std::size_t n = std::min(taille, recus - tenus);
            std::memcpy(place, lus + tenus, n);
            tenus += n;
            if (propre.c_iflag & ICRNL) std::replace(place, place + n, '\r', '\n');
            return n;
        }
        for (;;) {
            ssize_t n = ::read(0, place, taille);
            if (n >= 0) return static_cast<std::size_t>(n);
            if (errno != EINTR) return 0;
        }
    }

    bool tientDesOctets() const override { return tenus < recus; }

private:
    void taille() {
        if (!tailleChangee) return;
        tailleChangee = 0;
        winsize lue{};
        const bool dite = ::ioctl(1, TIOCGWINSZ, &lue) == 0;
        colonnes = dite && lue.ws_col > 0 ? lue.ws_col : 80;
        rangs = dite && lue.ws_row > 0 ? lue.ws_row : 24;
    }

    char lus[4096];
    std::size_t tenus = 0, recus = 0;  // lus[tenus, recus) not given yet
    std::size_t colonnes = 80, rangs = 24;
};

// Reached from the console layer's start-up too: made on first use.
terminalPosix& leTerminal() {
    static terminalPosix terminal;
    return terminal;
}

}  // namespace

bool couperEcho() { return ::isatty(0) && leTerminal().entrerEn(false); }
void retablirEcho() { leTerminal().sortir(); }

// Editing is for a person at a terminal that takes escape codes: both
// standard input and output are terminals, and TERM names one that is not
// the dumb one.
terminalBrut* terminalDeLEntree() {
    const bool edite = ::isatty(0) && ::isatty(1) && systeme::terminalAvecCodes();
    return edite ? &leTerminal() : nullptr;
}

bool sortieEstTerminal() { return ::isatty(1) != 0; }
bool entreeEstTerminal() { return ::isatty(0) != 0; }

}  // namespace terminal
}  // namespace pupitre
