#include "src/terminal/transcription.h"

#include <iostream>

#include "src/terminal/flux.h"

namespace pupitre {
namespace terminal {
namespace transcription {

namespace {

bool voulue = false;
bool ecrite = false;  // the lines of this ask are written
bool gardee = false;  // the line of this ask is kept
std::string enCours;  // the line read so far, character by character
std::string derniere;

void finir(std::string texte) {
    if (!texte.empty() && texte.back() == '\r') texte.pop_back();
    if (ecrite) std::cout << texte << '\n';
    if (gardee) derniere = std::move(texte);
}

}  // namespace

void activer(bool oui) { voulue = oui; }
bool activee() { return voulue; }

// A buffer a caller put behind std::cin is no terminal, whatever the
// process's standard input is.
void commencer(bool garder) {
    ecrite = voulue && !(terminal::entreeStandard(std::cin.rdbuf()) && terminal::entreeEstUnTerminal());
    gardee = garder;
    enCours.clear();
    derniere.clear();
}

bool active() { return ecrite || gardee; }

void noter(int c) {
    if (!ecrite && !gardee) return;
    if (c == std::char_traits<char>::eof()) {
        if (!enCours.empty()) finir(enCours);
        enCours.clear();
    } else if (c == '\n') {
        finir(enCours);
        enCours.clear();
    } else {
        enCours += static_cast<char>(c);
    }
}

// What was taken before the line by character (the blanks before a real)
// starts it.
void ligne(const std::string& lue, bool cachee) {
    if (!ecrite && !gardee) return;
    finir(cachee ? std::string() : enCours + lue);
    enCours.clear();
}

bool delai() {
    if (ecrite) std::cout << "(temps \u00e9coul\u00e9)\n";
    enCours.clear();
    return ecrite;
}

const std::string& derniereLigne() { return derniere; }

}  // namespace transcription
}  // namespace terminal
}  // namespace pupitre
