// A session with the transcript of the answers on: a name, a mark with a
// reason, a word from a menu, a password asked twice, a yes/no answer and a
// pause, then what was read, the password by its length only.

#include <console/saisie.h>

#include <cstdint>
#include <iostream>
#include <string>

int main() {
    pupitre::montrerReponses();
    std::string nom = pupitre::saisie<std::string>("Nom : ").demander();
    std::int32_t note = pupitre::saisie<std::int32_t>("Note : ", 0, 20).siRefus("De 0 à 20.\n").demander();
    std::string matiere = pupitre::saisie<std::string>("Matière : ", {"maths", "français"}).menu().demander();
    std::string mdp = pupitre::saisie<pupitre::secret>("Mot de passe : ").confirmation("Encore : ").demander();
    bool sur = pupitre::saisie<bool>("Sûr (o/n) ? ", 'o', 'n').demander();
    pupitre::saisie<void>("Entrée pour finir\n").demander();
    std::cout << "[" << nom << "] [" << note << "] [" << matiere << "] [" << mdp.size() << " caractères] ["
              << (sur ? "oui" : "non") << "]\n";
    return 0;
}
