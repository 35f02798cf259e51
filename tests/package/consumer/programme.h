// The body of a pupitre user's program: a prompt, the screen clearing, the
// reader and the decimal comma. The file that includes it includes
// pupitre's headers first.

#include <pupitre/version.h>

#include <iostream>
#include <string_view>

// The version the build system found is the headers' own.
#ifdef VERSION_DU_PAQUET
static_assert(std::string_view(VERSION_DU_PAQUET) == PUPITRE_VERSION_TEXTE, "the package and its headers differ");
static_assert(PUPITRE_VERSION == PUPITRE_VERSION_MAJOR * 10000 + PUPITRE_VERSION_MINOR * 100 + PUPITRE_VERSION_PATCH);
#else
#error "the build system gave no version"
#endif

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
