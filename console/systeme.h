#ifndef PUPITRE_CONSOLE_SYSTEME_H
#define PUPITRE_CONSOLE_SYSTEME_H

#include <streambuf>

// What differs between systems and standard libraries, kept in one place:
// the rest of the console code asks these questions and never tests a
// platform itself.
namespace pupitre {
namespace systeme {

// True when the process's standard input is a regular file (a redirected
// file), false for a terminal, a pipe, a device, a folder or a closed input.
bool entreeEstFichier();

// True when `tampon` is a buffer the standard library made for the process's
// standard input after std::cin's own one was replaced, as turning off the
// stdio synchronisation does.
bool tamponDeLEntree(std::streambuf* tampon);

}  // namespace systeme
}  // namespace pupitre

#endif
