#ifndef PUPITRE_SRC_TERMINAL_REPONSE_H
#define PUPITRE_SRC_TERMINAL_REPONSE_H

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

// The prompts call these through console/detail/clavier.h, which says what
// each gives; here is what the engine does of them.

// A new ask: std::cin's buffer put in place, its input flushed as its kind
// asks, the transcript decided.
void commencerQuestion();

// The message written, kept for the line read after it.
void montrer(const std::string& message);

// How the next line is read: hidden, or with words for Tab.
struct facon {
    bool cachee = false;
    const std::vector<std::string>* propositions = nullptr;
    bool parMorceaux = false;
    // The same words through texte::plier(), made once; nullptr to let the
    // editor fold them.
    const std::vector<std::string>* plies = nullptr;
};

// The one read of an answer's line: the request goes to whatever reads it,
// and only here are the carriage return dropped, the transcript fed and
// the end of input told.
bool lireLigne(std::string& ligne, const facon& f = {});

// The pause's and the letter prompt's reads, by characters.
int lireCaractere();
std::string lireCaractereEntier();
bool sauterLigne();

// Waits for one key where the keys can be read one by one (a terminal where
// lines are edited, a Windows console); elsewhere for a line's end, as
// sauterLigne(). False at the end of input.
bool attendreUneTouche();
bool finie();

// The list of words, driven by the keys below the message last shown.
bool listePossible();
enum class parcours { choisi, fin, impossible };
parcours choisirEnListe(const std::vector<std::string>& mots, std::size_t& rang, std::vector<bool>* coches);

}  // namespace terminal
}  // namespace pupitre

#endif
