// Windows only: lines edited at the console, then the console's modes
// compared with the ones the program started with. A name completed from
// the program's words, a remark, a hidden answer, then one more line; each
// answer is printed back, "(fin)" at the end of input. With "largeur": the
// console's width as the editor and the list take it, and as the table and
// the progress row take it.

#include <console/saisie.h>
#include <windows.h>

#include <cstring>

#include <iostream>
#include <optional>
#include <string>

#include "src/systeme/capacites.h"
#include "src/terminal/systeme.h"

namespace {

void montrer(const std::optional<std::string>& reponse) {
    if (reponse)
        std::cout << "lu : [" << *reponse << "]" << std::endl;
    else
        std::cout << "lu : (fin)" << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "largeur") == 0) {
        pupitre::terminal::terminalBrut* touches = pupitre::terminal::consoleDesTouches();
        std::size_t pourLesTouches = 0;
        if (touches && touches->entrer()) {
            pourLesTouches = touches->largeur();
            touches->sortir();
        }
        std::cout << "largeur " << pourLesTouches << " "
                  << pupitre::systeme::colonnesDe(pupitre::systeme::canal::sortie) << std::endl;
        return 0;
    }
    HANDLE entree = GetStdHandle(STD_INPUT_HANDLE), sortie = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD entreeAvant = 0, sortieAvant = 0, entreeApres = 0, sortieApres = 0;
    GetConsoleMode(entree, &entreeAvant);
    GetConsoleMode(sortie, &sortieAvant);
    pupitre::saisie<std::string> eleve("\u00c9l\u00e8ve : ");
    eleve.completer({"L\u00e9a", "L\u00e9on", "Hugo"});
    montrer(eleve.essayer());
    montrer(pupitre::saisie<std::string>("Appr\u00e9ciation : ").essayer());
    auto secret = pupitre::saisie<pupitre::secret>("Mot de passe : ").essayer();
    std::cout << "secret de " << (secret ? secret->size() : 0) << " octets" << std::endl;
    montrer(pupitre::saisie<std::string>("Encore : ").essayer());
    GetConsoleMode(entree, &entreeApres);
    GetConsoleMode(sortie, &sortieApres);
    bool rendus = entreeAvant == entreeApres && sortieAvant == sortieApres;
    std::cout << "modes " << (rendus ? "rendus" : "changes") << std::endl;
    return 0;
}
