// A program as pupitre's users write them: four prompts and a pause, then
// the answers. The argument sets the stream mode some programs start with:
//   session [normal | sans-sync | sans-lien | les-deux]
// sans-sync turns off the stdio synchronisation, sans-lien unties std::cin
// from std::cout, les-deux does both.

#include <console/saisie.h>

#include <cstdint>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "normal";
    if (mode == "sans-sync" || mode == "les-deux") std::ios::sync_with_stdio(false);
    if (mode == "sans-lien" || mode == "les-deux") std::cin.tie(nullptr);

    pupitre::saisie<std::string> nom("Votre nom : ");
    pupitre::saisie<std::int32_t> age("Votre age : ");
    pupitre::saisie<char> couleur("Couleur (r, v, b) : ", "rvb");
    pupitre::saisie<bool> confirmation("Confirmer (o/n) ? ", 'o', 'n');
    pupitre::saisie<void> pause(std::string("Entree pour finir\n"));

    std::string leNom = nom.demander();
    std::int32_t lAge = age.demander();
    char laCouleur = couleur.demander();
    bool confirme = confirmation.demander();
    pause.demander();

    std::cout << "[" << leNom << "] [" << lAge << "] [" << (laCouleur ? std::string(1, laCouleur) : "aucune") << "] ["
              << (confirme ? "oui" : "non") << "]\n";
    return 0;
}
