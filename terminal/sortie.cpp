#include "terminal/sortie.h"

#include <iostream>
#include <optional>

namespace pupitre {
namespace terminal {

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

// The console behind standard output, its buffer, and the buffer the
// standard library started with.
struct ecranDuProcessus {
    ecranDuProcessus() {
        if (auto* e = systeme::ecranDeLaSortie()) ecran.emplace(*e, systeme::ansi);
    }
    // The program ends: the library's own buffer is put back for whatever
    // it writes after this, and the console buffer, as it goes, shows what
    // it still holds.
    ~ecranDuProcessus() {
        if (ecran && std::cout.rdbuf() == &*ecran) std::cout.rdbuf(remplacee);
    }
    ecranDuProcessus(const ecranDuProcessus&) = delete;
    ecranDuProcessus& operator=(const ecranDuProcessus&) = delete;

    std::streambuf* const initiale = std::cout.rdbuf();
    std::streambuf* remplacee = nullptr;
    std::optional<tamponEcran> ecran;
};

ecranDuProcessus& lEcran() {
    static ecranDuProcessus e;
    return e;
}

// At a Windows console only, before main, so that the program's own first
// output is converted too; elsewhere nothing is put anywhere.
[[maybe_unused]] const bool brancheeAuDemarrage = (brancherSortie(), true);

}  // namespace

void brancherSortie() {
    auto& e = lEcran();
    auto* sortie = std::cout.rdbuf();
    if (e.ecran && sortie != &*e.ecran && (sortie == e.initiale || systeme::tamponDeLaSortie(sortie))) {
        if (sortie) sortie->pubsync();
        e.remplacee = std::cout.rdbuf(&*e.ecran);
    }
}

}  // namespace terminal
}  // namespace pupitre
