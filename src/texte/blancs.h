#ifndef PUPITRE_SRC_TEXTE_BLANCS_H
#define PUPITRE_SRC_TEXTE_BLANCS_H

// White space as the classic locale has it: a space, a tab, a newline, a
// vertical tab, a form feed and a carriage return. The prompts trim and
// skip it, and the reader's fast paths skip it as a stream would. It is
// looked up by the character's unsigned value: a table costs less than
// the comparisons in the loops that pass over each character of a word.
#include "src/texte/octets.h"

namespace pupitre {
namespace texte {

struct tableBlancs {
    bool est[256] = {};
    constexpr tableBlancs() {
        for (int c : {' ', '\t', '\n', '\v', '\f', '\r'}) est[c] = true;
    }
};
inline constexpr tableBlancs blancs;

// A character's unsigned value, as a stream buffer gives it, or the
// end-of-file value, which is none.
inline bool blancClassique(int c) { return c >= 0 && blancs.est[c]; }
inline bool blancClassique(char c) { return blancs.est[static_cast<unsigned char>(c)]; }

// The first white space from `p`, or `bout`: eight bytes at a time, each
// below 0x21 looked up (the others are no white space); any other byte,
// a zero byte too, is part of the word.
inline const char* jusquAUnBlanc(const char* p, const char* bout) {
    if constexpr (octets::parMots) {
        while (bout - p >= 8) {
            const octets::mot m = octets::charger(p);
            const octets::mot petits = (m - octets::uns * 0x21) & ~m & octets::hauts;
            if (!petits) {
                p += 8;
                continue;
            }
            const char* const q = p + octets::premier(petits);
            if (blancClassique(*q)) return q;
            p = q + 1;
        }
    }
    while (p != bout && !blancClassique(*p)) ++p;
    return p;
}

// The blanks within a line: a space or a tab. They end a word for Ctrl-W,
// surround a sheet's header and cell, and make a cell quoted when written.
inline bool espaceOuTabulation(char c) { return c == ' ' || c == '\t'; }

}  // namespace texte
}  // namespace pupitre

#endif
