#ifndef PUPITRE_CONSOLE_CASSE_H
#define PUPITRE_CONSOLE_CASSE_H

#include <string>

namespace pupitre {
namespace clavier {

// `texte` (UTF-8) with the capitals of ASCII, Latin-1 and Latin Extended-A
// made small, as Unicode's simple lower case has them: "ÉTÉ" is "été",
// "Œuf" is "œuf". Every other character, and every byte that is no valid
// UTF-8, stays as it is.
std::string minuscules(const std::string& texte);

// The lower case of one code point, for those blocks.
char32_t minuscule(char32_t point);

}  // namespace clavier
}  // namespace pupitre

#endif
