// The POSIX systems' answers for the console code; their terminal, for the
// line editor, is in terminal.cpp beside this file, and what the reader
// needs in sortie.cpp.

#include <sys/stat.h>

#include "src/terminal/systeme.h"

namespace pupitre {
namespace terminal {

bool entreeEstFichier() {
    struct stat etat {};
    return fstat(0, &etat) == 0 && S_ISREG(etat.st_mode);
}

bool effacerConsole() { return false; }
entreeConsole* clavierDeLEntree() { return nullptr; }
terminalBrut* consoleDesTouches() { return nullptr; }

}  // namespace terminal
}  // namespace pupitre
