#ifndef PUPITRE_SRC_TEXTE_CP1252_H
#define PUPITRE_SRC_TEXTE_CP1252_H

#include <string>

#include "src/texte/utf8.h"

// Windows-1252, the code page a spreadsheet's plain CSV export is written
// in on a French Windows: Latin-1 but for 0x80 to 0x9F, which hold the euro
// sign, the curly quotes, the dashes and a few letters (Œ, œ, Š, Ž, Ÿ).
namespace pupitre {
namespace texte {
namespace cp1252 {

// The code point of a byte; U+FFFD for the five the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D).
inline char32_t point(unsigned char octet) {
    static const char16_t milieu[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                        0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    return octet >= 0x80 && octet < 0xA0 ? milieu[octet - 0x80] : octet;
}

// Appends the UTF-8 form of `n` bytes of Windows-1252.
inline void versUtf8(const char* octets, std::size_t n, std::string& sortie) {
    for (std::size_t i = 0; i < n; ++i) {
        const auto o = static_cast<unsigned char>(octets[i]);
        if (o < 0x80)
            sortie += static_cast<char>(o);
        else
            utf8::encoder(point(o), sortie);
    }
}

}  // namespace cp1252
}  // namespace texte
}  // namespace pupitre

#endif
