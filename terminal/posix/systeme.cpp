// The POSIX systems' answers for the console code; their terminal, for the
// line editor, is in terminal.cpp beside this file, and what the reader
// needs in sortie.cpp.

#include <sys/stat.h>

#include "terminal/systeme.h"

namespace pupitre {
namespace systeme {

// argv holds the arguments' bytes as they were given.
bool argumentsEnUtf8(int, std::vector<std::string>&) { return false; }

bool entreeEstFichier() {
    struct stat etat {};
    return fstat(0, &etat) == 0 && S_ISREG(etat.st_mode);
}

bool effacerConsole() { return false; }
terminal::entreeConsole* clavierDeLEntree() { return nullptr; }
terminal::terminalBrut* consoleDesTouches() { return nullptr; }

}  // namespace systeme
}  // namespace pupitre
