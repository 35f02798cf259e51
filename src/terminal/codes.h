#ifndef PUPITRE_SRC_TERMINAL_CODES_H
#define PUPITRE_SRC_TERMINAL_CODES_H

#include <cstddef>
#include <string>

// The escape codes pupitre writes to a terminal (and to a Windows console
// in its virtual terminal mode), each once under its name. What it reads
// of them, the keys, is decoded in touches.cpp.
namespace pupitre {
namespace terminal {
namespace codes {

// Colours and styles; normal ends every one of them.
inline constexpr const char* normal = "\x1b[0m";
inline constexpr const char* gras = "\x1b[1m";
inline constexpr const char* souligne = "\x1b[4m";
inline constexpr const char* inverse = "\x1b[7m";
inline constexpr const char* rouge = "\x1b[31m";
inline constexpr const char* vert = "\x1b[32m";
inline constexpr const char* jaune = "\x1b[33m";
inline constexpr const char* bleu = "\x1b[34m";
inline constexpr const char* magenta = "\x1b[35m";
inline constexpr const char* cyan = "\x1b[36m";

// Erasing: from the cursor to the screen's end, to its row's end; the
// whole screen, the cursor at its top left.
inline constexpr const char* effacerLaFin = "\x1b[J";
inline constexpr const char* effacerLaRangee = "\x1b[K";
inline constexpr const char* effacerLEcran = "\x1b[H\x1b[2J";

// Asks the terminal where its cursor is; it answers ESC [ row ; column R.
inline constexpr const char* demanderLaPlace = "\x1b[6n";

// A sequence of one number and its final letter: `n` rows up ('A'), down
// ('B'), columns right ('C'), left ('D'), or to column `n` ('G').
// Appended to `sortie` as it is written, with no string of its own.
inline void ajouterSequence(std::string& sortie, std::size_t n, char finale) {
    char texte[24];
    char* fin = texte + sizeof texte;
    char* p = fin;
    *--p = finale;
    do {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    *--p = '[';
    *--p = '\x1b';
    sortie.append(p, static_cast<std::size_t>(fin - p));
}
inline std::string sequence(std::size_t n, char finale) {
    std::string s;
    ajouterSequence(s, n, finale);
    return s;
}

}  // namespace codes
}  // namespace terminal
}  // namespace pupitre

#endif
