#include "pupitre/console/ecran.h"

#include <iostream>

#include "src/systeme/capacites.h"
#include "src/systeme/sortie.h"
#include "src/terminal/codes.h"
#include "src/terminal/systeme.h"

namespace pupitre {

void effacerEcran() {
    systeme::brancherSortie();
    for (int ligne = 0; ligne < 25; ++ligne) std::cout << '\n';
}

// What the program wrote before goes out first, so that it is cleared too.
void effacerTerminal() {
    systeme::brancherSortie();
    std::cout.flush();
    if (const auto* imitees = systeme::sortiesImiteesEnCours()) {
        if (imitees->colonnes > 0) std::cout << terminal::codes::effacerLEcran << std::flush;
        return;
    }
    if (terminal::effacerConsole()) return;
    if (terminal::sortieEstTerminal()) std::cout << terminal::codes::effacerLEcran << std::flush;
}

}  // namespace pupitre
