#ifndef PUPITRE_CONSOLE_ENTREE_H
#define PUPITRE_CONSOLE_ENTREE_H

#include <string>
#include <utility>

// pupitre's headers include one another by their place beside each other,
// so that no folder on a program's include path can stand in for them.
#include "../texte/virgule.h"
#include "detail/clavier.h"

namespace pupitre {

// At a terminal of Linux or macOS, every line std::cin reads is edited: the
// arrows, Home, End, Delete and the history of the lines entered. This
// turns editing off for the rest of the process; the terminal's own line
// discipline then reads the lines, as it does through a pipe or a file.
void sansEdition();

// While on, and standard input is not a terminal (a pipe, a file), every
// line a prompt reads is written to standard output right after it is read,
// with its newline and without a carriage return: refused lines, the empty
// lines a number prompt skips, the pause's line. Standard output then reads
// as the same session at a terminal would. A hidden answer shows as its
// newline only. Off again with montrerReponses(false).
void montrerReponses(bool oui = true);

// While on, the reason a prompt shows for a refused line (siRefus, a rule
// of verifier) is in red, where colours are written to standard output
// (see pupitre::couleursSur in affichage.h). Off by default.
void couleurs(bool oui = true);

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

    void viderClavier() { detail::vider(); }

    std::string message;
};

}  // namespace pupitre

#endif
