#ifndef PUPITRE_CONSOLE_ENTREE_H
#define PUPITRE_CONSOLE_ENTREE_H

#include <string>
#include <utility>

#include "console/clavier.h"

namespace pupitre {

// Base of every prompt: a message shown before each attempt and one
// virtual way to ask. The base itself reads and writes nothing.
template <typename T>
class entree {
public:
    entree() = default;
    explicit entree(std::string texte) : message(std::move(texte)) {}
    virtual ~entree() = default;

    entree(const entree&) = default;
    entree(entree&&) = default;
    entree& operator=(const entree&) = default;
    entree& operator=(entree&&) = default;

    virtual T saisir() { return T(); }

    T demander() { return saisir(); }

    void viderClavier() { clavier::vider(); }

    std::string message;
};

}  // namespace pupitre

#endif
