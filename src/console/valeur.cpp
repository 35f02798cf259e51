#include "src/console/valeur.h"

namespace pupitre {
namespace console {

namespace {

using detail::valeur;

// A value's member written to the stream; each kind of value but text has
// its own, in the order of its genre.
template <typename T, T valeur::*champ>
void ecrireChamp(std::ostream& o, const valeur& v) {
    o << v.*champ;
}
using ecriture = void (*)(std::ostream&, const valeur&);
constexpr ecriture ecritures[] = {
    ecrireChamp<long long, &valeur::entier>, ecrireChamp<unsigned long long, &valeur::naturel>,
    ecrireChamp<double, &valeur::reel>,      ecrireChamp<long double, &valeur::reelLong>,
    ecrireChamp<bool, &valeur::vrai>,        ecrireChamp<date, &valeur::jour>,
    ecrireChamp<heure, &valeur::horaire>,
};
static_assert(sizeof ecritures / sizeof ecritures[0] == static_cast<int>(valeur::genre::horaire),
              "a way to write each genre but text");

}  // namespace

commeLeFlux::commeLeFlux(const std::ostream& modele) {
    texte.copyfmt(modele);
    texte.width(0);
}

std::string commeLeFlux::operator()(const valeur& v) {
    if (v.quoi == valeur::genre::texte) return v.texte;
    texte.str(std::string());
    ecritures[static_cast<int>(v.quoi) - 1](texte, v);
    return texte.str();
}

}  // namespace console
}  // namespace pupitre
