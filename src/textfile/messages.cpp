/*
 * Words the French messages about files and writes them to the caller's stream. The lines end in a
 * newline, except direAttendu's, whose caller writes the place before it and ends it.
 */
#include "src/textfile/messages.h"

#include <ostream>

#include "src/texte/largeur.h"

namespace pupitre {
namespace textfile {

const char* const nomEntier = "nombre entier";
const char* const nomEntierPositif = "nombre entier positif";
const char* const nomReel = "nombre réel";
const char* const nomDate = "date jj/mm/aaaa";
const char* const nomHeure = "heure 14h30";

std::string entreGuillemets(std::string_view texte) {
    std::string cite = "\u00ab ";
    cite.append(texte);
    return cite + " \u00bb";
}

std::string leFichier(const std::string& nom) { return "le fichier \"" + nom + "\""; }

void direAbsent(std::ostream& sortie, const std::string& nom) { sortie << leFichier(nom) << " est absent\n"; }

void direVide(std::ostream& sortie, const std::string& nom) { sortie << leFichier(nom) << " est vide\n"; }

namespace {

// What was found, as a line shows it: cut after 20 characters with "…".
std::string cite(const std::string& trouve, bool coupe = false) {
    // substr counts bytes, so the 20 characters are first turned into a byte length: in UTF-8 an
    // "é" takes two.
    std::string jeton = trouve.substr(0, texte::octetsDe(trouve, 20));
    // A shorter token was cut here; `coupe` adds the mark even to a short text, when the caller
    // had already left out its end.
    if (coupe || jeton.size() < trouve.size()) jeton += "\u2026";
    return entreGuillemets(jeton);
}

}  // namespace

void direAttendu(std::ostream& sortie, const char* quoi, bool feminin, const std::string& trouve, bool horsLimites) {
    // `feminin` plays no part here, as this wording has no agreement.
    if (horsLimites)
        sortie << quoi << " hors des limites de son type : " << cite(trouve);
    else
        sortie << quoi << (feminin ? " attendue" : " attendu") << " au lieu de " << cite(trouve);
}

void direDeTrop(std::ostream& sortie, const std::string& nom, std::size_t ligne, const std::string& reste, bool coupe) {
    sortie << nom << ':' << ligne << ": " << cite(reste, coupe) << " de trop\n";
}

}  // namespace textfile
}  // namespace pupitre
