#ifndef PUPITRE_CONSOLE_ECRAN_H
#define PUPITRE_CONSOLE_ECRAN_H

namespace pupitre {

// Scrolls the console's content out of view with 25 blank lines.
void effacerEcran();

// Clears the visible screen of a terminal or a Windows console and puts the
// cursor at its top left, with no program run. Through a pipe or into a
// file it writes nothing.
void effacerTerminal();

}  // namespace pupitre

#endif
