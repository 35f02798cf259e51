#include "src/textfile/suivi.h"

#include <algorithm>
#include <cstring>

namespace pupitre {
namespace detail {

void tamponSuivi::commencer(std::string debut) {
    avant = debut.size();
    ligne = std::move(debut);
    setg(zone.data(), zone.data(), zone.data());
}

void tamponSuivi::oublierLeDebut() {
    avant += static_cast<std::uint64_t>(gptr() - eback());
    ligne.clear();
    setg(gptr(), gptr(), egptr());
}

std::string tamponSuivi::ligneJusquIci() const {
    const char* debut = eback();
    const char* ici = gptr();
    const char* saut = ici;
    while (saut != debut && saut[-1] != '\n') --saut;
    if (saut != debut) return std::string(saut, ici);
    return ligne + std::string(debut, ici);
}

// The area read is folded into the current line, then as much as the file
// buffer holds is taken, and no more: a pipe is not waited on for bytes
// that have not come.
tamponSuivi::int_type tamponSuivi::underflow() {
    if (gptr() != egptr()) return traits_type::to_int_type(*gptr());
    const char* debut = eback();
    const char* fin = egptr();
    const char* saut = fin;
    while (saut != debut && saut[-1] != '\n') --saut;
    if (saut != debut)
        ligne.assign(saut, fin);
    else
        ligne.append(debut, fin);
    avant += static_cast<std::uint64_t>(fin - debut);
    setg(zone.data(), zone.data(), zone.data());
    std::streamsize n = origine->in_avail();
    if (n <= 0) {
        if (traits_type::eq_int_type(origine->sgetc(), traits_type::eof())) return traits_type::eof();
        n = std::max<std::streamsize>(origine->in_avail(), 1);
    }
    n = std::min<std::streamsize>(n, static_cast<std::streamsize>(zone.size()));
    std::streamsize lus = origine->sgetn(zone.data(), n);
    if (lus <= 0) return traits_type::eof();
    setg(zone.data(), zone.data(), zone.data() + lus);
    return traits_type::to_int_type(*gptr());
}

}  // namespace detail
}  // namespace pupitre
