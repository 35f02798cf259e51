#ifndef PUPITRE_TESTS_SUPPORT_LECTURES_H
#define PUPITRE_TESTS_SUPPORT_LECTURES_H

// Reads with a reader by letters, for the tables of reads: i an int, u an
// unsigned, h a short, d a double, f a float, s a word, w a word into an
// array, c a character, l a line, j a date, b sauterBlancs.

#include <string>

#include "pupitre/textfile/fichier.h"

namespace test {

inline void lire(pupitre::fichier& f, char pas) {
    int i = 0;
    unsigned u = 0;
    short h = 0;
    double d = 0;
    float fl = 0;
    std::string s;
    char w[4];
    char c = 0;
    pupitre::date j;
    switch (pas) {
        case 'i':
            f >> i;
            break;
        case 'u':
            f >> u;
            break;
        case 'h':
            f >> h;
            break;
        case 'd':
            f >> d;
            break;
        case 'f':
            f >> fl;
            break;
        case 's':
            f >> s;
            break;
        case 'w':
            f >> w;
            break;
        case 'c':
            f >> c;
            break;
        case 'l':
            f.lireLigne(s);
            break;
        case 'j':
            f >> j;
            break;
        case 'b':
            f.sauterBlancs();
            break;
    }
}

}  // namespace test

#endif
