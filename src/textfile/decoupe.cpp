#include "src/textfile/decoupe.h"

#include <cstring>

#include "src/texte/cp1252.h"
#include "src/texte/csv.h"
#include "src/texte/utf8.h"

// The cell's cutting runs for every cell of a sheet: it is part of the
// record's loop, written apart for its reader only.
#if defined(_MSC_VER)
#define EN_LIGNE __forceinline
#else
#define EN_LIGNE inline __attribute__((always_inline))
#endif

namespace pupitre {
namespace textfile {

namespace {

// The first byte outside ASCII decides: a valid UTF-8 sequence there means
// UTF-8, anything else the Windows code page.
encodage deviner(const std::string& cellule) {
    for (std::size_t i = 0; i < cellule.size(); ++i) {
        if (static_cast<unsigned char>(cellule[i]) < 0x80) continue;
        char32_t p = 0;
        return texte::utf8::decoder(cellule.data() + i, cellule.size() - i, p) ? encodage::utf8 : encodage::cp1252;
    }
    return encodage::inconnu;
}

// A cell's text into the string that held the same column's last one: a
// text no longer than that is copied in place, which needs no call into the
// library; a longer one is appended as usual.
inline void copier(std::string& cellule, const char* source, std::size_t n) {
    if (n > cellule.size()) {
        cellule.clear();
        cellule.append(source, n);
        return;
    }
    cellule.resize(n);
    char* d = cellule.data();
    if (n >= 8) {
        std::memcpy(d, source, 8);
        std::memcpy(d + n - 8, source + n - 8, 8);
        if (n > 16) std::memcpy(d + 8, source + 8, n - 16);
    } else if (n >= 4) {
        std::memcpy(d, source, 4);
        std::memcpy(d + n - 4, source + n - 4, 4);
    } else {
        for (std::size_t i = 0; i < n; ++i) d[i] = source[i];
    }
}

}  // namespace

void decoupe::finirCase(std::string& cellule, bool horsAscii, bool defendue) {
    if (horsAscii) {
        if (code == encodage::inconnu) code = deviner(cellule);
        // Converted into a string kept from cell to cell, then swapped:
        // neither allocates once they have grown.
        if (code == encodage::cp1252) {
            converti.clear();
            texte::cp1252::versUtf8(cellule.data(), cellule.size(), converti);
            cellule.swap(converti);
        } else if (!texte::utf8::valide(cellule)) {
            converti.clear();
            texte::utf8::reparer(cellule.data(), cellule.size(), converti);
            cellule.swap(converti);
        }
    }
    if (!cellule.empty() && cellule[0] == '\'' && (defendue || texte::formule(std::string_view(cellule).substr(1))))
        cellule.erase(0, 1);
}

EN_LIGNE void decoupe::preparerClasses() {
    if (classesDe == separateur) return;
    for (int c = 0; c < 256; ++c) classes[c] = c >= 0x80 ? haute : ordinaire;
    classes[static_cast<unsigned char>(separateur)] = classes[static_cast<unsigned char>('\n')] =
        classes[static_cast<unsigned char>('\r')] = fin_;
    classesDe = separateur;
}

// From the opening quote at `p` to the closing one, then what follows it up
// to the separator, as text; `p` is left there. A line break in the cell
// ("\r\n" and a lone "\r" too) is "\n", and counts in `lignes`.
EN_LIGNE decoupe::resultat decoupe::lireEntreGuillemets(const char*& p, const char* fin, bool toutLu,
                                                        std::string& cellule, caseLue& lue, std::size_t& lignes) {
    cellule.clear();
    ++p;
    for (;;) {
        const char* morceau = p;
        while (p != fin && *p != '"' && *p != '\r' && *p != '\n') lue.haut |= static_cast<unsigned char>(*p++);
        cellule.append(morceau, static_cast<std::size_t>(p - morceau));
        if (p == fin) return toutLu ? guillemetOuvert : incomplet;
        if (*p == '"') {
            if (p + 1 == fin && !toutLu) return incomplet;
            if (p + 1 != fin && p[1] == '"') {
                cellule += '"';
                p += 2;
                continue;
            }
            ++p;
            break;
        }
        if (*p == '\r') {
            if (p + 1 == fin && !toutLu) return incomplet;
            if (p + 1 != fin && p[1] == '\n') ++p;
            lue.defendue = lue.defendue || (!cellule.empty() && cellule.find_first_not_of('\'') == std::string::npos);
        }
        ++p;
        ++lignes;
        cellule += '\n';
    }
    lue.apostrophe = !cellule.empty() && cellule[0] == '\'';
    const char* reste = p;
    while (p != fin && *p != separateur && *p != '\n' && *p != '\r') lue.haut |= static_cast<unsigned char>(*p++);
    cellule.append(reste, static_cast<std::size_t>(p - reste));
    return enregistrement;
}

// The common cell: plain ASCII up to a separator or a line end, each byte
// judged by one look in the table; the byte at `fin` stops the loop as a
// line end would. `p` is left on what ends the cell.
EN_LIGNE void decoupe::lireOrdinaire(const char*& p, const char* fin, std::string& cellule, caseLue& lue) {
    const char* debutCase = p;
    lue.apostrophe = *p == '\'';
    for (;;) {
        const unsigned char genre = classes[static_cast<unsigned char>(*p)];
        if (genre == ordinaire) {
            ++p;
        } else if (genre == haute) {
            // Once the file is known to be UTF-8, a valid sequence is
            // passed over here; anything else is finirCase's.
            char32_t point = 0;
            const std::size_t n =
                code == encodage::utf8 ? texte::utf8::decoder(p, static_cast<std::size_t>(fin - p), point) : 0;
            if (n == 0) {
                lue.haut = 0x80;
                ++p;
            } else {
                p += n;
            }
        } else {
            break;
        }
    }
    if (lue.haut && code == encodage::cp1252) {
        cellule.clear();
        // Converted straight from the bytes read.
        texte::cp1252::versUtf8(debutCase, static_cast<std::size_t>(p - debutCase), cellule);
        lue.haut = 0;
    } else {
        copier(cellule, debutCase, static_cast<std::size_t>(p - debutCase));
    }
}

decoupe::resultat decoupe::lire(const char* debut, const char* fin, bool toutLu, std::vector<std::string>& cases,
                                std::size_t& nombre, const char*& suite, std::size_t& lignes) {
    nombre = 0;
    lignes = 0;
    if (debut == fin) return toutLu ? rien : incomplet;
    preparerClasses();
    const char* p = debut;
    for (;;) {
        if (nombre == cases.size()) cases.emplace_back();
        std::string& cellule = cases[nombre++];
        caseLue lue;
        if (*p == '"') {
            const std::size_t avant = lignes;
            const resultat r = lireEntreGuillemets(p, fin, toutLu, cellule, lue, lignes);
            // A quote never closed is told at the line where it opened.
            if (r == guillemetOuvert) lignes = avant;
            if (r != enregistrement) return r;
        } else {
            lireOrdinaire(p, fin, cellule, lue);
        }
        // What ends the cell: the bytes, the separator, or a line end, which
        // may be "\r\n" cut after its "\r".
        const bool finDeLigne = p != fin && *p != separateur;
        if ((p == fin || (*p == '\r' && p + 1 == fin)) && !toutLu) return incomplet;
        if (lue.haut || lue.apostrophe) finirCase(cellule, lue.haut >= 0x80, lue.defendue);
        if (p == fin) {
            suite = p;
            return enregistrement;
        }
        if (!finDeLigne) {
            ++p;
            continue;
        }
        if (*p == '\r' && p + 1 != fin && p[1] == '\n') ++p;
        suite = p + 1;
        ++lignes;
        return enregistrement;
    }
}

namespace {

// The separators `sep` stands between in the record from `debut`, as
// quoting cuts it with that separator: a quote opens only at a cell's
// start, "" is a quote, and the record ends at a line end outside quotes,
// or at a quote never closed once nothing follows. -1 when the record does
// not end within the bytes.
long compterAvec(char sep, const char* debut, const char* fin, bool toutLu) {
    long vus = 0;
    bool debutDeCase = true;
    for (const char* p = debut; p != fin; ++p) {
        const char c = *p;
        if (debutDeCase && c == '"') {
            for (++p; p != fin; ++p) {
                if (*p != '"') continue;
                if (p + 1 == fin) break;
                if (p[1] != '"') break;
                ++p;
            }
            if (p == fin || p + 1 == fin) return toutLu ? vus : -1;
            debutDeCase = false;
            continue;
        }
        if (c == '\n' || c == '\r') return vus;
        debutDeCase = c == sep;
        vus += c == sep;
    }
    return toutLu ? vus : -1;
}

}  // namespace

char compterSeparateurs(const char* debut, const char* fin, bool toutLu, bool& incomplet) {
    incomplet = false;
    char choisi = 0;
    long plus = 0;
    for (const char sep : {';', '\t', ','}) {
        const long vus = compterAvec(sep, debut, fin, toutLu);
        if (vus < 0) {
            incomplet = true;
            return 0;
        }
        if (vus > plus) {
            plus = vus;
            choisi = sep;
        }
    }
    return choisi;
}

}  // namespace textfile
}  // namespace pupitre
