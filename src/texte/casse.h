#ifndef PUPITRE_SRC_TEXTE_CASSE_H
#define PUPITRE_SRC_TEXTE_CASSE_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pupitre {
namespace texte {

// `texte` (UTF-8) with the capitals of ASCII, Latin-1 and Latin Extended-A
// made small, as Unicode's simple lower case has them: "ÉTÉ" is "été",
// "Œuf" is "œuf". Every other character, and every byte that is no valid
// UTF-8, stays as it is.
std::string minuscules(std::string_view texte);

// The lower case of one code point, for those blocks.
char32_t minuscule(char32_t point);

// `texte` as words are compared when letters may be typed without their
// accents: in small letters, and the letters of Latin-1 and Latin
// Extended-A as their base letter, "Élève" as "eleve", "Œuf" as "oeuf",
// "ß" as "ss". Other characters stay as they are.
std::string plier(const std::string& texte);

// The words that `debut` starts, as plier() compares them, in their order,
// given `plies`, each word already through plier(); and the longest start
// they share, as the first one writes it (plier() the same for all of
// them), found in one pass.
std::vector<std::size_t> commencantPar(const std::vector<std::string>& plies, const std::string& debut);
std::string partCommune(const std::vector<std::string>& mots, const std::vector<std::string>& plies,
                        const std::vector<std::size_t>& rangs);

}  // namespace texte
}  // namespace pupitre

#endif
