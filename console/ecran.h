#ifndef PUPITRE_CONSOLE_ECRAN_H
#define PUPITRE_CONSOLE_ECRAN_H

namespace pupitre {

// Scrolls the console's content out of view with 25 blank lines.
void effacerEcran();

}  // namespace pupitre

#endif
