#include "textfile/fichier.h"

#include <filesystem>
#include <iostream>
#include <locale>
#include <system_error>
#include <utility>

namespace pupitre {

fichier::fichier(std::string nom) { ouvrir(std::move(nom)); }

// A folder opens like a file on some systems and fails only at its first
// read, which some standard libraries report as a plain end of file: the
// file system is asked instead, and a folder is absent, as when it cannot be
// opened at all. The reader is then left closed and failed, so that it tests
// false.
bool fichier::ouvrir(std::string nom) {
    flux.open(nom);
    std::error_code ignore;
    if (!flux.fail() && std::filesystem::is_directory(nom, ignore)) {
        flux.close();
        flux.setstate(std::ios::failbit);
    }
    if (flux.fail()) {
        std::cout << "le fichier \"" << nom << "\" est absent\n";
        return false;
    }
    if (flux.peek() == std::ifstream::traits_type::eof()) {
        if (flux.bad()) {
            std::cout << "le fichier \"" << nom << "\" est absent\n";  // it cannot be read
        } else {
            std::cout << "le fichier \"" << nom << "\" est vide\n";
            flux.setstate(std::ios::failbit);
        }
        return false;
    }
    return true;
}

void fichier::fermer() { flux.close(); }

void fichier::signaler(const char* attendu) { std::cout << "erreur " << 1 << attendu << std::endl; }

fichier& fichier::operator>>(char& cible) {
    flux.get(cible);
    if (flux.fail()) {
        cible = '\0';
        signaler(" attendu charactere");
    }
    return *this;
}

// A formatted read of one word, as the stream's own, that also ends at a
// zero character (left in the stream) and never stores more than
// capacite - 1 characters before the terminating zero.
fichier& fichier::lireMot(char* tampon, std::size_t capacite) {
    std::size_t lus = 0;
    std::istream::sentry garde(flux);
    if (garde) {
        try {
            const auto& types = std::use_facet<std::ctype<char>>(flux.getloc());
            auto* source = flux.rdbuf();
            auto c = source->sgetc();
            while (lus + 1 < capacite && c != std::ifstream::traits_type::eof() && c != 0 &&
                   !types.is(std::ctype_base::space, static_cast<char>(c))) {
                tampon[lus++] = static_cast<char>(c);
                c = source->snextc();
            }
            if (c == std::ifstream::traits_type::eof()) flux.setstate(std::ios::eofbit);
        } catch (...) {
            flux.setstate(std::ios::badbit);
        }
        if (lus == 0) flux.setstate(std::ios::failbit);
    }
    tampon[flux.fail() ? 0 : lus] = '\0';
    if (flux.fail()) signaler(" attendu serie de charactere");
    return *this;
}

}  // namespace pupitre
