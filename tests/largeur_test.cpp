// The columns a terminal gives a character and a text, the characters of a
// text, and a text cut to a width.

#include "src/texte/largeur.h"

#include <gtest/gtest.h>

#include <string>

#include "cas.h"

namespace {

TEST(Largeur, FrenchLettersTakeOneColumnAndMarksNone) {
    for (char32_t p : {U'\u00e9', U'\u00c9', U'\u0153', U'\u0152', U'\u00e7', U'\u00ab', U'\u2014'})
        EXPECT_EQ(pupitre::texte::largeur(p), 1u);
    // A combining acute accent is drawn over the letter before it, so it adds no column; the
    // ideograph and the emoji below take two.
    EXPECT_EQ(pupitre::texte::largeur(U'\u0301'), 0u);
    EXPECT_EQ(pupitre::texte::largeur(U'\u65e5'), 2u);
    EXPECT_EQ(pupitre::texte::largeur(U'\U0001F600'), 2u);
}

struct CutCase {
    const char* name;
    std::string texte;
    std::size_t colonnes;
    std::string coupe;
};

class LargeurCoupes : public testing::TestWithParam<CutCase> {};

TEST_P(LargeurCoupes, KeepWholeCharactersWithinTheColumns) {
    EXPECT_EQ(pupitre::texte::couperA(GetParam().texte, GetParam().colonnes), GetParam().coupe);
}

// The limit counts columns, not bytes: three columns of "élève" keep five bytes. In "a日" the
// ideograph would bring the width to 3, over the limit of 2, so it is left out whole and the
// result is one column short. The broken byte is a literal of its own because "\xffab" would be
// read as one long escape.
INSTANTIATE_TEST_SUITE_P(Textes, LargeurCoupes,
                         testing::Values(CutCase{"ascii", "abcdef", 4, "abcd"},
                                         CutCase{"short_enough", "abc", 4, "abc"},
                                         CutCase{"accents_are_one_column", "\u00e9l\u00e8ve", 3, "\u00e9l\u00e8"},
                                         CutCase{"a_wide_character_that_does_not_fit", "a\u65e5", 2, "a"},
                                         CutCase{"a_broken_byte_is_one_column",
                                                 "\xff"
                                                 "ab",
                                                 2,
                                                 "\xff"
                                                 "a"}),
                         test::CaseName());

TEST(Largeur, TheBytesOfTheFirstCharacters) {
    // Two bytes for "é" and one for "t" make 3.
    EXPECT_EQ(pupitre::texte::octetsDe("\u00e9t\u00e9", 2), 3u);
    // Asking for more characters than the text has stops at its end, so the result can serve as a
    // length within it.
    EXPECT_EQ(pupitre::texte::octetsDe("ab", 5), 2u);
    // A byte that begins no valid sequence counts as one character of one byte.
    EXPECT_EQ(pupitre::texte::octetsDe("\xff\xfe", 1), 1u);
    // Four characters, though "ç" and "œ" make the text six bytes long.
    EXPECT_EQ(pupitre::texte::caracteres("\u00e7\u0153ur"), 4u);
    EXPECT_EQ(pupitre::texte::largeur("\u00c9l\u00e8ve"), 5u);
}

}  // namespace
