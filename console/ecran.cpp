#include "console/ecran.h"

#include <iostream>

#include "terminal/terminal.h"

namespace pupitre {

void effacerEcran() {
    terminal::brancher();
    for (int ligne = 0; ligne < 25; ++ligne) std::cout << '\n';
}

}  // namespace pupitre
