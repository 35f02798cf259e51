#ifndef PUPITRE_SRC_TEXTE_REELS_H
#define PUPITRE_SRC_TEXTE_REELS_H

#include <cfloat>
#include <cstdint>
#include <string>
#include <type_traits>

#include "src/texte/enligne.h"
#include "src/texte/nombres.h"

// A real number's token converted, for the prompts and the reader alike,
// and a real written for a file.
namespace pupitre {
namespace texte {

// A short decimal number ("250,92", "2.5092e+02"), the most common kind
// by far, converted without the library: its digits make an integer w
// below 2^53 (2^24 for a float) and its value is w times 10^k, k made of
// the digits after its separator and its exponent, with |k| <= 22 (10),
// so that w and 10^|k| are both exact and their product or quotient,
// rounded once, is the nearest value, the one a correct conversion gives.
// `p` is after the sign; a comma is the separator too `avecVirgule`. Gives
// where the number ends, nullptr for anything else (no digit, too many,
// an exponent's letter with no digit after it, an exponent of more than
// four digits) and where the arithmetic is not done in the type itself,
// and sets `cible` only when it gives an end. `Borne` false says that the
// byte at `bout` is there and no digit, no separator and no exponent's
// letter (a string's terminating zero): the scan then needs no bound.
template <typename T, bool Borne = true>
EN_LIGNE const char* decimalCourt(const char* p, const char* bout, bool negatif, T& cible, bool avecVirgule) {
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
    constexpr bool simple = std::is_same<T, float>::value;
    constexpr std::uint64_t plusGrand = simple ? (std::uint64_t{1} << 24) : (std::uint64_t{1} << 53);
    constexpr int apresMax = simple ? 10 : 22;
    static constexpr double puissances[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::uint64_t w = 0;
    // The digits counted by where they end: one test a digit.
    auto ajouter = [&w, bout](const char* q) {
        for (unsigned d; (!Borne || q != bout) && (d = static_cast<unsigned char>(*q) - unsigned{'0'}) <= 9; ++q)
            w = w * 10 + d;
        return q;
    };
    const char* const entiers = p;
    p = ajouter(p);
    std::ptrdiff_t chiffres = p - entiers, apres = 0;
    if ((!Borne || p != bout) && (*p == '.' || (avecVirgule && *p == ','))) {
        const char* const decimales = ++p;
        p = ajouter(p);
        apres = p - decimales;
        chiffres += apres;
    }
    if (chiffres == 0 || chiffres > 19 || w > plusGrand) return nullptr;
    std::ptrdiff_t k = -apres;
    if ((!Borne || p != bout) && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        const bool moins = q != bout && *q == '-';
        if (q != bout && (*q == '+' || *q == '-')) ++q;
        const char* const exposant = q;
        std::ptrdiff_t e = 0;
        for (unsigned d; q != bout && (d = static_cast<unsigned char>(*q) - unsigned{'0'}) <= 9; ++q) {
            if (q - exposant == 4) return nullptr;
            e = e * 10 + d;
        }
        if (q == exposant) return nullptr;
        k += moins ? -e : e;
        p = q;
    }
    if (k > apresMax || k < -apresMax) return nullptr;
    const T valeur =
        k >= 0 ? static_cast<T>(w) * static_cast<T>(puissances[k]) : static_cast<T>(w) / static_cast<T>(puissances[-k]);
    cible = negatif ? -valeur : valeur;
    return p;
#else
    (void)p, (void)bout, (void)negatif, (void)cible, (void)avecVirgule;
    return nullptr;
#endif
}

// The token from `debut` to `fin`, with a point for its decimal separator,
// converted whole, or not at all: false when it is not all one number, or
// overflows the type. A value too small for the type gives the nearest
// one, a subnormal or a zero of the token's sign, as a stream gives it.
bool convertirReel(const char* debut, const char* fin, float& valeur);
bool convertirReel(const char* debut, const char* fin, double& valeur);

// Appends `valeur` with a point before its decimals: in the shortest form
// that reads back as the same value (14.5, 0.1, 1e+20) when `decimales` is
// negative, else rounded to that many decimals (at most 30), in the classic
// notation whatever the program's locale.
void ecrireReel(double valeur, int decimales, std::string& sortie);
void ecrireReel(float valeur, int decimales, std::string& sortie);

// The shortest form of a finite value as ecrireReel writes it, found with
// the C library's printf alone, with a point: what ecrireReel writes where
// the standard library has no std::to_chars for reals.
void plusCourtParPrintf(double valeur, std::string& sortie);
void plusCourtParPrintf(float valeur, std::string& sortie);

}  // namespace texte
}  // namespace pupitre

#endif
