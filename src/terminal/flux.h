#ifndef PUPITRE_SRC_TERMINAL_FLUX_H
#define PUPITRE_SRC_TERMINAL_FLUX_H

#include <streambuf>
#include <string>

#include "src/terminal/demande.h"

// Which buffer stands behind std::cin: the standard library's own, the
// Windows console's, or the line editor's at a terminal; std::cout's is
// sortie.h's. The prompts go through here before they read, so that a
// program that turned off the stdio synchronisation still gets the right
// one. Nothing is put behind std::cin before the first prompt.
namespace pupitre {
namespace terminal {

class lecteurDeLignes;
class terminalImite;

// While an essai runs, standard input is its own: the terminal it imitates,
// read through an editor of its own, with its own history, and no file; or
// with none, the essai's answers as a pipe gives them. Either way the
// switches (sansEdition()) are the essai's. The buffer to put behind
// std::cin for the terminal; nullptr with none. finirLImitation(), and the
// process's own standard input again.
std::streambuf* imiterLEntree(terminalImite* imite);
void finirLImitation();

// What standard input is, as the prompts judge it: a terminal an essai
// imitates is a terminal, and no file.
bool entreeEstUnFichier();
bool entreeEstUnTerminal();

// Puts the console buffers behind std::cout and std::cin where these are a
// console and still read or write through the standard library's own
// buffers: at a prompt's first ask, and again once turning off the stdio
// synchronisation has put the library's buffers back. Nothing is done
// elsewhere, nor when a program put a buffer of its own there.
void brancher();

// True when `tampon` reads the process's standard input: the buffer std::cin
// started with, one the standard library put there later, the console's, or
// the line editor's.
bool entreeStandard(std::streambuf* tampon);

// Lines are no longer edited, for the rest of the process: std::cin reads
// the terminal as its line discipline gives it.
void sansEdition();

// The next line std::cin reads is read as `d` asks: at a terminal where
// lines are edited, after `message`, the one shown last, which the editor
// draws again, and with its words for Tab; hidden where standard input is a
// terminal or a Windows console, its newline still shown. finirLaLigne()
// once it is read.
void demanderLaLigne(demande d, const std::string& message);
void finirLaLigne();

// What is left of a line that a read of the program's own began, as
// `std::cin >> n` leaves its newline: when it is only blanks and the line's
// end, it is no answer, and is passed over. Seen where std::cin's buffer
// keeps what it has read (the line editor, the Windows console, a stream
// not synchronised with stdio).
void passerUnResteDeLigne();

// std::getline(std::cin, ligne), the same characters taken and the same
// state left, with fewer calls a character where std::cin's buffer has no
// area of its own (synchronised with stdio).
void lireUneLigne(std::string& ligne);

// While the ask has a time limit, waits for a whole line to be there to
// read, or the input's end, where std::cin reads the process's standard
// input through the standard library (a pipe, a terminal in its own mode):
// false once the time ran out first, noted in echeance. What came of the
// line by then stays for the next read, in order. A terminal where lines
// are edited, a Windows console, a file and a buffer of the program's own
// answer at once: the first ones keep the time themselves.
bool attendreUneLigne();

// True where the keys can be read one by one and the screen drawn: at a
// terminal where lines are edited, with nothing typed ahead, and at a
// Windows console.
bool touchesLisibles();

// What reads the keys one by one for the list, where touchesLisibles():
// the editor's terminal or the Windows console; nullptr elsewhere.
lecteurDeLignes* lecteurDesTouches();

}  // namespace terminal
}  // namespace pupitre

#endif
