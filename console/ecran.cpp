#include "pupitre/console/ecran.h"

#include <iostream>

#include "terminal/flux.h"
#include "terminal/systeme.h"

namespace pupitre {

void effacerEcran() {
    terminal::brancher();
    for (int ligne = 0; ligne < 25; ++ligne) std::cout << '\n';
}

// What the program wrote before goes out first, so that it is cleared too.
void effacerTerminal() {
    terminal::brancher();
    std::cout.flush();
    if (systeme::effacerConsole()) return;
    if (systeme::sortieEstTerminal()) std::cout << "\x1b[H\x1b[2J" << std::flush;
}

}  // namespace pupitre
