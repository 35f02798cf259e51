#include "pupitre/console/ecran.h"

#include <iostream>

#include "terminal/sortie.h"
#include "terminal/systeme.h"

namespace pupitre {

void effacerEcran() {
    terminal::brancherSortie();
    for (int ligne = 0; ligne < 25; ++ligne) std::cout << '\n';
}

// What the program wrote before goes out first, so that it is cleared too.
void effacerTerminal() {
    terminal::brancherSortie();
    std::cout.flush();
    if (systeme::effacerConsole()) return;
    if (systeme::sortieEstTerminal()) std::cout << "\x1b[H\x1b[2J" << std::flush;
}

}  // namespace pupitre
