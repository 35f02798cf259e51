#ifndef PUPITRE_SRC_TEXTFILE_ENPLACE_H
#define PUPITRE_SRC_TEXTFILE_ENPLACE_H

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <ios>
#include <limits>
#include <streambuf>
#include <string>
#include <type_traits>

#include "pupitre/textfile/fichier.h"
#include "src/texte/blancs.h"
#include "src/texte/chaines.h"
#include "src/texte/nombres.h"
#include "src/texte/reels.h"

// Reading straight from a stream buffer's own characters, for the reader's
// fast paths. Each reading function reads as the stream's formatted
// extraction does in the classic locale (the reals' `lireVirgule`, in the
// classic locale with a decimal comma), and returns the flags the stream
// would then set: the same value, the same success, the same characters
// consumed on success, and the end-of-file flag where the stream would set
// it. Each counts the newlines it passes over in `lignes`. A read error of
// the buffer leaves as an exception, as from the buffer itself. They are
// inline, for the reader's own file only: they run for every value, and a
// call costs as much as the work on a short value.
namespace pupitre {
namespace textfile {

using traits = std::char_traits<char>;
constexpr int fin = traits::eof();

// The get area of a stream buffer, reached on any buffer.
using acces = detail::zone;

// A cursor over the buffer's characters, one get area at a time. What it
// passes over is given back to the buffer when the area runs out and when
// the cursor dies, so the buffer always knows what was consumed.
class curseur {
public:
    explicit curseur(std::streambuf& t) : tampon(t) { charger(); }
    ~curseur() { rendre(); }
    curseur(const curseur&) = delete;
    curseur& operator=(const curseur&) = delete;

    // The current character, or `fin` at the end of the input.
    int courant() {
        if (p == e && !remplir()) return fin;
        return static_cast<unsigned char>(*p);
    }
    void suivant() { ++p; }

    // The characters from the current one up to the end of the area: the
    // buffer's own, which a reader may change for a moment and put back.
    char* ici() const { return p; }
    const char* finZone() const { return e; }
    void aller(const char* q) { p = base + (q - base); }

private:
    void charger() {
        p = base = acces::debut(tampon);
        e = acces::bout(tampon);
    }
    void rendre() {
        if (p != base) acces::avancer(tampon, static_cast<int>(p - base));
        base = p;
    }
    // A file buffer always has a get area; one that gives a character
    // without one is reported as a read error rather than taken for the end.
    bool remplir() {
        rendre();
        if (tampon.sgetc() == fin) return false;
        charger();
        if (p == e) throw std::ios::failure("a buffer without a get area");
        return true;
    }

    std::streambuf& tampon;
    char* p = nullptr;
    char* e = nullptr;
    char* base = nullptr;
};

using texte::blancClassique;
using texte::chiffre;

// The white space a formatted extraction skips first, its newlines counted
// in `lignes`; false at the end of the input, where the extraction fails.
inline bool sauterTousLesBlancs(curseur& c, std::size_t& lignes) {
    for (;;) {
        const char* p = c.ici();
        for (; p != c.finZone() && blancClassique(*p); ++p)
            if (*p == '\n') ++lignes;
        c.aller(p);
        int suivant = c.courant();
        if (suivant == fin) return false;
        if (!blancClassique(suivant)) return true;
    }
}

// Only spaces, newlines and "\r\n" are passed over: a lone carriage return
// or a tab stops the skipping, as the reader's rule has it. A carriage
// return that ends the buffer's area is taken to see what follows it: a
// buffer reading a pipe cannot give a character back once its area is read
// again. When no newline follows, it is the caller's to hold
// (`retourTenu`): it stands before what the buffer reads next. Newlines,
// rarer than spaces, are counted outside the spaces' loop.
inline std::ios::iostate sauterBlancs(std::streambuf& tampon, bool& retourTenu, std::size_t& lignes) {
    curseur c(tampon);
    for (;;) {
        const char* p = c.ici();
        const char* e = c.finZone();
        while (p != e && *p == ' ') ++p;
        c.aller(p);
        if (p == e) {
            if (c.courant() == fin) return std::ios::eofbit;
            continue;
        }
        if (*p == '\n') {
            ++lignes;
            c.aller(p + 1);
            continue;
        }
        if (*p != '\r') return std::ios::goodbit;
        if (p + 1 != e) {
            if (p[1] != '\n') return std::ios::goodbit;
            ++lignes;
            c.aller(p + 2);
            continue;
        }
        c.suivant();
        if (c.courant() != '\n') {
            retourTenu = true;
            return std::ios::goodbit;
        }
        ++lignes;
        c.suivant();
    }
}

// One record per line: the blanks before a value, within its line. Failed
// where the line ends first, before its newline or its "\r\n", which are
// left; at the end of the input, the end-of-file flag too. A lone carriage
// return is a blank, as to the extractions; one that ends the buffer's area
// is taken to see what follows it.
inline std::ios::iostate blancsDeLaLigne(std::streambuf& tampon) {
    curseur c(tampon);
    for (;;) {
        const char* p = c.ici();
        while (p != c.finZone() && blancClassique(*p) && *p != '\n' && *p != '\r') ++p;
        c.aller(p);
        const int suivant = c.courant();
        if (suivant == fin) return std::ios::eofbit | std::ios::failbit;
        if (suivant == '\n') return std::ios::failbit;
        if (suivant == '\r') {
            const char* r = c.ici();
            if (r + 1 != c.finZone()) {
                if (r[1] == '\n') return std::ios::failbit;
                c.aller(r + 1);
                continue;
            }
            c.suivant();
            const int apres = c.courant();
            if (apres == fin) return std::ios::eofbit | std::ios::failbit;
            if (apres == '\n') return std::ios::failbit;
        } else if (!blancClassique(suivant)) {
            return std::ios::goodbit;
        }
    }
}

// Walks the line from the cursor to its newline, an area at a time, giving
// each piece of it to `prendre`; the cursor is left on the newline. False
// when the input ends first.
template <typename Prendre>
inline bool jusquALaFinDeLigne(curseur& c, Prendre prendre) {
    for (;;) {
        const char* p = c.ici();
        const char* e = c.finZone();
        const char* retour =
            p == e ? nullptr : static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(e - p)));
        const char* bout = retour ? retour : e;
        prendre(p, bout);
        c.aller(bout);
        if (retour) return true;
        if (c.courant() == fin) return false;
    }
}

// What is left of the line, up to its newline, which is left: its first
// `garde` bytes in `reste`, and whether more than blanks follow them.
inline std::ios::iostate resteDeLaLigne(std::streambuf& tampon, std::string& reste, std::size_t garde, bool& plus) {
    curseur c(tampon);
    const bool saut = jusquALaFinDeLigne(c, [&reste, garde, &plus](const char* p, const char* bout) {
        for (; p != bout; ++p) {
            if (reste.size() < garde)
                reste += *p;
            else if (!blancClassique(*p))
                plus = true;
        }
    });
    return saut ? std::ios::goodbit : std::ios::eofbit;
}

// The rest of the line, as std::getline reads it, and the "\r" of a "\r\n"
// left out. Failed only when the input ends before any character.
inline std::ios::iostate lireLigne(std::streambuf& tampon, std::string& cible, bool lu, std::size_t& lignes) {
    curseur c(tampon);
    const bool saut = jusquALaFinDeLigne(c, [&cible, &lu](const char* p, const char* bout) {
        cible.append(p, static_cast<std::size_t>(bout - p));
        lu = lu || bout != p;
    });
    if (!saut) return lu ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit;
    c.suivant();
    ++lignes;
    if (!cible.empty() && cible.back() == '\r') cible.pop_back();
    return std::ios::goodbit;
}

inline void sauterMarque(std::streambuf& tampon) {
    curseur c(tampon);
    if (c.courant() != fin && c.finZone() - c.ici() >= 3 && std::memcmp(c.ici(), "\xEF\xBB\xBF", 3) == 0)
        c.aller(c.ici() + 3);
}

// The common case of an integer, which the reader tries before any other
// work: a sign or none, at most 18 digits, which no unsigned long long
// overflows, a value that fits, and a character after it within the area.
// Where it ends, or nullptr when the whole rule must decide.
template <typename T>
inline const char* entierDansLaZone(const char* p, const char* e, T& cible) {
    const char* const limite = e - p > 19 ? p + 19 : e;
    const bool moins = p != e && *p == '-';
    p += p != e && (moins || *p == '+');
    const char* const chiffres = p;
    unsigned long long valeur = 0;
    for (; p != limite; ++p) {
        const unsigned d = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (d > 9) break;
        valeur = valeur * 10 + d;
    }
    if (p == limite || p == chiffres || !texte::entierTient<T>(moins, valeur)) return nullptr;
    cible = texte::entierSigne<T>(moins, valeur);
    return p;
}

// An optional sign and the digits after it, all of them even past the
// range of the target, which then fails. Leading zeros are digits like any
// other, and "0x10" is 0 followed by x, as in a decimal extraction. One path
// serves every width: the digits are gathered as a magnitude, checked
// against the target's limit for the sign read. A minus sign before an
// unsigned target fails, where the stream would wrap "-1" to the largest
// value.
template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
inline std::ios::iostate lire(std::streambuf& tampon, T& cible, std::size_t& lignes) {
    curseur c(tampon);
    if (!sauterTousLesBlancs(c, lignes)) return std::ios::eofbit | std::ios::failbit;
    if (const char* bout = entierDansLaZone(c.ici(), c.finZone(), cible)) {
        c.aller(bout);
        return std::ios::goodbit;
    }
    int lu = c.courant();
    const bool negatif = lu == '-';
    if (lu == '-' || lu == '+') {
        c.suivant();
        lu = c.courant();
    }
    unsigned long long valeur = 0;
    bool chiffres = false, deborde = false;
    while (chiffre(lu)) {
        c.aller(texte::ajouterChiffres(c.ici(), c.finZone(), valeur, deborde));
        chiffres = true;
        lu = c.courant();
    }
    std::ios::iostate etat = lu == fin ? std::ios::eofbit : std::ios::goodbit;
    if (!chiffres || deborde || !texte::entierTient<T>(negatif, valeur)) return etat | std::ios::failbit;
    cible = texte::entierSigne<T>(negatif, valeur);
    return etat;
}

// The common case of a word, read before any other work: it starts where
// the reader stands and white space ends it within the area. Where it
// ends, or nullptr for anything else.
inline const char* motDansLaZone(const char* debut, const char* bout, std::string& cible) {
    if (debut == bout || blancClassique(*debut)) return nullptr;
    const char* const p = texte::jusquAUnBlanc(debut, bout);
    if (p == bout) return nullptr;
    texte::copierDans(cible, debut, static_cast<std::size_t>(p - debut));
    return p;
}

// Every byte up to white space or the end, a zero byte included, taken an
// area at a time.
inline std::ios::iostate lire(std::streambuf& tampon, std::string& cible, std::size_t& lignes) {
    curseur c(tampon);
    if (const char* bout = motDansLaZone(c.ici(), c.finZone(), cible)) {
        c.aller(bout);
        return std::ios::goodbit;
    }
    if (!sauterTousLesBlancs(c, lignes)) {
        cible.clear();
        return std::ios::eofbit | std::ios::failbit;
    }
    for (bool premier = true;; premier = false) {
        const char* debut = c.ici();
        const char* p = texte::jusquAUnBlanc(debut, c.finZone());
        const auto n = static_cast<std::size_t>(p - debut);
        if (premier)
            texte::copierDans(cible, debut, n);
        else
            cible.append(debut, n);
        c.aller(p);
        int suivant = c.courant();
        if (suivant == fin) return std::ios::eofbit;
        if (blancClassique(suivant)) return std::ios::goodbit;
    }
}

// Only where the standard library converts floats from characters itself.
// The second pair reads a decimal comma where the first reads a point.
bool reelsEnPlace();
std::ios::iostate lire(std::streambuf& tampon, float& cible, std::size_t& lignes);
std::ios::iostate lire(std::streambuf& tampon, double& cible, std::size_t& lignes);
std::ios::iostate lireVirgule(std::streambuf& tampon, float& cible, std::size_t& lignes);
std::ios::iostate lireVirgule(std::streambuf& tampon, double& cible, std::size_t& lignes);
#if defined(__cpp_lib_to_chars)
// The common case, converted in one pass: std::from_chars reads the
// number where it stands, and that is the token the stream would take
// unless what follows could go on with it (an exponent's letter whose
// digits did not come), or the area ends first, or the value is out of
// range, or the token does not start as a decimal number does (from_chars
// would read "inf" and "nan"). nullptr in those cases, which the scan of
// the token then reads as the stream does (always, where the standard
// library cannot convert floats from characters). With `virgule`, a comma after
// the integer part is turned into the point the conversion reads, in the
// buffer's own characters, and put back at once.
template <typename T>
inline const char* reelEnUnCoup(char* p, const char* bout, T& cible, bool virgule) {
    char* q = p + (p != bout && (*p == '+' || *p == '-'));
    if (q == bout || !(texte::chiffre(*q) || (*q == '.' && q + 1 != bout && texte::chiffre(q[1])))) return nullptr;
    // Where the area ends with the digits, the number may go on in the next.
    T court = 0;
    const char* fini = texte::decimalCourt(q, bout, *p == '-', court, virgule);
    if (fini && fini != bout) {
        cible = court;
        return fini;
    }
    char* separateur = nullptr;
    if (virgule) {
        while (q != bout && texte::chiffre(*q)) ++q;
        if (q != bout && *q == ',') {
            separateur = q;
            *q = '.';
        }
    }
    T valeur = 0;
    auto lu = std::from_chars(p + (*p == '+'), bout, valeur);
    if (separateur) *separateur = ',';
    if (lu.ec != std::errc() || lu.ptr == bout || *lu.ptr == 'e' || *lu.ptr == 'E') return nullptr;
    cible = valeur;
    return lu.ptr;
}
#else
template <typename T>
inline const char* reelEnUnCoup(char*, const char*, T&, bool) {
    return nullptr;
}
#endif

}  // namespace textfile
}  // namespace pupitre

#endif
