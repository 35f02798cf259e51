#ifndef PUPITRE_CONSOLE_SAISIE_H
#define PUPITRE_CONSOLE_SAISIE_H

#include <cctype>
#include <cstdint>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "console/entree.h"

namespace pupitre {

template <typename T>
class saisie;

// The type of a hidden answer: saisie<secret> reads a line that is not
// shown, and gives it as a std::string.
struct secret {};

// The pause: shows its message, then waits for the end of one line.
template <>
class saisie<void> : public entree<bool> {
public:
    explicit saisie(std::string texte) : entree<bool>(std::move(texte)) {}

    // The message goes out before the flush, unlike the other prompts, so
    // that it is on screen while the program waits.
    bool saisir() override {
        clavier::montrer(message);
        viderClavier();
        std::cin.ignore(std::numeric_limits<int>::max(), '\n');
        return true;
    }
};

namespace detail {
// Upper-casing on the character's unsigned value: only a to z change, and a
// byte above 127 passes through as it is.
inline char majuscule(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// What every prompt but the pause may add: a reason shown after each line
// it refuses. Ending the text with a newline is up to the program.
template <typename Prompt>
class avecRaison {
public:
    Prompt& siRefus(std::string texte) {
        raison = std::move(texte);
        return static_cast<Prompt&>(*this);
    }

protected:
    void refuser() const {
        if (!raison.empty()) clavier::montrer(raison);
    }
    std::string raison;
};

template <typename T>
constexpr bool estCaractere = std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char> ||
                              std::is_same_v<T, wchar_t> || std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>;

// The first number above 0 of a type: 1 for the integers, the smallest
// positive value (a subnormal one) for the reals.
template <typename T>
constexpr T plusPetitPositif() {
    if constexpr (std::is_integral_v<T>)
        return 1;
    else
        return std::numeric_limits<T>::denorm_min();
}

// An integer of type T from its sign and magnitude; false when it does not
// fit, and for any minus sign before an unsigned type.
template <typename T>
bool entierDe(bool negatif, unsigned long long grandeur, T& entier) {
    if constexpr (std::is_unsigned_v<T>) {
        if (negatif || grandeur > std::numeric_limits<T>::max()) return false;
        entier = static_cast<T>(grandeur);
    } else {
        const auto maximum = static_cast<unsigned long long>(std::numeric_limits<T>::max());
        if (grandeur > maximum + (negatif ? 1 : 0)) return false;
        // Negating in unsigned arithmetic gives the right value at every width.
        entier = negatif ? static_cast<T>(0 - grandeur) : static_cast<T>(grandeur);
    }
    return true;
}
}  // namespace detail

// One answer, one line: at a terminal or on a pipe the flush keeps what was
// typed, so every prompt below reads its answer's whole line, newline
// included, whether it accepts the answer or not. Otherwise the rest of the
// line would answer the next prompt ("oui" would leave "ui"), and a word
// refused by the number prompt would be refused forever. Once standard input
// has ended or failed, a prompt stops asking and gives its neutral answer;
// essayer() tells that end apart, with an empty std::optional.
//
// Every prompt but the pause takes siRefus(texte), a reason shown after each
// line it refuses, and every one but the pause and the hidden one takes
// parDefaut(valeur), the answer an empty line gives (Enter alone, or "\r\n").
// A default the prompt would refuse is ignored.

// A number greater than 0, or with bounds a number from `min` to `max`,
// both included; with `min` above `max` no number is. Its neutral answer is
// 0, even where 0 is within the bounds. Empty lines are skipped, unless a
// default is set.
//
// Integers (short, int, long, long long and their unsigned forms, so every
// std::intN_t but the 8-bit ones) are a sign and digits; what follows on the
// line is dropped, and a minus sign before an unsigned type is refused.
// Reals (float, double) take a comma or a point before the decimals: "12,5"
// and "12.5" are both 12.5, and an exponent may follow ("1,5e3");
// infinities, NaN and what overflows the type are refused.
template <typename T>
class saisie : public entree<T>, public detail::avecRaison<saisie<T>> {
    static_assert(!detail::estCaractere<T>,
                  "saisie<signed char>, saisie<unsigned char> (std::int8_t, std::uint8_t) : ce sont des caracteres ; "
                  "pour un petit nombre, demander un short, et pour une lettre, saisie<char>");
    static_assert(std::is_arithmetic_v<T>,
                  "saisie<T> : T est un nombre, std::string, char, bool, void ou pupitre::secret");

public:
    explicit saisie(std::string texte)
        : saisie(std::move(texte), detail::plusPetitPositif<T>(), std::numeric_limits<T>::max()) {}
    saisie(std::string texte, T min, T max) : entree<T>(std::move(texte)), minimum(min), maximum(max) {}

    saisie& parDefaut(T valeur) {
        if (valeur >= minimum && valeur <= maximum) defaut = valeur;
        return *this;
    }

    T saisir() override { return essayer().value_or(T()); }

    std::optional<T> essayer() {
        for (;;) {
            this->viderClavier();
            clavier::montrer(this->message);
            auto debut = clavier::passerBlancs(defaut.has_value());
            if (debut == clavier::debut::fin) return std::nullopt;
            if (debut == clavier::debut::ligneVide) return defaut;
            T nombre = 0;
            bool lu = lire(nombre);
            if (lu && nombre >= minimum && nombre <= maximum) return nombre;
            if (clavier::finie()) return std::nullopt;
            this->refuser();
        }
    }

    T minimum;
    T maximum;

private:
    // The number's line is read whole, whatever it holds after the number.
    static bool lire(T& nombre) {
        if constexpr (std::is_integral_v<T>) {
            bool negatif = false;
            unsigned long long grandeur = 0;
            bool lu = clavier::lireEntier(negatif, grandeur) && detail::entierDe(negatif, grandeur, nombre);
            clavier::sauterLigne();
            return lu;
        } else {
            return clavier::lireReel(nombre);
        }
    }

    std::optional<T> defaut;
};

// A non-empty line; a line of spaces is accepted, and a carriage return
// before the newline is not part of the line. Its neutral answer is "". A
// last line without its newline still counts.
//
// Built with a list of words, it takes one of them, in any case (accented
// capitals of Latin-1 and Latin Extended-A too: "ÉTÉ" is "été"), with white
// space around it, or its number in the list ("2" is the second word), and
// gives the word as listed. menu() shows the numbered list before each
// message.
template <>
class saisie<std::string> : public entree<std::string>, public detail::avecRaison<saisie<std::string>> {
public:
    explicit saisie(std::string texte) : entree<std::string>(std::move(texte)) {}
    saisie(std::string texte, std::vector<std::string> mots)
        : entree<std::string>(std::move(texte)), choix(std::move(mots)), parMots(true) {}

    // With words, the default is one of them as the prompt would take it,
    // and is kept as listed.
    saisie& parDefaut(std::string valeur) {
        if (!parMots) {
            if (!valeur.empty()) defaut = std::move(valeur);
            return *this;
        }
        auto rang = clavier::choisir(choix, valeur);
        if (rang < choix.size()) defaut = choix[rang];
        return *this;
    }

    saisie& menu() {
        avecMenu = true;
        return *this;
    }

    std::string saisir() override { return essayer().value_or(std::string()); }

    std::optional<std::string> essayer() {
        std::string ligne;
        for (;;) {
            viderClavier();
            if (avecMenu) montrerMenu();
            clavier::montrer(message);
            if (!clavier::lireLigne(ligne)) return std::nullopt;
            if (ligne.empty() && defaut) return defaut;
            if (!parMots && !ligne.empty()) return ligne;
            auto rang = parMots && !ligne.empty() ? clavier::choisir(choix, ligne) : choix.size();
            if (rang < choix.size()) return choix[rang];
            if (clavier::finie()) return std::nullopt;
            refuser();
        }
    }

    std::vector<std::string> choix;

private:
    void montrerMenu() const {
        std::string liste;
        for (std::size_t i = 0; i < choix.size(); ++i) liste += std::to_string(i + 1) + ") " + choix[i] + "\n";
        clavier::montrer(liste);
    }

    bool parMots = false;
    bool avecMenu = false;
    std::optional<std::string> defaut;
};

// One character, from `valides` when it is not empty, compared without
// regard to letter case and returned as typed. Its neutral answer is the
// character 0. The first character of the line is compared whole: a byte of
// an accented letter never matches on its own. A char holds one byte, so an
// accented letter of the set can never be given back: a set of letters
// beyond ASCII is a choice among words, saisie<std::string>(texte, mots).
template <>
class saisie<char> : public entree<char>, public detail::avecRaison<saisie<char>> {
public:
    saisie(std::string texte, std::string acceptes) {
        valides = std::move(acceptes);
        message = std::move(texte);
    }

    saisie& parDefaut(char valeur) {
        if (valides.empty() || estValide(valeur)) defaut = valeur;
        return *this;
    }

    char saisir() override { return essayer().value_or('\0'); }

    // With an empty set the first character read is the answer. A newline
    // read as the answer ends its line itself: nothing more is read.
    std::optional<char> essayer() {
        for (;;) {
            viderClavier();
            clavier::montrer(message);
            std::string lu = clavier::lireCaractereEntier();
            if (lu.empty()) return std::nullopt;
            bool suite = lu == "\n" || clavier::sauterLigne();
            if (lu == "\n" && defaut) return defaut;
            if (valides.empty()) return lu[0];
            if (lu.size() == 1 && estValide(lu[0])) return lu[0];
            if (!suite) return std::nullopt;
            refuser();
        }
    }

    // True when `c` is a character of the set on its own, without regard to
    // letter case: a byte of a multi-byte character is none.
    bool estValide(char c) const { return clavier::dansLeJeu(valides, c); }

    std::string valides;

private:
    std::optional<char> defaut;
};

// One of two letters, without regard to letter case: `oui` gives true, `non`
// false. Its neutral answer is false, the refusing one.
template <>
class saisie<bool> : public entree<bool>, public detail::avecRaison<saisie<bool>> {
public:
    saisie(std::string texte, char accepte, char refuse)
        : entree<bool>(std::move(texte)), oui(detail::majuscule(accepte)), non(detail::majuscule(refuse)) {}

    saisie& parDefaut(bool valeur) {
        defaut = valeur;
        return *this;
    }

    bool saisir() override { return essayer().value_or(false); }

    // Only the first character counts, and nothing is skipped: a line that
    // begins with a space is refused.
    std::optional<bool> essayer() {
        for (;;) {
            viderClavier();
            clavier::montrer(message);
            int lu = clavier::lireCaractere();
            if (lu == std::char_traits<char>::eof()) return std::nullopt;
            char reponse = detail::majuscule(static_cast<char>(lu));
            bool suite = lu == '\n' || clavier::sauterLigne();
            if (lu == '\n' && defaut) return defaut;
            if (reponse == oui || reponse == non) return reponse == oui;
            if (!suite) return std::nullopt;
            refuser();
        }
    }

    char oui;
    char non;

private:
    std::optional<bool> defaut;
};

// A line that is not shown as it is typed, at a terminal or a Windows
// console: nothing of it appears, not even a star, and it goes to no
// history. Backspace works. Through a pipe or a file it is read as any
// line. An empty line is refused. After confirmation(texte) it is asked a
// second time with that text, and both are asked again until they match.
// Its neutral answer is "".
template <>
class saisie<secret> : public entree<std::string>, public detail::avecRaison<saisie<secret>> {
public:
    explicit saisie(std::string texte) : entree<std::string>(std::move(texte)) {}

    saisie& confirmation(std::string texte) {
        encore = std::move(texte);
        return *this;
    }

    std::string saisir() override { return essayer().value_or(std::string()); }

    std::optional<std::string> essayer() {
        for (;;) {
            auto premier = uneFois(message);
            if (!premier || encore.empty()) return premier;
            auto second = uneFois(encore);
            if (!second) return std::nullopt;
            if (*second == *premier) return premier;
            refuser();
        }
    }

    std::string encore;

private:
    std::optional<std::string> uneFois(const std::string& texte) {
        std::string ligne;
        for (;;) {
            viderClavier();
            clavier::montrer(texte);
            if (!clavier::lireLigne(ligne, true)) return std::nullopt;
            if (!ligne.empty()) return ligne;
            refuser();
        }
    }
};

}  // namespace pupitre

#endif
