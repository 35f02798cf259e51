// Reads records "name age mark" from a text file and shows them. The loop
// stops at the end of the file, and also at the first failed extraction:
// a failure sticks, so a malformed file would otherwise never end.

#include <textfile/fichier.h>

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    pupitre::fichier f(argc > 1 ? argv[1] : "notes.txt");
    std::string nom;
    int age = 0;
    float note = 0.0f;
    int lus = 0;
    while (f.sauterBlancs() && f) {
        f >> nom >> age >> note;
        if (!f) break;
        std::cout << nom << ", " << age << " ans : " << note << "\n";
        ++lus;
    }
    std::cout << lus << " fiche(s) lue(s)\n";
    return 0;
}
