#ifndef PUPITRE_SRC_TERMINAL_SYSTEME_H
#define PUPITRE_SRC_TERMINAL_SYSTEME_H

#include "src/terminal/brut.h"
#include "src/terminal/console.h"

// What the console engine asks of the system about standard input and the
// terminal. Each system answers in a file of its own (posix/, windows/),
// chosen by the build; the rest of the code never tests a platform itself.
// What the reader asks too is in src/systeme/systeme.h.
namespace pupitre {
namespace terminal {

// True when the process's standard input is a regular file (a redirected
// file), false for a terminal, a pipe, a device, a folder or a closed input.
bool entreeEstFichier();

// The Windows console behind standard input, or nullptr when it is not one,
// and on every other system (standard output's is in src/systeme/).
entreeConsole* clavierDeLEntree();

// The terminal to edit lines on: standard input and output are both
// terminals of a POSIX system and TERM names one that takes escape codes,
// or both are the Windows console (consoleDesTouches()). nullptr otherwise.
terminalBrut* terminalDeLEntree();

// The Windows console behind standard input and output, read a key at a
// time and drawn with escape codes, for the line editor and the list of
// words; nullptr when they are not both one, and on every other system.
terminalBrut* consoleDesTouches();

// Cuts the echo of a POSIX terminal behind standard input for one line
// read in its own mode, the newline still echoed, with the signals watched
// as for an edited line; false when standard input is no such terminal.
bool couperEcho();
void retablirEcho();

// True when standard input is a terminal or a Windows console.
bool entreeEstTerminal();

// Waits at most `attente` milliseconds for standard input to have bytes to
// read or its end (a pipe; a terminal or a console in its own mode): false
// when the time ran out first. True at once where no wait can be made (a
// file).
bool entreeLisible(int attente);

// True when standard output is a POSIX terminal.
bool sortieEstTerminal();

// Clears a Windows console behind standard output and puts its cursor at
// the top left; false when standard output is no such console.
bool effacerConsole();

}  // namespace terminal
}  // namespace pupitre

#endif
