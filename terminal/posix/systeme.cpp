// The POSIX systems' answers for the console code and the reader; their
// terminal, for the line editor, is in terminal.cpp beside this file.

#include <sys/stat.h>

#include <cstdio>

#include "terminal/fichiers.h"
#include "terminal/systeme.h"

namespace pupitre {
namespace systeme {

bool entreeEstFichier() {
    struct stat etat {};
    return fstat(0, &etat) == 0 && S_ISREG(etat.st_mode);
}

// The terminals of these systems take UTF-8 as it is.
terminal::sortieConsole* ecranDeLaSortie() { return nullptr; }
bool effacerConsole() { return false; }
terminal::entreeConsole* clavierDeLEntree() { return nullptr; }
terminal::terminalBrut* consoleDesTouches() { return nullptr; }
char16_t ansi(unsigned char octet) { return octet; }

std::FILE* ouvrirEnLecture(const std::filesystem::path& chemin) { return std::fopen(chemin.c_str(), "rb"); }

}  // namespace systeme
}  // namespace pupitre
