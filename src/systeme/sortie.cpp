#include "src/systeme/sortie.h"

#include "src/systeme/systeme.h"

#include <iostream>
#include <optional>

namespace pupitre {
namespace systeme {

void tamponEcran::finir() {
    texte.clear();
    conversion.finir(texte);
    if (!texte.empty()) console.ecrire(texte.data(), texte.size());
}

bool tamponEcran::montrer(const char* s, std::size_t n) {
    texte.clear();
    conversion.ajouter(s, n, texte);
    return texte.empty() || console.ecrire(texte.data(), texte.size());
}

tamponEcran::int_type tamponEcran::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    char octet = traits_type::to_char_type(c);
    return montrer(&octet, 1) ? c : traits_type::eof();
}

std::streamsize tamponEcran::xsputn(const char* s, std::streamsize n) {
    return montrer(s, static_cast<std::size_t>(n)) ? n : 0;
}

namespace {

// A console behind standard output or standard error, its buffer, and the
// buffers the standard library started with for the streams that write
// there.
struct ecranDuFlux {
    ecranDuFlux(sortieConsole* console, std::ostream& premier, std::ostream* second)
        : flux{&premier, second}, initiales{premier.rdbuf(), second ? second->rdbuf() : nullptr} {
        if (console) ecran.emplace(*console, ansi);
    }
    // The program ends: the library's own buffers are put back for whatever
    // is written after this, and the console buffer, as it goes, shows what
    // it still holds.
    ~ecranDuFlux() {
        for (int i = 0; i < 2; ++i)
            if (ecran && flux[i] && flux[i]->rdbuf() == &*ecran) flux[i]->rdbuf(remplacees[i]);
    }
    ecranDuFlux(const ecranDuFlux&) = delete;
    ecranDuFlux& operator=(const ecranDuFlux&) = delete;

    // Each stream that still writes through a buffer of the standard
    // library's gets the console's.
    void brancher(bool (*deLaBibliotheque)(std::streambuf*)) {
        if (!ecran) return;
        for (int i = 0; i < 2; ++i) {
            if (!flux[i]) continue;
            auto* tampon = flux[i]->rdbuf();
            if (tampon == &*ecran || !(tampon == initiales[i] || deLaBibliotheque(tampon))) continue;
            if (tampon) tampon->pubsync();
            remplacees[i] = flux[i]->rdbuf(&*ecran);
        }
    }

    std::ostream* flux[2];
    std::streambuf* const initiales[2];
    std::streambuf* remplacees[2] = {nullptr, nullptr};
    std::optional<tamponEcran> ecran;
};

ecranDuFlux& laSortie() {
    static ecranDuFlux e(ecranDeLaSortie(), std::cout, nullptr);
    return e;
}

ecranDuFlux& lErreur() {
    static ecranDuFlux e(ecranDeLErreur(), std::cerr, &std::clog);
    return e;
}

// At a Windows console only, before main, so that the program's own first
// output is converted too; elsewhere nothing is put anywhere.
[[maybe_unused]] const bool brancheeAuDemarrage = (brancherSortie(), true);

}  // namespace

// Called at every ask: where neither stream is a console, nothing is ever
// to be put anywhere, and that is known once.
void brancherSortie() {
    static const bool aucune = !laSortie().ecran && !lErreur().ecran;
    if (aucune) return;
    laSortie().brancher(tamponDeLaSortie);
    lErreur().brancher(tamponDeLErreur);
}

}  // namespace systeme
}  // namespace pupitre
