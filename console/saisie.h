#ifndef PUPITRE_CONSOLE_SAISIE_H
#define PUPITRE_CONSOLE_SAISIE_H

#include <cctype>
#include <cstdint>
#include <iostream>
#include <limits>
#include <string>
#include <utility>

#include "console/entree.h"

namespace pupitre {

template <typename T>
class saisie;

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
}  // namespace detail

// One answer, one line: at a terminal or on a pipe the flush keeps what was
// typed, so every prompt below reads its answer's whole line, newline
// included, whether it accepts the answer or not. Otherwise the rest of the
// line would answer the next prompt ("oui" would leave "ui"), and a word
// refused by the number prompt would be refused forever. Once standard input
// has ended or failed, a prompt stops asking and gives its neutral answer.

// A number greater than 0, or with bounds a number from `min` to `max`,
// both included; with `min` above `max` no number is. Its neutral answer is
// 0, even where 0 is within the bounds.
template <>
class saisie<std::int32_t> : public entree<std::int32_t> {
public:
    explicit saisie(std::string texte) : saisie(std::move(texte), 1, std::numeric_limits<std::int32_t>::max()) {}
    saisie(std::string texte, std::int32_t min, std::int32_t max)
        : entree<std::int32_t>(std::move(texte)), minimum(min), maximum(max) {}

    std::int32_t saisir() override {
        for (;;) {
            viderClavier();
            clavier::montrer(message);
            std::int32_t entierPositif = 0;
            clavier::lireEntier(entierPositif);
            if (!std::cin.fail() && entierPositif >= minimum && entierPositif <= maximum) {
                clavier::sauterLigne();
                return entierPositif;
            }
            if (!clavier::sauterLigne()) return 0;
        }
    }

    std::int32_t minimum;
    std::int32_t maximum;
};

// A real number greater than 0, or with bounds from `min` to `max`, both
// included. A comma or a point stands before the decimals: "12,5" and
// "12.5" are both 12.5, and an exponent may follow ("1,5e3"). Infinities,
// NaN and what overflows a double are refused. Its neutral answer is 0.
template <>
class saisie<double> : public entree<double> {
public:
    // The smallest positive double is the first number above 0.
    explicit saisie(std::string texte)
        : saisie(std::move(texte), std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max()) {}
    saisie(std::string texte, double min, double max) : entree<double>(std::move(texte)), minimum(min), maximum(max) {}

    double saisir() override {
        for (;;) {
            viderClavier();
            clavier::montrer(message);
            double reel = 0;
            if (clavier::lireReel(reel) && reel >= minimum && reel <= maximum) return reel;
            if (clavier::finie()) return 0;
        }
    }

    double minimum;
    double maximum;
};

// A non-empty line; a line of spaces is accepted, and a carriage return
// before the newline is not part of the line. Its neutral answer is "". A
// last line without its newline still counts.
template <>
class saisie<std::string> : public entree<std::string> {
public:
    explicit saisie(std::string texte) : entree<std::string>(std::move(texte)) {}

    std::string saisir() override {
        std::string ligne;
        for (;;) {
            viderClavier();
            clavier::montrer(message);
            std::getline(std::cin, ligne);
            if (std::cin.good() && !ligne.empty() && ligne.back() == '\r') ligne.pop_back();
            if (!ligne.empty() || !std::cin.good()) return ligne;
        }
    }
};

// One character, from `valides` when it is not empty, compared without
// regard to letter case and returned as typed. Its neutral answer is the
// character 0.
template <>
class saisie<char> : public entree<char> {
public:
    saisie(std::string texte, std::string acceptes) {
        valides = std::move(acceptes);
        message = std::move(texte);
    }

    // With an empty set the first character read is the answer. A newline
    // read as the answer ends its line itself: nothing more is read.
    char saisir() override {
        for (;;) {
            viderClavier();
            clavier::montrer(message);
            int lu = clavier::lireCaractere();
            if (lu == std::char_traits<char>::eof()) return '\0';
            char c = static_cast<char>(lu);
            bool accepte = valides.empty() || estValide(c);
            bool suite = c == '\n' || clavier::sauterLigne();
            if (accepte) return c;
            if (!suite) return '\0';
        }
    }

    bool estValide(char c) const {
        for (char v : valides)
            if (detail::majuscule(v) == detail::majuscule(c)) return true;
        return false;
    }

    std::string valides;
};

// One of two letters, without regard to letter case: `oui` gives true, `non`
// false. Its neutral answer is false, the refusing one.
template <>
class saisie<bool> : public entree<bool> {
public:
    saisie(std::string texte, char accepte, char refuse)
        : entree<bool>(std::move(texte)), oui(detail::majuscule(accepte)), non(detail::majuscule(refuse)) {}

    // Only the first character counts, and nothing is skipped: a line that
    // begins with a space is refused.
    bool saisir() override {
        for (;;) {
            viderClavier();
            clavier::montrer(message);
            int lu = clavier::lireCaractere();
            if (lu == std::char_traits<char>::eof()) return false;
            char reponse = detail::majuscule(static_cast<char>(lu));
            bool suite = lu == '\n' || clavier::sauterLigne();
            if (reponse == oui || reponse == non) return reponse == oui;
            if (!suite) return false;
        }
    }

    char oui;
    char non;
};

}  // namespace pupitre

#endif
