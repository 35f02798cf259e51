// A program of a pupitre user, its headers included with the prefix and
// without it.
#include <console/ecran.h>
#include <console/entree.h>
#include <console/saisie.h>
#include <pupitre/console/ecran.h>
#include <pupitre/console/entree.h>
#include <pupitre/console/saisie.h>
#include <pupitre/texte/virgule.h>
#include <pupitre/textfile/fichier.h>
#include <texte/virgule.h>
#include <textfile/fichier.h>

#include "programme.h"
