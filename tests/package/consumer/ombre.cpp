// A program of a pupitre user whose own folders console/, terminal/ and
// textfile/, first on its include path, hold headers named like pupitre's
// that must never be taken for them: it includes pupitre's with the prefix.
#include <pupitre/console/ecran.h>
#include <pupitre/console/entree.h>
#include <pupitre/console/saisie.h>
#include <pupitre/terminal/virgule.h>
#include <pupitre/textfile/fichier.h>

#include "programme.h"
