#include "src/textfile/messages.h"

#include <ostream>

#include "src/texte/largeur.h"

namespace pupitre {
namespace textfile {

const char* const nomEntier = "nombre entier";
const char* const nomEntierPositif = "nombre entier positif";
const char* const nomReel = "nombre réel";
const char* const nomDate = "date jj/mm/aaaa";

std::string entreGuillemets(std::string_view texte) {
    std::string cite = "\u00ab ";
    cite.append(texte);
    return cite + " \u00bb";
}

std::string leFichier(const std::string& nom) { return "le fichier \"" + nom + "\""; }

void direAbsent(std::ostream& sortie, const std::string& nom) { sortie << leFichier(nom) << " est absent\n"; }

void direVide(std::ostream& sortie, const std::string& nom) { sortie << leFichier(nom) << " est vide\n"; }

void direAttendu(std::ostream& sortie, const char* quoi, bool feminin, const std::string& trouve, bool horsLimites) {
    std::string jeton = trouve.substr(0, texte::octetsDe(trouve, 20));
    if (jeton.size() < trouve.size()) jeton += "\u2026";
    if (horsLimites)
        sortie << quoi << " hors des limites de son type : " << entreGuillemets(jeton);
    else
        sortie << quoi << (feminin ? " attendue" : " attendu") << " au lieu de " << entreGuillemets(jeton);
}

}  // namespace textfile
}  // namespace pupitre
