// The table of character widths against the distribution's Unicode
// library, code point by code point, over the blocks it covers: Latin,
// Greek and Cyrillic, general punctuation and symbols, CJK, kana, Hangul,
// fullwidth forms and emoji.

#include "src/texte/largeur.h"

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

TEST(LargeurUnicode, AgreesWithTheUnicodeLibraryOnEveryAssignedCodePointOfTheBlocks) {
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

}  // namespace
