#include "src/terminal/transcription.h"

#include <iostream>

#include "src/terminal/flux.h"
#include "src/terminal/systeme.h"

namespace pupitre {
namespace terminal {
namespace transcription {

namespace {

bool voulue = false;
bool pourCetteQuestion = false;
std::string enCours;  // the line read so far, character by character

void ecrire(std::string texte) {
    if (!texte.empty() && texte.back() == '\r') texte.pop_back();
    std::cout << texte << '\n';
}

}  // namespace

void activer(bool oui) { voulue = oui; }

// A buffer a caller put behind std::cin is no terminal, whatever the
// process's standard input is.
void commencer() {
    pourCetteQuestion = voulue && !(terminal::entreeStandard(std::cin.rdbuf()) && terminal::entreeEstUnTerminal());
    enCours.clear();
}

bool active() { return pourCetteQuestion; }

void noter(int c) {
    if (!pourCetteQuestion) return;
    if (c == std::char_traits<char>::eof()) {
        if (!enCours.empty()) ecrire(enCours);
        enCours.clear();
    } else if (c == '\n') {
        ecrire(enCours);
        enCours.clear();
    } else {
        enCours += static_cast<char>(c);
    }
}

// What was taken before the line by character (the blanks before a real)
// starts it.
void ligne(const std::string& lue, bool cachee) {
    if (!pourCetteQuestion) return;
    ecrire(cachee ? std::string() : enCours + lue);
    enCours.clear();
}

}  // namespace transcription
}  // namespace terminal
}  // namespace pupitre
