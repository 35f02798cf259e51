#include "console/clavier.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>
#include <locale>
#include <sstream>

#include "terminal/systeme.h"
#include "terminal/terminal.h"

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

bool blanc(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool chiffre(char c) { return c >= '0' && c <= '9'; }

// The longest number at the start of `texte`: a sign, digits with one comma
// or point among them, then an exponent when digits follow its letter. So
// "12,5 euros" is 12.5 and "3euros" is 3. What is not a finite double after
// that (no digit, an overflow) is no number.
bool nombreReel(const std::string& texte, double& reel) {
    std::string nombre;
    std::size_t i = 0;
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) nombre += texte[i++];
    bool chiffres = false, separateur = false;
    for (; i < texte.size(); ++i) {
        if (chiffre(texte[i])) {
            chiffres = true;
            nombre += texte[i];
        } else if ((texte[i] == ',' || texte[i] == '.') && !separateur) {
            separateur = true;
            nombre += '.';
        } else {
            break;
        }
    }
    if (!chiffres) return false;
    if (i < texte.size() && (texte[i] == 'e' || texte[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < texte.size() && (texte[j] == '+' || texte[j] == '-')) ++j;
        if (j < texte.size() && chiffre(texte[j])) {
            nombre.append(texte, i, j - i);
            for (; j < texte.size() && chiffre(texte[j]); ++j) nombre += texte[j];
        }
    }
    std::istringstream lecture(nombre);
    lecture.imbue(std::locale::classic());
    double valeur = 0;
    lecture >> valeur;
    if (lecture.fail() || !std::isfinite(valeur)) return false;
    reel = valeur;
    return true;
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

// libc++ lets an exception from the buffer out of the white space skipping
// that starts a formatted extraction, where the other libraries record it as
// the bad flag. The flag is set here the same way; it throws only when the
// program asked for exceptions on it.
void lireEntier(std::int32_t& entier) {
    try {
        std::cin >> entier;
    } catch (...) {
        std::cin.setstate(std::ios::badbit);
    }
}

// The answer's whole line is read with it: what follows the number is
// dropped, as every prompt drops the rest of its line.
bool lireReel(double& reel) {
    int c = std::cin.peek();
    while (c != eof && blanc(c)) {
        std::cin.get();
        c = std::cin.peek();
    }
    if (c == eof) return false;
    std::string ligne;
    std::getline(std::cin, ligne);
    return nombreReel(ligne, reel);
}

// The peek waits for nothing that a line's end would not bring: a lone
// carriage return is followed by the rest of its line.
int lireCaractere() {
    int lu = std::cin.get();
    if (lu == '\r' && std::cin.peek() == '\n') lu = std::cin.get();
    return lu;
}

bool sauterLigne() {
    if (finie()) return false;
    std::cin.clear();
    std::cin.ignore(borne, '\n');
    return !finie();
}

bool finie() { return std::cin.eof() || std::cin.bad(); }

}  // namespace clavier

void sansEdition() { terminal::sansEdition(); }

}  // namespace pupitre
