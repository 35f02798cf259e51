// A progress row over a long task, on standard error, and lines of the
// program's own on standard output:
//   progression TOTAL [journal] [lignes]
// Each step takes a millisecond; with `lignes`, every tenth step writes a
// line through ecrire().

#include <pupitre/console/affichage.h>

#include <chrono>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    const std::size_t total = argc > 1 ? std::stoul(argv[1]) : 100;
    bool journal = false, lignes = false;
    for (int i = 2; i < argc; ++i) {
        journal = journal || std::string(argv[i]) == "journal";
        lignes = lignes || std::string(argv[i]) == "lignes";
    }
    pupitre::progression p(
        "L\xc3\xa9"
        "cture",
        total);
    if (journal) p.journal();
    for (std::size_t i = 0; i < total; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (lignes && i % 10 == 0) p.ecrire("\xc3\xa9l\xc3\xa8ve " + std::to_string(i));
        p.avancer();
    }
    p.terminer();
    return 0;
}
