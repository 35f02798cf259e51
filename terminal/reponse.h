#ifndef PUPITRE_TERMINAL_REPONSE_H
#define PUPITRE_TERMINAL_REPONSE_H

#include <cstddef>
#include <string>
#include <vector>

// The one road of a prompt's answer through standard input: every read of
// std::cin the prompts make is here, and so is the transcript of what they
// read. A prompt shows its message, then reads its answer's whole line with
// lireLigne() and judges the string; the pause and the letter prompt read
// by characters, with their own rules.
namespace pupitre {
namespace terminal {

// A new ask. Clears the error state of std::cin and throws away what is
// left of a redirected file; leaves a terminal or a pipe as it is.
void commencerQuestion();

// Writes a prompt's message so that it is on screen before the next read;
// the next line is read after it.
void montrer(const std::string& message);

// How the next line is read: hidden, or with words for Tab.
struct facon {
    bool cachee = false;
    const std::vector<std::string>* propositions = nullptr;
    bool parMorceaux = false;
};

// One line of std::cin, its newline and a carriage return before it not
// kept; a last line without its newline counts. False when nothing was
// read (the end of input, a read error).
bool lireLigne(std::string& ligne, const facon& f = {});

// The next character, "\r\n" read as '\n'; the end-of-file value once the
// input has ended or failed.
int lireCaractere();

// The first character of the line, whole: a UTF-8 sequence, or one byte
// that starts none; "\n" for the end of the line, "" at the end of input.
std::string lireCaractereEntier();

// Drops the rest of the current line, its newline included. False when
// the input has ended or failed, before or during the drop.
bool sauterLigne();

// True once std::cin has reached its end or failed to read.
bool finie();

// True where a list of words can be moved through with the keys.
bool listePossible();

// The words as a list below the message just shown: `rang` the current
// word, first and once chosen; with `coches`, the words ticked.
enum class parcours { choisi, fin, impossible };
parcours choisirEnListe(const std::vector<std::string>& mots, std::size_t& rang, std::vector<bool>* coches);

}  // namespace terminal
}  // namespace pupitre

#endif
