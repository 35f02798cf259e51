// A program that reads a file named on its command line with pupitre's
// reader, then asks its user a word with std::cin itself: it links the
// reader's library only.
#include <pupitre/textfile/arguments.h>
#include <pupitre/textfile/fichier.h>

#include <iostream>
#include <string>
#include <typeinfo>

int main(int argc, char** argv) {
    const auto args = pupitre::arguments(argc, argv);
    pupitre::fichier f(args.size() > 1 ? args[1] : "valeurs.txt");
    int premier = 0;
    f >> premier;
    std::cout << "lu : " << premier << "\nmot ? " << std::flush;
    std::string mot;
    std::getline(std::cin, mot);
    // The bytes read, an escape shown as ESC, and the type of std::cin's
    // buffer: the standard library's, never one of pupitre's.
    std::cout << "[";
    for (char c : mot) {
        if (c == '\x1b')
            std::cout << "ESC";
        else
            std::cout << c;
    }
    std::cout << "] " << typeid(*std::cin.rdbuf()).name() << "\n";
    return 0;
}
