// The line editor's engine as a person types, for instruction counts
// (callgrind): a line of LENGTH characters typed, then 100 keys counted on
// their own, and the bytes they write.
//
//   valgrind --tool=callgrind --instr-atstart=no pupitre-bench-editeur KEYS LENGTH
// KEYS: fin (typed at the end), gauche (Left), effacer (Backspace at the
// end), debut (typed after Ctrl-A, the whole tail moved each time), coller
// (the line is a paste, counted whole: LENGTH keys), tab (100 Tabs among
// LENGTH words folded once, as a prompt gives them, each after "eleve 1"
// typed again), prefixes (the plain loop that counts the words starting
// with "Élève 1", 100 times), liste (100 keys, Down and Up in turn, in a
// list of LENGTH words), main-liste (the same by hand: the two rows that
// change written again), lettre (one character typed in that list, the
// words folded as the prompt gives them: the first of a filter),
// filtre-suite ("leve 1"
// typed after "e", each letter narrowing the words kept), filtre-fleches
// (100 keys, Down and Up in turn, once "eleve 1" filters the list),
// historique (LENGTH lines of 40 characters entered, then the peak memory
// told).

#include <sys/resource.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#if defined(__has_include)
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif
#endif
#ifndef CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "src/terminal/editeur.h"
#include "src/terminal/liste.h"
#include "src/texte/casse.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " fin|gauche|effacer|debut|coller LENGTH\n";
        return 2;
    }
    const std::string touches = argv[1];
    const std::size_t longueur = std::strtoul(argv[2], nullptr, 10);
    pupitre::terminal::editeur e;
    e.annoncer("Nom : ");
    e.commencer(80, 6);
    auto taper = [&e](const std::string& octets) {
        std::size_t ecrits = 0;
        for (char o : octets) {
            e.recevoir(o);
            ecrits += e.prendreSortie().size();
        }
        return ecrits;
    };
    if (touches == "historique") {
        for (std::size_t i = 0; i < longueur; ++i) {
            e.commencer(80, 6);
            taper("R\u00e9ponse num\u00e9ro " + std::to_string(1000000 + i) + " de la classe de 3A\r");
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::cout << e.lignesEntrees().size() << " lignes gardees, memoire max " << usage.ru_maxrss << " Kio\n";
        return 0;
    }
    if (touches == "lettre" || touches == "filtre-suite" || touches == "filtre-fleches") {
        std::vector<std::string> mots;
        for (std::size_t i = 0; i < longueur; ++i) mots.push_back("\u00c9l\u00e8ve " + std::to_string(i));
        // Folded once, as the prompt folds them when it is built.
        std::vector<std::string> plies;
        for (const auto& mot : mots) plies.push_back(pupitre::texte::plier(mot));
        pupitre::terminal::selecteur liste(mots, 0, {});
        liste.plies(plies);
        liste.commencer(80, 24, 14);
        const std::string avant = touches == "lettre" ? "" : touches == "filtre-suite" ? "e" : "eleve 1";
        const std::string tapees = touches == "lettre" ? "e" : touches == "filtre-suite" ? "leve 1" : "";
        for (char o : avant) liste.recevoir(o);
        liste.prendreSortie();
        std::size_t ecrits = 0;
        CALLGRIND_START_INSTRUMENTATION;
        for (char o : tapees) liste.recevoir(o);
        if (touches == "filtre-fleches")
            for (int fois = 0; fois < 100; ++fois)
                for (char o : std::string(fois % 2 == 0 ? "\x1b[B" : "\x1b[A")) liste.recevoir(o);
        ecrits += liste.prendreSortie().size();
        CALLGRIND_STOP_INSTRUMENTATION;
        std::cout << ecrits << " octets, " << liste.courant() << "\n";
        return 0;
    }
    if (touches == "liste" || touches == "main-liste") {
        std::vector<std::string> mots;
        for (std::size_t i = 0; i < longueur; ++i) mots.push_back("\u00c9l\u00e8ve " + std::to_string(i));
        pupitre::terminal::selecteur liste(mots, 0, {});
        liste.commencer(80, 24, 14);
        liste.prendreSortie();
        std::size_t ecrits = 0, courant = 0;
        CALLGRIND_START_INSTRUMENTATION;
        for (int fois = 0; fois < 100; ++fois) {
            const bool bas = fois % 2 == 0;
            if (touches == "liste") {
                for (char o : std::string(bas ? "\x1b[B" : "\x1b[A")) liste.recevoir(o);
                ecrits += liste.prendreSortie().size();
                continue;
            }
            const std::size_t avant = courant;
            courant = bas ? courant + 1 : courant - 1;
            std::string octets;
            for (std::size_t i : {avant, courant}) {
                const std::string n = std::to_string(i + 1);
                octets += "\x1b[" + n + "B\r\x1b[K" + (i == courant ? "> " : "  ") + mots[i] + "\x1b[" + n + "A";
            }
            octets += "\x1b[15G";
            ecrits += octets.size();
        }
        CALLGRIND_STOP_INSTRUMENTATION;
        std::cout << ecrits << " octets pour 100 touches\n";
        return 0;
    }
    if (touches == "tab" || touches == "prefixes") {
        std::vector<std::string> mots, plies;
        for (std::size_t i = 0; i < longueur; ++i) mots.push_back("\u00c9l\u00e8ve " + std::to_string(i));
        for (const auto& mot : mots) plies.push_back(pupitre::texte::plier(mot));
        e.proposer(&mots, false, &plies);
        const std::string debut = "\u00c9l\u00e8ve 1";
        std::size_t trouves = 0;
        CALLGRIND_START_INSTRUMENTATION;
        for (int fois = 0; fois < 100; ++fois) {
            if (touches == "tab") {
                taper(
                    "\x15"
                    "eleve 1\t");
                trouves += e.ligne().size();
            } else {
                for (const auto& mot : mots) trouves += mot.compare(0, debut.size(), debut) == 0;
            }
        }
        CALLGRIND_STOP_INSTRUMENTATION;
        std::cout << trouves << "\n";
        return 0;
    }
    std::string ligne;
    for (std::size_t i = 0; i < longueur; ++i) ligne += static_cast<char>('a' + i % 26);
    std::string compte;
    if (touches == "coller") {
        compte = ligne;
    } else {
        taper(ligne);
        if (touches == "debut") taper("\x01");
        const std::string une = touches == "gauche" ? "\x1b[D" : touches == "effacer" ? "\x7f" : "x";
        for (int i = 0; i < 100; ++i) compte += une;
    }
    CALLGRIND_START_INSTRUMENTATION;
    const std::size_t ecrits = taper(compte);
    CALLGRIND_STOP_INSTRUMENTATION;
    std::cout << ecrits << " octets pour " << (touches == "coller" ? longueur : 100) << " touches, ligne de "
              << e.ligne().size() << " octets\n";
    return 0;
}
