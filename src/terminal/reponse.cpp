#include "src/terminal/reponse.h"

#include <cstdio>
#include <iostream>
#include <limits>
#include <utility>

#include "src/terminal/demande.h"
#include "src/terminal/flux.h"
#include "src/terminal/lecteur.h"
#include "src/terminal/liste.h"
#include "src/terminal/systeme.h"
#include "src/terminal/transcription.h"
#include "src/texte/utf8.h"

namespace pupitre {
namespace terminal {

namespace {

// The largest int, not the stream library's "unlimited" count: every
// discard below is bounded.
constexpr std::streamsize borne = std::numeric_limits<int>::max();
constexpr auto eof = std::char_traits<char>::eof();

// The message last shown: the next line is read after it.
std::string dernierMessage;

// A buffer a caller put behind std::cin is told apart from the ones that
// read the process's standard input.
bool litLEntreeStandard() { return entreeStandard(std::cin.rdbuf()); }

// Moves std::cin to the end of what it reads. Some standard libraries
// cannot seek their std::cin at all, even on a file; the stdio stream
// below it then seeks, which drops what std::cin holds as well.
bool allerALaFin(bool entreeStandard) {
    std::cin.seekg(0, std::ios::end);
    if (!std::cin.fail()) return true;
    std::cin.clear();
    return entreeStandard && std::fseek(stdin, 0, SEEK_END) == 0;
}

// A character taken from std::cin, for the transcript too.
int prendre() {
    int c = std::cin.get();
    transcription::noter(c);
    return c;
}

}  // namespace

// A redirected file is dropped whole: going to its end takes no time,
// whatever its size, and the ignore that follows only sets end of input.
// The process's standard input is never seeked unless it is a regular file:
// on a terminal or a pipe a seek fails, and some runtimes empty their
// buffer before failing, losing what was typed ahead. A buffer a caller put
// behind std::cin decides by its own seek.
//
// At a terminal, Ctrl-D ends one read, not the session: the C stdio stream
// below std::cin keeps its own end-of-file flag once it has seen the end,
// and would give the end at once to every later read. It is cleared with
// std::cin's; on a pipe or a file a new read finds the end again by itself.
void commencerQuestion() {
    brancher();
    transcription::commencer();
    std::cin.clear();
    bool entreeStandard = litLEntreeStandard();
    if (entreeStandard) std::clearerr(stdin);
    if (entreeStandard && !terminal::entreeEstFichier()) return;
    if (!allerALaFin(entreeStandard)) {
        std::cin.clear();
        return;
    }
    std::cin.ignore(borne, eof);
}

// The tie between std::cin and std::cout flushes the message before any
// read; a program that untied them would otherwise wait on a blank screen.
void montrer(const std::string& message) {
    brancher();
    std::cout << message;
    if (std::cin.tie() != &std::cout) std::cout.flush();
    if (dernierMessage != message) dernierMessage = message;
}

// The request goes to whatever reads the line, which hides it where it can.
bool lireLigne(std::string& ligne, const facon& f) {
    passerUnResteDeLigne();
    demande d;
    d.cachee = f.cachee;
    d.propositions = f.propositions;
    d.plies = f.plies;
    d.parMorceaux = f.parMorceaux;
    demanderLaLigne(std::move(d), dernierMessage);
    // A read that fails at once leaves its string as it was.
    ligne.clear();
    lireUneLigne(ligne);
    finirLaLigne();
    if (std::cin.good() && !ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    bool lue = !ligne.empty() || std::cin.good();
    if (lue) transcription::ligne(ligne, f.cachee);
    return lue;
}

// The peek waits for nothing that a line's end would not bring: a lone
// carriage return is followed by the rest of its line.
int lireCaractere() {
    int lu = prendre();
    if (lu == '\r' && std::cin.peek() == '\n') lu = prendre();
    return lu;
}

std::string lireCaractereEntier() {
    int lu = lireCaractere();
    if (lu == eof) return "";
    std::string caractere(1, static_cast<char>(lu));
    auto tete = static_cast<unsigned char>(lu);
    std::size_t n = texte::utf8::longueur(tete);
    while (caractere.size() < n) {
        int suite = std::cin.peek();
        if (suite == eof || !texte::utf8::suiteValide(tete, caractere.size(), static_cast<unsigned char>(suite))) break;
        caractere += static_cast<char>(prendre());
    }
    return caractere.size() == n ? caractere : std::string(1, static_cast<char>(lu));
}

// With the transcript on, the line's characters are taken one by one, to
// be written: as many as the ignore would drop.
bool sauterLigne() {
    if (finie()) {
        transcription::noter(eof);
        return false;
    }
    std::cin.clear();
    if (!transcription::active()) {
        std::cin.ignore(borne, '\n');
    } else {
        for (std::streamsize n = 0; n < borne; ++n) {
            int c = prendre();
            if (c == '\n' || c == eof) break;
        }
    }
    return !finie();
}

bool attendreUneTouche() {
    if (litLEntreeStandard() && touchesLisibles()) {
        lecteurDeLignes* lecteur = lecteurDesTouches();
        if (lecteur) {
            std::cout.flush();
            bool lue = lecteur->attendreUneTouche();
            if (lecteur->surTerminal) return lue;
        }
    }
    return sauterLigne();
}

bool finie() { return std::cin.eof() || std::cin.bad(); }

bool listePossible() { return litLEntreeStandard() && touchesLisibles(); }

parcours choisirEnListe(const std::vector<std::string>& mots, std::size_t& rang, std::vector<bool>* coches) {
    lecteurDeLignes* lecteur = lecteurDesTouches();
    if (!lecteur) return parcours::impossible;
    selecteur liste(mots, rang, coches ? *coches : std::vector<bool>());
    std::cout.flush();
    auto fait = lecteur->choisir(liste, dernierMessage);
    if (!lecteur->surTerminal) return parcours::impossible;
    rang = liste.courant();
    if (coches) *coches = liste.coches();
    return fait == selecteur::resultat::choisi ? parcours::choisi : parcours::fin;
}

}  // namespace terminal
}  // namespace pupitre
