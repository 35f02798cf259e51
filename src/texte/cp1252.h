#ifndef PUPITRE_SRC_TEXTE_CP1252_H
#define PUPITRE_SRC_TEXTE_CP1252_H

#include <cstddef>
#include <cstring>
#include <string>

#include "src/texte/octets.h"
#include "src/texte/utf8.h"

// Windows-1252, the code page a spreadsheet's plain CSV export is written
// in on a French Windows: Latin-1 but for 0x80 to 0x9F, which hold the euro
// sign, the curly quotes, the dashes and a few letters (Œ, œ, Š, Ž, Ÿ).
namespace pupitre {
namespace texte {
namespace cp1252 {

// The code points of 0x80 to 0x9F; U+FFFD for the five the code page
// leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D).
inline constexpr char16_t auMilieu[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                          0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// The code point of a byte.
constexpr char32_t point(unsigned char octet) { return octet >= 0x80 && octet < 0xA0 ? auMilieu[octet - 0x80] : octet; }

// The UTF-8 form of each byte from 0x80: its length (2 or 3), then its
// bytes, made once when the program is built.
struct formes {
    unsigned char de[128][4] = {};
    constexpr formes() {
        for (unsigned o = 0x80; o < 0x100; ++o) {
            const char32_t p = point(static_cast<unsigned char>(o));
            unsigned char* f = de[o - 0x80];
            if (p < 0x800) {
                f[0] = 2;
                f[1] = static_cast<unsigned char>(0xC0 | (p >> 6));
                f[2] = static_cast<unsigned char>(0x80 | (p & 0x3F));
            } else {
                f[0] = 3;
                f[1] = static_cast<unsigned char>(0xE0 | (p >> 12));
                f[2] = static_cast<unsigned char>(0x80 | ((p >> 6) & 0x3F));
                f[3] = static_cast<unsigned char>(0x80 | (p & 0x3F));
            }
        }
    }
};
inline constexpr formes lesFormes{};

// Writes the UTF-8 form of `n` bytes of Windows-1252 at `d`, which holds
// 3 * n bytes; gives where it ends. A run of ASCII is copied eight bytes at
// a time.
inline char* ecrireUtf8(const char* source, std::size_t n, char* d) {
    std::size_t i = 0;
    while (i < n) {
        auto o = static_cast<unsigned char>(source[i]);
        if constexpr (octets::parMots) {
            if (n - i >= 8) {
                // Eight bytes written, as many kept as come before the first
                // outside ASCII: there are 3 * 8 bytes of room from `d`.
                const octets::mot m = octets::charger(source + i);
                const octets::mot hors = m & octets::hauts;
                std::memcpy(d, &m, sizeof m);
                const std::size_t k = hors ? octets::premier(hors) : 8;
                d += k;
                i += k;
                if (k == 8) continue;
                o = static_cast<unsigned char>(source[i]);
            }
        }
        ++i;
        if (o < 0x80) {
            *d++ = static_cast<char>(o);
            continue;
        }
        const unsigned char* f = lesFormes.de[o - 0x80];
        d[0] = static_cast<char>(f[1]);
        d[1] = static_cast<char>(f[2]);
        d[2] = static_cast<char>(f[3]);
        d += f[0];
    }
    return d;
}

// Appends the UTF-8 form of `n` bytes of Windows-1252.
inline void versUtf8(const char* octets, std::size_t n, std::string& sortie) {
    char morceau[192];
    for (std::size_t i = 0; i < n; i += 64) {
        const std::size_t k = n - i < 64 ? n - i : 64;
        sortie.append(morceau, static_cast<std::size_t>(ecrireUtf8(octets + i, k, morceau) - morceau));
    }
}

}  // namespace cp1252
}  // namespace texte
}  // namespace pupitre

#endif
