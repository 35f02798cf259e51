#include "src/textfile/decoupe.h"

#include <cstdint>
#include <cstring>

#include "src/texte/chaines.h"
#include "src/texte/cp1252.h"
#include "src/texte/csv.h"
#include "src/texte/enligne.h"
#include "src/texte/octets.h"
#include "src/texte/utf8.h"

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

// A quoted cell's text with each quote written twice made one, in place:
// the pieces between the pairs moved down, each found by memchr.
void sansDoubles(std::string& cellule) {
    char* const debut = &cellule[0];
    const char* const fin = debut + cellule.size();
    auto guillemet = [fin](const char* p) {
        const void* q = std::memchr(p, '"', static_cast<std::size_t>(fin - p));
        return q ? static_cast<const char*>(q) : fin;
    };
    const char* q = guillemet(debut);
    if (q == fin) return;
    char* o = debut + (q - debut) + 1;
    for (const char* p = q + 2; p < fin;) {
        q = guillemet(p);
        const auto n = static_cast<std::size_t>(q - p);
        std::memmove(o, p, n);
        o += n;
        if (q == fin) break;
        *o++ = '"';
        p = q + 2;
    }
    cellule.erase(static_cast<std::size_t>(o - debut));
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

    // The cells of a record found from the masks alone, from its start,
    // when each is plain or in quotes with nothing after its closing
    // quote: the place where each ends (at most `place`), whether it is
    // quoted, and holds a quote written twice; and where the record ends,
    // a line end or `fin`. False for anything else (a line break in
    // quotes, a quote inside a plain cell or after a closing one, a quote
    // never closed, too many cells), which the whole rule then reads.
    bool cellules(char separateur, std::uint32_t* bords, std::size_t place, std::size_t& n, const char*& bout) {
        const char* const debut = base;
        const char* const bord = fin;
        enum { dehors, dedans, apres } etat = dehors;
        std::uint32_t genre = 0;
        // A quote that opens a cell, or the second of two, is passed over.
        // The byte at `fin` is a line end: a quote after a byte is before
        // `fin`.
        const char* saut = debut;
        if (*debut == '"' && debut != bord) {
            etat = dedans;
            genre = entreGuillemets;
            saut = debut + 1;
            guillemets = true;
        }
        const char* ferme = nullptr;
        std::size_t compte = 0;
        for (;;) {
            // A block holds sixty-four ends at most.
            if (compte + 64 >= place) return false;
            const char* const ici = base;
            for (texte::octets::mot m = masque(); m; m &= m - 1) {
                const char* const q = ici + texte::octets::bitBas(m);
                const char c = *q;
                if (etat == dehors && c == separateur) {
                    bords[compte++] = static_cast<std::uint32_t>(q - debut);
                    if (q[1] == '"') {
                        etat = dedans;
                        genre = entreGuillemets;
                        saut = q + 2;
                        guillemets = true;
                    }
                    continue;
                }
                if (q < saut) continue;
                if (etat == dedans) {
                    if (c == separateur) continue;
                    if (c != '"' || q + 1 == bord) return false;
                    if (q[1] == '"') {
                        genre |= doubles;
                        saut = q + 2;
                        continue;
                    }
                    etat = apres;
                    ferme = q;
                    continue;
                }
                // A quote in a plain cell; after a closing quote, anything
                // but the separator or the line end right after it.
                if (c == '"' || (etat == apres && ferme + 1 != q)) return false;
                if (c != separateur) {
                    bout = q;
                    bords[compte] = genre;
                    n = compte;
                    return true;
                }
                bords[compte++] = static_cast<std::uint32_t>(q - debut) | genre;
                etat = dehors;
                genre = 0;
                if (q[1] == '"') {
                    etat = dedans;
                    genre = entreGuillemets;
                    saut = q + 2;
                }
            }
            if (bord - ici <= 64) {
                if (etat == dedans || (etat == apres && ferme + 1 != bord)) return false;
                bout = bord;
                bords[compte] = genre;
                n = compte;
                return true;
            }
            base += 64;
            charger();
        }
    }
    // A cell's end in the record, with two bits of what it is.
    static constexpr std::uint32_t entreGuillemets = 1u << 31, doubles = 1u << 30, tailleMax = doubles - 1;
    // Whether a cell of the record found by cellules() is quoted.
    bool guillemets = false;

    texte::octets::mot masque() const { return vus.egaux; }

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
            // A letter of two bytes, its head and its continuation the two
            // lowest bits (the byte at `fin`, a line end, is none).
            const unsigned tete = static_cast<unsigned char>(*s);
            if (i < 63 && tete - 0xC2u <= 0xDFu - 0xC2u && (static_cast<unsigned char>(s[1]) & 0xC0) == 0x80) {
                hors &= hors - 1;
                hors &= hors - 1;
                continue;
            }
            // And of three, its second byte any continuation (not after
            // E0 or ED); the third is read only once the second is one.
            if (i < 62 && tete - 0xE1u <= 0xEFu - 0xE1u && tete != 0xED &&
                (static_cast<unsigned char>(s[1]) & 0xC0) == 0x80 &&
                (static_cast<unsigned char>(s[2]) & 0xC0) == 0x80) {
                hors &= hors - 1;
                hors &= hors - 1;
                hors &= hors - 1;
                continue;
            }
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
    lue.haut = code != encodage::utf8 && code != encodage::utf8Fait && b.horsAscii(ouvert, p);
    return enregistrement;
}

// A record whose cells' ends are found: each cell copied (from within
// its quotes, a quote written twice made one), or converted from
// Windows-1252, then what the record's end says.
decoupe::resultat decoupe::simples(const balayage& b, const char* debut, const char* fin, bool toutLu,
                                   std::uint32_t* bords, std::size_t n, const char* bout,
                                   std::vector<std::string>& cases, std::size_t& nombre, const char*& suite,
                                   std::size_t& lignes) {
    if ((bout == fin || (*bout == '\r' && bout + 1 == fin)) && !toutLu) return incomplet;
    if (cases.size() <= n) cases.resize(n + 1);
    bords[n] |= static_cast<std::uint32_t>(bout - debut);
    std::string* const cellules = cases.data();
    // Once UTF-8, always: only an encoding still unknown may change here.
    const bool utf8 = code == encodage::utf8 || code == encodage::utf8Fait;
    std::size_t depart = 0;
    if (utf8 && !b.guillemets) {
        // The common record: UTF-8 and plain cells, copied.
        for (std::size_t k = 0; k <= n; ++k) {
            const std::size_t arret = bords[k];
            const char* const d = debut + depart;
            texte::copierDans(cellules[k], d, arret - depart);
            if (*d == '\'' && arret > depart) finirCase(cellules[k], false, false);
            depart = arret + 1;
        }
        return finirEnregistrement(b, debut, fin, bout, cases, nombre = n + 1, suite, lignes);
    }
    for (std::size_t k = 0; k <= n; ++k) {
        const std::uint32_t genre = bords[k] & ~balayage::tailleMax;
        const std::size_t arret = bords[k] & balayage::tailleMax;
        const char* d = debut + depart;
        std::size_t taille = arret - depart;
        depart = arret + 1;
        std::string& cellule = cellules[k];
        if (genre) {
            ++d;
            taille -= 2;
        }
        if (utf8 || texte::octets::apresAscii(d, d + taille) == d + taille) {
            texte::copierDans(cellule, d, taille);
        } else if (code == encodage::cp1252) {
            convertir(d, taille, cellule);
        } else {
            texte::copierDans(cellule, d, taille);
            if (genre & balayage::doubles) sansDoubles(cellule);
            finirCase(cellule, true, false);
            continue;
        }
        if (genre & balayage::doubles) sansDoubles(cellule);
        // The formula defence taken off: the cell's first byte is its text's.
        if (taille > 0 && *d == '\'') finirCase(cellule, false, false);
    }
    return finirEnregistrement(b, debut, fin, bout, cases, nombre = n + 1, suite, lignes);
}

// A record's cells taken: split at ASCII bytes, valid UTF-8 gives valid
// cells, so that the cells are checked one by one only when the record's
// bytes are not; then where the next record starts, its line end counted.
decoupe::resultat decoupe::finirEnregistrement(const balayage& b, const char* debut, const char* fin, const char* bout,
                                               std::vector<std::string>& cases, std::size_t nombre, const char*& suite,
                                               std::size_t& lignes) {
    if (code == encodage::utf8 && (!b.verifie || b.invalide) &&
        !texte::utf8::valide(debut, static_cast<std::size_t>(bout - debut)))
        reparer(cases, nombre);
    if (bout == fin) {
        suite = bout;
        return enregistrement;
    }
    if (*bout == '\r' && bout + 1 != fin && bout[1] == '\n') ++bout;
    suite = bout + 1;
    ++lignes;
    return enregistrement;
}

decoupe::resultat decoupe::lire(const char* debut, const char* fin, bool toutLu, std::vector<std::string>& cases,
                                std::size_t& nombre, const char*& suite, std::size_t& lignes) {
    nombre = 0;
    lignes = 0;
    if (debut == fin) return toutLu ? rien : incomplet;
    if (separateur != '"' && static_cast<std::size_t>(fin - debut) < balayage::tailleMax) {
        balayage b(debut, fin, separateur, code == encodage::utf8);
        std::uint32_t bords[256];
        std::size_t n = 0;
        const char* bout = nullptr;
        if (b.cellules(separateur, bords, 256, n, bout))
            return simples(b, debut, fin, toutLu, bords, n, bout, cases, nombre, suite, lignes);
    }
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
            if (code != encodage::utf8 && code != encodage::utf8Fait && b.horsAscii(d, p)) {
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
        return finirEnregistrement(b, debut, fin, p, cases, nombre, suite, lignes);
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
