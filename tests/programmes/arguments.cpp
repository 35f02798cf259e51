// Each argument of the command line as pupitre::arguments gives it, its
// bytes in hex, then the first word of the file it names:
//   arguments NAME...

#include <pupitre/textfile/arguments.h>
#include <pupitre/textfile/fichier.h>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    const auto args = pupitre::arguments(argc, argv);
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::cout << "argument :";
        for (char c : args[i]) {
            char hex[4];
            std::snprintf(hex, sizeof hex, " %02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            std::cout << hex;
        }
        std::cout << "\n";
        pupitre::fichier f(args[i]);
        std::string mot;
        if (f >> mot) std::cout << "lu : " << mot << "\n";
    }
    return args.empty() ? 1 : 0;
}
