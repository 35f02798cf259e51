#ifndef PUPITRE_SRC_TERMINAL_MODELE_H
#define PUPITRE_SRC_TERMINAL_MODELE_H

#include <cstddef>
#include <string>
#include <vector>

// A model of a terminal's screen, as xterm behaves for the bytes pupitre
// and a program write: UTF-8 text with wide characters and combining marks,
// the wrap that waits past the last column, CR, LF (CR and LF, as a
// terminal processes its output, raw mode included), a tab to the next stop
// of eight, a backspace, the cursor moves ESC[nA/B/C/D and ESC[nG, ESC[J,
// ESC[2J, ESC[K, ESC[H, and the styles ESC[...m, which change no cell. A
// line feed on the last row scrolls. No I/O: bytes in, rows out.
namespace pupitre {
namespace terminal {

class modeleEcran {
public:
    modeleEcran(std::size_t colonnes, std::size_t lignes);

    void ecrire(const std::string& octets);

    // Every row, as many as the screen has, without the blanks at its end.
    std::vector<std::string> rangees() const;

    // The cursor, as the next character written finds it.
    std::size_t rang() const { return attente ? rangCurseur + 1 : rangCurseur; }
    std::size_t colonne() const { return attente ? 0 : colonneCurseur; }
    // Past the last column: the next character starts the next row.
    bool passeLaFin() const { return attente; }
    std::size_t colonneBrute() const { return colonneCurseur; }

    // An escape sequence it does not know; a byte that is no character: a
    // control byte other than CR and LF, a byte that is no UTF-8.
    bool sequenceInconnue() const { return inconnue; }
    bool octetsBruts() const { return bruts; }

private:
    std::vector<std::string> rangeeVide() const { return std::vector<std::string>(largeur); }
    void allerALaLigne();
    void poser(const std::string& texte, std::size_t colonnesPrises);
    std::size_t sequence(const std::string& octets, std::size_t i);

    std::size_t largeur, hauteur;
    std::vector<std::vector<std::string>> cases;
    std::size_t rangCurseur = 0, colonneCurseur = 0;
    bool attente = false;
    bool inconnue = false;
    bool bruts = false;
};

}  // namespace terminal
}  // namespace pupitre

#endif
