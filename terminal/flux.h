#ifndef PUPITRE_TERMINAL_FLUX_H
#define PUPITRE_TERMINAL_FLUX_H

#include <streambuf>
#include <string>
#include <vector>

#include "terminal/liste.h"

// Which buffer stands behind std::cin and std::cout: the standard library's
// own, the Windows console's, or the line editor's at a terminal. Both
// libraries go through here before they read or write, so that a program
// that turned off the stdio synchronisation still gets the right one.
namespace pupitre {
namespace terminal {

// Puts the console buffers behind std::cout and std::cin where these are a
// console and still read or write through the standard library's own
// buffers: at start-up, and again once turning off the stdio
// synchronisation has put the library's buffers back. Nothing is done
// elsewhere, nor when a program put a buffer of its own there.
void brancher();

// True when `tampon` reads the process's standard input: the buffer std::cin
// started with, one the standard library put there later, the console's, or
// the line editor's.
bool entreeStandard(std::streambuf* tampon);

// At a terminal where lines are edited, `message` was just written: the
// next line is edited after it, and a redraw shows its last row.
void annoncer(const std::string& message);

// Lines are no longer edited, for the rest of the process: std::cin reads
// the terminal as its line discipline gives it.
void sansEdition();

// The next line std::cin reads is not shown, where standard input is a
// terminal or a Windows console; montrerLesLignes() once it is read. Its
// newline still shows.
void cacherLaLigne();
void montrerLesLignes();

// True where the keys can be read one by one and the screen drawn: at a
// terminal where lines are edited, with nothing typed ahead, and at a
// Windows console.
bool listePossible();

// The list shown below `message`, just written, and driven by the keys
// until a word is chosen or the input ends for this ask. `dessinee` is
// false when there was no terminal to draw it on after all.
selecteur::resultat parcourirListe(selecteur& liste, const std::string& message, bool& dessinee);

// The words Tab completes the next edited line with (see editeur);
// none, and Tab is a character again, once that line is read.
void proposer(const std::vector<std::string>& mots, bool parMorceaux);

}  // namespace terminal
}  // namespace pupitre

#endif
