#include "src/terminal/flux.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>

#if defined(__GLIBCXX__)
#include <ext/stdio_sync_filebuf.h>
#endif

#include "pupitre/texte/detail/zone.h"
#include "src/systeme/systeme.h"
#include "src/terminal/console.h"
#include "src/terminal/echeance.h"
#include "src/terminal/imite.h"
#include "src/terminal/lecteur.h"
#include "src/terminal/systeme.h"
#include "src/texte/blancs.h"

namespace pupitre {
namespace terminal {

namespace {

// The bytes a wait for a line took out of std::cin's buffers, given back
// first, then those of the buffer below, as if they had stayed there.
class tamponRepris : public std::streambuf {
public:
    void reprendre(std::streambuf* sous, std::string octets) {
        dessous = sous;
        tenus = std::move(octets);
        setg(&tenus[0], &tenus[0], &tenus[0] + tenus.size());
    }
    std::streambuf* sous() const { return dessous; }
    bool epuise() const { return gptr() == egptr(); }
    // What is left of the bytes given back, taken out.
    std::string reste() {
        std::string r(gptr(), egptr());
        setg(nullptr, nullptr, nullptr);
        return r;
    }

protected:
    int_type underflow() override { return gptr() != egptr() ? traits_type::to_int_type(*gptr()) : dessous->sgetc(); }
    int_type uflow() override {
        if (gptr() == egptr()) return dessous->sbumpc();
        const int_type c = traits_type::to_int_type(*gptr());
        gbump(1);
        return c;
    }
    std::streamsize showmanyc() override { return (egptr() - gptr()) + dessous->in_avail(); }

private:
    std::streambuf* dessous = nullptr;
    std::string tenus;
};
tamponRepris repris;

// The consoles behind standard input, the buffers made for them, and the
// buffer std::cin started with: all made at the prompts' first ask. While
// an essai imitates a terminal, the same for that terminal.
struct consoles {
    consoles(std::streambuf* initiale, entreeConsole* console, terminalBrut* terminal, terminalImite* imitee = nullptr)
        : entreeInitiale(initiale), imite(imitee) {
        if (console) clavier.emplace(*console);
        if (terminal) ligne.emplace(*terminal);
        if (ligne && imite) entreeRemplacee = &*ligne;
    }
    // The program ends: the library's own buffer is put back for whatever
    // it reads after this.
    ~consoles() {
        auto* entree = std::cin.rdbuf();
        const bool notre = (clavier && entree == &*clavier) || (ligne && entree == &*ligne);
        if (notre && entreeRemplacee && !imite) std::cin.rdbuf(entreeRemplacee);
    }
    consoles(const consoles&) = delete;
    consoles& operator=(const consoles&) = delete;

    // The echo of a line read in the terminal's own mode.
    bool couperEcho() {
        if (!imite) return terminal::couperEcho();
        imite->couperEcho(true);
        return true;
    }
    void retablirEcho() {
        if (imite)
            imite->couperEcho(false);
        else
            terminal::retablirEcho();
    }

    std::streambuf* const entreeInitiale;
    terminalImite* const imite;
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

// Reached several times an answer: once made, through a plain pointer.
std::atomic<consoles*> faites{nullptr};

std::unique_ptr<consoles> imitees;

consoles& lesConsoles() {
    if (imitees) return *imitees;
    if (consoles* c = faites.load(std::memory_order_acquire)) return *c;
    static consoles c(entreeDuDemarrage, terminal::clavierDeLEntree(), terminal::terminalDeLEntree());
    faites.store(&c, std::memory_order_release);
    return c;
}

}  // namespace

bool entreeStandard(std::streambuf* tampon) {
    auto& c = lesConsoles();
    if (tampon == &repris) return true;
    return tampon == c.entreeInitiale || (c.clavier && tampon == &*c.clavier) || (c.ligne && tampon == &*c.ligne) ||
           systeme::tamponDeLEntree(tampon);
}

namespace {

// Every byte std::cin's buffers hold, taken out without waiting: those
// given back, the buffer's own area, the C stream's below it.
void prendreLesTenus(std::streambuf& tampon, std::string& pris) {
    if (std::cin.rdbuf() == &repris) pris += repris.reste();
    if (char* ici = detail::zone::debut(tampon)) {
        char* const bout = detail::zone::bout(tampon);
        pris.append(ici, static_cast<std::size_t>(bout - ici));
        detail::zone::avancer(tampon, static_cast<int>(bout - ici));
    }
    const char* debut = nullptr;
    for (std::size_t n = systeme::tenusParStdin(debut); n > 0; --n) {
        const int c = std::getc(stdin);
        if (c == EOF) break;
        pris += static_cast<char>(c);
    }
}

}  // namespace

bool attendreUneLigne() {
    if (std::cin.rdbuf() == &repris && repris.epuise()) std::cin.rdbuf(repris.sous());
    if (echeance::attente() < 0 || imitees) return true;
    auto& c = lesConsoles();
    std::streambuf* tampon = std::cin.rdbuf() == &repris ? repris.sous() : std::cin.rdbuf();
    if ((c.ligne && tampon == &*c.ligne) || (c.clavier && tampon == &*c.clavier)) return true;
    if (!entreeStandard(tampon) || entreeEstFichier()) return true;
    // A whole line held already answers at once, before any wait.
    auto ligneDans = [](const char* debut, std::size_t n) { return debut && std::memchr(debut, '\n', n); };
    if (std::cin.rdbuf() != &repris) {
        char* ici = detail::zone::debut(*tampon);
        if (ici && ligneDans(ici, static_cast<std::size_t>(detail::zone::bout(*tampon) - ici))) return true;
        const char* debut = nullptr;
        const std::size_t n = systeme::tenusParStdin(debut);
        if (n > 0 && ligneDans(debut, n)) return true;
    }
    std::string pris;
    bool aTemps = true;
    prendreLesTenus(*tampon, pris);
    while (pris.find('\n') == std::string::npos) {
        const int reste = echeance::attente();
        if (reste == 0 || !entreeLisible(reste)) {
            aTemps = false;
            break;
        }
        // One read of what came, by the buffer, which holds it then. Where
        // the C runtime does not tell what its stream holds, the read that
        // follows takes it as it comes.
        if (tampon->sgetc() == std::char_traits<char>::eof()) break;
        const std::size_t avant = pris.size();
        prendreLesTenus(*tampon, pris);
        if (pris.size() == avant) break;
    }
    if (!pris.empty()) {
        repris.reprendre(tampon, std::move(pris));
        std::cin.rdbuf(&repris);
    }
    if (!aTemps) echeance::noterEcoulee();
    return aTemps;
}

}  // namespace terminal
}  // namespace pupitre

namespace pupitre {
namespace terminal {

// What the editor still holds of a line is read first; when it holds
// nothing, std::cin gets at once the buffer it would have without the
// editor: the Windows console's own line input, or the library's.
void sansEdition() {
    auto& c = lesConsoles();
    c.edition = false;
    if (!c.ligne) return;
    c.ligne->couper();
    if (std::cin.rdbuf() == &*c.ligne && !c.ligne->resteALire())
        std::cin.rdbuf(c.clavier ? &*c.clavier : c.entreeRemplacee);
}

// The editor takes the whole request, and hides its line itself; a Windows
// console hides its next reads; a terminal read through its own line
// discipline has its echo cut for the line, its newline still shown.
void demanderLaLigne(demande d, const std::string& message) {
    brancher();
    auto& c = lesConsoles();
    auto* entree = std::cin.rdbuf();
    if (c.ligne && entree == &*c.ligne) {
        if (c.edition) {
            d.message = message;
            c.ligne->demander(std::move(d));
        }
        if (d.cachee && !c.edition) c.echoCoupe = c.couperEcho();
    } else if (d.cachee && c.clavier && entree == &*c.clavier) {
        c.clavier->cacher(true);
    } else if (d.cachee && entreeStandard(entree)) {
        c.echoCoupe = c.couperEcho();
    }
}

void finirLaLigne() {
    auto& c = lesConsoles();
    if (c.ligne) c.ligne->demander({});
    if (c.clavier && std::cin.rdbuf() == &*c.clavier && c.clavier->cachee()) {
        c.clavier->cacher(false);
        std::cout << '\n' << std::flush;
    }
    if (c.echoCoupe) c.retablirEcho();
    c.echoCoupe = false;
}

// A buffer with no area of its own (std::cin synchronised with stdio) still
// gives back the character it took last, and takes it again: a line end or
// nothing means a line's start. There, only a bare line end, "\n" or
// "\r\n", is passed over: no more than one character is ever put back.
void passerUneFinDeLigneSeule(std::streambuf& tampon) {
    using traits = std::char_traits<char>;
    const int avant = tampon.sungetc();
    if (avant == traits::eof()) return;
    tampon.sbumpc();
    if (avant == '\n') return;
    int c = tampon.sgetc();
    if (c == '\r') {
        tampon.sbumpc();
        c = tampon.sgetc();
        if (c != '\n') {
            tampon.sputbackc('\r');
            return;
        }
    }
    if (c == '\n') tampon.sbumpc();
}

void passerUnResteDeLigne() {
    std::streambuf* tampon = std::cin.rdbuf();
    if (!tampon || !std::cin.good()) return;
    char* const avant = detail::zone::base(*tampon);
    char* const ici = detail::zone::debut(*tampon);
    char* const bout = detail::zone::bout(*tampon);
    if (!ici) {
        try {
            passerUneFinDeLigneSeule(*tampon);
        } catch (...) {
        }
        return;
    }
    if (ici == avant || ici == bout || ici[-1] == '\n') return;
    char* p = ici;
    while (p != bout && (texte::espaceOuTabulation(*p) || *p == '\r')) ++p;
    if (p == bout || *p != '\n') return;
    detail::zone::avancer(*tampon, static_cast<int>(p + 1 - ici));
}

// libstdc++'s buffer over a C stream takes a character through four calls,
// and takes it again to look at it: the line is read from the C stream
// itself, as the buffer reads it, and its newline through the buffer, which
// keeps the character it gave last for an unget.
void lireUneLigne(std::string& ligne) {
#if defined(__GLIBCXX__)
    auto* tampon = dynamic_cast<__gnu_cxx::stdio_sync_filebuf<char>*>(std::cin.rdbuf());
    if (tampon && tampon->file()) {
        std::istream::sentry pret(std::cin, true);
        if (!pret) return;
        std::FILE* fichier = tampon->file();
        char morceau[256];
        std::size_t n = 0;
        bool pris = false;
        int c;
        while ((c = std::getc(fichier)) != EOF && c != '\n') {
            pris = true;
            morceau[n++] = static_cast<char>(c);
            if (n == sizeof morceau) {
                ligne.append(morceau, n);
                n = 0;
            }
        }
        ligne.append(morceau, n);
        if (c == '\n') {
            if (std::ungetc(c, fichier) != EOF) tampon->sbumpc();
            return;
        }
        std::cin.setstate(pris ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
        return;
    }
#endif
    std::getline(std::cin, ligne);
}

bool touchesLisibles() {
    brancher();
    auto& c = lesConsoles();
    auto* entree = std::cin.rdbuf();
    if (c.ligne && c.edition && entree == &*c.ligne) return c.ligne->edite() && !c.ligne->tientEncore();
    return c.clavier && entree == &*c.clavier && terminal::consoleDesTouches();
}

lecteurDeLignes* lecteurDesTouches() {
    auto& c = lesConsoles();
    auto* entree = std::cin.rdbuf();
    if (c.ligne && c.edition && entree == &*c.ligne) return &c.ligne->lecteur;
    if (auto* touches = terminal::consoleDesTouches(); touches && c.clavier && entree == &*c.clavier) {
        static lecteurDeLignes deLaConsole(*touches);
        return &deLaConsole;
    }
    return nullptr;
}

std::streambuf* imiterLEntree(terminalImite* imite) {
    imitees.reset();
    imitees = std::make_unique<consoles>(nullptr, nullptr, imite, imite);
    return imite ? &*imitees->ligne : nullptr;
}

void finirLImitation() { imitees.reset(); }

bool entreeEstUnFichier() { return !imitees && terminal::entreeEstFichier(); }

bool entreeEstUnTerminal() { return imitees ? imitees->imite != nullptr : terminal::entreeEstTerminal(); }

void brancher() {
    systeme::brancherSortie();
    auto& c = lesConsoles();
    if (!c.ligne && !c.clavier) return;
    auto* entree = std::cin.rdbuf();
    bool deLaBibliotheque = entree == c.entreeInitiale || systeme::tamponDeLEntree(entree);
    if (!deLaBibliotheque) return;
    if (c.ligne && c.edition)
        c.entreeRemplacee = std::cin.rdbuf(&*c.ligne);
    else if (c.clavier)
        c.entreeRemplacee = std::cin.rdbuf(&*c.clavier);
}

}  // namespace terminal
}  // namespace pupitre
