#ifndef PUPITRE_TERMINAL_VIRGULE_H
#define PUPITRE_TERMINAL_VIRGULE_H

// pupitre::virguleDecimale() under its former place; it is
// <pupitre/texte/virgule.h>.
#include "../texte/virgule.h"

#endif
