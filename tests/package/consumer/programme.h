// The body of a pupitre user's program: a prompt, the screen clearing, the
// reader and the decimal comma. The file that includes it includes
// pupitre's headers first.

#include <iostream>

int main(int argc, char** argv) {
    pupitre::saisie<int> combien("combien ? ");
    int n = combien.demander();
    pupitre::effacerEcran();
    pupitre::fichier f(argc > 1 ? argv[1] : "valeurs.txt");
    f.imbue(pupitre::virguleDecimale());
    int somme = 0;
    for (int i = 0; i < n && f.sauterBlancs() && f; ++i) {
        int v = 0;
        f >> v;
        somme += v;
    }
    std::cout.imbue(pupitre::virguleDecimale());
    std::cout << "somme " << somme << ", moyenne " << (n > 0 ? somme / double(n) : 0.0) << "\n";
    return 0;
}
