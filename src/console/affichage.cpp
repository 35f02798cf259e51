/*
 * Fits a value into a column of a given width and switches colours on and off in a stream. A
 * column's value is turned into text first, then measured as displayed, then written between its
 * blanks. Both the columns and the colour manipulators call brancherSortie before they write
 * anything, and the manipulators write their sequence only where couleursSur accepts that stream.
 */
#include "pupitre/console/affichage.h"

#include <iostream>
#include <ostream>

#include "src/console/valeur.h"
#include "src/systeme/capacites.h"
#include "src/systeme/sortie.h"
#include "src/terminal/codes.h"
#include "src/texte/largeur.h"

namespace pupitre {

std::size_t largeur(const std::string& texte) { return texte::largeur(texte); }

std::size_t caracteres(const std::string& texte) { return texte::caracteres(texte); }

namespace detail {

// The padding goes around the text, which is written as it is: the
// stream's own width would count bytes.
std::ostream& operator<<(std::ostream& sortie, const enColonne& c) {
    systeme::brancherSortie();
    const bool texteSeul = c.v.quoi == valeur::genre::texte;
    // Any value but text is formatted into a string first, since its width must be known before
    // the first blank goes out.
    const std::string texte = texteSeul ? c.v.texte : console::commeLeFlux(sortie)(c.v);
    const std::size_t pris = texte::largeur(texte);
    // The sizes are unsigned, hence the test before subtracting; a text wider than its column gets
    // no blanks and is not cut.
    const std::size_t reste = pris < c.largeur ? c.largeur - pris : 0;
    // Centred, an odd blank goes to the right: width 8 with "abc" leaves 5, so 2 before and 3
    // after.
    const std::size_t avant = c.cote == aDroite ? reste : c.cote == auCentre ? reste / 2 : 0;
    const std::string blancs(reste, ' ');
    sortie.write(blancs.data(), static_cast<std::streamsize>(avant));
    sortie.write(texte.data(), static_cast<std::streamsize>(texte.size()));
    sortie.write(blancs.data(), static_cast<std::streamsize>(reste - avant));
    return sortie;
}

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

std::ostream& rouge(std::ostream& sortie) { return code(sortie, terminal::codes::rouge); }
std::ostream& vert(std::ostream& sortie) { return code(sortie, terminal::codes::vert); }
std::ostream& jaune(std::ostream& sortie) { return code(sortie, terminal::codes::jaune); }
std::ostream& bleu(std::ostream& sortie) { return code(sortie, terminal::codes::bleu); }
std::ostream& magenta(std::ostream& sortie) { return code(sortie, terminal::codes::magenta); }
std::ostream& cyan(std::ostream& sortie) { return code(sortie, terminal::codes::cyan); }
std::ostream& gras(std::ostream& sortie) { return code(sortie, terminal::codes::gras); }
std::ostream& souligne(std::ostream& sortie) { return code(sortie, terminal::codes::souligne); }
std::ostream& normal(std::ostream& sortie) { return code(sortie, terminal::codes::normal); }

}  // namespace pupitre
