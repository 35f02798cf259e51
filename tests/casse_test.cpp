// Letter case and accents: words folded as the choices and Tab compare
// them, a text lowered, and the words a start shares.

#include "src/texte/casse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cas.h"

namespace {

// A fold may lengthen a text: "Œuf" has three letters and gives the four of "oeuf", so the folded
// text can't be matched to the original position by position.
struct FoldCase {
    const char* name;
    std::string text;
    std::string folded;
};

class CassePliage : public testing::TestWithParam<FoldCase> {};

TEST_P(CassePliage, DropsCaseAndAccents) { EXPECT_EQ(pupitre::texte::plier(GetParam().text), GetParam().folded); }

// The sign × has its code point among the accented capitals of Latin-1, yet it is no letter and
// must stay. The byte "\xff" is never valid UTF-8 and must come through as it is, not be dropped
// or replaced.
INSTANTIATE_TEST_SUITE_P(
    Mots, CassePliage,
    testing::Values(FoldCase{"ascii_capitals", "AbC", "abc"},
                    FoldCase{"french_letters", "\u00c9l\u00e8ve \u00e0 No\u00ebl \u00e7a", "eleve a noel ca"},
                    FoldCase{"ligatures", "\u0152uf \u00c6", "oeuf ae"}, FoldCase{"sharp_s", "Stra\u00dfe", "strasse"},
                    FoldCase{"latin_extended_a", "\u0141\u00f3d\u017a \u0130", "lodz i"},
                    FoldCase{"other_characters_stay", "\u00d7 \u20ac \u03a9", "\u00d7 \u20ac \u03a9"},
                    FoldCase{"a_broken_byte_stays", "a\xff", "a\xff"},
                    FoldCase{
                        "every_accented_letter_of_french",
                        "\u00e0\u00e2\u00e4\u00e7\u00e9\u00e8\u00ea\u00eb\u00ee\u00ef\u00f4\u00f6\u00f9\u00fb\u00fc"
                        "\u00ff\u0153\u00e6 \u00c0\u00c2\u00c4\u00c7\u00c9\u00c8\u00ca\u00cb\u00ce\u00cf\u00d4"
                        "\u00d6\u00d9\u00db\u00dc\u0178\u0152\u00c6",
                        "aaaceeeeiioouuuyoeae aaaceeeeiioouuuyoeae"}),
    test::CaseName());

TEST(Casse, CapitalsOfLatin1AndLatinExtendedAAreMadeSmall) {
    // Unlike plier, minuscules keeps the accents. Ÿ goes from Latin Extended-A back to ÿ in
    // Latin-1, so it can't be lowered by a step to the next code point.
    EXPECT_EQ(pupitre::texte::minuscules("\u00c9T\u00c9 \u0152UF \u0178 Z"), "\u00e9t\u00e9 \u0153uf \u00ff z");
    EXPECT_EQ(pupitre::texte::minuscules("\u03a9 a\xff"), "\u03a9 a\xff") << "other characters and bytes stay";
}

// The words a start shares, as the first one writes it.
TEST(Casse, TheCommonStartOfTheWordsAStartFolds) {
    const std::vector<std::string> mots = {"L\u00e9a", "L\u00e9on", "Hugo"};
    std::vector<std::string> plies;
    // The folded words keep the order of mots, because the ranks found in plies are then used to
    // index mots.
    for (const auto& m : mots) plies.push_back(pupitre::texte::plier(m));
    const auto rangs = pupitre::texte::commencantPar(plies, "le");
    EXPECT_EQ(rangs, (std::vector<std::size_t>{0, 1}));
    // "lea" and "leon" share "le", but the result is cut from the first word as written, which
    // gives "Lé".
    EXPECT_EQ(pupitre::texte::partCommune(mots, plies, rangs), "L\u00e9");
    EXPECT_TRUE(pupitre::texte::commencantPar(plies, "x").empty());
}

}  // namespace
