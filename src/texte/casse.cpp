#include "src/texte/casse.h"

#include "src/texte/utf8.h"

namespace pupitre {
namespace texte {

// Latin Extended-A pairs its letters: a capital at an even code point with
// its small letter after it, except from U+0139 to U+0148 and from U+0179 to
// U+017E, where the capital is odd. İ, ĸ, ŉ and ſ have no pair of that kind.
char32_t minuscule(char32_t point) {
    if (point >= 'A' && point <= 'Z') return point + 0x20;
    if (point >= 0xC0 && point <= 0xDE && point != 0xD7) return point + 0x20;
    if (point == 0x130) return 'i';
    if (point == 0x178) return 0xFF;
    bool impaire = (point >= 0x139 && point <= 0x148) || (point >= 0x179 && point <= 0x17E);
    bool paire = (point >= 0x100 && point <= 0x137) || (point >= 0x14A && point <= 0x177);
    if (impaire && point % 2 == 1) return point + 1;
    if (paire && point % 2 == 0) return point + 1;
    return point;
}

// ASCII, the most of any answer, is lowered in place in one copy, up to
// the first byte outside it.
std::string minuscules(std::string_view texte) {
    std::string sortie(texte);
    char* const debut = sortie.data();
    char* const bout = debut + sortie.size();
    char* p = debut;
    for (; p != bout && static_cast<unsigned char>(*p) < 0x80; ++p)
        if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p + 0x20);
    if (p == bout) return sortie;
    std::size_t i = static_cast<std::size_t>(p - debut);
    sortie.resize(i);
    while (i < texte.size()) {
        const char c = texte[i];
        if (static_cast<unsigned char>(c) < 0x80) {
            sortie += c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c;
            ++i;
            continue;
        }
        char32_t point = 0;
        std::size_t n = utf8::decoder(texte.data() + i, texte.size() - i, point);
        if (n == 0 || point > 0x17F) {
            n = n == 0 ? 1 : n;
            sortie.append(texte.data() + i, n);
        } else {
            utf8::encoder(minuscule(point), sortie);
        }
        i += n;
    }
    return sortie;
}

namespace {

// The base letters of U+00C0 to U+00FF and of U+0100 to U+017F, in small
// letters; '-' keeps the character, and a few stand for two letters.
constexpr char latin1[] = "aaaaaa%ceeeeiiiidnooooo-ouuuuy-$aaaaaa%ceeeeiiiidnooooo-ouuuuy-y";
constexpr char etenduA[] =
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkkllllllllllnnnnnnnnnoooooo##"
    "rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";
static_assert(sizeof latin1 == 65 && sizeof etenduA == 129, "one letter a code point");

void base(char32_t point, std::string& sortie) {
    char lettre = '-';
    if (point >= 0xC0 && point <= 0xFF) lettre = latin1[point - 0xC0];
    if (point >= 0x100 && point <= 0x17F) lettre = etenduA[point - 0x100];
    switch (lettre) {
        case '-':
            utf8::encoder(minuscule(point), sortie);
            break;
        case '%':
            sortie += "ae";
            break;
        case '$':
            sortie += "ss";
            break;
        case '*':
            sortie += "ij";
            break;
        case '#':
            sortie += "oe";
            break;
        default:
            sortie += lettre;
    }
}

}  // namespace

std::string plier(const std::string& texte) {
    std::string sortie;
    sortie.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size();) {
        char32_t point = 0;
        std::size_t n = utf8::decoder(texte.data() + i, texte.size() - i, point);
        if (n == 0) {
            sortie += texte[i];
            n = 1;
        } else if (point < 0x80) {
            sortie += static_cast<char>(minuscule(point));
        } else {
            base(point, sortie);
        }
        i += n;
    }
    return sortie;
}

std::vector<std::size_t> commencantPar(const std::vector<std::string>& plies, const std::string& debut) {
    const std::string cle = plier(debut);
    std::vector<std::size_t> rangs;
    for (std::size_t i = 0; i < plies.size(); ++i)
        if (plies[i].compare(0, cle.size(), cle) == 0) rangs.push_back(i);
    return rangs;
}

// plier() goes a character at a time, so that the first word's first k
// characters fold to the first bytes of its folded form: they are taken
// while those bytes stay within the start every folded word shares.
std::string partCommune(const std::vector<std::string>& mots, const std::vector<std::string>& plies,
                        const std::vector<std::size_t>& rangs) {
    if (rangs.empty()) return {};
    const std::string& premierPlie = plies[rangs[0]];
    std::size_t communs = premierPlie.size();
    for (std::size_t r : rangs) {
        const std::string& autre = plies[r];
        std::size_t k = 0;
        while (k < communs && k < autre.size() && autre[k] == premierPlie[k]) ++k;
        communs = k;
    }
    const std::string& premier = mots[rangs[0]];
    std::size_t pris = 0, plie = 0;
    while (pris < premier.size()) {
        char32_t point = 0;
        std::size_t n = utf8::decoder(premier.data() + pris, premier.size() - pris, point);
        n = n == 0 ? 1 : n;
        const std::size_t apres = plie + plier(premier.substr(pris, n)).size();
        if (apres > communs) break;
        plie = apres;
        pris += n;
    }
    return premier.substr(0, pris);
}

}  // namespace texte
}  // namespace pupitre
