// The POSIX systems' answers for the console code; their terminal, for the
// line editor, is in terminal.cpp beside this file, and what the reader
// needs in sortie.cpp.

#include <poll.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>

#include "src/terminal/systeme.h"

namespace pupitre {
namespace terminal {

bool entreeEstFichier() {
    struct stat etat {};
    return fstat(0, &etat) == 0 && S_ISREG(etat.st_mode);
}

bool entreeLisible(int attente) {
    if (entreeEstFichier()) return true;
    using horloge = std::chrono::steady_clock;
    const auto limite = horloge::now() + std::chrono::milliseconds(attente < 0 ? 0 : attente);
    for (;;) {
        pollfd attendu{0, POLLIN, 0};
        int reste = -1;
        if (attente >= 0) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(limite - horloge::now()).count();
            reste = ms < 0 ? 0 : static_cast<int>(ms);
        }
        const int pret = ::poll(&attendu, 1, reste);
        if (pret > 0) return true;
        if (pret == 0) return false;
        if (errno != EINTR) return true;  // the read that follows tells what went wrong
    }
}

bool effacerConsole() { return false; }
entreeConsole* clavierDeLEntree() { return nullptr; }
terminalBrut* consoleDesTouches() { return nullptr; }

}  // namespace terminal
}  // namespace pupitre
