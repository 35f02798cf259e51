#include "src/textfile/decoupe.h"

#include <cstring>

#include "src/texte/chaines.h"
#include "src/texte/cp1252.h"
#include "src/texte/csv.h"
#include "src/texte/octets.h"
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

// A cell of Windows-1252 as UTF-8, written first where the cell's
// string need not grow for each letter.
void convertir(const char* octets, std::size_t n, std::string& cellule) {
    if (n > 64) {
        cellule.clear();
        texte::cp1252::versUtf8(octets, n, cellule);
        return;
    }
    char utf8[3 * 64];
    texte::copierDans(cellule, utf8, static_cast<std::size_t>(texte::cp1252::ecrireUtf8(octets, n, utf8) - utf8));
}

}  // namespace

// A cell that left ASCII: the first such cell decides the file's
// encoding; in Windows-1252 it is converted into a string kept from cell
// to cell, then swapped, neither allocating once they have grown. UTF-8 is
// checked a record at a time, in lire().
void decoupe::finirCase(std::string& cellule, bool horsAscii, bool defendue) {
    if (horsAscii) {
        if (code == encodage::inconnu) code = deviner(cellule);
        if (code == encodage::cp1252) {
            converti.clear();
            texte::cp1252::versUtf8(cellule.data(), cellule.size(), converti);
            cellule.swap(converti);
        }
    }
    if (!cellule.empty() && cellule[0] == '\'' && (defendue || texte::formule(std::string_view(cellule).substr(1))))
        cellule.erase(0, 1);
}

// Each cell of a record that is not valid UTF-8, each byte that starts no
// valid sequence given as U+FFFD.
void decoupe::reparer(std::vector<std::string>& cases, std::size_t nombre) {
    for (std::size_t i = 0; i < nombre; ++i) {
        std::string& cellule = cases[i];
        if (texte::utf8::valide(cellule)) continue;
        converti.clear();
        texte::utf8::reparer(cellule.data(), cellule.size(), converti);
        cellule.swap(converti);
    }
}

// The bytes that matter in a record, found sixty-four at a time from its
// start: the separator, the quote and the line ends, and those outside
// ASCII, which are checked as UTF-8 as they are found when the file is
// known to be UTF-8. The last bytes before `fin` are looked at in a copy,
// so that nothing past `fin` is read.
class balayage {
public:
    balayage(const char* debut, const char* bout, char separateur, bool utf8)
        : verifie(utf8),
          base(debut),
          fin(bout),
          cherches{texte::octets::partout(separateur), texte::octets::partout('"'), texte::octets::partout('\r'),
                   texte::octets::partout('\n')} {
        charger();
    }

    // Whether the bytes outside ASCII were checked, and one was not valid
    // UTF-8: in the record, or in the few bytes after it looked at too.
    const bool verifie;
    bool invalide = false;

    // The first byte that matters from `p` on, or `fin`.
    EN_LIGNE const char* prochain(const char* p) {
        const auto k = static_cast<std::size_t>(p - base);
        if (k < 64) {
            const texte::octets::mot m = vus.egaux >> k;
            if (m) return p + texte::octets::bitBas(m);
        }
        return plusLoin(p);
    }

    // Whether a byte from `d` to `f` is outside ASCII; the masks answer
    // when the bytes lie in the sixty-four looked at last.
    EN_LIGNE bool horsAscii(const char* d, const char* f) const {
        if (d >= base && f - base <= 64) {
            const auto n = static_cast<std::size_t>(f - d);
            if (n == 0) return false;
            const texte::octets::mot dessous = n >= 64 ? ~texte::octets::mot{0} : (texte::octets::mot{1} << n) - 1;
            return (vus.hors >> (d - base)) & dessous;
        }
        return texte::octets::apresAscii(d, f) != f;
    }

private:
    const char* plusLoin(const char* p) {
        for (;;) {
            if (fin - base <= 64) return fin;
            base += 64;
            charger();
            if (p < base) p = base;
            const auto k = static_cast<std::size_t>(p - base);
            if (k < 64) {
                const texte::octets::mot m = vus.egaux >> k;
                if (m) return p + texte::octets::bitBas(m);
            }
        }
    }

    void charger() {
        char copie[64];
        const char* octets = base;
        if (fin - base < 64) {
            const auto n = static_cast<std::size_t>(fin - base);
            std::memset(copie, 0, sizeof copie);
            std::memcpy(copie, base, n);
            octets = copie;
        }
        vus = texte::octets::reperer64(octets, cherches);
        if (octets == copie) {
            // A zero byte may be the separator: nothing past `fin` is one.
            const texte::octets::mot dedans = (texte::octets::mot{1} << (fin - base)) - 1;
            vus.egaux &= dedans;
            vus.hors &= dedans;
        }
        if (verifie && (vus.hors | reportes)) verifier();
    }

    // Each sequence that starts in these sixty-four bytes, checked where it
    // stands; the bytes of one that runs on into the next sixty-four are
    // passed over there.
    void verifier() {
        texte::octets::mot hors = vus.hors & ~reportes;
        reportes = 0;
        while (hors) {
            const std::size_t i = texte::octets::bitBas(hors);
            const char* const s = base + i;
            std::size_t n = 2;
            if (!texte::utf8::deuxOctets(s, fin)) {
                char32_t point = 0;
                n = texte::utf8::decoder(s, static_cast<std::size_t>(fin - s), point);
                if (n == 0) {
                    invalide = true;
                    n = 1;
                }
            }
            if (i + n >= 64) {
                reportes = (texte::octets::mot{1} << (i + n - 64)) - 1;
                break;
            }
            hors &= ~(((texte::octets::mot{1} << n) - 1) << i);
        }
    }

    const char* base;
    const char* const fin;
    const texte::octets::mot cherches[4];
    texte::octets::reperes vus;
    texte::octets::mot reportes = 0;
};

// From the opening quote at `p` to the closing one, then what follows it up
// to the separator, as text; `p` is left there. A line break in the cell
// ("\r\n" and a lone "\r" too) is "\n", and counts in `lignes`.
EN_LIGNE decoupe::resultat decoupe::lireEntreGuillemets(balayage& b, const char*& p, const char* fin, bool toutLu,
                                                        std::string& cellule, caseLue& lue, std::size_t& lignes) {
    const char* const ouvert = p;
    ++p;
    bool premier = true;
    for (;;) {
        const char* morceau = p;
        // The separator does not end a quoted cell.
        do {
            p = b.prochain(p);
        } while (p != fin && *p == separateur && separateur != '"' && ++p);
        const auto n = static_cast<std::size_t>(p - morceau);
        if (premier)
            texte::copierDans(cellule, morceau, n);
        else
            cellule.append(morceau, n);
        premier = false;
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
    // What follows the closing quote is text, quotes too.
    const char* reste = p;
    while ((p = b.prochain(p)) != fin && *p == '"') ++p;
    cellule.append(reste, static_cast<std::size_t>(p - reste));
    lue.haut = code != encodage::utf8 && b.horsAscii(ouvert, p);
    return enregistrement;
}

decoupe::resultat decoupe::lire(const char* debut, const char* fin, bool toutLu, std::vector<std::string>& cases,
                                std::size_t& nombre, const char*& suite, std::size_t& lignes) {
    nombre = 0;
    lignes = 0;
    if (debut == fin) return toutLu ? rien : incomplet;
    balayage b(debut, fin, separateur, code == encodage::utf8);
    const char* p = debut;
    std::string* cellules = cases.data();
    std::size_t place = cases.size();
    for (;;) {
        if (nombre == place) {
            cases.emplace_back();
            cellules = cases.data();
            place = cases.size();
        }
        std::string& cellule = cellules[nombre++];
        caseLue lue;
        if (*p != '"' || p == fin) {
            // The common cell, up to a separator or a line end; a quote in
            // it is text.
            const char* const d = p;
            p = b.prochain(p);
            while (*p == '"' && p != fin) p = b.prochain(p + 1);
            const auto n = static_cast<std::size_t>(p - d);
            lue.apostrophe = *d == '\'' && n > 0;
            if (code != encodage::utf8 && b.horsAscii(d, p)) {
                if (code == encodage::cp1252) {
                    // Converted straight from the bytes read.
                    convertir(d, n, cellule);
                } else {
                    texte::copierDans(cellule, d, n);
                    lue.haut = true;
                }
            } else {
                texte::copierDans(cellule, d, n);
            }
        } else {
            const std::size_t avant = lignes;
            const resultat r = lireEntreGuillemets(b, p, fin, toutLu, cellule, lue, lignes);
            // A quote never closed is told at the line where it opened.
            if (r == guillemetOuvert) lignes = avant;
            if (r != enregistrement) return r;
        }
        // What ends the cell: the separator, a line end, which may be
        // "\r\n" cut after its "\r", or the bytes, which may not be all.
        const bool separe = *p == separateur && p != fin;
        if (!separe && (p == fin || (*p == '\r' && p + 1 == fin)) && !toutLu) return incomplet;
        if (lue.apostrophe || lue.haut) finirCase(cellule, lue.haut, lue.defendue);
        if (separe) {
            ++p;
            continue;
        }
        // Split at ASCII bytes, valid UTF-8 gives valid cells: the cells are
        // checked one by one only when the record's bytes are not.
        if (code == encodage::utf8 && (!b.verifie || b.invalide) &&
            !texte::utf8::valide(debut, static_cast<std::size_t>(p - debut)))
            reparer(cases, nombre);
        if (p == fin) {
            suite = p;
            return enregistrement;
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
