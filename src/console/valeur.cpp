#include "src/console/valeur.h"

namespace pupitre {
namespace console {

namespace {

using detail::valeur;

// How each kind of value but text is written, in the order of its genre.
using ecriture = void (*)(std::ostream&, const valeur&);
constexpr ecriture ecritures[] = {
    [](std::ostream& o, const valeur& v) { o << v.entier; }, [](std::ostream& o, const valeur& v) { o << v.naturel; },
    [](std::ostream& o, const valeur& v) { o << v.reel; },   [](std::ostream& o, const valeur& v) { o << v.reelLong; },
    [](std::ostream& o, const valeur& v) { o << v.vrai; },   [](std::ostream& o, const valeur& v) { o << v.jour; },
};
static_assert(sizeof ecritures / sizeof ecritures[0] == static_cast<int>(valeur::genre::jour),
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
