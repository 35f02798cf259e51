#ifndef PUPITRE_SRC_CONSOLE_VALEUR_H
#define PUPITRE_SRC_CONSOLE_VALEUR_H

#include <sstream>
#include <string>

#include "pupitre/console/affichage.h"

namespace pupitre {
namespace console {

// Values written as a stream writes them: in its locale, with its precision
// and its flags, but not its width, which the column or the cell replaces.
// One stream, made like the model once, writes every value.
class commeLeFlux {
public:
    explicit commeLeFlux(const std::ostream& modele);

    // Text as it is; anything else as the model writes it.
    std::string operator()(const detail::valeur& v);

private:
    std::ostringstream texte;
};

}  // namespace console
}  // namespace pupitre

#endif
