#ifndef PUPITRE_TEXTE_REELS_H
#define PUPITRE_TEXTE_REELS_H

#include <string>

// A real number's token converted, for the prompts and the reader alike,
// and a real written for a file.
namespace pupitre {
namespace nombres {

// The token from `debut` to `fin`, with a point for its decimal separator,
// converted whole, or not at all: false when it is not all one number, or
// overflows the type. A value too small for the type gives the nearest
// one, a subnormal or a zero of the token's sign, as a stream gives it.
bool convertir(const char* debut, const char* fin, float& valeur);
bool convertir(const char* debut, const char* fin, double& valeur);

// Appends `valeur` with a point before its decimals: in the shortest form
// that reads back as the same value (14.5, 0.1, 1e+20) when `decimales` is
// negative, else rounded to that many decimals (at most 30), in the classic
// notation whatever the program's locale.
void ecrire(double valeur, int decimales, std::string& sortie);
void ecrire(float valeur, int decimales, std::string& sortie);

}  // namespace nombres
}  // namespace pupitre

#endif
