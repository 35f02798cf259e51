// Windows only: a word chosen in a list at the console, then the console's
// modes compared with the ones the program started with.

#include <console/saisie.h>
#include <windows.h>

#include <iostream>
#include <string>

int main() {
    HANDLE entree = GetStdHandle(STD_INPUT_HANDLE), sortie = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD entreeAvant = 0, sortieAvant = 0, entreeApres = 0, sortieApres = 0;
    GetConsoleMode(entree, &entreeAvant);
    GetConsoleMode(sortie, &sortieAvant);
    pupitre::saisie<std::string> choix("Votre choix : ", {"Ajouter", "Supprimer", "\u00c9diter", "Quitter"});
    std::string mot = choix.liste().demander();
    GetConsoleMode(entree, &entreeApres);
    GetConsoleMode(sortie, &sortieApres);
    bool rendus = entreeAvant == entreeApres && sortieAvant == sortieApres;
    std::cout << "choisi " << mot << ", modes " << (rendus ? "rendus" : "changes") << std::endl;
}
