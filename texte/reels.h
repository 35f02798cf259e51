#ifndef PUPITRE_TEXTE_REELS_H
#define PUPITRE_TEXTE_REELS_H

// A real number's token converted, for the prompts and the reader alike.
namespace pupitre {
namespace nombres {

// The token from `debut` to `fin`, with a point for its decimal separator,
// converted whole, or not at all: false when it is not all one number, or
// overflows the type. A value too small for the type gives the nearest
// one, a subnormal or a zero of the token's sign, as a stream gives it.
bool convertir(const char* debut, const char* fin, float& valeur);
bool convertir(const char* debut, const char* fin, double& valeur);

}  // namespace nombres
}  // namespace pupitre

#endif
