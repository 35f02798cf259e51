// A password asked twice, then a name: the password must never show, and
// the name must show as it is typed. Each answer is printed back with its
// bytes. With the argument "etoiles", the password shows as stars.

#include <console/saisie.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

void montrer(const std::string& reponse) {
    std::cout << "lu : [" << reponse.size() << " octets]";
    for (char c : reponse) {
        char hexa[4];
        std::snprintf(hexa, sizeof hexa, " %02x", static_cast<unsigned char>(c));
        std::cout << hexa;
    }
    std::cout << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    pupitre::saisie<pupitre::secret> mdp("Mot de passe : ");
    mdp.confirmation("Encore une fois : ").siRefus("Les deux ne vont pas.\n");
    if (argc > 1 && std::string(argv[1]) == "etoiles") mdp.etoiles();
    montrer(mdp.demander());
    pupitre::saisie<std::string> nom("Nom : ");
    montrer(nom.demander());
    return 0;
}
