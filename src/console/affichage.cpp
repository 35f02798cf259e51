#include "pupitre/console/affichage.h"

#include <iostream>
#include <ostream>
#include <sstream>

#include "src/systeme/capacites.h"
#include "src/systeme/sortie.h"
#include "src/texte/largeur.h"

namespace pupitre {

std::size_t largeur(const std::string& texte) { return texte::largeur(texte); }

std::size_t caracteres(const std::string& texte) { return texte::caracteres(texte); }

namespace detail {

// The padding goes around the text, which is written as it is: the
// stream's own width would count bytes.
void ecrireEnColonne(std::ostream& sortie, const std::string& texte, std::size_t colonnes, alignement cote) {
    systeme::brancherSortie();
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

namespace {

// Standard output goes through the console's buffer at a Windows console,
// as for every other line pupitre writes.
std::ostream& code(std::ostream& sortie, const char* sequence) {
    systeme::brancherSortie();
    if (couleursSur(sortie)) sortie << sequence;
    return sortie;
}

}  // namespace

bool couleursSur(std::ostream& sortie) { return systeme::couleursSur(systeme::canalDe(sortie)); }

std::ostream& rouge(std::ostream& sortie) { return code(sortie, "\x1b[31m"); }
std::ostream& vert(std::ostream& sortie) { return code(sortie, "\x1b[32m"); }
std::ostream& jaune(std::ostream& sortie) { return code(sortie, "\x1b[33m"); }
std::ostream& bleu(std::ostream& sortie) { return code(sortie, "\x1b[34m"); }
std::ostream& magenta(std::ostream& sortie) { return code(sortie, "\x1b[35m"); }
std::ostream& cyan(std::ostream& sortie) { return code(sortie, "\x1b[36m"); }
std::ostream& gras(std::ostream& sortie) { return code(sortie, "\x1b[1m"); }
std::ostream& souligne(std::ostream& sortie) { return code(sortie, "\x1b[4m"); }
std::ostream& normal(std::ostream& sortie) { return code(sortie, "\x1b[0m"); }

}  // namespace pupitre
