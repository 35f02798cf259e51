// Windows only: a word chosen in a list at the console, then the console's
// modes compared with the ones the program started with. With the argument
// ctrl-c, the program handles Ctrl-C itself and goes on; with touche, a
// pause at the first key comes first.

#include <console/saisie.h>
#include <windows.h>

#include <iostream>
#include <string>

#include "interruptions.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "ctrl-c") SetConsoleCtrlHandler(compterInterruption, TRUE);
    HANDLE entree = GetStdHandle(STD_INPUT_HANDLE), sortie = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD entreeAvant = 0, sortieAvant = 0, entreeApres = 0, sortieApres = 0;
    GetConsoleMode(entree, &entreeAvant);
    GetConsoleMode(sortie, &sortieAvant);
    if (argc > 1 && std::string(argv[1]) == "touche") {
        pupitre::saisie<void>("Une touche pour continuer\n").uneTouche().demander();
        std::cout << "suite" << std::endl;
    }
    pupitre::saisie<std::string> choix("Votre choix : ", {"Ajouter", "Supprimer", "\u00c9diter", "Quitter"});
    std::string mot = choix.liste().demander();
    GetConsoleMode(entree, &entreeApres);
    GetConsoleMode(sortie, &sortieApres);
    bool rendus = entreeAvant == entreeApres && sortieAvant == sortieApres;
    std::cout << "choisi " << mot << ", modes " << (rendus ? "rendus" : "changes") << ", interruptions "
              << interruptions << std::endl;
}
