#ifndef PUPITRE_CONSOLE_DATE_H
#define PUPITRE_CONSOLE_DATE_H

// pupitre::date, for the date prompt. The type is the terminal layer's,
// which the prompts and the reader both use: a reader of dates includes it
// from there.
#include "../texte/date.h"

#endif
