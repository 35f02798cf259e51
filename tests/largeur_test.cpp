// The tables of character widths and of lower case against the
// distribution's Unicode library, code point by code point, over the blocks
// they cover: for the widths Latin, Greek and Cyrillic, general punctuation
// and symbols, CJK, kana, Hangul, fullwidth forms and emoji; for the case
// ASCII, Latin-1 and Latin Extended-A.

#include "src/texte/largeur.h"

#include "src/texte/casse.h"
#include "src/texte/utf8.h"

#include <gtest/gtest.h>
#include <utf8proc.h>

#include <string>

namespace {

struct Block {
    char32_t first, last;
};

constexpr Block blocks[] = {{0x20, 0x7E},     {0xA0, 0x52F},    {0x1AB0, 0x1AFF},   {0x1D00, 0x1FFF},
                            {0x2000, 0x2BFF}, {0x2E80, 0xA4CF}, {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},
                            {0xFE00, 0xFE6F}, {0xFF00, 0xFFEF}, {0x1F000, 0x1FAFF}, {0x20000, 0x3FFFD}};

TEST(Largeur, AgreesWithTheUnicodeLibraryOnEveryAssignedCodePointOfTheBlocks) {
    std::string differences;
    std::size_t checked = 0;
    for (const auto& block : blocks)
        for (char32_t p = block.first; p <= block.last; ++p) {
            auto point = static_cast<utf8proc_int32_t>(p);
            if (utf8proc_category(point) == UTF8PROC_CATEGORY_CN) continue;
            ++checked;
            auto expected = static_cast<std::size_t>(utf8proc_charwidth(point));
            if (pupitre::texte::largeur(p) != expected && differences.size() < 400)
                differences += "U+" + std::to_string(static_cast<unsigned long>(p)) + " ";
        }
    EXPECT_EQ(differences, "");
    EXPECT_GT(checked, 100000u);
}

TEST(Largeur, FrenchLettersTakeOneColumnAndMarksNone) {
    for (char32_t p : {U'\u00e9', U'\u00c9', U'\u0153', U'\u0152', U'\u00e7', U'\u00ab', U'\u2014'})
        EXPECT_EQ(pupitre::texte::largeur(p), 1u);
    EXPECT_EQ(pupitre::texte::largeur(U'\u0301'), 0u);
    EXPECT_EQ(pupitre::texte::largeur(U'\u65e5'), 2u);
    EXPECT_EQ(pupitre::texte::largeur(U'\U0001F600'), 2u);
}

TEST(Casse, AgreesWithTheUnicodeLibraryOnAsciiLatin1AndLatinExtendedA) {
    std::string differences;
    for (char32_t p = 0; p <= 0x17F; ++p) {
        auto expected = static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(p)));
        if (pupitre::texte::minuscule(p) != expected) differences += std::to_string(static_cast<unsigned>(p)) + " ";
    }
    EXPECT_EQ(differences, "");
    EXPECT_EQ(pupitre::texte::minuscules("\u00c9T\u00c9 \u0152uf \u0178"), "\u00e9t\u00e9 \u0153uf \u00ff");
}

// A string's characters lowered as each one is, ASCII alone (the fast
// way) and then with every other one after it.
TEST(Casse, AStringIsLoweredAsItsCharactersAre) {
    std::string ascii, asciiLowered, all, allLowered;
    for (char32_t p = 1; p <= 0x17F; ++p) {
        std::string one, lowered;
        pupitre::texte::utf8::encoder(p, one);
        pupitre::texte::utf8::encoder(static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(p))),
                                      lowered);
        if (p < 0x80) ascii += one, asciiLowered += lowered;
        all += one;
        allLowered += lowered;
    }
    EXPECT_EQ(pupitre::texte::minuscules(ascii), asciiLowered);
    EXPECT_EQ(pupitre::texte::minuscules(all), allLowered);
}

}  // namespace
