/*
 * Takes the arguments from the system layer when it succeeds, otherwise from argv.
 */
#include "pupitre/textfile/arguments.h"

#include "src/systeme/systeme.h"

namespace pupitre {

std::vector<std::string> arguments(int argc, char** argv) {
    std::vector<std::string> lus;
    if (systeme::argumentsEnUtf8(argc, lus)) return lus;
    // A failed call may have left partial entries.
    lus.clear();
    for (int i = 0; i < argc && argv && argv[i]; ++i) lus.emplace_back(argv[i]);
    return lus;
}

}  // namespace pupitre
