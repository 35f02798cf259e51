#ifndef PUPITRE_TERMINAL_SYSTEME_H
#define PUPITRE_TERMINAL_SYSTEME_H

#include <streambuf>
#include <string>
#include <vector>

#include "terminal/brut.h"
#include "terminal/console.h"
#include "terminal/sortie.h"

// What the console code asks of the system and of the standard library
// about standard input and output. Each system answers in a file of its
// own (posix/, windows/), chosen by the build; the rest of the code never
// tests a platform itself.
namespace pupitre {
namespace systeme {

// True when the process's standard input is a regular file (a redirected
// file), false for a terminal, a pipe, a device, a folder or a closed input.
bool entreeEstFichier();

// The Windows console behind standard input, or nullptr when it is not one,
// and on every other system (standard output's is in sortie.h).
terminal::entreeConsole* clavierDeLEntree();

// The terminal to edit lines on: standard input and output are both
// terminals of a POSIX system and TERM names one that takes escape codes,
// or both are the Windows console (consoleDesTouches()). nullptr otherwise.
terminal::terminalBrut* terminalDeLEntree();

// The Windows console behind standard input and output, read a key at a
// time and drawn with escape codes, for the line editor and the list of
// words; nullptr when they are not both one, and on every other system.
terminal::terminalBrut* consoleDesTouches();

// Cuts the echo of a POSIX terminal behind standard input for one line
// read in its own mode, the newline still echoed, with the signals watched
// as for an edited line; false when standard input is no such terminal.
bool couperEcho();
void retablirEcho();

// The command line's `argc` arguments in UTF-8, from the system's own wide
// command line; false where there is none (every system but Windows) or it
// does not hold `argc` arguments.
bool argumentsEnUtf8(int argc, std::vector<std::string>& arguments);

// True when standard input is a terminal or a Windows console.
bool entreeEstTerminal();

// True when standard output is a POSIX terminal.
bool sortieEstTerminal();

// Clears a Windows console behind standard output and puts its cursor at
// the top left; false when standard output is no such console.
bool effacerConsole();

}  // namespace systeme
}  // namespace pupitre

#endif
