#ifndef PUPITRE_BENCH_DONNEES_H
#define PUPITRE_BENCH_DONNEES_H

// Data files for the benchmarks, and the reading loops they compare.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <locale>
#include <random>
#include <string>

#include "pupitre/textfile/fichier.h"

namespace bench {

enum class Sorte { entiers, mots, flottants, reels, grands, virgules };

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
            case Sorte::flottants:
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

// The floor: the whole file read with one fread, blanks skipped with a
// plain loop, each number converted with std::from_chars in place (a
// decimal comma made a point first), each word assigned into one reused
// string. What any reader costs at least, for the same values.
template <typename T>
std::size_t lirePlancher(const std::string& path, T& valeur, const std::locale& lieu = std::locale::classic()) {
    std::FILE* fichier = std::fopen(path.c_str(), "rb");
    if (!fichier) return 0;
    std::string tout;
    std::fseek(fichier, 0, SEEK_END);
    tout.resize(static_cast<std::size_t>(std::ftell(fichier)));
    std::fseek(fichier, 0, SEEK_SET);
    tout.resize(std::fread(&tout[0], 1, tout.size(), fichier));
    std::fclose(fichier);
    const bool virgule = lieu == pupitre::virguleDecimale();
    char* p = &tout[0];
    char* const fin = p + tout.size();
    std::size_t n = 0;
    for (;;) {
        while (p != fin && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
        if (p == fin) break;
        if constexpr (std::is_same_v<T, std::string>) {
            char* debut = p;
            while (p != fin && *p != ' ' && *p != '\n' && *p != '\r' && *p != '\t') ++p;
            valeur.assign(debut, p);
        } else {
            if (virgule) {
                char* q = p;
                while (q != fin && *q != ',' && *q != ' ' && *q != '\n') ++q;
                if (q != fin && *q == ',') *q = '.';
            }
            // std::from_chars takes no '+' sign.
            p = const_cast<char*>(std::from_chars(p + (*p == '+'), fin, valeur).ptr);
        }
        ++n;
    }
    return n;
}

}  // namespace bench

#endif
