#ifndef PUPITRE_SRC_TEXTE_UTF8_H
#define PUPITRE_SRC_TEXTE_UTF8_H

#include <cstddef>
#include <string>

#include "src/texte/octets.h"

// The rules of UTF-8 that the console conversion, the line editor, the
// prompts' letter case and the reader's file names share.
namespace pupitre {
namespace texte {
namespace utf8 {

// The length of the sequence a byte starts, 0 when no valid one starts
// with it (a continuation byte, C0, C1, F5 and above).
inline std::size_t longueur(unsigned char tete) {
    if (tete < 0x80) return 1;
    if (tete >= 0xC2 && tete <= 0xDF) return 2;
    if (tete >= 0xE0 && tete <= 0xEF) return 3;
    if (tete >= 0xF0 && tete <= 0xF4) return 4;
    return 0;
}

// Whether `octet` may stand at `rang` (1 to 3) after `tete`. The second byte
// is narrower after some heads: that rules out overlong forms, surrogates
// and code points past U+10FFFF.
inline bool suiteValide(unsigned char tete, std::size_t rang, unsigned char octet) {
    unsigned char bas = 0x80, haut = 0xBF;
    if (rang == 1) {
        if (tete == 0xE0) bas = 0xA0;
        if (tete == 0xED) haut = 0x9F;
        if (tete == 0xF0) bas = 0x90;
        if (tete == 0xF4) haut = 0x8F;
    }
    return octet >= bas && octet <= haut;
}

// The code point of the valid sequence of `n` bytes at `octets`.
inline char32_t point(const unsigned char* octets, std::size_t n) {
    char32_t p = n == 1 ? octets[0] : n == 2 ? octets[0] & 0x1F : n == 3 ? octets[0] & 0x0F : octets[0] & 0x07;
    for (std::size_t i = 1; i < n; ++i) p = (p << 6) | (octets[i] & 0x3F);
    return p;
}

// The length of the valid sequence that starts `texte` (at most `taille`
// bytes), with its code point; 0 when none starts there.
inline std::size_t decoder(const char* texte, std::size_t taille, char32_t& p) {
    auto octets = reinterpret_cast<const unsigned char*>(texte);
    std::size_t n = taille > 0 ? longueur(octets[0]) : 0;
    if (n == 0 || n > taille) return 0;
    for (std::size_t rang = 1; rang < n; ++rang)
        if (!suiteValide(octets[0], rang, octets[rang])) return 0;
    p = point(octets, n);
    return n;
}

// Whether a sequence of two bytes starts at `p`, as the accented letters of
// Latin-1 are: the common case, judged at once.
inline bool deuxOctets(const char* p, const char* fin) {
    const auto tete = static_cast<unsigned char>(*p);
    return tete >= 0xC2 && tete <= 0xDF && fin - p >= 2 && (static_cast<unsigned char>(p[1]) & 0xC0) == 0x80;
}

// True when the `n` bytes at `texte` are valid UTF-8 from end to end. A
// run of ASCII is passed over eight bytes at a time.
inline bool valide(const char* texte, std::size_t n) {
    const char* p = texte;
    const char* const fin = texte + n;
    while ((p = octets::apresAscii(p, fin)) != fin) {
        if (deuxOctets(p, fin)) {
            p += 2;
            continue;
        }
        char32_t point = 0;
        const std::size_t lu = decoder(p, static_cast<std::size_t>(fin - p), point);
        if (lu == 0) return false;
        p += lu;
    }
    return true;
}

inline bool valide(const std::string& texte) { return valide(texte.data(), texte.size()); }

// Appends the UTF-8 form of a code point, up to U+10FFFF.
inline void encoder(char32_t p, std::string& sortie) {
    if (p < 0x80) {
        sortie += static_cast<char>(p);
    } else if (p < 0x800) {
        sortie += static_cast<char>(0xC0 | (p >> 6));
        sortie += static_cast<char>(0x80 | (p & 0x3F));
    } else if (p < 0x10000) {
        sortie += static_cast<char>(0xE0 | (p >> 12));
        sortie += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (p & 0x3F));
    } else {
        sortie += static_cast<char>(0xF0 | (p >> 18));
        sortie += static_cast<char>(0x80 | ((p >> 12) & 0x3F));
        sortie += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (p & 0x3F));
    }
}

// Appends `n` bytes that should be UTF-8, each byte that starts no valid
// sequence given as U+FFFD, so that what is appended always is.
inline void reparer(const char* texte, std::size_t n, std::string& sortie) {
    for (std::size_t i = 0; i < n;) {
        char32_t p = 0;
        const std::size_t lu = decoder(texte + i, n - i, p);
        if (lu == 0) {
            sortie += "\xEF\xBF\xBD";
            ++i;
        } else {
            sortie.append(texte + i, lu);
            i += lu;
        }
    }
}

}  // namespace utf8
}  // namespace texte
}  // namespace pupitre

#endif
