#include "src/textfile/enplace.h"

#include <locale>
#include <sstream>
#include <string>

#include "src/texte/nombres.h"
#include "src/texte/reels.h"

namespace pupitre {
namespace textfile {

namespace {

// The separators a real may have: a point in the classic locale; a comma
// or a point, one per number, with the decimal comma.
template <char Point>
constexpr char separateurs = Point == '.' ? '.' : 0;

// The same token, character by character across the areas, copied with a
// point for its decimal separator.
template <char Point>
std::string copierJeton(curseur& c, std::ios::iostate& etat) {
    struct {
        curseur& c;
        std::string jeton;
        char suivant = 0;
        int courant() { return c.courant(); }
        void prendre() {
            jeton += suivant ? suivant : static_cast<char>(c.courant());
            suivant = 0;
            c.suivant();
        }
        void separateur() { suivant = '.'; }
        void nombre() {}
    } source{c, {}};
    texte::parcourirReel<separateurs<Point>>(source);
    etat = c.courant() == fin ? std::ios::eofbit : std::ios::goodbit;
    return std::move(source.jeton);
}

}  // namespace

#if defined(__cpp_lib_to_chars)

bool reelsEnPlace() { return true; }

namespace {

// Where a float token that starts at p ends; `fin` when the area ends
// first: what follows decides. A decimal comma's place, if any, is left in
// `separateur`.
template <char Point>
const char* finDuJeton(const char* p, const char* fin, const char*& separateur) {
    struct {
        const char* p;
        const char* bout;
        const char* virgule;
        int courant() const { return p == bout ? -1 : static_cast<unsigned char>(*p); }
        void prendre() { ++p; }
        void separateur() { virgule = p; }
        void nombre() {}
    } zone{p, fin, nullptr};
    texte::parcourirReel<separateurs<Point>>(zone);
    if constexpr (Point != '.') separateur = zone.virgule && *zone.virgule == ',' ? zone.virgule : nullptr;
    return zone.p;
}

// The token converted whole, or not at all: an overflow fails, and an
// underflow gives a zero of the token's sign, as the stream gives.
template <typename T>
std::ios::iostate convertir(const char* debut, const char* bout, T& cible) {
    return texte::convertirReel(debut, bout, cible) ? std::ios::goodbit : std::ios::failbit;
}

// The token of a real that may go on past the area, copied, then converted
// into whichever target is set. The decimal point is an argument here, so
// that this rare path is one function that both points call, kept out of
// the common path's code.
std::ios::iostate copierEtConvertir(curseur& c, char point, float* simple, double* double_) {
    std::ios::iostate etat = std::ios::goodbit;
    std::string jeton = point == '.' ? copierJeton<'.'>(c, etat) : copierJeton<','>(c, etat);
    const char* debut = jeton.data();
    const char* bout = debut + jeton.size();
    return etat | (simple ? convertir(debut, bout, *simple) : convertir(debut, bout, *double_));
}

// A token that lies within the buffer's area is converted where it stands;
// one that may go on past the area is copied first. One function serves
// float and double, the target given by which pointer is set: the token's
// scanning is then compiled once for each decimal point, inlined where it
// is used. A decimal comma is turned into the point the conversion reads,
// in the buffer's own characters, and put back at once: a copy of the token
// would cost more than the rest of the conversion's overhead.
template <char Point>
std::ios::iostate lireReel(std::streambuf& tampon, float* simple, double* double_, std::size_t& lignes) {
    curseur c(tampon);
    if (!sauterTousLesBlancs(c, lignes)) return std::ios::eofbit | std::ios::failbit;
    char* debut = c.ici();
    const char* lu = simple ? reelEnUnCoup(debut, c.finZone(), *simple, Point != '.')
                            : reelEnUnCoup(debut, c.finZone(), *double_, Point != '.');
    if (lu) {
        c.aller(lu);
        return std::ios::goodbit;
    }
    const char* separateur = nullptr;
    const char* bout = finDuJeton<Point>(debut, c.finZone(), separateur);
    if (bout == c.finZone()) return copierEtConvertir(c, Point, simple, double_);
    c.aller(bout);
    char* virgule = nullptr;
    if constexpr (Point != '.') {
        if (separateur) {
            virgule = debut + (separateur - debut);
            *virgule = '.';
        }
    }
    std::ios::iostate etat = simple ? convertir(debut, bout, *simple) : convertir(debut, bout, *double_);
    if (virgule) *virgule = Point;
    return etat;
}

}  // namespace

std::ios::iostate lire(std::streambuf& tampon, float& cible, std::size_t& lignes) {
    return lireReel<'.'>(tampon, &cible, nullptr, lignes);
}
std::ios::iostate lire(std::streambuf& tampon, double& cible, std::size_t& lignes) {
    return lireReel<'.'>(tampon, nullptr, &cible, lignes);
}
std::ios::iostate lireVirgule(std::streambuf& tampon, float& cible, std::size_t& lignes) {
    return lireReel<','>(tampon, &cible, nullptr, lignes);
}
std::ios::iostate lireVirgule(std::streambuf& tampon, double& cible, std::size_t& lignes) {
    return lireReel<','>(tampon, nullptr, &cible, lignes);
}

#else

// Without a float conversion from characters, the stream's own extraction
// converts reals in the classic locale. With the decimal comma, which the
// stream cannot read beside a point, the token is copied with a point for
// its separator and read by a classic stream: what the stream reads of the
// point form.
bool reelsEnPlace() { return false; }
std::ios::iostate lire(std::streambuf&, float&, std::size_t&) { return std::ios::failbit; }
std::ios::iostate lire(std::streambuf&, double&, std::size_t&) { return std::ios::failbit; }

namespace {

template <typename T>
std::ios::iostate lireParUnFlux(std::streambuf& tampon, T& cible, std::size_t& lignes) {
    curseur c(tampon);
    if (!sauterTousLesBlancs(c, lignes)) return std::ios::eofbit | std::ios::failbit;
    std::ios::iostate etat = std::ios::goodbit;
    std::istringstream lecture(copierJeton<','>(c, etat));
    lecture.imbue(std::locale::classic());
    T valeur = 0;
    lecture >> valeur;
    if (lecture.fail()) return etat | std::ios::failbit;
    cible = valeur;
    return etat;
}

}  // namespace

std::ios::iostate lireVirgule(std::streambuf& tampon, float& cible, std::size_t& lignes) {
    return lireParUnFlux(tampon, cible, lignes);
}
std::ios::iostate lireVirgule(std::streambuf& tampon, double& cible, std::size_t& lignes) {
    return lireParUnFlux(tampon, cible, lignes);
}

#endif

}  // namespace textfile
}  // namespace pupitre
