#ifndef PUPITRE_TERMINAL_DATE_H
#define PUPITRE_TERMINAL_DATE_H

// pupitre::date under its former place; it is <pupitre/texte/date.h>.
#include "../texte/date.h"

#endif
