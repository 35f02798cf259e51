#include "textfile/enplace.h"

#include <climits>
#include <cstring>

#include <charconv>

namespace pupitre {
namespace enplace {

namespace {

using traits = std::char_traits<char>;
constexpr int fin = traits::eof();

// The get area of a stream buffer is protected; pointers to its members,
// formed in a derived class, reach it on any buffer without copying a
// character.
struct acces : std::streambuf {
    static char* debut(std::streambuf& t) { return (t.*(&acces::gptr))(); }
    static char* bout(std::streambuf& t) { return (t.*(&acces::egptr))(); }
    static void avancer(std::streambuf& t, int n) { (t.*(&acces::gbump))(n); }
};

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

    // Whether the character after the current one is `c`. At the end of an
    // area the current character is taken, the next one seen, and the
    // current one given back.
    bool suiviDe(char c) {
        if (p + 1 < e) return p[1] == c;
        rendre();
        tampon.sbumpc();
        bool oui = tampon.sgetc() == traits::to_int_type(c);
        if (tampon.sungetc() == fin) throw std::ios::failure("cannot give back a character");
        charger();
        return oui;
    }

    // The characters from the current one up to the end of the area.
    const char* ici() const { return p; }
    const char* finZone() const { return e; }
    void aller(const char* q) { p = q; }

private:
    void charger() {
        p = base = acces::debut(tampon);
        e = acces::bout(tampon);
    }
    void rendre() {
        if (p != base) acces::avancer(tampon, static_cast<int>(p - base));
        base = p;
    }
    bool remplir() {
        rendre();
        if (tampon.sgetc() == fin) return false;
        charger();
        return p != e;
    }

    std::streambuf& tampon;
    const char* p = nullptr;
    const char* e = nullptr;
    const char* base = nullptr;
};

// White space as the classic locale has it.
bool blanc(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool chiffre(int c) { return c >= '0' && c <= '9'; }

// The white space a formatted extraction skips first; false at the end of
// the input, where the extraction fails.
bool sauterEspaces(curseur& c) {
    for (;;) {
        const char* p = c.ici();
        while (p != c.finZone() && blanc(static_cast<unsigned char>(*p))) ++p;
        c.aller(p);
        int suivant = c.courant();
        if (suivant == fin) return false;
        if (!blanc(suivant)) return true;
    }
}

}  // namespace

// Only spaces, newlines and "\r\n" are passed over: a lone carriage return
// or a tab stops the skipping, as the reader's rule has it.
std::ios::iostate sauterBlancs(std::streambuf& tampon) {
    curseur c(tampon);
    for (int lu = c.courant();; lu = c.courant()) {
        if (lu == ' ' || lu == '\n') {
            c.suivant();
        } else if (lu == '\r' && c.suiviDe('\n')) {
            c.suivant();
            c.suivant();
        } else {
            return lu == fin ? std::ios::eofbit : std::ios::goodbit;
        }
    }
}

void sauterMarque(std::streambuf& tampon) {
    curseur c(tampon);
    if (c.courant() != fin && c.finZone() - c.ici() >= 3 && std::memcmp(c.ici(), "\xEF\xBB\xBF", 3) == 0)
        c.aller(c.ici() + 3);
}

// An optional sign and the digits after it, all of them even past the
// range of an int, which then fails. Leading zeros are digits like any
// other, and "0x10" is 0 followed by x, as in a decimal extraction.
std::ios::iostate lire(std::streambuf& tampon, int& cible) {
    curseur c(tampon);
    if (!sauterEspaces(c)) return std::ios::eofbit | std::ios::failbit;
    int lu = c.courant();
    bool negatif = lu == '-';
    if (lu == '-' || lu == '+') {
        c.suivant();
        lu = c.courant();
    }
    unsigned long long valeur = 0;
    bool chiffres = false;
    for (; chiffre(lu); lu = c.courant()) {
        if (valeur <= 1ull << 32) valeur = valeur * 10 + static_cast<unsigned>(lu - '0');
        chiffres = true;
        c.suivant();
    }
    std::ios::iostate etat = lu == fin ? std::ios::eofbit : std::ios::goodbit;
    const unsigned long long limite = negatif ? 1ull + INT_MAX : static_cast<unsigned long long>(INT_MAX);
    if (!chiffres || valeur > limite) return etat | std::ios::failbit;
    cible = negatif ? static_cast<int>(-static_cast<long long>(valeur)) : static_cast<int>(valeur);
    return etat;
}

// Every byte up to white space or the end, a zero byte included, taken an
// area at a time.
std::ios::iostate lire(std::streambuf& tampon, std::string& cible) {
    cible.clear();
    curseur c(tampon);
    if (!sauterEspaces(c)) return std::ios::eofbit | std::ios::failbit;
    for (;;) {
        const char* debut = c.ici();
        const char* p = debut;
        while (p != c.finZone() && !blanc(static_cast<unsigned char>(*p))) ++p;
        cible.append(debut, p);
        c.aller(p);
        int suivant = c.courant();
        if (suivant == fin) return std::ios::eofbit;
        if (blanc(suivant)) return std::ios::goodbit;
    }
}

#if defined(__cpp_lib_to_chars)

bool naturelsEnPlace() { return true; }

namespace {

// The power of ten of a token's first significant digit, which tells an
// underflow from an overflow when the conversion reports the value out of
// range: only the first gives zero, and succeeds.
long long puissance(const std::string& jeton) {
    long long avant = -1, zeros = 1, exposant = 0;
    bool point = false, vu = false;
    std::size_t i = 0;
    for (; i < jeton.size() && jeton[i] != 'e'; ++i) {
        char d = jeton[i];
        if (d == '.')
            point = true;
        else if (d >= '1' && d <= '9')
            vu = true;
        if (!chiffre(d)) continue;
        if (!vu && point) ++zeros;
        if (vu && !point) ++avant;
    }
    bool negatif = i + 1 < jeton.size() && jeton[i + 1] == '-';
    for (++i; i < jeton.size(); ++i)
        if (chiffre(jeton[i]) && exposant < 1000000000) exposant = exposant * 10 + (jeton[i] - '0');
    return (avant >= 0 ? avant : -zeros) + (negatif ? -exposant : exposant);
}

}  // namespace

// The characters a float extraction collects: a sign, digits, one point,
// then 'e' or 'E' once a digit has been seen, with its own sign. The token
// is then converted whole, or not at all. Out of range, an overflow fails
// and an underflow gives a zero of the token's sign, as the stream gives.
std::ios::iostate lire(std::streambuf& tampon, float& cible) {
    curseur c(tampon);
    if (!sauterEspaces(c)) return std::ios::eofbit | std::ios::failbit;
    std::string jeton;
    int lu = c.courant();
    if (lu == '+' || lu == '-') {
        jeton += static_cast<char>(lu);
        c.suivant();
        lu = c.courant();
    }
    bool mantisse = false, point = false, science = false;
    while (lu != fin) {
        if (chiffre(lu)) {
            jeton += static_cast<char>(lu);
            mantisse = true;
        } else if (lu == '.' && !point && !science) {
            jeton += '.';
            point = true;
        } else if ((lu == 'e' || lu == 'E') && !science && mantisse) {
            jeton += 'e';
            science = true;
            c.suivant();
            lu = c.courant();
            if (lu != '+' && lu != '-') continue;
            jeton += static_cast<char>(lu);
        } else {
            break;
        }
        c.suivant();
        lu = c.courant();
    }
    std::ios::iostate etat = lu == fin ? std::ios::eofbit : std::ios::goodbit;
    const char* debut = jeton.data() + (!jeton.empty() && jeton[0] == '+');
    const char* bout = jeton.data() + jeton.size();
    float valeur = 0.0f;
    auto lus = std::from_chars(debut, bout, valeur);
    if (lus.ptr != bout || debut == bout) return etat | std::ios::failbit;
    if (lus.ec == std::errc::result_out_of_range) {
        if (puissance(jeton) >= 0) return etat | std::ios::failbit;
        valeur = jeton[0] == '-' ? -0.0f : 0.0f;
    } else if (lus.ec != std::errc()) {
        return etat | std::ios::failbit;
    }
    cible = valeur;
    return etat;
}

#else

// Without a float conversion from characters, the stream's own extraction
// converts them.
bool naturelsEnPlace() { return false; }
std::ios::iostate lire(std::streambuf&, float&) { return std::ios::failbit; }

#endif

}  // namespace enplace
}  // namespace pupitre
