#include "src/texte/reels.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <sstream>
#include <string>
#include <system_error>
#include <type_traits>

#include "src/texte/nombres.h"

namespace pupitre {
namespace texte {

namespace {

#if defined(__cpp_lib_to_chars)

bool exposant(char c) { return c == 'e' || c == 'E'; }

// The power of ten of a token's first significant digit, which tells an
// underflow from an overflow when the conversion reports the value out of
// range: only the first gives zero, and succeeds.
long long puissance(const char* p, const char* fin) {
    long long avant = -1, zeros = 1, puissanceEcrite = 0;
    bool point = false, vu = false;
    for (; p != fin && !exposant(*p); ++p) {
        if (*p == '.') point = true;
        if (*p >= '1' && *p <= '9') vu = true;
        if (!chiffre(*p)) continue;
        if (!vu && point) ++zeros;
        if (vu && !point) ++avant;
    }
    bool negatif = p != fin && p + 1 != fin && p[1] == '-';
    for (; p != fin; ++p)
        if (chiffre(*p) && puissanceEcrite < 1000000000) puissanceEcrite = puissanceEcrite * 10 + (*p - '0');
    return (avant >= 0 ? avant : -zeros) + (negatif ? -puissanceEcrite : puissanceEcrite);
}

template <typename T>
bool parLaBibliotheque(const char* debut, const char* bout, T& cible) {
    const char* p = debut + (debut != bout && *debut == '+');
    T valeur = 0;
    auto lus = std::from_chars(p, bout, valeur);
    if (lus.ptr != bout || p == bout) return false;
    if (lus.ec == std::errc::result_out_of_range) {
        if (puissance(p, bout) >= 0) return false;
        valeur = *debut == '-' ? -T(0) : T(0);
    } else if (lus.ec != std::errc()) {
        return false;
    }
    cible = valeur;
    return true;
}

#else

// Without a conversion from characters, a classic stream converts. Some
// standard libraries' streams fail a number below the smallest normal
// value, though it is a subnormal one; the C library still converts it,
// with the C locale's decimal point, which the program may have changed.
template <typename T>
bool parLaBibliotheque(const char* debut, const char* bout, T& cible) {
    if (debut == bout) return false;
    std::string jeton(debut, bout);
    std::istringstream lecture(jeton);
    lecture.imbue(std::locale::classic());
    T valeur = 0;
    lecture >> valeur;
    if (lecture.fail()) {
        auto point = jeton.find('.');
        if (point != std::string::npos) jeton[point] = *std::localeconv()->decimal_point;
        char* fin = nullptr;
        T petit = 0;
        if constexpr (std::is_same_v<T, float>)
            petit = std::strtof(jeton.c_str(), &fin);
        else
            petit = std::strtod(jeton.c_str(), &fin);
        if (fin != jeton.c_str() + jeton.size() || !(std::fabs(petit) < 1)) return false;
        valeur = petit;
    }
    if (!std::isfinite(valeur)) return false;
    cible = valeur;
    return true;
}

#endif

#if !defined(__cpp_lib_to_chars)
// The C library writes the decimal point of the program's C locale.
void pointClassique(char* debut, char* fin) {
    const char point = *std::localeconv()->decimal_point;
    if (point == '.') return;
    for (char* p = debut; p != fin; ++p)
        if (*p == point) *p = '.';
}
#endif

// The C library writes the decimal point of the program's C locale, and
// reads it back: `texte` is as printf wrote it.
template <typename T>
T relire(const char* texte) {
    char* fin = nullptr;
    if constexpr (std::is_same_v<T, float>)
        return std::strtof(texte, &fin);
    else
        return std::strtod(texte, &fin);
}

// The shortest form as std::to_chars writes it, from printf's digits: the
// fewest significant digits that read back as the value, written in fixed
// or in scientific notation, whichever is shorter, fixed on a tie.
template <typename T>
void plusCourt(T valeur, std::string& sortie) {
    char texte[64];
    int n = 0;
    for (int chiffres = 1; chiffres <= 17; ++chiffres) {
        n = std::snprintf(texte, sizeof texte, "%.*e", chiffres - 1, static_cast<double>(valeur));
        if (n <= 0 || n >= static_cast<int>(sizeof texte) || relire<T>(texte) == valeur) break;
    }
    if (n <= 0 || n >= static_cast<int>(sizeof texte)) return;
    const char* p = texte;
    std::string signe, mantisse;
    if (*p == '-') signe = *p++;
    for (; *p && *p != 'e'; ++p)
        if (chiffre(*p)) mantisse += *p;
    const long exposant = *p ? std::strtol(p + 1, nullptr, 10) : 0;
    const long longueur = static_cast<long>(mantisse.size());

    std::string scientifique = signe + mantisse[0];
    if (longueur > 1) scientifique += "." + mantisse.substr(1);
    const std::string puissance = std::to_string(exposant < 0 ? -exposant : exposant);
    scientifique += std::string(exposant < 0 ? "e-" : "e+") + (puissance.size() < 2 ? "0" : "") + puissance;

    // A whole value is written with all its digits, exact, as std::to_chars
    // writes it: as long as the significant ones and their zeros.
    std::string fixe = signe;
    if (exposant >= longueur - 1) {
        // Only where it may be the shorter: its digits then fit the buffer.
        const auto chiffresEntiers = static_cast<std::size_t>(exposant + 1);
        if (signe.size() + chiffresEntiers > scientifique.size()) {
            sortie += scientifique;
            return;
        }
        n = std::snprintf(texte, sizeof texte, "%.0f", std::fabs(static_cast<double>(valeur)));
        if (n <= 0 || n >= static_cast<int>(sizeof texte)) return;
        fixe.append(texte, static_cast<std::size_t>(n));
    } else if (exposant >= 0) {
        const auto entiers = static_cast<std::size_t>(exposant + 1);
        fixe += mantisse.substr(0, entiers) + "." + mantisse.substr(entiers);
    } else {
        fixe += "0." + std::string(static_cast<std::size_t>(-exposant - 1), '0') + mantisse;
    }
    sortie += fixe.size() <= scientifique.size() ? fixe : scientifique;
}

template <typename T>
void ecrireLeReel(T valeur, int decimales, std::string& sortie) {
    char texte[400];
    if (decimales > 30) decimales = 30;
#if defined(__cpp_lib_to_chars)
    const auto fait = decimales < 0
                          ? std::to_chars(texte, texte + sizeof texte, valeur)
                          : std::to_chars(texte, texte + sizeof texte, valeur, std::chars_format::fixed, decimales);
    sortie.append(texte, fait.ptr);
#else
    if (decimales < 0 && std::isfinite(valeur)) {
        plusCourt(valeur, sortie);
        return;
    }
    const int n =
        std::snprintf(texte, sizeof texte, "%.*f", decimales < 0 ? 0 : decimales, static_cast<double>(valeur));
    if (n < 0 || n >= static_cast<int>(sizeof texte)) return;
    pointClassique(texte, texte + n);
    sortie.append(texte, static_cast<std::size_t>(n));
#endif
}

}  // namespace

void ecrireReel(double valeur, int decimales, std::string& sortie) { ecrireLeReel(valeur, decimales, sortie); }
void plusCourtParPrintf(double valeur, std::string& sortie) { plusCourt(valeur, sortie); }
void plusCourtParPrintf(float valeur, std::string& sortie) { plusCourt(valeur, sortie); }
void ecrireReel(float valeur, int decimales, std::string& sortie) { ecrireLeReel(valeur, decimales, sortie); }

namespace {

// Most tokens are short decimals, converted at once.
template <typename T>
bool convertirJeton(const char* debut, const char* fin, T& valeur) {
    const bool signe = debut != fin && (*debut == '+' || *debut == '-');
    T court = 0;
    if (decimalCourt(debut + signe, fin, signe && *debut == '-', court, false) == fin) {
        valeur = court;
        return true;
    }
    return parLaBibliotheque(debut, fin, valeur);
}

}  // namespace

bool convertirReel(const char* debut, const char* fin, float& valeur) { return convertirJeton(debut, fin, valeur); }
bool convertirReel(const char* debut, const char* fin, double& valeur) { return convertirJeton(debut, fin, valeur); }

}  // namespace texte
}  // namespace pupitre
