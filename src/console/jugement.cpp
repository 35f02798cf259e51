// How the prompts judge a line read: pure functions over the text rules.

#include <cctype>
#include <string_view>

#include "pupitre/console/detail/clavier.h"
#include "src/texte/blancs.h"
#include "src/texte/casse.h"
#include "src/texte/date.h"
#include "src/texte/nombres.h"
#include "src/texte/reels.h"
#include "src/texte/utf8.h"

namespace pupitre {
namespace detail {

namespace {

using texte::blancClassique;

// Where the answer starts in `ligne`: after its white space.
const char* debutDe(std::string_view ligne) {
    const char* p = ligne.data();
    const char* fin = p + ligne.size();
    while (p != fin && blancClassique(*p)) ++p;
    // On a blank line this is the end of the line, which is what blanche tests for.
    return p;
}

// The sign and the magnitude are read apart, in the widest unsigned type, and entierDe then
// settles whether they fit the type asked for. A magnitude too large even for that type is refused
// before the conversion.
template <typename Entier>
bool lireUnEntier(const std::string& ligne, Entier& entier) {
    bool negatif = false, deborde = false;
    unsigned long long grandeur = 0;
    return texte::lireEntier(debutDe(ligne), ligne.data() + ligne.size(), negatif, grandeur, deborde) && !deborde &&
           texte::entierDe(negatif, grandeur, entier);
}

// The longest number at the start of the answer: a sign, digits with one
// comma or point among them, then an exponent when digits follow its
// letter. So "12,5 euros" is 12.5 and "3euros" is 3.
template <typename Reel>
bool lireUnReel(const std::string& ligne, Reel& reel) {
    // The cursor parcourirReel moves over the answer. It copies what it takes into jeton, with the
    // separator turned into a point, so that "12,5 euros" leaves "12.5" for the conversion
    // whichever separator was typed.
    struct {
        const char* p;
        const char* fin;
        std::string jeton;
        std::size_t longueur = 0;
        bool point = false;
        // The cast keeps a byte above 127 from turning negative and passing for the -1 that marks
        // the end.
        int courant() const { return p != fin ? static_cast<unsigned char>(*p) : -1; }
        void prendre() {
            jeton += point ? '.' : *p;
            point = false;
            ++p;
        }
        // Only marks the next character taken, which prendre then stores as '.'.
        void separateur() { point = true; }
        // Remembers how much of the token is a complete number; characters taken after the last
        // such call stay out of the conversion.
        void nombre() { longueur = jeton.size(); }
    } scan{debutDe(ligne), ligne.data() + ligne.size(), {}, 0, false};
    texte::parcourirReel<0>(scan);
    return scan.longueur > 0 && texte::convertirReel(scan.jeton.data(), scan.jeton.data() + scan.longueur, reel);
}

}  // namespace

// An empty line counts as blank too.
bool blanche(std::string_view ligne) { return debutDe(ligne) == ligne.data() + ligne.size(); }

bool lireNombre(const std::string& l, short& n) { return lireUnEntier(l, n); }
bool lireNombre(const std::string& l, unsigned short& n) { return lireUnEntier(l, n); }
bool lireNombre(const std::string& l, int& n) { return lireUnEntier(l, n); }
bool lireNombre(const std::string& l, unsigned& n) { return lireUnEntier(l, n); }
bool lireNombre(const std::string& l, long& n) { return lireUnEntier(l, n); }
bool lireNombre(const std::string& l, unsigned long& n) { return lireUnEntier(l, n); }
bool lireNombre(const std::string& l, long long& n) { return lireUnEntier(l, n); }
bool lireNombre(const std::string& l, unsigned long long& n) { return lireUnEntier(l, n); }
bool lireNombre(const std::string& l, float& n) { return lireUnReel(l, n); }
bool lireNombre(const std::string& l, double& n) { return lireUnReel(l, n); }

// A line with a comma is cut at its commas, and one without at its blanks,
// so that words with spaces in them can be given; the empty parts are
// passed over.
bool choisirPlusieurs(const std::vector<std::string>& mots, const formesDesMots& formes, const std::string& ligne,
                      std::vector<std::string>& choisis) {
    const std::string_view texte(ligne);
    // "bleu clair, vert" has a comma and gives two parts, the first with its space; "rouge vert"
    // has none and is cut at the blank.
    const bool virgules = texte.find(',') != std::string_view::npos;
    // Marks by rank, so that a word given twice counts once and the result follows the order of
    // the list: from a, b, c, the answer "c a c" gives a, c.
    std::vector<bool> pris(mots.size(), false);
    bool un = false;
    const char* const bout = texte.data() + texte.size();
    for (const char* p = texte.data();; ++p) {
        const char* fin = p;
        while (fin != bout && (virgules ? *fin != ',' : !blancClassique(*fin))) ++fin;
        const std::string_view part(p, static_cast<std::size_t>(fin - p));
        if (!blanche(part)) {
            std::size_t r = choisir(formes, part);
            // One unknown part refuses the whole line, and choisis is left as it was. The test
            // needs formes to have been built from these same words, since choisir answers with
            // their number when nothing matches.
            if (r == mots.size()) return false;
            pris[r] = un = true;
        }
        // Leaves before the loop's increment, which would step past the end of the text.
        if (fin == bout) break;
        p = fin;
    }
    choisis.clear();
    for (std::size_t i = 0; i < mots.size(); ++i)
        if (pris[i]) choisis.push_back(mots[i]);
    // False when the line held only separators, as ",,"; choisis is then empty.
    return un;
}

// The set is walked a character at a time: only a character of one byte
// may match.
bool dansLeJeu(const std::string& jeu, char c) {
    // std::toupper is undefined for negative values other than EOF, hence the cast.
    auto majuscule = [](char x) { return std::toupper(static_cast<unsigned char>(x)); };
    for (std::size_t i = 0; i < jeu.size();) {
        char32_t point = 0;
        std::size_t n = texte::utf8::decoder(jeu.data() + i, jeu.size() - i, point);
        // A byte that does not decode is passed over as a character of its own, so the walk always
        // moves forward.
        if (n == 0) n = 1;
        if (n == 1 && majuscule(jeu[i]) == majuscule(c)) return true;
        i += n;
    }
    return false;
}

// Both lists keep the order of the words, so that a rank found in either is the word's own rank.
// Forming them once spares the work at each answer.
formesDesMots former(const std::vector<std::string>& mots) {
    formesDesMots formes;
    for (const auto& mot : mots) {
        formes.minuscules.push_back(texte::minuscules(mot));
        formes.plies.push_back(texte::plier(mot));
    }
    return formes;
}

// Tries the word in lower case, then its folded form, then its rank in the list, and returns the
// number of words when all fail. The order matters: a word that is itself a number wins over the
// rank it could mean, and two words that fold alike can still be told apart when typed exactly.
std::size_t choisir(const formesDesMots& formes, std::string_view reponse) {
    const std::size_t aucun = formes.minuscules.size();
    while (!reponse.empty() && blancClassique(reponse.front())) reponse.remove_prefix(1);
    while (!reponse.empty() && blancClassique(reponse.back())) reponse.remove_suffix(1);
    std::string mot = texte::minuscules(reponse);
    if (mot.empty()) return aucun;
    for (std::size_t i = 0; i < aucun; ++i)
        if (formes.minuscules[i] == mot) return i;
    const std::string plie = texte::plier(mot);
    for (std::size_t i = 0; i < aucun; ++i)
        if (formes.plies[i] == plie) return i;
    std::size_t rang = 0;
    for (char c : mot) {
        // Stopping once the rank exceeds the number of words keeps a long run of digits from
        // wrapping round to a valid one.
        if (!texte::chiffre(c) || rang > aucun) return aucun;
        rang = rang * 10 + static_cast<std::size_t>(c - '0');
    }
    // Ranks are typed from 1: among three words, "2" gives index 1, while "0" and "4" give 3, no
    // word.
    return rang >= 1 && rang <= aucun ? rang - 1 : aucun;
}

bool lireDate(const std::string& ligne, int& jour, int& mois, int& annee) {
    const char* fin = ligne.data() + ligne.size();
    const char* apres = texte::lireDate(debutDe(ligne), fin, jour, mois, annee);
    // Words may follow the date after a blank, but a character stuck to it refuses the line.
    return apres && (apres == fin || blancClassique(*apres));
}

bool dateValide(int jour, int mois, int annee) { return texte::dateValide(jour, mois, annee); }

// Returns the message to show, or an empty string when the time is accepted. The caller must go by
// that text and not by lue, which already holds the time read when the bounds are checked.
std::string lireHeure(const std::string& ligne, heure& lue, const heure& min, const heure& max) {
    const char* fin = ligne.data() + ligne.size();
    texte::erreurHeure erreur = texte::erreurHeure::aucune;
    const char* apres = texte::lireHeure(debutDe(ligne), fin, lue.heures, lue.minutes, &erreur);
    // A time with something stuck to its end is reported as badly formed, even though its start
    // could be read.
    if (apres && apres != fin && !blancClassique(*apres)) erreur = texte::erreurHeure::forme;
    switch (erreur) {
        case texte::erreurHeure::aucune:
            break;
        case texte::erreurHeure::heures:
            return "Les heures vont de 0 à 23.\n";
        case texte::erreurHeure::minutes:
            return "Les minutes vont de 00 à 59.\n";
        case texte::erreurHeure::chiffres:
            return "Les minutes s'écrivent avec deux chiffres : 9h05, 14:30.\n";
        case texte::erreurHeure::forme:
            return "Une heure s'écrit 14h30, 14h ou 14:30.\n";
    }
    // Both bounds are allowed: between 8h00 and 18h00, 18h00 passes and 18h01 does not. A min
    // later than max refuses every time.
    if (lue < min || max < lue) {
        std::string texte = "L'heure doit être entre ";
        texte::ecrireHeure(min.heures, min.minutes, texte);
        texte += " et ";
        texte::ecrireHeure(max.heures, max.minutes, texte);
        return texte + ".\n";
    }
    return {};
}

bool heureValide(const heure& h) { return texte::heureValide(h.heures, h.minutes); }

}  // namespace detail
}  // namespace pupitre
