#ifndef PUPITRE_CONSOLE_SAISIE_H
#define PUPITRE_CONSOLE_SAISIE_H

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

}  // namespace pupitre

#endif
