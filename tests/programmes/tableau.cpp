// A class's marks as a table on standard output, numbers with the decimal
// comma, remarks long enough to wrap on a narrow terminal.

#include <pupitre/console/affichage.h>

#include <iostream>
#include <string>
#include <vector>

int main() {
    std::cout.imbue(pupitre::virguleDecimale());
    pupitre::tableau t({"\xc3\x89l\xc3\xa8ve", "Note",
                        "Appr\xc3\xa9"
                        "ciation"});
    t.ajouter(
        "L\xc3\xa9"
        "a Dupont",
        14.5,
        "Tr\xc3\xa8s bien, continue ainsi tout au long de l'ann\xc3\xa9"
        "e");
    t.ajouter("E\xcc\x81loi\xcc\x88se", 9.25, "Peut mieux faire");
    t.ajouter(std::vector<std::string>{"\xe6\x9d\x8e\xe6\x98\x8e", "16", ""});
    t.ajouter("Zo\xc3\xa9", 8, "Absente\nau deuxi\xc3\xa8me devoir");
    std::cout << t;
    return 0;
}
