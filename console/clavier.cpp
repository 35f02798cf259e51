#include "pupitre/console/detail/clavier.h"

#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <locale>
#include <sstream>
#include <type_traits>

#include "console/transcription.h"
#include "texte/blancs.h"
#include "texte/casse.h"
#include "texte/dates.h"
#include "terminal/flux.h"
#include "texte/nombres.h"
#include "terminal/systeme.h"
#include "texte/utf8.h"

namespace pupitre {
namespace clavier {

namespace {

// The largest int, not the stream library's "unlimited" count: every
// discard below is bounded.
constexpr std::streamsize borne = std::numeric_limits<int>::max();
constexpr auto eof = std::char_traits<char>::eof();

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

using nombres::chiffre;
using texte::blancClassique;

// Some standard libraries fail a number below the smallest normal value,
// though it is a subnormal one, above 0. The C library still converts it;
// its decimal point is the C locale's, which the program may have changed.
template <typename Reel>
bool sousLeMinimum(std::string nombre, Reel& valeur) {
    auto point = nombre.find('.');
    if (point != std::string::npos) nombre[point] = *std::localeconv()->decimal_point;
    Reel petit = 0;
    if constexpr (std::is_same_v<Reel, float>)
        petit = std::strtof(nombre.c_str(), nullptr);
    else
        petit = std::strtod(nombre.c_str(), nullptr);
    if (!(std::fabs(petit) < 1)) return false;
    valeur = petit;
    return true;
}

// The longest number at the start of `texte`: a sign, digits with one comma
// or point among them, then an exponent when digits follow its letter. So
// "12,5 euros" is 12.5 and "3euros" is 3. What is not a finite value of the
// type after that (no digit, an overflow) is no number.
template <typename Reel>
bool nombreReel(const std::string& texte, Reel& reel) {
    // The token as the scan takes it, a point for its separator, and the
    // length of its longest start that is a number.
    struct {
        const std::string& texte;
        std::size_t i = 0;
        std::string jeton;
        std::size_t longueur = 0;
        bool point = false;
        int courant() const { return i < texte.size() ? static_cast<unsigned char>(texte[i]) : -1; }
        void prendre() {
            jeton += point ? '.' : texte[i];
            point = false;
            ++i;
        }
        void separateur() { point = true; }
        void nombre() { longueur = jeton.size(); }
    } scan{texte, 0, {}, 0, false};
    nombres::parcourirReel<0>(scan);
    if (scan.longueur == 0) return false;
    const std::string nombre = scan.jeton.substr(0, scan.longueur);
    std::istringstream lecture(nombre);
    lecture.imbue(std::locale::classic());
    Reel valeur = 0;
    lecture >> valeur;
    if (lecture.fail() && !sousLeMinimum(nombre, valeur)) return false;
    if (!std::isfinite(valeur)) return false;
    reel = valeur;
    return true;
}

// A character taken from std::cin, for the transcript too.
int prendre() {
    int c = std::cin.get();
    transcription::noter(c);
    return c;
}

template <typename Reel>
bool lireUnReel(Reel& reel) {
    if (std::cin.peek() == eof) return false;
    std::string ligne;
    std::getline(std::cin, ligne);
    transcription::ligne(ligne);
    return nombreReel(ligne, reel);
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
    transcription::commencer();
    std::cin.clear();
    bool entreeStandard = litLEntreeStandard();
    if (entreeStandard) std::clearerr(stdin);
    if (entreeStandard && !systeme::entreeEstFichier()) return;
    if (!allerALaFin(entreeStandard)) {
        std::cin.clear();
        return;
    }
    std::cin.ignore(borne, eof);
}

// The tie between std::cin and std::cout flushes the message before any
// read; a program that untied them would otherwise wait on a blank screen.
void montrer(const std::string& message) {
    terminal::brancher();
    std::cout << message;
    if (std::cin.tie() != &std::cout) std::cout.flush();
    terminal::annoncer(message);
}

debut passerBlancs(bool ligneVideCompte) {
    bool enDebutDeLigne = true;
    for (;;) {
        int c = std::cin.peek();
        if (c == eof) {
            transcription::noter(eof);
            return debut::fin;
        }
        if (ligneVideCompte && enDebutDeLigne && (c == '\n' || c == '\r')) {
            prendre();
            if (c == '\n') return debut::ligneVide;
            if (std::cin.peek() == '\n') {
                prendre();
                return debut::ligneVide;
            }
            enDebutDeLigne = false;
            continue;
        }
        if (!blancClassique(c)) return debut::reponse;
        prendre();
        enDebutDeLigne = c == '\n';
    }
}

namespace {

// An integer from std::cin: a sign, then digits, as its magnitude. False
// when no digit follows the sign, or the magnitude does not fit 64 bits.
// The digits are read one by one, as the stream would, and stop at the
// first character that is not one: "12abc" is 12.
bool lireEntier(bool& negatif, unsigned long long& grandeur) {
    negatif = false;
    grandeur = 0;
    int c = std::cin.peek();
    if (c == '+' || c == '-') {
        negatif = c == '-';
        prendre();
        c = std::cin.peek();
    }
    bool chiffres = false, tropGrand = false;
    while (c != eof && chiffre(static_cast<char>(c))) {
        auto unite = static_cast<unsigned long long>(c - '0');
        if (grandeur > (std::numeric_limits<unsigned long long>::max() - unite) / 10) tropGrand = true;
        grandeur = grandeur * 10 + unite;
        chiffres = true;
        prendre();
        c = std::cin.peek();
    }
    return chiffres && !tropGrand;
}

template <typename Entier>
bool lireUnEntier(Entier& entier) {
    bool negatif = false;
    unsigned long long grandeur = 0;
    bool lu = lireEntier(negatif, grandeur) && nombres::entierDe(negatif, grandeur, entier);
    sauterLigne();
    return lu;
}

}  // namespace

// The answer's whole line is read with it: what follows the number is
// dropped, as every prompt drops the rest of its line.
bool lireNombre(short& n) { return lireUnEntier(n); }
bool lireNombre(unsigned short& n) { return lireUnEntier(n); }
bool lireNombre(int& n) { return lireUnEntier(n); }
bool lireNombre(unsigned& n) { return lireUnEntier(n); }
bool lireNombre(long& n) { return lireUnEntier(n); }
bool lireNombre(unsigned long& n) { return lireUnEntier(n); }
bool lireNombre(long long& n) { return lireUnEntier(n); }
bool lireNombre(unsigned long long& n) { return lireUnEntier(n); }
bool lireNombre(float& n) { return lireUnReel(n); }
bool lireNombre(double& n) { return lireUnReel(n); }

// A hidden line is asked of the terminal layer first, which knows whether
// standard input is a terminal or a console, and hides it there.
bool lireLigne(std::string& ligne, bool cachee) {
    if (cachee) terminal::cacherLaLigne();
    std::getline(std::cin, ligne);
    if (cachee) terminal::montrerLesLignes();
    if (std::cin.good() && !ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    bool lue = !ligne.empty() || std::cin.good();
    if (lue) transcription::ligne(ligne, cachee);
    return lue;
}

bool lireLigne(std::string& ligne, const std::vector<std::string>& propositions, bool parMorceaux) {
    terminal::proposer(propositions, parMorceaux);
    bool lue = lireLigne(ligne, false);
    terminal::proposer({}, false);
    return lue;
}

bool listePossible() { return litLEntreeStandard() && terminal::listePossible(); }

parcours choisirEnListe(const std::string& message, const std::vector<std::string>& mots, std::size_t& rang,
                        std::vector<bool>* coches) {
    terminal::selecteur liste(mots, rang, coches ? *coches : std::vector<bool>());
    bool dessinee = false;
    auto fait = terminal::parcourirListe(liste, message, dessinee);
    if (!dessinee) return parcours::impossible;
    rang = liste.courant();
    if (coches) *coches = liste.coches();
    return fait == terminal::selecteur::resultat::choisi ? parcours::choisi : parcours::fin;
}

// A line with a comma is cut at its commas, and one without at its blanks,
// so that words with spaces in them can be given; the empty parts are
// passed over.
bool choisirPlusieurs(const std::vector<std::string>& mots, const std::string& ligne,
                      std::vector<std::string>& choisis) {
    const bool virgules = ligne.find(',') != std::string::npos;
    std::vector<bool> pris(mots.size(), false);
    bool un = false;
    std::size_t debut = 0;
    while (debut <= ligne.size()) {
        std::size_t fin = debut;
        while (fin < ligne.size() && (virgules ? ligne[fin] != ',' : !blancClassique(ligne[fin]))) ++fin;
        const std::string part = ligne.substr(debut, fin - debut);
        if (part.find_first_not_of(" \t\r\n\v\f") != std::string::npos) {
            std::size_t r = choisir(mots, part);
            if (r == mots.size()) return false;
            pris[r] = un = true;
        }
        debut = fin + 1;
    }
    choisis.clear();
    for (std::size_t i = 0; i < mots.size(); ++i)
        if (pris[i]) choisis.push_back(mots[i]);
    return un;
}

std::string lireCaractereEntier() {
    int lu = lireCaractere();
    if (lu == eof) return "";
    std::string caractere(1, static_cast<char>(lu));
    auto tete = static_cast<unsigned char>(lu);
    std::size_t n = texte::utf8::longueur(tete);
    while (caractere.size() < n) {
        int suite = std::cin.peek();
        if (suite == eof || !texte::utf8::suiteValide(tete, caractere.size(), static_cast<unsigned char>(suite)))
            break;
        caractere += static_cast<char>(prendre());
    }
    return caractere.size() == n ? caractere : std::string(1, static_cast<char>(lu));
}

// The set is walked a character at a time: only a character of one byte
// may match.
bool dansLeJeu(const std::string& jeu, char c) {
    auto majuscule = [](char x) { return std::toupper(static_cast<unsigned char>(x)); };
    for (std::size_t i = 0; i < jeu.size();) {
        char32_t point = 0;
        std::size_t n = texte::utf8::decoder(jeu.data() + i, jeu.size() - i, point);
        if (n == 0) n = 1;
        if (n == 1 && majuscule(jeu[i]) == majuscule(c)) return true;
        i += n;
    }
    return false;
}

std::size_t choisir(const std::vector<std::string>& mots, const std::string& reponse) {
    std::size_t debut = 0, fin = reponse.size();
    while (debut < fin && blancClassique(reponse[debut])) ++debut;
    while (fin > debut && blancClassique(reponse[fin - 1])) --fin;
    std::string mot = texte::minuscules(reponse.substr(debut, fin - debut));
    if (mot.empty()) return mots.size();
    for (std::size_t i = 0; i < mots.size(); ++i)
        if (texte::minuscules(mots[i]) == mot) return i;
    const std::string plie = texte::plier(mot);
    for (std::size_t i = 0; i < mots.size(); ++i)
        if (texte::plier(mots[i]) == plie) return i;
    std::size_t rang = 0;
    for (char c : mot) {
        if (!chiffre(c) || rang > mots.size()) return mots.size();
        rang = rang * 10 + static_cast<std::size_t>(c - '0');
    }
    return rang >= 1 && rang <= mots.size() ? rang - 1 : mots.size();
}

// The peek waits for nothing that a line's end would not bring: a lone
// carriage return is followed by the rest of its line.
int lireCaractere() {
    int lu = prendre();
    if (lu == '\r' && std::cin.peek() == '\n') lu = prendre();
    return lu;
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

bool lireDate(const std::string& ligne, int& jour, int& mois, int& annee) {
    const char* p = ligne.data();
    const char* fin = p + ligne.size();
    while (p != fin && blancClassique(*p)) ++p;
    const char* apres = dates::lire(p, fin, jour, mois, annee);
    return apres && (apres == fin || blancClassique(*apres));
}

bool dateValide(int jour, int mois, int annee) { return dates::valide(jour, mois, annee); }

bool finie() { return std::cin.eof() || std::cin.bad(); }

}  // namespace clavier

void sansEdition() { terminal::sansEdition(); }

void montrerReponses(bool oui) { transcription::activer(oui); }

}  // namespace pupitre
