#ifndef PUPITRE_CONSOLE_CLAVIER_H
#define PUPITRE_CONSOLE_CLAVIER_H

// Standard input handling shared by every prompt.
namespace pupitre {
namespace clavier {

// Clears the error state of std::cin and throws away what is left of a
// seekable input; leaves a terminal or a pipe as it is.
void vider();

// Drops the rest of the current line of std::cin, its newline included.
// Returns false when that reached the end of input.
bool sauterLigne();

}  // namespace clavier
}  // namespace pupitre

#endif
