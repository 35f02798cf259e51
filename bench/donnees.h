#ifndef PUPITRE_BENCH_DONNEES_H
#define PUPITRE_BENCH_DONNEES_H

// Data files for the benchmarks, and the reading loops they compare.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <locale>
#include <random>
#include <string>

#include "textfile/fichier.h"

namespace bench {

enum class Sorte { entiers, mots, naturels, reels, grands, virgules };

// The locale the values of a sort are written and read in: the reals of
// `virgules` have a decimal comma.
inline std::locale lieu(Sorte sorte) {
    return sorte == Sorte::virgules ? pupitre::virguleDecimale() : std::locale::classic();
}

// `count` values separated by spaces, ten to a line, always the same ones.
inline void generer(Sorte sorte, std::size_t count, const std::string& path) {
    std::mt19937 alea(42);
    std::uniform_int_distribution<int> entier(-1000000, 1000000);
    std::uniform_int_distribution<int> lettre('a', 'z');
    std::uniform_int_distribution<int> longueur(1, 10);
    std::uniform_int_distribution<long long> grand(-1000000000000000, 1000000000000000);
    std::ofstream out(path, std::ios::binary);
    out.imbue(lieu(sorte));
    for (std::size_t i = 0; i < count; ++i) {
        switch (sorte) {
            case Sorte::entiers:
                out << entier(alea);
                break;
            case Sorte::naturels:
            case Sorte::reels:
            case Sorte::virgules:
                out << entier(alea) / 1000.0;
                break;
            case Sorte::grands:
                out << grand(alea);
                break;
            case Sorte::mots:
                for (int n = longueur(alea); n > 0; --n) out << static_cast<char>(lettre(alea));
                break;
        }
        out << (i % 10 == 9 ? '\n' : ' ');
    }
}

// The reader's natural loop.
template <typename T>
std::size_t lireFichier(const std::string& path, T& valeur, const std::locale& lieu = std::locale::classic()) {
    pupitre::fichier f(path);
    f.imbue(lieu);
    std::size_t n = 0;
    while (f.sauterBlancs()) {
        f >> valeur;
        ++n;
    }
    return n;
}

// The bare stream loop.
template <typename T>
std::size_t lireFlux(const std::string& path, T& valeur, const std::locale& lieu = std::locale::classic()) {
    std::ifstream in(path);
    in.imbue(lieu);
    std::size_t n = 0;
    while (in >> valeur) ++n;
    return n;
}

// A plain look-ahead with peek and get before each value.
template <typename T>
std::size_t lirePeekGet(const std::string& path, T& valeur, const std::locale& lieu = std::locale::classic()) {
    std::ifstream in(path);
    in.imbue(lieu);
    std::size_t n = 0;
    for (;;) {
        while (in.peek() == ' ' || in.peek() == '\n') in.get();
        if (in.eof()) break;
        in >> valeur;
        ++n;
    }
    return n;
}

}  // namespace bench

#endif
