// Windows only: a hidden answer in a program that handles Ctrl-C itself.
// Once the answer is read, the console's input mode is the one the program
// started with, whether a Ctrl-C came during the read or not.

#include <console/saisie.h>
#include <windows.h>

#include <iostream>
#include <string>

#include "interruptions.h"

int main() {
    HANDLE entree = GetStdHandle(STD_INPUT_HANDLE);
    DWORD avant = 0, apres = 0;
    GetConsoleMode(entree, &avant);
    SetConsoleCtrlHandler(compterInterruption, TRUE);
    std::string lu = pupitre::saisie<pupitre::secret>("Mot de passe : ").demander();
    GetConsoleMode(entree, &apres);
    std::cout << "interruptions " << interruptions << ", mode " << (avant == apres ? "rendu" : "change") << ", "
              << lu.size() << " octets" << std::endl;
    return 0;
}
