#include "console/ecran.h"

#include <iostream>

namespace pupitre {

void effacerEcran() {
    for (int ligne = 0; ligne < 25; ++ligne) std::cout << '\n';
}

}  // namespace pupitre
