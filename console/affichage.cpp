#include "pupitre/console/affichage.h"

#include <ostream>
#include <sstream>

#include "texte/largeur.h"

namespace pupitre {

std::size_t largeur(const std::string& texte) { return texte::largeur(texte); }

std::size_t caracteres(const std::string& texte) { return texte::caracteres(texte); }

namespace detail {

// The padding goes around the text, which is written as it is: the
// stream's own width would count bytes.
void ecrireEnColonne(std::ostream& sortie, const std::string& texte, std::size_t colonnes, alignement cote) {
    const std::size_t pris = texte::largeur(texte);
    const std::size_t reste = pris < colonnes ? colonnes - pris : 0;
    const std::size_t avant = cote == aDroite ? reste : cote == auCentre ? reste / 2 : 0;
    const std::string blancs(reste, ' ');
    sortie.write(blancs.data(), static_cast<std::streamsize>(avant));
    sortie.write(texte.data(), static_cast<std::streamsize>(texte.size()));
    sortie.write(blancs.data(), static_cast<std::streamsize>(reste - avant));
}

namespace {

// As `modele` writes it: its locale, its precision and its flags, without
// its width, which the column replaces.
template <typename T>
std::string commeLeFlux(const std::ostream& modele, const T& valeur) {
    std::ostringstream texte;
    texte.copyfmt(modele);
    texte.width(0);
    texte << valeur;
    return texte.str();
}

}  // namespace

std::string formater(const std::ostream& modele, long long valeur) { return commeLeFlux(modele, valeur); }
std::string formater(const std::ostream& modele, unsigned long long valeur) { return commeLeFlux(modele, valeur); }
std::string formater(const std::ostream& modele, double valeur) { return commeLeFlux(modele, valeur); }
std::string formater(const std::ostream& modele, long double valeur) { return commeLeFlux(modele, valeur); }
std::string formater(const std::ostream& modele, bool valeur) { return commeLeFlux(modele, valeur); }
std::string formater(const std::ostream& modele, const date& valeur) { return commeLeFlux(modele, valeur); }

}  // namespace detail
}  // namespace pupitre
