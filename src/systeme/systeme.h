#ifndef PUPITRE_SRC_SYSTEME_SYSTEME_H
#define PUPITRE_SRC_SYSTEME_SYSTEME_H

#include <cstddef>
#include <streambuf>
#include <string>
#include <vector>

#include "src/systeme/sortie.h"

// What both libraries ask of the system and of the standard library. Each
// system answers in a file of its own (posix/, windows/), chosen by the
// build, and each standard library in bibliotheque.cpp; the rest of the
// code never tests a platform itself.
namespace pupitre {
namespace systeme {

// The Windows console behind standard output (standard error), or nullptr
// when it is not one, and on every other system.
sortieConsole* ecranDeLaSortie();
sortieConsole* ecranDeLErreur();

// A byte as the ANSI code page shows it.
char16_t ansi(unsigned char octet);

// True when escape codes written to standard output, or to standard error
// with `erreur`, show as colours: a POSIX terminal, or a Windows console
// whose virtual terminal mode is on or could be turned on, in which case it
// is put back as it was when the process ends.
bool couleursALEcran(bool erreur);

// The columns of the terminal or Windows console behind standard output
// (standard error with `erreur`); 0 when it is neither.
std::size_t colonnesDeLaSortie(bool erreur = false);

// The command line's `argc` arguments in UTF-8, from the system's own wide
// command line; false where there is none (every system but Windows) or it
// does not hold `argc` arguments.
bool argumentsEnUtf8(int argc, std::vector<std::string>& arguments);

// True when `tampon` is a buffer the standard library made for the
// process's standard input (or output) after std::cin's (std::cout's) own
// one was replaced, as turning off the stdio synchronisation does.
bool tamponDeLEntree(std::streambuf* tampon);

// True when `tampon` takes std::cin's bytes from the C stream stdin one at
// a time, with no area of its own: std::cin synchronised with stdio.
bool surLeFluxC(std::streambuf* tampon);

// The bytes the C stream over standard input read and holds still, from
// `debut`: their count; 0 and `debut` nullptr where the C runtime does not
// tell (the Universal CRT).
std::size_t tenusParStdin(const char*& debut);
bool tamponDeLaSortie(std::streambuf* tampon);
bool tamponDeLErreur(std::streambuf* tampon);

}  // namespace systeme
}  // namespace pupitre

#endif
