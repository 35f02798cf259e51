// A refused mark in red, then a line in bold, on standard output, and a
// warning in yellow on standard error.

#include <pupitre/console/affichage.h>

#include <iostream>

int main() {
    std::cout << pupitre::rouge << "Refus\xc3\xa9" << pupitre::normal << "\n";
    std::cout << pupitre::gras << "Moyenne" << pupitre::normal << "\n";
    std::cerr << pupitre::jaune << "attention" << pupitre::normal << "\n";
    return 0;
}
