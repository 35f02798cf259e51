#ifndef PUPITRE_SRC_TEXTE_CHAINES_H
#define PUPITRE_SRC_TEXTE_CHAINES_H

#include <cstddef>
#include <cstring>
#include <string>

namespace pupitre {
namespace texte {

// A text into a string kept from one value to the next (a sheet's column,
// the reader's word): a text no longer than the one it held is copied in
// place, which needs no call into the library; a longer one is appended as
// usual, and the string keeps what it grew to.
inline void copierDans(std::string& cible, const char* source, std::size_t n) {
    if (n > cible.size()) {
        cible.clear();
        cible.append(source, n);
        return;
    }
    cible.erase(n);
    char* d = &cible[0];
    if (n >= 8) {
        std::memcpy(d, source, 8);
        std::memcpy(d + n - 8, source + n - 8, 8);
        if (n > 16) std::memcpy(d + 8, source + 8, n - 16);
    } else if (n >= 4) {
        std::memcpy(d, source, 4);
        std::memcpy(d + n - 4, source + n - 4, 4);
    } else if (n > 0) {
        // One to three bytes: the first, the middle and the last.
        d[0] = source[0];
        d[n / 2] = source[n / 2];
        d[n - 1] = source[n - 1];
    }
}

}  // namespace texte
}  // namespace pupitre

#endif
