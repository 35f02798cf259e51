#ifndef PUPITRE_SRC_TEXTE_LARGEUR_H
#define PUPITRE_SRC_TEXTE_LARGEUR_H

#include <cstddef>
#include <string>

namespace pupitre {
namespace texte {

// How many columns a terminal gives a printable code point: 0 for a
// combining mark, 2 for a wide character, 1 otherwise.
std::size_t largeur(char32_t point);

// The columns a terminal gives `texte` (UTF-8): each character its width, a
// control character none, and a byte that is no valid UTF-8 one, the
// replacement character a terminal shows for it.
std::size_t largeur(const std::string& texte);
std::size_t largeur(const char* texte, std::size_t taille);

// The characters of `texte`: its code points, a byte that is no valid
// UTF-8 counting as one.
std::size_t caracteres(const std::string& texte);
std::size_t caracteres(const char* texte, std::size_t taille);

// The bytes of the first `n` characters of `texte`, counted as above: all
// of it when it has no more.
std::size_t octetsDe(const std::string& texte, std::size_t n);

// As much of `texte` as fits in `colonnesMax` columns, whole characters
// only, a byte that is no valid UTF-8 taking one.
std::string couperA(const std::string& texte, std::size_t colonnesMax);

// `texte` in at most `colonnesMax` columns (at least one): whole where it
// fits, else cut, with "…" in its last column.
std::string abreger(const std::string& texte, std::size_t colonnesMax);

}  // namespace texte
}  // namespace pupitre

#endif
