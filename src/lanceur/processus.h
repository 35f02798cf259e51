#ifndef PUPITRE_SRC_LANCEUR_PROCESSUS_H
#define PUPITRE_SRC_LANCEUR_PROCESSUS_H

#include <string>
#include <vector>

// A program run as a process, as the runner needs it: its standard input
// given whole, then ended as a pipe's is; its standard output and error
// collected; a time it may take. Each system runs it in a file of its own
// (posix/, windows/).
namespace pupitre {
namespace lanceur {

struct fin {
    bool lance = false;   // the program could be started
    bool aTemps = true;   // it ended by itself within the time; otherwise it was ended
    bool signal = false;  // a POSIX signal ended it: `code` is the signal
    int code = 0;         // its exit status, or the signal
    std::string sortie;   // standard output, as a pipe gives it
    std::string erreurs;  // standard error
};

// Runs `commande` (the program, then its arguments, in UTF-8) with `entree`
// on its standard input and the environment variable PUPITRE_JOURNAL set to
// `journal`, for at most `secondes`.
fin executer(const std::vector<std::string>& commande, const std::string& entree, const std::string& journal,
             double secondes);

// The name of a POSIX signal ("SIGSEGV"), empty where it has none here.
std::string nomDuSignal(int signal);

}  // namespace lanceur
}  // namespace pupitre

#endif
