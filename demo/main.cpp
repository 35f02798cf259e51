/*
 * Writes 0 to 9 through the table's cursor, printing each cell as read back, then prompts before
 * ending.
 */
#include <cstdint>
#include <iostream>
#include <string>

#include "pupitre/console/saisie.h"
#include "rangee.h"

int main() {
    pupitre::saisie<void> pause(std::string("appuyer sur une fucking touche pour continuer\n"));
    pupitre::rangee tableau;
    std::int32_t compteur = 0;
    while (!tableau.fin()) {
        tableau.ecrire(compteur);
        ++compteur;
        std::cout << tableau.lire() << std::endl;
        // Reading and writing leave the cursor in place; without this step fin() stays false.
        tableau.suivant();
    }
    tableau.debut();
    pause.demander();
    return 0;
}
