#include "console/casse.h"

#include "terminal/utf8.h"

namespace pupitre {
namespace clavier {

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

std::string minuscules(const std::string& texte) {
    std::string sortie;
    for (std::size_t i = 0; i < texte.size();) {
        char32_t point = 0;
        std::size_t n = terminal::utf8::decoder(texte.data() + i, texte.size() - i, point);
        if (n == 0 || point > 0x17F) {
            n = n == 0 ? 1 : n;
            sortie.append(texte, i, n);
        } else {
            terminal::utf8::encoder(minuscule(point), sortie);
        }
        i += n;
    }
    return sortie;
}

}  // namespace clavier
}  // namespace pupitre
