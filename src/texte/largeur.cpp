#include "src/texte/largeur.h"

#include <algorithm>
#include <iterator>

#include "src/texte/utf8.h"

namespace pupitre {
namespace texte {

namespace {

struct plage {
    char32_t premier, dernier;
};

// Combining marks and the invisible format characters of the scripts a
// French program meets: Latin, Greek and Cyrillic with their diacritics,
// the general punctuation's zero-width characters, the kana voicing marks
// and the variation selectors. Checked in the tests against the
// distribution's Unicode library over these blocks.
constexpr plage sansLargeur[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x1AB0, 0x1ACE}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F}, {0x2028, 0x202E},
    {0x2060, 0x206F}, {0x20D0, 0x20F0}, {0x302A, 0x302D}, {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
};

// East Asian wide and fullwidth characters (Hangul, kana, CJK ideographs,
// fullwidth forms) and the emoji shown in two columns, as the same library
// has them.
constexpr plage larges[] = {
    {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},   {0x23F3, 0x23F3},
    {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},
    {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},
    {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},   {0x26FA, 0x26FA},
    {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274C},
    {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},
    {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x2E80, 0x3029},
    {0x302E, 0x303E},   {0x3041, 0x3096},   {0x309B, 0x3247},   {0x3250, 0x4DBF},   {0x4E00, 0xA4C6},
    {0xAC00, 0xD7A3},   {0xF900, 0xFAD9},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6B},   {0xFF01, 0xFF60},
    {0xFFE0, 0xFFE6},   {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A},
    {0x1F200, 0x1F320}, {0x1F32D, 0x1F335}, {0x1F337, 0x1F37C}, {0x1F37E, 0x1F393}, {0x1F3A0, 0x1F3CA},
    {0x1F3CF, 0x1F3D3}, {0x1F3E0, 0x1F3F0}, {0x1F3F4, 0x1F3F4}, {0x1F3F8, 0x1F43E}, {0x1F440, 0x1F440},
    {0x1F442, 0x1F4FC}, {0x1F4FF, 0x1F53D}, {0x1F54B, 0x1F54E}, {0x1F550, 0x1F567}, {0x1F57A, 0x1F57A},
    {0x1F595, 0x1F596}, {0x1F5A4, 0x1F5A4}, {0x1F5FB, 0x1F64F}, {0x1F680, 0x1F6C5}, {0x1F6CC, 0x1F6CC},
    {0x1F6D0, 0x1F6D2}, {0x1F6D5, 0x1F6DF}, {0x1F6EB, 0x1F6EC}, {0x1F6F4, 0x1F6FC}, {0x1F7E0, 0x1F7F0},
    {0x1F90C, 0x1F93A}, {0x1F93C, 0x1F945}, {0x1F947, 0x1F9FF}, {0x1FA70, 0x1FAF8}, {0x20000, 0x323AF},
};

template <std::size_t N>
bool dans(const plage (&plages)[N], char32_t point) {
    auto apres = std::upper_bound(std::begin(plages), std::end(plages), point,
                                  [](char32_t p, const plage& r) { return p < r.premier; });
    return apres != std::begin(plages) && point <= std::prev(apres)->dernier;
}

}  // namespace

std::size_t largeur(char32_t point) {
    if (point < 0x300) return 1;
    if (dans(sansLargeur, point)) return 0;
    if (dans(larges, point)) return 2;
    return 1;
}

namespace {

bool controle(char32_t point) { return point < 0x20 || (point >= 0x7F && point < 0xA0); }

// Each character of `texte` in turn: its code point, or nothing for a byte
// that is no valid UTF-8.
template <typename Voir>
void parcourir(const char* texte, std::size_t taille, Voir voir) {
    for (std::size_t i = 0; i < taille;) {
        const auto octet = static_cast<unsigned char>(texte[i]);
        // Printable ASCII, most of a French text, without decoding.
        if (octet >= 0x20 && octet < 0x7F) {
            voir(true, static_cast<char32_t>(octet));
            ++i;
            continue;
        }
        char32_t point = 0;
        const std::size_t n = utf8::decoder(texte + i, taille - i, point);
        voir(n > 0, point);
        i += n > 0 ? n : 1;
    }
}

}  // namespace

std::size_t largeur(const std::string& texte) { return largeur(texte.data(), texte.size()); }

std::size_t largeur(const char* texte, std::size_t taille) {
    // Printable ASCII, the common case, takes a column a byte.
    std::size_t colonnes = 0;
    while (colonnes < taille && static_cast<unsigned char>(texte[colonnes]) - 0x20u < 0x5Fu) ++colonnes;
    texte += colonnes;
    taille -= colonnes;
    parcourir(texte, taille, [&colonnes](bool valide, char32_t point) {
        colonnes += !valide ? 1 : controle(point) ? 0 : largeur(point);
    });
    return colonnes;
}

std::size_t caracteres(const std::string& texte) { return caracteres(texte.data(), texte.size()); }

std::size_t caracteres(const char* texte, std::size_t taille) {
    std::size_t nombre = 0;
    parcourir(texte, taille, [&nombre](bool, char32_t) { ++nombre; });
    return nombre;
}

std::size_t octetsDe(const std::string& texte, std::size_t n) {
    std::size_t octets = 0;
    for (std::size_t vus = 0; octets < texte.size() && vus < n; ++vus) {
        char32_t point = 0;
        const std::size_t lu = utf8::decoder(texte.data() + octets, texte.size() - octets, point);
        octets += lu > 0 ? lu : 1;
    }
    return octets;
}

std::string couperA(const std::string& texte, std::size_t colonnesMax) {
    std::size_t pris = 0, colonnes = 0;
    while (pris < texte.size()) {
        char32_t point = 0;
        std::size_t n = utf8::decoder(texte.data() + pris, texte.size() - pris, point);
        std::size_t l = n == 0 ? 1 : largeur(point);
        if (n == 0) n = 1;
        if (colonnes + l > colonnesMax) break;
        colonnes += l;
        pris += n;
    }
    return texte.substr(0, pris);
}

std::string abreger(const std::string& texte, std::size_t colonnesMax) {
    if (colonnesMax == 0) colonnesMax = 1;
    if (largeur(texte) <= colonnesMax) return texte;
    return couperA(texte, colonnesMax - 1) + "\u2026";
}

}  // namespace texte
}  // namespace pupitre
