// Reads an integer from the file named, then waits for standard input to
// end without going through std::cin, whose tie would flush std::cout: the
// error line must reach standard output on its own.
//   signalement FILE

#include <textfile/fichier.h>

#include <cstdio>

int main(int argc, char** argv) {
    pupitre::fichier f(argc > 1 ? argv[1] : "valeurs.txt");
    int n = 0;
    f >> n;
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}
