// A program of a pupitre user: a prompt, the screen clearing and the reader,
// their headers included with the prefix and without it.
#include <console/ecran.h>
#include <console/saisie.h>
#include <pupitre/console/saisie.h>
#include <pupitre/textfile/fichier.h>

#include <iostream>

int main(int argc, char** argv) {
    pupitre::saisie<int> combien("combien ? ");
    int n = combien.demander();
    pupitre::effacerEcran();
    pupitre::fichier f(argc > 1 ? argv[1] : "valeurs.txt");
    int somme = 0;
    for (int i = 0; i < n && f.sauterBlancs() && f; ++i) {
        int v = 0;
        f >> v;
        somme += v;
    }
    std::cout << "somme " << somme << "\n";
    return 0;
}
