#include "terminal/flux.h"

#include <cstdio>
#include <iostream>
#include <optional>

#include "terminal/console.h"
#include "terminal/lecteur.h"
#include "terminal/systeme.h"

namespace pupitre {
namespace terminal {

namespace {

// The consoles behind standard input, the buffers made for them, and the
// buffer std::cin started with: all made at the prompts' first ask.
struct consoles {
    explicit consoles(std::streambuf* initiale) : entreeInitiale(initiale) {
        if (auto* c = systeme::clavierDeLEntree()) clavier.emplace(*c);
        if (auto* t = systeme::terminalDeLEntree()) ligne.emplace(*t);
    }
    // The program ends: the library's own buffer is put back for whatever
    // it reads after this.
    ~consoles() {
        if (clavier && std::cin.rdbuf() == &*clavier) std::cin.rdbuf(entreeRemplacee);
        if (ligne && std::cin.rdbuf() == &*ligne) std::cin.rdbuf(entreeRemplacee);
    }
    consoles(const consoles&) = delete;
    consoles& operator=(const consoles&) = delete;

    std::streambuf* const entreeInitiale;
    std::streambuf* entreeRemplacee = nullptr;
    std::optional<tamponClavier> clavier;
    std::optional<tamponLigne> ligne;
    bool edition = true;
    bool echoCoupe = false;
};

// The buffer std::cin started with is noted before main, so that one the
// program puts there later is never taken for it; nothing is installed
// before the first prompt.
std::streambuf* const entreeDuDemarrage = std::cin.rdbuf();

consoles& lesConsoles() {
    static consoles c(entreeDuDemarrage);
    return c;
}

}  // namespace

bool entreeStandard(std::streambuf* tampon) {
    auto& c = lesConsoles();
    return tampon == c.entreeInitiale || (c.clavier && tampon == &*c.clavier) || (c.ligne && tampon == &*c.ligne) ||
           systeme::tamponDeLEntree(tampon);
}

// What the editor still holds of a line is read first; when it holds
// nothing, std::cin gets its own buffer back at once.
void sansEdition() {
    auto& c = lesConsoles();
    c.edition = false;
    if (!c.ligne) return;
    c.ligne->couper();
    if (std::cin.rdbuf() == &*c.ligne && !c.ligne->tientEncore()) std::cin.rdbuf(c.entreeRemplacee);
}

// The editor takes the whole request, and hides its line itself; a Windows
// console hides its next reads; a terminal read through its own line
// discipline has its echo cut for the line, its newline still shown.
void demanderLaLigne(const demande& d) {
    brancher();
    auto& c = lesConsoles();
    auto* entree = std::cin.rdbuf();
    if (c.ligne && entree == &*c.ligne) {
        if (c.edition) c.ligne->demander(d);
        if (d.cachee && !c.edition) c.echoCoupe = systeme::couperEcho();
    } else if (d.cachee && c.clavier && entree == &*c.clavier) {
        c.clavier->cacher(true);
    } else if (d.cachee && entreeStandard(entree)) {
        c.echoCoupe = systeme::couperEcho();
    }
}

void finirLaLigne() {
    auto& c = lesConsoles();
    if (c.ligne) c.ligne->demander({});
    if (c.clavier && std::cin.rdbuf() == &*c.clavier && c.clavier->cachee()) {
        c.clavier->cacher(false);
        std::cout << '\n' << std::flush;
    }
    if (c.echoCoupe) systeme::retablirEcho();
    c.echoCoupe = false;
}

bool touchesLisibles() {
    brancher();
    auto& c = lesConsoles();
    auto* entree = std::cin.rdbuf();
    if (c.ligne && c.edition && entree == &*c.ligne) return c.ligne->edite() && !c.ligne->tientEncore();
    return c.clavier && entree == &*c.clavier && systeme::consoleDesTouches();
}

lecteurDeLignes* lecteurDesTouches() {
    auto& c = lesConsoles();
    auto* entree = std::cin.rdbuf();
    if (c.ligne && c.edition && entree == &*c.ligne) return &c.ligne->lecteur;
    if (auto* touches = systeme::consoleDesTouches(); touches && c.clavier && entree == &*c.clavier) {
        static lecteurDeLignes deLaConsole(*touches);
        return &deLaConsole;
    }
    return nullptr;
}

void brancher() {
    brancherSortie();
    auto& c = lesConsoles();
    auto* entree = std::cin.rdbuf();
    bool deLaBibliotheque = entree == c.entreeInitiale || systeme::tamponDeLEntree(entree);
    if (c.clavier && entree != &*c.clavier && deLaBibliotheque) c.entreeRemplacee = std::cin.rdbuf(&*c.clavier);
    if (c.ligne && c.edition && entree != &*c.ligne && deLaBibliotheque) c.entreeRemplacee = std::cin.rdbuf(&*c.ligne);
}

}  // namespace terminal
}  // namespace pupitre
