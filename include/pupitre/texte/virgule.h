#ifndef PUPITRE_TEXTE_VIRGULE_H
#define PUPITRE_TEXTE_VIRGULE_H

// std::locale, which every standard library defines with <ios>.
#include <ios>

namespace pupitre {

// The classic locale with a decimal comma and no digit grouping, built in:
// no system locale needs to be installed. Imbued in std::cout it prints
// 12.5 as 12,5; given to a reader it reads 14,5 as 14.5. Every call gives a
// copy of the same locale, so that a copy is recognised as this one.
std::locale virguleDecimale();

}  // namespace pupitre

#endif
