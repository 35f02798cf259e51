// Lines edited at a terminal, as the tests type them. Each answer is printed
// back with its bytes, so that an escape sequence left in it shows.
//   edition MODE SCENARIO [N]
// MODE is normal, sans-sync (the stdio synchronisation turned off) or
// les-deux (that, and std::cin untied from std::cout).
// SCENARIO:
//   lignes N      N line prompts in a row
//   touche        two pauses at the first key, then a line prompt
//   extraction    std::cin >> n, then a line prompt, then one with a default
//   cache         a hidden answer, then one line prompt
//   deux-rangs    a line prompt whose message ends with a newline
//   long          a message longer than the screen's width
//   melange       a line prompt, a word read by the program itself, a
//                 number prompt and the pause
//   signal        Ctrl-C is handled by the program, which goes on
//   arret         Ctrl-Z is handled by the program, which does not stop
//   lent          the program works a second before it asks
//   sans-edition  editing turned off, then one line prompt
//   coupee        one line prompt, then editing turned off, then another
//   liste         a word chosen in a list, then one line prompt
//   liste-defaut  the same, with a default
//   liste-large   a list of words wider than 40 columns
//   liste-six     a list of six words
//   liste-longue  a list of 40 words
//   plusieurs     several words ticked in a list, then one line prompt
//   plusieurs-defaut  the same, "vert" ticked by default
//   plusieurs-aucun   the same, none allowed by an empty default
//   mots          a choice of one word and one of several, read as lines
//   completer     a line prompt that completes the program's words
//   classe        the same with a class's names

#include <console/saisie.h>
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

volatile sig_atomic_t interrompu = 0;
volatile sig_atomic_t arrete = 0;

void surInterruption(int) { interrompu = 1; }
void surArret(int) { arrete = 1; }

void montrer(const std::string& reponse) {
    std::cout << "lu : [" << reponse << "]";
    for (char c : reponse) {
        char hexa[4];
        std::snprintf(hexa, sizeof hexa, " %02x", static_cast<unsigned char>(c));
        std::cout << hexa;
    }
    std::cout << std::endl;
}

void lignes(int n) {
    for (int i = 1; i <= n; ++i) {
        pupitre::saisie<std::string> ligne("Ligne " + std::to_string(i) + " : ");
        montrer(ligne.demander());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "normal";
    const std::string scenario = argc > 2 ? argv[2] : "lignes";
    if (mode == "sans-sync" || mode == "les-deux") std::ios::sync_with_stdio(false);
    if (mode == "les-deux") std::cin.tie(nullptr);

    if (scenario == "lignes") {
        lignes(argc > 3 ? std::stoi(argv[3]) : 1);
    } else if (scenario == "touche") {
        pupitre::saisie<void>("Une touche pour continuer\n").uneTouche().demander();
        std::cout << "suite" << std::endl;
        pupitre::saisie<void>("Encore une\n").uneTouche().demander();
        std::cout << "suite" << std::endl;
        lignes(1);
    } else if (scenario == "extraction") {
        // The program reads a number itself, as a new user does, then asks
        // a line.
        std::cout << "Combien : ";
        int n = 0;
        std::cin >> n;
        std::cout << "n = " << n << std::endl;
        pupitre::saisie<std::string> nom("Nom du premier : ");
        montrer(nom.demander());
        // An empty line after it is an answer of its own.
        pupitre::saisie<std::string> classe("Classe : ");
        montrer(classe.parDefaut("3A").demander());
    } else if (scenario == "cache") {
        std::cout << "Classe de 3A\n\n";
        pupitre::saisie<pupitre::secret> mdp("Mot de passe : ");
        const std::string reponse = mdp.demander();
        std::cout << "secret de " << reponse.size() << " octets" << std::endl;
        lignes(1);
    } else if (scenario == "deux-rangs") {
        std::cout << "Classe de 3A\n\n";
        pupitre::saisie<std::string> nom("Nom de l'\u00e9l\u00e8ve :\n");
        montrer(nom.demander());
    } else if (scenario == "long") {
        pupitre::saisie<std::string> nom("Votre nom de famille, tel qu'il est \u00e9crit sur la carte : ");
        montrer(nom.demander());
    } else if (scenario == "melange") {
        pupitre::saisie<std::string> nom("Nom : ");
        montrer(nom.demander());
        // Not flushed: the editor shows what was written before it reads.
        std::cout << "Mot : ";
        std::string mot;
        std::cin >> mot;
        montrer(mot);
        pupitre::saisie<std::int32_t> age("\u00c2ge : ");
        std::int32_t lAge = age.demander();
        std::cout << "\u00e2ge " << lAge << std::endl;
        pupitre::saisie<void> pause(std::string("Entr\u00e9e pour finir\n"));
        pause.demander();
        std::cout << "fin" << std::endl;
    } else if (scenario == "signal") {
        struct sigaction action {};
        action.sa_handler = surInterruption;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, nullptr);
        pupitre::saisie<std::string> ligne("Ligne : ");
        std::string reponse = ligne.demander();
        if (interrompu) std::cout << "[interrompu]\n";
        montrer(reponse);
    } else if (scenario == "arret") {
        struct sigaction action {};
        action.sa_handler = surArret;
        sigemptyset(&action.sa_mask);
        sigaction(SIGTSTP, &action, nullptr);
        pupitre::saisie<std::string> ligne("Ligne : ");
        std::string reponse = ligne.demander();
        if (arrete) std::cout << "[arr\u00eat demand\u00e9]\n";
        montrer(reponse);
    } else if (scenario == "lent") {
        std::cout << "Calcul..." << std::endl;
        ::sleep(1);
        lignes(1);
    } else if (scenario == "sans-edition") {
        pupitre::sansEdition();
        lignes(1);
    } else if (scenario == "coupee") {
        lignes(1);
        pupitre::sansEdition();
        pupitre::saisie<std::string> apres("Ensuite : ");
        montrer(apres.demander());
    } else if (scenario == "liste" || scenario == "liste-defaut") {
        pupitre::saisie<std::string> choix("Votre choix : ", {"Ajouter", "Supprimer", "\u00c9diter", "Quitter"});
        choix.liste();
        if (scenario == "liste-defaut") choix.parDefaut("Quitter");
        auto reponse = choix.essayer();
        montrer(reponse ? *reponse : "(fin)");
        lignes(1);
    } else if (scenario == "liste-large") {
        pupitre::saisie<std::string> choix(
            "Votre choix : ", {"Ajouter un \u00e9l\u00e8ve \u00e0 la classe de troisi\u00e8me A",
                               "Supprimer un \u00e9l\u00e8ve de la classe de troisi\u00e8me A", "Quitter"});
        montrer(choix.liste().demander());
    } else if (scenario == "liste-six") {
        pupitre::saisie<std::string> choix("Votre choix : ", {"un", "deux", "trois", "quatre", "cinq", "six"});
        montrer(choix.liste().demander());
    } else if (scenario == "liste-longue") {
        std::vector<std::string> mots;
        for (int i = 1; i <= 40; ++i) mots.push_back("mot " + std::to_string(i));
        pupitre::saisie<std::string> choix("Votre choix : ", mots);
        montrer(choix.liste().demander());
    } else if (scenario == "plusieurs" || scenario == "plusieurs-defaut" || scenario == "plusieurs-aucun") {
        pupitre::saisie<std::vector<std::string>> options("Options : ", {"rouge", "vert", "bleu"});
        if (scenario == "plusieurs-defaut") options.parDefaut({"vert"});
        if (scenario == "plusieurs-aucun") options.parDefaut(std::vector<std::string>{});
        auto reponse = options.liste().essayer();
        std::string texte;
        for (const auto& mot : reponse ? *reponse : std::vector<std::string>{"(fin)"})
            texte += (texte.empty() ? "" : "|") + mot;
        montrer(texte);
        lignes(1);
    } else if (scenario == "mots") {
        pupitre::saisie<std::string> choix("Votre choix : ", {"Ajouter", "Supprimer", "Quitter"});
        montrer(choix.demander());
        pupitre::saisie<std::vector<std::string>> legumes("L\u00e9gumes : ", {"Pomme de terre", "Poireau", "Carotte"});
        std::string texte;
        for (const auto& mot : legumes.demander()) texte += (texte.empty() ? "" : "|") + mot;
        montrer(texte);
    } else if (scenario == "completer" || scenario == "classe") {
        pupitre::saisie<std::string> eleve("\u00c9l\u00e8ve : ");
        if (scenario == "classe")
            eleve.completer({"Hugo Lef\u00e8vre", "In\u00e8s Benali", "Hugo Martin", "Hugo Petit", "Hugo Durand",
                             "Hugo Leroy", "Hugo Moreau", "Ana\u00efs Roux"});
        else
            eleve.completer({"L\u00e9a", "L\u00e9on", "Hugo"});
        montrer(eleve.demander());
        lignes(1);
    }
    return 0;
}
