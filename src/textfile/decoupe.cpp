#include "src/textfile/decoupe.h"

#include <cstring>

#include "src/texte/cp1252.h"
#include "src/texte/utf8.h"

namespace pupitre {
namespace textfile {

namespace {

bool lanceFormule(char c) { return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r'; }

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

bool formule(std::string_view texte) {
    std::size_t i = 0;
    while (i < texte.size() && texte[i] == '\'') ++i;
    return i < texte.size() && lanceFormule(texte[i]);
}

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
    if (!cellule.empty() && cellule[0] == '\'' && (defendue || formule(std::string_view(cellule).substr(1))))
        cellule.erase(0, 1);
}

decoupe::resultat decoupe::lire(const char* debut, const char* fin, bool toutLu, std::vector<std::string>& cases,
                                std::size_t& nombre, const char*& suite, std::size_t& lignes) {
    nombre = 0;
    lignes = 0;
    if (debut == fin) return toutLu ? rien : incomplet;
    const char sep = separateur;
    if (classesDe != sep) {
        for (int c = 0; c < 256; ++c) classes[c] = c >= 0x80 ? haute : ordinaire;
        classes[static_cast<unsigned char>(sep)] = classes[static_cast<unsigned char>('\n')] =
            classes[static_cast<unsigned char>('\r')] = fin_;
        classesDe = sep;
    }
    const char* p = debut;
    for (;;) {
        if (nombre == cases.size()) cases.emplace_back();
        std::string& cellule = cases[nombre++];
        unsigned char haut = 0;
        bool defendue = false;
        // Whether the cell may start with the formula defence's apostrophe.
        bool apostrophe = *p == '\'';
        if (*p == '"') {
            cellule.clear();
            ++p;
            for (;;) {
                const char* morceau = p;
                while (p != fin && *p != '"' && *p != '\r' && *p != '\n') haut |= static_cast<unsigned char>(*p++);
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
                // A line break in a cell: "\r\n" and a lone "\r" are "\n".
                if (*p == '\r') {
                    if (p + 1 == fin && !toutLu) return incomplet;
                    if (p + 1 != fin && p[1] == '\n') ++p;
                    defendue = defendue || (!cellule.empty() && cellule.find_first_not_of('\'') == std::string::npos);
                }
                ++p;
                ++lignes;
                cellule += '\n';
            }
            apostrophe = !cellule.empty() && cellule[0] == '\'';
            // What follows the closing quote, up to the separator, is text.
            const char* reste = p;
            while (p != fin && *p != sep && *p != '\n' && *p != '\r') haut |= static_cast<unsigned char>(*p++);
            cellule.append(reste, static_cast<std::size_t>(p - reste));
        } else {
            // The common cell: plain ASCII up to a separator or a line end,
            // each byte judged by one look in the table; the byte at `fin`
            // stops the loop as a line end would.
            const char* debutCase = p;
            for (;;) {
                const unsigned char genre = classes[static_cast<unsigned char>(*p)];
                if (genre == ordinaire) {
                    ++p;
                } else if (genre == haute) {
                    // Once the file is known to be UTF-8, a valid sequence
                    // is passed over here; anything else is finirCase's.
                    char32_t point = 0;
                    const std::size_t n =
                        code == encodage::utf8 ? texte::utf8::decoder(p, static_cast<std::size_t>(fin - p), point) : 0;
                    if (n == 0) {
                        haut = 0x80;
                        ++p;
                    } else {
                        p += n;
                    }
                } else {
                    break;
                }
            }
            if (haut && code == encodage::cp1252) {
                cellule.clear();
                // Converted straight from the bytes read.
                texte::cp1252::versUtf8(debutCase, static_cast<std::size_t>(p - debutCase), cellule);
                haut = 0;
            } else {
                copier(cellule, debutCase, static_cast<std::size_t>(p - debutCase));
            }
        }
        if (p == fin) {
            if (!toutLu) return incomplet;
            if (haut || apostrophe) finirCase(cellule, haut >= 0x80, defendue);
            suite = p;
            return enregistrement;
        }
        if (*p == sep) {
            ++p;
            if (haut || apostrophe) finirCase(cellule, haut >= 0x80, defendue);
            continue;
        }
        if (*p == '\r') {
            if (p + 1 == fin && !toutLu) return incomplet;
            if (p + 1 != fin && p[1] == '\n') ++p;
        }
        if (haut || apostrophe) finirCase(cellule, haut >= 0x80, defendue);
        suite = p + 1;
        ++lignes;
        return enregistrement;
    }
}

char compterSeparateurs(const char* debut, const char* fin, bool toutLu, bool& incomplet) {
    std::size_t points = 0, tabulations = 0, virgules = 0;
    bool guillemets = false;
    incomplet = false;
    const char* p = debut;
    for (; p != fin; ++p) {
        const char c = *p;
        if (c == '"') guillemets = !guillemets;
        if (guillemets) continue;
        if (c == '\n' || c == '\r') break;
        points += c == ';';
        tabulations += c == '\t';
        virgules += c == ',';
    }
    if (p == fin && !toutLu) {
        incomplet = true;
        return 0;
    }
    if (points == 0 && tabulations == 0 && virgules == 0) return 0;
    if (points >= tabulations && points >= virgules) return ';';
    return tabulations >= virgules ? '\t' : ',';
}

}  // namespace textfile
}  // namespace pupitre
