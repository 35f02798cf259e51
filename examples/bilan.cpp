// A class's marks read from its spreadsheet's export, averaged, and the
// result written for the spreadsheet to open.
//
//   pupitre-bilan [3A.csv [bilan.csv]]

#include <pupitre/texte/virgule.h>
#include <pupitre/textfile/arguments.h>
#include <pupitre/textfile/feuille.h>

#include <iostream>

int main(int argc, char** argv) {
    const auto args = pupitre::arguments(argc, argv);
    std::cout.imbue(pupitre::virguleDecimale());
    pupitre::feuille classe(args.size() > 1 ? args[1] : "3A.csv");
    pupitre::tableur bilan(args.size() > 2 ? args[2] : "bilan.csv");
    bilan << "Nom"
          << "Prénom"
          << "Note" << pupitre::finLigne;
    double somme = 0;
    int notes = 0;
    for (const pupitre::ligne& l : classe) {
        double note = 0;
        if (l["Note"].empty()) {
            std::cout << l["Prénom"] << " " << l["Nom"] << " : pas de note\n";
            continue;
        }
        if (!l.lire("Note", note, 0, 20)) continue;  // 25: "hors de 0 à 20"
        somme += note;
        ++notes;
        bilan << l["Nom"] << l["prenom"] << note << pupitre::finLigne;
    }
    if (notes == 0) return 1;
    bilan << "Moyenne"
          << "" << somme / notes << pupitre::finLigne;
    std::cout << notes << " notes, moyenne " << somme / notes << "\n";
    return 0;
}
