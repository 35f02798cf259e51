// One essai of the questionnaire example against the same program fed by
// hand, for instruction counts (callgrind):
//
//   pupitre-bench-essai essai|main RUNS
// `essai` runs it RUNS times through pupitre::essai, its answers given
// ahead; `main` runs it RUNS times with std::cin reading an
// std::istringstream and std::cout an std::ostringstream, put there by
// hand.

#include <pupitre/console/essai.h>
#include <pupitre/console/saisie.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

namespace questionnaire {
#define main principal
#include "examples/questionnaire.cpp"
#undef main
}  // namespace questionnaire

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " essai|main RUNS\n";
        return 2;
    }
    const std::string facon = argv[1];
    const long fois = std::atol(argv[2]);
    std::size_t total = 0;
    for (long i = 0; i < fois; ++i) {
        if (facon == "essai") {
            const auto r = pupitre::essai().reponses({"Marie", "42", "v", "o"}).lancer(questionnaire::principal);
            total += r.sortie.size() + r.questions.size();
        } else {
            std::istringstream entree("Marie\n42\nv\no\n");
            std::ostringstream sortie;
            std::streambuf* avantEntree = std::cin.rdbuf(entree.rdbuf());
            std::streambuf* avantSortie = std::cout.rdbuf(sortie.rdbuf());
            questionnaire::principal();
            std::cin.rdbuf(avantEntree);
            std::cout.rdbuf(avantSortie);
            std::cin.clear();
            total += sortie.str().size();
        }
    }
    std::cout << total << "\n";
    return 0;
}
