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
    int n = 0;
    if (decimales >= 0 || !std::isfinite(valeur)) {
        n = std::snprintf(texte, sizeof texte, "%.*f", decimales < 0 ? 0 : decimales, static_cast<double>(valeur));
    } else {
        // The fewest significant digits that read back as the value.
        for (int chiffres = 1; chiffres <= 17; ++chiffres) {
            n = std::snprintf(texte, sizeof texte, "%.*g", chiffres, static_cast<double>(valeur));
            pointClassique(texte, texte + n);
            T relu = 0;
            if (parLaBibliotheque(texte, texte + n, relu) && relu == valeur) break;
        }
    }
    if (n < 0 || n >= static_cast<int>(sizeof texte)) return;
    pointClassique(texte, texte + n);
    sortie.append(texte, static_cast<std::size_t>(n));
#endif
}

}  // namespace

void ecrireReel(double valeur, int decimales, std::string& sortie) { ecrireLeReel(valeur, decimales, sortie); }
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
