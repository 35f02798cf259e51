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
        std::cout << message;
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

// A number greater than 0. Returns 0, never a valid answer, once standard
// input has ended.
template <>
class saisie<std::int32_t> : public entree<std::int32_t> {
public:
    explicit saisie(std::string texte) : entree<std::int32_t>(std::move(texte)) {}

    // A refused answer's line is dropped before asking again: on a terminal
    // or a pipe the flush keeps what was typed, and a word like "abc" would
    // otherwise be refused forever without anything new being read.
    std::int32_t saisir() override {
        for (;;) {
            viderClavier();
            std::cout << message;
            std::int32_t entierPositif = 0;
            std::cin >> entierPositif;
            if (!std::cin.fail() && entierPositif > 0) return entierPositif;
            if (std::cin.eof() || !clavier::sauterLigne()) return 0;
        }
    }
};

// A non-empty line; a line of spaces is accepted. Returns "" once standard
// input has ended. A last line without its newline still counts.
template <>
class saisie<std::string> : public entree<std::string> {
public:
    explicit saisie(std::string texte) : entree<std::string>(std::move(texte)) {}

    std::string saisir() override {
        std::string ligne;
        for (;;) {
            viderClavier();
            std::cout << message;
            std::getline(std::cin, ligne);
            if (!ligne.empty() || !std::cin.good()) return ligne;
        }
    }
};

// One character, from `valides` when it is not empty, compared without
// regard to letter case and returned as typed. Returns the character 0 once
// standard input has ended.
template <>
class saisie<char> : public entree<char> {
public:
    saisie(std::string texte, std::string acceptes) {
        valides = std::move(acceptes);
        message = std::move(texte);
    }

    // With an empty set the first character read is the answer. Otherwise a
    // refused character's line is dropped before asking again, unless that
    // character was the newline itself: the next line is then a new answer.
    char saisir() override {
        for (;;) {
            viderClavier();
            std::cout << message;
            auto lu = std::cin.get();
            if (lu == std::char_traits<char>::eof()) return '\0';
            char c = static_cast<char>(lu);
            if (valides.empty() || estValide(c)) return c;
            if (c != '\n' && !clavier::sauterLigne()) return '\0';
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
// false. Returns false, the refusing answer, once standard input has ended.
template <>
class saisie<bool> : public entree<bool> {
public:
    saisie(std::string texte, char accepte, char refuse)
        : entree<bool>(std::move(texte)), oui(detail::majuscule(accepte)), non(detail::majuscule(refuse)) {}

    // Only the first character counts, and nothing is skipped: a line that
    // begins with a space is refused and dropped, the rest of an accepted
    // line stays for the next prompt.
    bool saisir() override {
        for (;;) {
            viderClavier();
            std::cout << message;
            auto lu = std::cin.get();
            if (lu == std::char_traits<char>::eof()) return false;
            char reponse = detail::majuscule(static_cast<char>(lu));
            if (reponse == oui) return true;
            if (reponse == non) return false;
            if (reponse != '\n' && !clavier::sauterLigne()) return false;
        }
    }

    char oui;
    char non;
};

}  // namespace pupitre

#endif
