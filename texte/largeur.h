#ifndef PUPITRE_TEXTE_LARGEUR_H
#define PUPITRE_TEXTE_LARGEUR_H

#include <cstddef>

namespace pupitre {
namespace texte {

// How many columns a terminal gives a printable code point: 0 for a
// combining mark, 2 for a wide character, 1 otherwise.
std::size_t largeur(char32_t point);

}  // namespace texte
}  // namespace pupitre

#endif
