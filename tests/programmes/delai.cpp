// Prompts with a time limit, as tests time them. The first argument is the
// stream mode (normal, or sans-sync: std::cin not synchronised with
// stdio), the second the scenario; each answer is printed with whether the
// time ran out and the milliseconds the ask took, then, for all but the
// pause, one more line is read without a limit, to show what was left.
//   nombre   a number, 2 s, default 10
//   ligne    a line, 2 s, no default: essayer() is empty
//   liste    a word in a list, 2 s, default Quitter
//   secret   a hidden line with stars, 2 s
//   pause    a pause at a key, 2 s
//   oui      yes or no, 2 s, default oui
//   montre   nombre with the transcript of the answers on

#include <console/saisie.h>

#include <chrono>
#include <iostream>
#include <optional>
#include <string>

namespace {

using horloge = std::chrono::steady_clock;

template <typename Prompt>
void montrer(Prompt& prompt, const std::optional<std::string>& reponse, horloge::time_point debut) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(horloge::now() - debut).count();
    std::cout << "lu " << (reponse ? "[" + *reponse + "]" : std::string("(vide)")) << " delai "
              << (prompt.delaiEcoule() ? "oui" : "non") << " en " << ms << " ms" << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "normal";
    const std::string scenario = argc > 2 ? argv[2] : "nombre";
    if (mode == "sans-sync") std::ios::sync_with_stdio(false);
    const auto debut = horloge::now();
    if (scenario == "montre") pupitre::montrerReponses();
    if (scenario == "nombre" || scenario == "montre") {
        pupitre::saisie<int> note("Note : ", 0, 20);
        note.parDefaut(10).delai(2);
        auto n = note.essayer();
        montrer(note, n ? std::optional<std::string>(std::to_string(*n)) : std::nullopt, debut);
    } else if (scenario == "ligne") {
        auto nom = pupitre::saisie<std::string>("Nom : ").delai(std::chrono::milliseconds(2000));
        montrer(nom, nom.essayer(), debut);
    } else if (scenario == "liste") {
        pupitre::saisie<std::string> choix("Votre choix : ", {"Ajouter", "Supprimer", "Quitter"});
        choix.liste().parDefaut("Quitter").delai(2);
        montrer(choix, choix.essayer(), debut);
    } else if (scenario == "secret") {
        auto code = pupitre::saisie<pupitre::secret>("Code : ").etoiles().delai(2);
        montrer(code, code.essayer(), debut);
    } else if (scenario == "oui") {
        auto encore = pupitre::saisie<bool>("Encore (o/n) ? ", 'o', 'n').parDefaut(true).delai(2);
        auto r = encore.essayer();
        montrer(encore, r ? std::optional<std::string>(*r ? "oui" : "non") : std::nullopt, debut);
    } else if (scenario == "pause") {
        auto pause = pupitre::saisie<void>("Une touche...").uneTouche().delai(2);
        pause.demander();
        montrer(pause, std::optional<std::string>("pause"), debut);
        return 0;
    }
    auto suite = pupitre::saisie<std::string>("Suite : ").essayer();
    std::cout << "suite " << (suite ? "[" + *suite + "]" : std::string("(fin)")) << std::endl;
    return 0;
}
