/*
 * Plays terminal output onto a grid of cells, each holding the bytes of one character and its
 * combining marks, or nothing. The writer walks the bytes once, sending escape sequences to one
 * helper and decoded characters to another, while control bytes are handled in place. They share
 * the cursor and a flag for a wrap that is due: while it is set, the cursor stays on the last
 * column, and the next character of non-zero width moves to a new row first.
 */
#include "src/terminal/modele.h"

#include <algorithm>

#include "src/texte/largeur.h"
#include "src/texte/utf8.h"

namespace pupitre {
namespace terminal {

// The size is at least 1 by 1, so the last row and column exist. The row maker reads largeur,
// which must therefore stay declared before cases.
modeleEcran::modeleEcran(std::size_t colonnes, std::size_t lignes)
    : largeur(std::max<std::size_t>(colonnes, 1)),
      hauteur(std::max<std::size_t>(lignes, 1)),
      cases(hauteur, rangeeVide()) {}

// Nothing is held over between calls: an escape sequence cut at the end of `octets` is marked
// unknown, and its remainder would be read as text by the next call.
void modeleEcran::ecrire(const std::string& octets) {
    for (std::size_t i = 0; i < octets.size();) {
        const char c = octets[i];
        if (c == '\x1b') {
            i = sequence(octets, i);
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7f') {
            if (c == '\r') {
                colonneCurseur = 0;
                attente = false;
            } else if (c == '\n') {
                // As a terminal's output is processed, raw mode included: a
                // line feed starts the row too.
                allerALaLigne();
                colonneCurseur = 0;
                attente = false;
            } else {
                bruts = true;
                // From column 3 a tab goes to 8; on 80 columns, from 75, it stops at 79 rather
                // than 80.
                if (c == '\t' && !attente) colonneCurseur = std::min((colonneCurseur / 8 + 1) * 8, largeur - 1);
                if (c == '\b' && !attente && colonneCurseur > 0) --colonneCurseur;
                if (c == '\b') attente = false;
            }
            ++i;
            continue;
        }
        char32_t point = 0;
        const std::size_t n = texte::utf8::decoder(octets.data() + i, octets.size() - i, point);
        if (n == 0) {
            bruts = true;
            poser("\xef\xbf\xbd", 1);  // what a terminal shows for a byte that is no UTF-8
            // One byte only is skipped, so that decoding resumes at the very next one.
            ++i;
            continue;
        }
        poser(octets.substr(i, n), texte::largeur(point));
        i += n;
    }
}

std::vector<std::string> modeleEcran::rangees() const {
    std::vector<std::string> toutes;
    for (const auto& r : cases) {
        std::string ligne;
        for (const auto& c : r) ligne += c.empty() ? " " : c;
        while (!ligne.empty() && ligne.back() == ' ') ligne.pop_back();
        toutes.push_back(ligne);
    }
    return toutes;
}

// On the last row the top row is dropped and the cursor's rank stays. The column is left to the
// callers, which set it to 0.
void modeleEcran::allerALaLigne() {
    if (rangCurseur + 1 < hauteur) {
        ++rangCurseur;
        return;
    }
    cases.erase(cases.begin());
    cases.push_back(rangeeVide());
}

// A combining mark goes on the character before it; a character that does
// not fit the rest of the row goes to the next one, a wide one leaving the
// last column blank.
void modeleEcran::poser(const std::string& texte, std::size_t colonnesPrises) {
    if (colonnesPrises == 0) {
        // With a wrap due, the character before is under the cursor, not to its left.
        const std::size_t c = attente ? largeur - 1 : (colonneCurseur > 0 ? colonneCurseur - 1 : 0);
        cases[rangCurseur][c] += texte;
        return;
    }
    if (attente || colonneCurseur + colonnesPrises > largeur) {
        colonneCurseur = 0;
        allerALaLigne();
        attente = false;
    }
    cases[rangCurseur][colonneCurseur] = texte;
    if (colonnesPrises == 2 && colonneCurseur + 1 < largeur) cases[rangCurseur][colonneCurseur + 1] = "";
    colonneCurseur += colonnesPrises;
    // On 80 columns, a character put at 79 brings the cursor to 80: it is set back to 79 and the
    // wrap left due.
    if (colonneCurseur >= largeur) {
        colonneCurseur = largeur - 1;
        attente = true;
    }
}

// Takes the index of the escape byte and returns that of the first byte after the sequence, which
// may lie past the end; the caller's loop stops there.
std::size_t modeleEcran::sequence(const std::string& octets, std::size_t i) {
    if (i + 1 >= octets.size() || octets[i + 1] != '[') {
        inconnue = true;
        return i + 2;
    }
    std::size_t j = i + 2;
    std::string parametres;
    while (j < octets.size() && ((octets[j] >= '0' && octets[j] <= '9') || octets[j] == ';')) parametres += octets[j++];
    if (j >= octets.size()) {
        inconnue = true;
        return j;
    }
    const char finale = octets[j];
    // A missing count means 1, and so does a list such as "1;31".
    const std::size_t n = parametres.empty() || parametres.find(';') != std::string::npos ? 1 : std::stoul(parametres);
    const bool etaitEnAttente = attente;
    // Cursor moves and erasures cancel a due wrap and start from the last column itself.
    attente = false;
    switch (finale) {
        case 'A':
            rangCurseur = n > rangCurseur ? 0 : rangCurseur - n;
            break;
        case 'B':
            rangCurseur = std::min(rangCurseur + n, hauteur - 1);
            break;
        case 'C':
            colonneCurseur = std::min(colonneCurseur + n, largeur - 1);
            break;
        case 'D':
            colonneCurseur = n > colonneCurseur ? 0 : colonneCurseur - n;
            break;
        case 'J':
            if (parametres == "2") {
                for (auto& r : cases) r = rangeeVide();
            } else {
                for (std::size_t c = colonneCurseur; c < largeur; ++c) cases[rangCurseur][c].clear();
                for (std::size_t r = rangCurseur + 1; r < hauteur; ++r) cases[r] = rangeeVide();
            }
            break;
        case 'K':
            for (std::size_t c = colonneCurseur; c < largeur; ++c) cases[rangCurseur][c].clear();
            break;
        case 'G':
            // Columns count from 1 in the sequence and from 0 here: 5 gives 4, and both 0 and 1
            // give 0.
            colonneCurseur = std::min(n > 0 ? n - 1 : 0, largeur - 1);
            break;
        case 'H':
            rangCurseur = colonneCurseur = 0;
            break;
        case 'm':  // a style: no cell changes
            attente = etaitEnAttente;
            break;
        default:
            inconnue = true;
    }
    return j + 1;
}

}  // namespace terminal
}  // namespace pupitre
