// Two lines, then the terminal cleared, then one more line and the pause:
// only what follows the clearing is left on screen.

#include <console/ecran.h>
#include <console/saisie.h>

#include <iostream>
#include <string>

int main() {
    std::cout << "avant 1\navant 2\n";
    pupitre::effacerTerminal();
    std::cout << "apr\u00e8s\n";
    pupitre::saisie<void> pause(std::string("Entr\u00e9e : "));
    pause.demander();
    return 0;
}
