// Prompts answered through a pipe, for instruction counts (callgrind)
// against the loop a person writes by hand:
//
//   seq 1 100000 | pupitre-bench-saisies entier|main-entier > /dev/null
//   pupitre-bench-saisies generer reel|mot|plusieurs|ligne COUNT > answers
//   pupitre-bench-saisies reel|main-reel|mot|main-mot|plusieurs|main-plusieurs|ligne|main-ligne < answers
// The prompt and the hand loop both show their message for each answer and
// add up what they read; both print the sum at the end.

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "pupitre/console/saisie.h"

namespace {

// The order matters: a word's place here, counted from 1, is what it adds to the sum. Words hold
// no comma or space, so a generated line splits cleanly.
const std::vector<std::string> mots = {"Ajouter",  "Supprimer", "Modifier", "Afficher", "Trier",
                                       "Chercher", "Exporter",  "Importer", "Aide",     "Quitter"};

// Answers depend only on the index, so every run reads the same input. Reals stay between 0.0 and
// 19.75, within the prompt's bounds: 7 gives "7.75". Any other kind falls to the plain lines.
void generer(const std::string& sorte, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        if (sorte == "reel")
            std::cout << (i % 20) << '.' << (i % 4) * 25 << '\n';
        else if (sorte == "mot")
            std::cout << mots[i % mots.size()] << '\n';
        else if (sorte == "plusieurs")
            std::cout << mots[i % mots.size()] << ", " << mots[(i + 3) % mots.size()] << '\n';
        else
            std::cout << "Élève numéro " << i << '\n';
    }
}

// Exact match, case included. An unknown word gives 0 and so adds nothing to the sum.
std::size_t rang(const std::string& mot) {
    for (std::size_t i = 0; i < mots.size(); ++i)
        if (mots[i] == mot) return i + 1;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string sorte = argc > 1 ? argv[1] : "";
    // With a wrong argument count, "generer" matches no branch below and ends at the usage
    // message.
    if (sorte == "generer" && argc == 4) {
        generer(argv[2], std::strtoul(argv[3], nullptr, 10));
        return 0;
    }
    double somme = 0;
    std::string ligne;
    if (sorte == "entier") {
        pupitre::saisie<int> note("Note : ", 0, 1000000000);
        while (auto n = note.essayer()) somme += *n;
    } else if (sorte == "main-entier") {
        while ((std::cout << "Note : ") && std::getline(std::cin, ligne)) {
            // Reset for each line: from_chars leaves its target untouched on failure, so a line
            // with no number adds 0.
            int n = 0;
            std::from_chars(ligne.data(), ligne.data() + ligne.size(), n);
            somme += n;
        }
    } else if (sorte == "reel") {
        pupitre::saisie<double> note("Note : ", 0, 20);
        while (auto n = note.essayer()) somme += *n;
    } else if (sorte == "main-reel") {
        while ((std::cout << "Note : ") && std::getline(std::cin, ligne)) {
            double n = 0;
#if defined(__cpp_lib_to_chars)
            std::from_chars(ligne.data(), ligne.data() + ligne.size(), n);
#else
            n = std::strtod(ligne.c_str(), nullptr);  // libc++ 14 converts no real
#endif
            somme += n;
        }
    } else if (sorte == "mot") {
        pupitre::saisie<std::string> choix("Votre choix : ", mots);
        while (choix.essayer()) somme += static_cast<double>(choix.rang());
    } else if (sorte == "main-mot") {
        while ((std::cout << "Votre choix : ") && std::getline(std::cin, ligne))
            somme += static_cast<double>(rang(ligne));
    } else if (sorte == "plusieurs") {
        pupitre::saisie<std::vector<std::string>> choix("Vos choix : ", mots);
        // The prompt gives words, not ranks, so the same lookup as in the hand loop is paid here.
        while (auto choisis = choix.essayer())
            for (const auto& mot : *choisis) somme += static_cast<double>(rang(mot));
    } else if (sorte == "main-plusieurs") {
        while ((std::cout << "Vos choix : ") && std::getline(std::cin, ligne)) {
            // "Aide, Supprimer" has 15 bytes: the first part ends at 4 and adds 9, the second runs
            // from 6 to 15 and adds 2, then debut is 16 and the loop stops.
            for (std::size_t debut = 0; debut <= ligne.size();) {
                std::size_t virgule = ligne.find(',', debut);
                if (virgule == std::string::npos) virgule = ligne.size();
                // In a blank part, a stops on the comma, or is npos after the last one; either way
                // a < b fails and the part is skipped.
                std::size_t a = ligne.find_first_not_of(' ', debut), b = virgule;
                while (b > a && ligne[b - 1] == ' ') --b;
                if (a < b) somme += static_cast<double>(rang(ligne.substr(a, b - a)));
                debut = virgule + 1;
            }
        }
    } else if (sorte == "ligne") {
        // Sizes are bytes, not characters, in both loops: "Élève numéro 0" counts 17 in UTF-8.
        pupitre::saisie<std::string> nom("Nom : ");
        while (auto n = nom.essayer()) somme += static_cast<double>(n->size());
    } else if (sorte == "main-ligne") {
        while ((std::cout << "Nom : ") && std::getline(std::cin, ligne)) somme += static_cast<double>(ligne.size());
    } else {
        std::cerr << "usage: " << argv[0] << " generer SORTE COUNT | SORTE < answers\n";
        return 2;
    }
    // The leading newline ends the last prompt's line. The stream's default six digits apply:
    // 5000050000 shows as 5.00005e+09.
    std::cout << "\nsomme " << somme << "\n";
    return 0;
}
