#ifndef PUPITRE_SRC_TERMINAL_DEMANDE_H
#define PUPITRE_SRC_TERMINAL_DEMANDE_H

#include <string>
#include <vector>

// What a prompt asks of the next line it reads, given as one request to
// whatever reads it: the line editor at a terminal, the Windows console,
// or the standard library's own buffer.
namespace pupitre {
namespace terminal {

struct demande {
    // The message the prompt wrote just before, as the screen shows its
    // last row: the editor redraws it.
    std::string message;
    // Nothing of the line is shown, and it goes to no history (see
    // `etoiles` below).
    bool cachee = false;
    // The words Tab completes the line with, none for a Tab typed as a
    // character; with `parMorceaux` each word of a list separated by commas
    // or blanks is completed, not the whole line. The prompt's own words,
    // which outlive the read: they are not copied.
    const std::vector<std::string>* propositions = nullptr;
    bool parMorceaux = false;
    // The same words through texte::plier(), when the prompt made them.
    const std::vector<std::string>* plies = nullptr;
    // A hidden line shown as a star for each character, where it is edited.
    bool etoiles = false;
};

}  // namespace terminal
}  // namespace pupitre

#endif
