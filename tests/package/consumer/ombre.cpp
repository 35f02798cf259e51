// A program of a pupitre user whose own folders console/, texte/ and
// textfile/, first or last on its command line, hold headers named like
// pupitre's. Three are its own, included with the short form; the others
// must never be taken for pupitre's, which it includes with the prefix.
#include <console/ecran.h>
#include <pupitre/console/ecran.h>
#include <pupitre/console/entree.h>
#include <pupitre/console/saisie.h>
#include <pupitre/texte/virgule.h>
#include <pupitre/textfile/fichier.h>
#include <texte/virgule.h>
#include <textfile/fichier.h>

#if !defined(PROGRAMME_CONSOLE_ECRAN_H) || !defined(PROGRAMME_TEXTE_VIRGULE_H) || !defined(PROGRAMME_TEXTFILE_FICHIER_H)
#error "the short form found pupitre's header where the program has its own"
#endif

#include "programme.h"
