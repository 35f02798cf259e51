#ifndef PUPITRE_SRC_CONSOLE_TABLEAU_H
#define PUPITRE_SRC_CONSOLE_TABLEAU_H

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "pupitre/console/affichage.h"

namespace pupitre {

namespace detail {
// What the table's layout reads of a table.
struct accesTableau {
    static const std::vector<std::string>& entetes(const tableau& t) { return t.entetes; }
    static const std::vector<std::vector<valeur>>& lignes(const tableau& t) { return t.lignes; }
    static bordure style(const tableau& t) { return t.style; }
};
}  // namespace detail

// A table is measured, fitted to the screen, then drawn.
namespace console {

// A cell as it is shown: its rows, and for a number the columns before its
// decimal separator and from it on.
struct montree {
    std::vector<std::string> rangs;
    bool nombre = false;
    std::size_t avant = 0, apres = 0;
    // A date or a time, which is never cut.
    bool entier = false;
};

// A table laid out: every cell as it is shown, each column's width, and for
// its numbers the widest parts on either side of their separator.
struct miseEnPage {
    std::vector<montree> tetes;
    std::vector<std::vector<montree>> corps;
    std::vector<std::size_t> largeurs, avants, apres;
    // The columns that hold numbers and no text.
    std::vector<bool> numeriques;
    // Each column's widest date or time, and its header's widest word.
    std::vector<std::size_t> entiers, motsDesTetes;
    bordure style = boites;
};

// Each cell as `modele` writes it, each column as wide as its widest cell;
// box characters become ASCII where they do not show.
miseEnPage mesurer(const tableau& t, const std::ostream& modele);

// To fit `ecran` columns, the widest text column gives a column at a time,
// down to its numbers' and its dates' width, or one; first no narrower than
// its header's widest word, then, where that is not enough, narrower. Its
// cells are then wrapped between words. Numbers, dates and times never
// wrap.
void ajuster(miseEnPage& m, std::size_t ecran);

// The borders and the rows, the header in bold with `gras`.
std::string dessiner(const miseEnPage& m, bool gras);

// The three, for a screen of `ecran` columns (0: no limit), as operator<<
// does with the terminal's width at a terminal and with none elsewhere.
void ecrire(std::ostream& sortie, const tableau& t, std::size_t ecran);

}  // namespace console
}  // namespace pupitre

#endif
