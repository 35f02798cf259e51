#ifndef PUPITRE_TEXTFILE_ARGUMENTS_H
#define PUPITRE_TEXTFILE_ARGUMENTS_H

#include <string>
#include <vector>

namespace pupitre {

// The program's command line in UTF-8, its name first, as main() gets it:
//     int main(int argc, char** argv) {
//         auto args = pupitre::arguments(argc, argv);
//         pupitre::fichier f(args.at(1));   // élèves 3ᵉ.txt, on every system
// On Windows the arguments come from the wide command line, where argv has
// them in the ANSI code page, which cannot hold every name; elsewhere they
// are argv's bytes as they are.
std::vector<std::string> arguments(int argc, char** argv);

}  // namespace pupitre

#endif
