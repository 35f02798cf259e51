// One reading loop over one file, for instruction counts (callgrind) and
// peak memory; or the making of a data file.
//
//   pupitre-bench-lecture generer SORTE COUNT FILE
//   pupitre-bench-lecture fichier|ifstream|peek|plancher SORTE FILE
// SORTE: entiers (int), mots (std::string), flottants (float), reels
// (double), grands (long long), virgules (double written and read with a
// decimal comma).

#include <sys/resource.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "donnees.h"

namespace {

bench::Sorte sorte(const std::string& nom) {
    if (nom == "entiers") return bench::Sorte::entiers;
    if (nom == "mots") return bench::Sorte::mots;
    if (nom == "flottants") return bench::Sorte::flottants;
    if (nom == "reels") return bench::Sorte::reels;
    if (nom == "grands") return bench::Sorte::grands;
    if (nom == "virgules") return bench::Sorte::virgules;
    std::cerr << "sorte inconnue : " << nom << "\n";
    std::exit(2);
}

template <typename T>
std::size_t lire(const std::string& boucle, const std::string& path, const std::locale& lieu) {
    T valeur{};
    if (boucle == "fichier") return bench::lireFichier(path, valeur, lieu);
    if (boucle == "ifstream") return bench::lireFlux(path, valeur, lieu);
    if (boucle == "peek") return bench::lirePeekGet(path, valeur, lieu);
    if (boucle == "plancher") return bench::lirePlancher(path, valeur, lieu);
    std::cerr << "boucle inconnue : " << boucle << "\n";
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "generer") {
        bench::generer(sorte(argv[2]), std::stoul(argv[3]), argv[4]);
        return 0;
    }
    if (argc != 4) {
        std::cerr << "usage: " << argv[0] << " generer SORTE COUNT FILE | BOUCLE SORTE FILE\n";
        return 2;
    }
    std::size_t n = 0;
    const bench::Sorte lue = sorte(argv[2]);
    const std::locale lieu = bench::lieu(lue);
    switch (lue) {
        case bench::Sorte::entiers:
            n = lire<int>(argv[1], argv[3], lieu);
            break;
        case bench::Sorte::mots:
            n = lire<std::string>(argv[1], argv[3], lieu);
            break;
        case bench::Sorte::flottants:
            n = lire<float>(argv[1], argv[3], lieu);
            break;
        case bench::Sorte::reels:
        case bench::Sorte::virgules:
            n = lire<double>(argv[1], argv[3], lieu);
            break;
        case bench::Sorte::grands:
            n = lire<long long>(argv[1], argv[3], lieu);
            break;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::cout << n << " valeurs, memoire max " << usage.ru_maxrss << " Kio\n";
    return 0;
}
