// A short questionnaire: each prompt insists on a valid answer, and gives
// its neutral answer (empty, 0, the character 0, no) once input has ended.

#include <console/saisie.h>

#include <cstdint>
#include <iostream>
#include <string>

int main() {
    pupitre::saisie<std::string> nom("Votre nom : ");
    pupitre::saisie<std::int32_t> age("Votre âge : ");
    pupitre::saisie<char> couleur("Couleur préférée (r, v, b) : ", "rvb");
    pupitre::saisie<bool> confirmation("Confirmer (o/n) ? ", 'o', 'n');

    std::string leNom = nom.demander();
    std::int32_t lAge = age.demander();
    char laCouleur = couleur.demander();
    bool confirme = confirmation.demander();

    std::cout << "Nom : " << leNom << "\n"
              << "Âge : " << lAge << "\n"
              << "Couleur : " << (laCouleur ? std::string(1, laCouleur) : std::string("aucune")) << "\n"
              << "Confirme : " << (confirme ? "oui" : "non") << "\n";
    return 0;
}
