// What both libraries ask of the POSIX systems: their terminals take UTF-8
// as it is, and a file's name and the arguments are their bytes.

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "src/systeme/fichiers.h"
#include "src/systeme/systeme.h"

namespace pupitre {
namespace systeme {

sortieConsole* ecranDeLaSortie() { return nullptr; }
sortieConsole* ecranDeLErreur() { return nullptr; }
char16_t ansi(unsigned char octet) { return octet; }
bool couleursALEcran(bool erreur) { return ::isatty(erreur ? 2 : 1) != 0; }

std::size_t colonnesDeLaSortie(bool erreur) {
    const int descripteur = erreur ? 2 : 1;
    struct winsize taille {};
    if (::isatty(descripteur) == 0 || ::ioctl(descripteur, TIOCGWINSZ, &taille) != 0) return 0;
    return taille.ws_col;
}

// argv holds the arguments' bytes as they were given.
bool argumentsEnUtf8(int, std::vector<std::string>&) { return false; }

std::FILE* ouvrirEnLecture(const std::filesystem::path& chemin) { return std::fopen(chemin.c_str(), "rb"); }
std::FILE* ouvrirEnAjout(const std::filesystem::path& chemin) { return std::fopen(chemin.c_str(), "ab"); }

std::ptrdiff_t lireCeQuiVient(std::FILE* fichier, char* place, std::size_t taille) {
    for (;;) {
        const ssize_t lus = ::read(::fileno(fichier), place, taille);
        if (lus >= 0 || errno != EINTR) return lus;
    }
}

std::optional<std::string> variable(const char* nom, bool memeVide) {
    const char* valeur = std::getenv(nom);
    if (!valeur || (!*valeur && !memeVide)) return std::nullopt;
    return std::string(valeur);
}

// The C libraries' own fields: glibc's, and the BSDs' (macOS).
std::size_t tenusParStdin(const char*& debut) {
#if defined(__GLIBC__)
    debut = stdin->_IO_read_ptr;
    return stdin->_IO_read_ptr < stdin->_IO_read_end
               ? static_cast<std::size_t>(stdin->_IO_read_end - stdin->_IO_read_ptr)
               : 0;
#elif defined(__APPLE__) || defined(__FreeBSD__) || defined(__NetBSD__) || defined(__OpenBSD__)
    debut = reinterpret_cast<const char*>(stdin->_p);
    return stdin->_r > 0 ? static_cast<std::size_t>(stdin->_r) : 0;
#else
    debut = nullptr;
    return 0;
#endif
}

}  // namespace systeme
}  // namespace pupitre
