#include "src/terminal/disposition.h"

#include <algorithm>
#include <cstdio>

#include "src/terminal/codes.h"
#include "src/texte/largeur.h"
#include "src/texte/utf8.h"

namespace pupitre {
namespace terminal {
namespace disposition {

// The characters of a line, each with the bytes it takes, its columns and
// its place on screen. A combining mark goes with the character before it;
// at the start of the line it is shown on a dotted circle, so that it never
// falls on the message.
// A byte that is no valid UTF-8 shows as \xNN, and a tab as ^I: such a
// character is several narrow cells, which the terminal wraps one by one.
std::vector<morceau> decouper(const std::string& ligne, std::size_t depart, std::size_t colonnes, vue v) {
    std::vector<morceau> morceaux;
    decouperDepuis(ligne, morceaux, 0, depart, colonnes, v);
    return morceaux;
}

void decouperDepuis(const std::string& ligne, std::vector<morceau>& morceaux, std::size_t gardes, std::size_t depart,
                    std::size_t colonnes, vue v) {
    if (gardes < morceaux.size()) morceaux.resize(gardes);
    place ici = morceaux.empty() ? place{0, depart} : morceaux.back().apres;
    for (std::size_t i = morceaux.empty() ? 0 : morceaux.back().fin; i < ligne.size();) {
        char32_t point = 0;
        std::size_t n = texte::utf8::decoder(ligne.data() + i, ligne.size() - i, point);
        std::size_t large = 0;
        bool etroits = true;
        if (n == 0) {
            n = 1;
            large = 4;
        } else if (point == '\t') {
            large = 2;
        } else {
            large = texte::largeur(point);
            etroits = false;
            if (large == 0 && !morceaux.empty()) {
                morceaux.back().fin = i + n;
                i += n;
                continue;
            }
            if (large == 0) large = 1;  // a mark with nothing before it, shown on a dotted circle
        }
        if (v == vue::cachee) large = 0;
        if (v == vue::etoiles) large = 1, etroits = false;
        morceau m;
        m.debut = i;
        m.fin = i + n;
        for (std::size_t cellule = 0; cellule < (etroits ? large : 1); ++cellule) {
            std::size_t w = etroits ? 1 : large;
            if (w > 0 && ici.colonne + w > colonnes) ici = {ici.rang + 1, 0};
            ici.colonne += w;
        }
        m.apres = ici;
        morceaux.push_back(m);
        i += n;
    }
}

// Where the terminal's cursor is once the whole line is written: past the
// last column when the line fills its row, the state in which the next
// character starts the next row.
place fin(const std::vector<morceau>& morceaux, std::size_t depart) {
    return morceaux.empty() ? place{0, depart} : morceaux.back().apres;
}

// The cursor on a character stands where the one before it ended: on a row
// whose last column a wide character did not fit, that is the blank column.
place placeDe(const std::vector<morceau>& morceaux, std::size_t octet, std::size_t depart) {
    const std::size_t i = rangDe(morceaux, octet);
    if (i == morceaux.size()) return fin(morceaux, depart);
    return i == 0 ? place{0, depart} : morceaux[i - 1].apres;
}

std::size_t rangDe(const std::vector<morceau>& morceaux, std::size_t octet) {
    auto i = std::upper_bound(morceaux.begin(), morceaux.end(), octet,
                              [](std::size_t o, const morceau& m) { return o < m.fin; });
    return static_cast<std::size_t>(i - morceaux.begin());
}

std::string montrer(const morceau& m, const std::string& ligne) {
    std::string vu;
    char32_t premier = 0;
    if (texte::utf8::decoder(ligne.data() + m.debut, m.fin - m.debut, premier) > 0 && texte::largeur(premier) == 0)
        vu = "\u25cc";
    for (std::size_t i = m.debut; i < m.fin;) {
        char32_t point = 0;
        std::size_t n = texte::utf8::decoder(ligne.data() + i, m.fin - i, point);
        if (n == 0) {
            char hexa[8];
            std::snprintf(hexa, sizeof hexa, "\\x%02X", static_cast<unsigned char>(ligne[i]));
            vu += hexa;
            n = 1;
        } else if (point == '\t') {
            vu += "^I";
        } else {
            vu.append(ligne, i, n);
        }
        i += n;
    }
    return vu;
}

place suivante(place p, std::size_t colonnes) { return p.colonne >= colonnes ? place{p.rang + 1, 0} : p; }

// Moves the cursor without writing a character. Rows are gone down with
// line feeds, which scroll at the bottom of the screen where a cursor move
// would stop; a place past the last column is the start of the next row.
// The column is then set from the row's start whenever it is not known for
// sure: after a line feed, or from past the last column.
std::string deplacement(place de, place vers, std::size_t colonnes) {
    vers = suivante(vers, colonnes);
    std::string octets;
    bool depuisLeDebut = de.colonne >= colonnes;
    if (de.rang > vers.rang) octets += codes::sequence(de.rang - vers.rang, 'A');
    if (vers.rang > de.rang) {
        octets.append(vers.rang - de.rang, '\n');
        depuisLeDebut = true;
    }
    if (depuisLeDebut) {
        octets += '\r';
        if (vers.colonne > 0) octets += codes::sequence(vers.colonne, 'C');
    } else if (vers.colonne < de.colonne) {
        octets += codes::sequence(de.colonne - vers.colonne, 'D');
    } else if (vers.colonne > de.colonne) {
        octets += codes::sequence(vers.colonne - de.colonne, 'C');
    }
    return octets;
}

std::size_t colonneApres(const std::string& texte, std::size_t colonnes) {
    return fin(decouper(texte, 0, colonnes), 0).colonne;
}

}  // namespace disposition
}  // namespace terminal
}  // namespace pupitre
