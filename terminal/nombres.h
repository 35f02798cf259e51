#ifndef PUPITRE_TERMINAL_NOMBRES_H
#define PUPITRE_TERMINAL_NOMBRES_H

#include <limits>
#include <type_traits>

// The rules of numbers that the prompts and the reader share: where a real
// number's token ends, and an integer of a given type from its sign and
// magnitude. Both are inline: the reader runs them for every value.
namespace pupitre {
namespace nombres {

inline bool chiffre(int c) { return c >= '0' && c <= '9'; }

// An integer of type T from its sign and magnitude; false when it does not
// fit, and for any minus sign before an unsigned type.
template <typename T>
inline bool entierDe(bool negatif, unsigned long long grandeur, T& entier) {
    static_assert(std::is_integral_v<T>, "an integer type");
    if constexpr (std::is_unsigned_v<T>) {
        if (negatif || grandeur > std::numeric_limits<T>::max()) return false;
        entier = static_cast<T>(grandeur);
    } else {
        // The magnitude's limit for the sign read: one more below zero.
        const auto plusGrand = static_cast<unsigned long long>(std::numeric_limits<T>::max());
        if (grandeur > plusGrand + (negatif ? 1 : 0)) return false;
        // Negating in unsigned arithmetic gives the right value at every width.
        entier = negatif ? static_cast<T>(0 - grandeur) : static_cast<T>(grandeur);
    }
    return true;
}

// A real number's token, taken a character at a time as a stream's float
// extraction collects one: a sign, digits with one decimal separator among
// them, then 'e' or 'E' once a digit has been seen, its own sign, and its
// digits. `Separateur` is the decimal separator; with 0, a comma or a point
// (one of them, once). The token taken may not be a number ("-", "1e+"):
// complet() tells whether it is one up to here.
template <char Separateur>
class jetonReel {
public:
    // True when `c` goes on the token; once false, the token has ended.
    bool prendre(char c) {
        switch (etat) {
            case debut:
                etat = mantisse;
                if (c == '+' || c == '-') return true;
                [[fallthrough]];
            case mantisse:
                if (chiffre(c)) {
                    chiffres = true;
                    return true;
                }
                if (separateur(c) && !virgule) {
                    virgule = true;
                    return true;
                }
                if ((c == 'e' || c == 'E') && chiffres) {
                    etat = lettreExposant;
                    return true;
                }
                return false;
            case lettreExposant:
                if (c == '+' || c == '-') {
                    etat = signeExposant;
                    return true;
                }
                [[fallthrough]];
            case signeExposant:
                if (!chiffre(c)) return false;
                etat = exposant;
                return true;
            case exposant:
                return chiffre(c);
        }
        return false;
    }

    // The token so far is a number: a digit before the exponent, and one in
    // the exponent once its letter came.
    bool complet() const { return chiffres && (etat == mantisse || etat == exposant); }

    static constexpr bool separateur(char c) { return Separateur ? c == Separateur : c == ',' || c == '.'; }

private:
    enum : unsigned char { debut, mantisse, lettreExposant, signeExposant, exposant } etat = debut;
    bool chiffres = false;
    bool virgule = false;
};

}  // namespace nombres
}  // namespace pupitre

#endif
