#ifndef PUPITRE_SRC_TEXTE_NOMBRES_H
#define PUPITRE_SRC_TEXTE_NOMBRES_H

#include <cstddef>
#include <limits>
#include <string>
#include <type_traits>

// The rules of numbers that the prompts and the reader share: an integer's
// digits, an integer of a given type from its sign and magnitude, and where
// a real number's token ends (reels.h converts it). They are inline: the
// reader runs them for every value.
namespace pupitre {
namespace texte {

// A decimal digit; a negative value (the end) is none.
inline bool chiffre(int c) { return c >= '0' && c <= '9'; }

// 2345 as "2 345": groups of three digits apart by a space.
inline std::string enGroupes(std::size_t n) {
    const std::string chiffres = std::to_string(n);
    std::string texte;
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        if (i > 0 && (chiffres.size() - i) % 3 == 0) texte += ' ';
        texte += chiffres[i];
    }
    return texte;
}

// Whether the integer of that sign and magnitude fits type T: never with a
// minus sign before an unsigned type, "-0" included.
template <typename T>
inline bool entierTient(bool negatif, unsigned long long grandeur) {
    static_assert(std::is_integral_v<T>, "an integer type");
    if constexpr (std::is_unsigned_v<T>) {
        if (negatif) return false;
    }
    // The magnitude's limit for the sign read: one more below zero.
    constexpr auto plusGrand = static_cast<unsigned long long>(std::numeric_limits<T>::max());
    const unsigned long long limite = negatif ? plusGrand + 1 : plusGrand;
    return grandeur <= limite;
}

// The integer of that sign and magnitude, which fits T. Negating in
// unsigned arithmetic gives the right value at every width.
template <typename T>
inline T entierSigne(bool negatif, unsigned long long grandeur) {
    return negatif ? static_cast<T>(0 - grandeur) : static_cast<T>(grandeur);
}

// One more digit of a magnitude, exact up to the largest unsigned long
// long; past it the magnitude stops growing and `deborde` is set. One
// comparison a digit on the common path.
inline void ajouterChiffre(unsigned long long& valeur, unsigned d, bool& deborde) {
    constexpr unsigned long long plus = std::numeric_limits<unsigned long long>::max();
    if (valeur < plus / 10 || (valeur == plus / 10 && d <= plus % 10))
        valeur = valeur * 10 + d;
    else
        deborde = true;
}

// The digits from `p` on, each added to `grandeur`; where they end.
inline const char* ajouterChiffres(const char* p, const char* fin, unsigned long long& grandeur, bool& deborde) {
    for (; p != fin; ++p) {
        const unsigned d = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (d > 9) break;
        ajouterChiffre(grandeur, d, deborde);
    }
    return p;
}

// An integer written from `p`: a sign or none, then every digit. Where the
// digits end, with the sign and the magnitude; nullptr when no digit
// follows the sign. "12abc" is 12, "0x10" is 0 followed by x.
inline const char* lireEntier(const char* p, const char* fin, bool& negatif, unsigned long long& grandeur,
                              bool& deborde) {
    negatif = p != fin && *p == '-';
    if (p != fin && (*p == '-' || *p == '+')) ++p;
    const char* const chiffres = p;
    grandeur = 0;
    deborde = false;
    p = ajouterChiffres(p, fin, grandeur, deborde);
    return p == chiffres ? nullptr : p;
}

// Both: an integer of type T from its sign and magnitude; false when it
// does not fit.
template <typename T>
inline bool entierDe(bool negatif, unsigned long long grandeur, T& entier) {
    if (!entierTient<T>(negatif, grandeur)) return false;
    entier = entierSigne<T>(negatif, grandeur);
    return true;
}

// A real number's token, as a stream's float extraction collects one: a
// sign, digits with one decimal separator among them, then 'e' or 'E' once
// a digit has been seen, its own sign, and its digits. `Separateur` is the
// decimal separator; with 0, a comma or a point (one of them, once). The
// token may not be a number ("-", "1e+").
//
// The characters come from `source`, which the reader and the prompts each
// give in their own way: `courant()` is the current character's unsigned
// value (negative at the end), `prendre()` puts it on the token and moves
// on, `separateur()` says that the current one is the decimal separator,
// just before it is taken, and `nombre()` that the token taken so far is a
// number. The scan is a few plain loops, inlined where it is used: it runs
// for every real the reader reads.
template <char Separateur>
constexpr bool estSeparateur(int c) {
    return Separateur ? c == Separateur : c == ',' || c == '.';
}

template <char Separateur, typename Source>
inline void parcourirReel(Source& source) {
    int c = source.courant();
    // The digits from `c` on, each a number with what came before when a
    // digit was seen; true when there was one.
    auto chiffres = [&source, &c](bool avant) {
        bool vu = false;
        for (; chiffre(c); c = source.courant()) {
            vu = true;
            source.prendre();
            source.nombre();
        }
        return vu || avant;
    };
    if (c == '+' || c == '-') {
        source.prendre();
        c = source.courant();
    }
    bool mantisse = chiffres(false);
    if (estSeparateur<Separateur>(c)) {
        source.separateur();
        source.prendre();
        if (mantisse) source.nombre();
        c = source.courant();
        mantisse = chiffres(mantisse);
    }
    if (!mantisse || (c != 'e' && c != 'E')) return;
    source.prendre();
    c = source.courant();
    if (c == '+' || c == '-') {
        source.prendre();
        c = source.courant();
    }
    chiffres(true);
}

// Whether a token that failed to read as a number has a number's form, an
// integer's (digits after an optional sign) or, with `reel`, a real's whole,
// its decimals after a point, or a comma or a point with `virgule`: then it
// failed only for its type's range.
inline bool horsLimites(const char* debut, const char* fin, bool reel, bool virgule) {
    if (debut == fin) return false;
    if (!reel) {
        const char* p = debut + (*debut == '+' || *debut == '-');
        if (p == fin) return false;
        for (; p != fin; ++p)
            if (!chiffre(*p)) return false;
        return true;
    }
    struct {
        const char* p;
        const char* fin;
        bool entier;
        int courant() const { return p != fin ? static_cast<unsigned char>(*p) : -1; }
        void prendre() { ++p; }
        void separateur() {}
        void nombre() { entier = p == fin; }
    } scan{debut, fin, false};
    if (virgule)
        parcourirReel<0>(scan);
    else
        parcourirReel<'.'>(scan);
    return scan.p == fin && scan.entier;
}

}  // namespace texte
}  // namespace pupitre

#endif
