// The one road of a prompt's answer through standard input: every read of
// std::cin the prompts make is here, and so is the transcript of what they
// read. A prompt shows its message, then reads its answer's whole line with
// lireLigne() and judges the string; the pause and the letter prompt read
// by characters, with their own rules. What each gives is said in
// pupitre/console/detail/clavier.h; here is what the engine does of them.

#include <chrono>
#include <cstdio>
#include <iostream>
#include <limits>
#include <utility>

#include "pupitre/console/affichage.h"
#include "pupitre/console/detail/clavier.h"
#include "pupitre/console/entree.h"
#include "src/console/journal.h"
#include "src/console/reglages.h"
#include "src/terminal/demande.h"
#include "src/terminal/echeance.h"
#include "src/terminal/flux.h"
#include "src/terminal/lecteur.h"
#include "src/terminal/liste.h"
#include "src/terminal/systeme.h"
#include "src/terminal/transcription.h"
#include "src/texte/utf8.h"

namespace pupitre {
namespace detail {

namespace {

using terminal::transcription::noter;

// The largest int, not the stream library's "unlimited" count: every
// discard below is bounded.
constexpr std::streamsize borne = std::numeric_limits<int>::max();
constexpr auto eof = std::char_traits<char>::eof();

// The message last shown: the next line is read after it.
std::string dernierMessage;

// While on, a refusal's reason is written in red.
bool raisonsEnCouleur = false;

// What the ask under way showed and read, for the question's record: kept
// only while questions are followed (an essai, the journal), and a hidden
// line never.
struct questionEnCours {
    std::string message;
    std::string ligne;
    bool lue = false;
    bool cachee = false;
    bool parLigne = false;  // read whole, not by characters
};
questionEnCours enCours;

// The text without the blanks and line ends at its end.
std::string sansFin(const std::string& texte) {
    const std::size_t fin = texte.find_last_not_of(" \t\r\n");
    return fin == std::string::npos ? std::string() : texte.substr(0, fin + 1);
}

// A message, or a reason, written so that it is on screen before the next
// read.
void ecrire(const std::string& avant, const std::string& texte) {
    terminal::brancher();
    std::cout << avant << texte;
    if (std::cin.tie() != &std::cout) std::cout.flush();
}

// A buffer a caller put behind std::cin is told apart from the ones that
// read the process's standard input.
bool litLEntreeStandard() { return terminal::entreeStandard(std::cin.rdbuf()); }

// Moves std::cin to the end of what it reads. Some standard libraries
// cannot seek their std::cin at all, even on a file; the stdio stream
// below it then seeks, which drops what std::cin holds as well.
bool allerALaFin(bool entreeStandard) {
    std::cin.seekg(0, std::ios::end);
    if (!std::cin.fail()) return true;
    std::cin.clear();
    return entreeStandard && std::fseek(stdin, 0, SEEK_END) == 0;
}

// The wait for a whole line, where std::cin reads a pipe: once the ask's
// time ran out, its row ends (with "(temps écoulé)" in a transcript).
bool attendreLaLigne() {
    if (terminal::attendreUneLigne()) return true;
    if (!terminal::transcription::delai()) std::cout << '\n';
    std::cout.flush();
    return false;
}

// A character taken from std::cin, for the transcript too.
int prendre() {
    int c = std::cin.get();
    noter(c);
    if (c != eof) enCours.lue = true;
    return c;
}

// The one read of an answer's line: the request goes to whatever reads it,
// which hides it where it can, and only here are the carriage return
// dropped, the transcript fed and the end of input told.
bool lireLaLigne(std::string& ligne, terminal::demande d) {
    terminal::passerUnResteDeLigne();
    const bool cachee = d.cachee;
    terminal::demanderLaLigne(std::move(d), dernierMessage);
    // A read that fails at once leaves its string as it was.
    ligne.clear();
    if (!attendreLaLigne()) {
        terminal::finirLaLigne();
        return false;
    }
    terminal::lireUneLigne(ligne);
    terminal::finirLaLigne();
    if (std::cin.good() && !ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    bool lue = !ligne.empty() || std::cin.good();
    if (lue) terminal::transcription::ligne(ligne, cachee);
    if (console::questionsSuivies()) {
        enCours.ligne = cachee ? std::string() : ligne;
        enCours.lue = lue;
        enCours.cachee = cachee;
        enCours.parLigne = true;
    }
    return lue;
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
void vider() {
    terminal::brancher();
    const bool suivies = console::questionsSuivies();
    terminal::transcription::commencer(suivies);
    if (suivies) {
        enCours.ligne.clear();
        enCours.lue = enCours.cachee = enCours.parLigne = false;
    }
    std::cin.clear();
    bool entreeStandard = litLEntreeStandard();
    if (entreeStandard) std::clearerr(stdin);
    if (entreeStandard && !terminal::entreeEstUnFichier()) return;
    if (!allerALaFin(entreeStandard)) {
        std::cin.clear();
        return;
    }
    std::cin.ignore(borne, eof);
}

// The tie between std::cin and std::cout flushes the message before any
// read; a program that untied them would otherwise wait on a blank screen.
void montrer(const std::string& message) { montrer(std::string(), message); }

// What is shown before the message (a menu's words) is no part of it.
void montrer(const std::string& avant, const std::string& message) {
    ecrire(avant, message);
    if (avant.empty()) {
        if (dernierMessage != message) dernierMessage = message;
    } else {
        dernierMessage = avant + message;
    }
    if (console::questionsSuivies()) enCours.message = sansFin(message);
}

// The colour ends before the reason's own line end, so that the next
// message is never red.
void montrerRaison(const std::string& raison) {
    if (!raisonsEnCouleur || !couleursSur(std::cout)) return ecrire(std::string(), raison);
    const std::size_t fin = raison.find_last_not_of('\n') + 1;
    ecrire(std::string(),
           terminal::codes::rouge + raison.substr(0, fin) + terminal::codes::normal + raison.substr(fin));
}

bool lireLigne(std::string& ligne, bool cachee, bool etoiles) {
    terminal::demande d;
    d.cachee = cachee;
    d.etoiles = etoiles;
    return lireLaLigne(ligne, std::move(d));
}

bool lireLigne(std::string& ligne, const std::vector<std::string>& propositions, const std::vector<std::string>& plies,
               bool parMorceaux) {
    terminal::demande d;
    d.propositions = &propositions;
    d.plies = &plies;
    d.parMorceaux = parMorceaux;
    return lireLaLigne(ligne, std::move(d));
}

// The peek waits for nothing that a line's end would not bring: a lone
// carriage return is followed by the rest of its line.
int lireCaractere() {
    if (!attendreLaLigne()) return eof;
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
        noter(eof);
        return false;
    }
    std::cin.clear();
    if (!attendreLaLigne()) return false;
    if (!terminal::transcription::active()) {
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
    if (litLEntreeStandard() && terminal::touchesLisibles()) {
        terminal::lecteurDeLignes* lecteur = terminal::lecteurDesTouches();
        if (lecteur) {
            std::cout.flush();
            bool lue = lecteur->attendreUneTouche(!dernierMessage.empty() && dernierMessage.back() == '\n');
            enCours.lue = lue;
            if (lecteur->surTerminal) return lue;
        }
    }
    return sauterLigne();
}

bool finie() { return std::cin.eof() || std::cin.bad(); }

void commencerDelai(long long millisecondes) {
    terminal::echeance::commencer(std::chrono::milliseconds(millisecondes));
}

void finirDelai() { terminal::echeance::finir(); }

// The reader that saw the time run out ended the row; the end of input it
// gave std::cin is no end.
bool tempsEcoule() {
    if (!terminal::echeance::ecoulee()) return false;
    std::cin.clear();
    return true;
}

void noterQuestion(bool acceptee, const std::string& raison) {
    if (!console::questionsSuivies()) return;
    question q;
    q.message = enCours.message;
    q.cachee = enCours.cachee;
    // A hidden line was never kept: its line is empty here.
    q.reponse = enCours.parLigne ? enCours.ligne : terminal::transcription::derniereLigne();
    q.acceptee = acceptee;
    q.raison = sansFin(raison);
    q.finDeSaisie = !enCours.lue;
    console::noter(q);
}

bool listePossible() { return litLEntreeStandard() && terminal::touchesLisibles(); }

parcours choisirEnListe(const std::vector<std::string>& mots, const std::vector<std::string>& plies, std::size_t& rang,
                        std::vector<bool>* coches) {
    terminal::lecteurDeLignes* lecteur = terminal::lecteurDesTouches();
    if (!lecteur) return parcours::impossible;
    terminal::selecteur liste(mots, rang, coches ? *coches : std::vector<bool>());
    liste.plies(plies);
    std::cout.flush();
    auto fait = lecteur->choisir(liste, dernierMessage);
    if (!lecteur->surTerminal) return parcours::impossible;
    rang = liste.courant();
    if (coches) *coches = liste.coches();
    const bool choisi = fait == terminal::selecteur::resultat::choisi;
    if (choisi && console::questionsSuivies()) {
        enCours.ligne = liste.reponse();
        enCours.lue = enCours.parLigne = true;
    }
    return choisi ? parcours::choisi : parcours::fin;
}

}  // namespace detail

void sansEdition() { terminal::sansEdition(); }

void montrerReponses(bool oui) { terminal::transcription::activer(oui); }

void couleurs(bool oui) { detail::raisonsEnCouleur = oui; }

namespace console {

reglages reglagesEnCours() { return {terminal::transcription::activee(), detail::raisonsEnCouleur}; }

void retablir(const reglages& r) {
    terminal::transcription::activer(r.transcription);
    detail::raisonsEnCouleur = r.raisonsEnCouleur;
}

void oublierLaDerniereQuestion() {
    detail::dernierMessage.clear();
    detail::enCours = {};
}

}  // namespace console

}  // namespace pupitre
