#ifndef PUPITRE_SRC_TEXTE_BLANCS_H
#define PUPITRE_SRC_TEXTE_BLANCS_H

// White space as the classic locale has it: a space, a tab, a newline, a
// vertical tab, a form feed and a carriage return. The prompts trim and
// skip it, and the reader's fast paths skip it as a stream would. It is
// looked up by the character's unsigned value: a table costs less than
// the comparisons in the loops that pass over each character of a word.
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

// The blanks within a line: a space or a tab. They end a word for Ctrl-W,
// surround a sheet's header and cell, and make a cell quoted when written.
inline bool espaceOuTabulation(char c) { return c == ' ' || c == '\t'; }

}  // namespace texte
}  // namespace pupitre

#endif
