// A French program at a console: accented output of its own, a byte from a
// source saved in Windows-1252, an accented prompt whose answer is shown
// with its bytes in hex, and the reader on accented file names. The
// argument sets the stream mode:
//   accents [normal | sans-sync]
// In the default mode the program writes before its first prompt; with the
// stdio synchronisation off, after it.

#include <console/saisie.h>
#include <textfile/fichier.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

void premieresLignes() {
    std::cout << "D\xc3\xa9"
                 "but \xe2\x80\x94 \xc3\xa9t\xc3\xa9\n";
    std::cout << "caf\xe9\n";
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "normal";
    if (mode == "sans-sync") std::ios::sync_with_stdio(false);
    if (mode == "normal") premieresLignes();

    pupitre::saisie<std::string> prenom("Pr\xc3\xa9nom : ");
    const std::string reponse = prenom.demander();
    if (mode != "normal") premieresLignes();
    std::cout << "Bonjour " << reponse << " !\n";
    std::cout << "octets :";
    for (char c : reponse) {
        char hex[4];
        std::snprintf(hex, sizeof hex, " %02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
        std::cout << hex;
    }
    std::cout << "\n";

    pupitre::fichier eleve("\xc3\xa9l\xc3\xa8ve.txt");
    std::string mot;
    eleve >> mot;
    std::cout << "lu : " << mot << "\n";
    pupitre::fichier absent("absent\xc3\xa9.txt");
    return 0;
}
