// What a program shows, for instruction counts (callgrind):
//
//   pupitre-bench-affichage tableau|main ROWS
//   pupitre-bench-affichage avancer|rien CALLS
// `tableau` prints a table of ROWS rows of 5 cells (a name, a mark, a
// remark, a date, a rank) into a string; `main` prints the same by hand,
// with the widths measured with pupitre::largeur and the cells padded, the
// numbers written with the same locale. `avancer` counts CALLS steps of a
// progress row off a terminal; `rien` runs the same loop without it.

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "pupitre/console/affichage.h"

namespace {

struct eleve {
    std::string nom;
    double note;
    std::string remarque;
    pupitre::date jour;
    int rang;
};

std::vector<eleve> classe(std::size_t n) {
    static const char* const remarques[] = {"Tr\xc3\xa8s bien", "Peut mieux faire", "Bien", "En progr\xc3\xa8s"};
    std::vector<eleve> eleves;
    for (std::size_t i = 0; i < n; ++i)
        eleves.push_back({"\xc3\x89l\xc3\xa8ve " + std::to_string(i), static_cast<double>(i % 41) / 2, remarques[i % 4],
                          pupitre::date{static_cast<int>(1 + i % 28), static_cast<int>(1 + i % 12), 2024},
                          static_cast<int>(i)});
    return eleves;
}

std::size_t parTableau(const std::vector<eleve>& eleves) {
    pupitre::tableau t({"Nom", "Note", "Remarque", "Jour", "Rang"});
    for (const auto& e : eleves) t.ajouter(e.nom, e.note, e.remarque, e.jour, e.rang);
    std::ostringstream sortie;
    sortie.imbue(pupitre::virguleDecimale());
    sortie << t.bordures(pupitre::aucune);
    return sortie.str().size();
}

// What a program does by hand: each value made text with the stream's
// locale, the widths measured, then each row padded.
std::size_t aLaMain(const std::vector<eleve>& eleves) {
    std::ostringstream sortie;
    sortie.imbue(pupitre::virguleDecimale());
    std::vector<std::vector<std::string>> cellules;
    std::ostringstream nombre;
    nombre.imbue(sortie.getloc());
    auto texte = [&nombre](const auto& v) {
        nombre.str("");
        nombre << v;
        return nombre.str();
    };
    cellules.push_back({"Nom", "Note", "Remarque", "Jour", "Rang"});
    for (const auto& e : eleves) cellules.push_back({e.nom, texte(e.note), e.remarque, texte(e.jour), texte(e.rang)});
    std::vector<std::size_t> largeurs(5, 0);
    for (const auto& rangee : cellules)
        for (std::size_t c = 0; c < 5; ++c) largeurs[c] = std::max(largeurs[c], pupitre::largeur(rangee[c]));
    for (const auto& rangee : cellules) {
        for (std::size_t c = 0; c < 5; ++c) {
            sortie << rangee[c] << std::string(largeurs[c] - pupitre::largeur(rangee[c]), ' ');
            if (c < 4) sortie << "  ";
        }
        sortie << "\n";
    }
    return sortie.str().size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " tableau|main|avancer|rien N\n";
        return 2;
    }
    const std::string quoi = argv[1];
    const std::size_t n = std::strtoull(argv[2], nullptr, 10);
    if (quoi == "tableau" || quoi == "main") {
        const auto eleves = classe(n);
        std::cout << (quoi == "tableau" ? parTableau(eleves) : aLaMain(eleves)) << " octets\n";
        return 0;
    }
    volatile std::size_t somme = 0;
    if (quoi == "avancer") {
        pupitre::progression p("Calcul", n);
        for (std::size_t i = 0; i < n; ++i) {
            somme = somme + i;
            p.avancer();
        }
    } else {
        for (std::size_t i = 0; i < n; ++i) somme = somme + i;
    }
    std::cout << somme << "\n";
    return 0;
}
