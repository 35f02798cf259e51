// The table of lower case against the distribution's Unicode library, code
// point by code point, over ASCII, Latin-1 and Latin Extended-A.

#include <gtest/gtest.h>
#include <utf8proc.h>

#include <string>

#include "src/texte/casse.h"
#include "src/texte/utf8.h"

namespace {

TEST(CasseUnicode, AgreesWithTheUnicodeLibraryOnAsciiLatin1AndLatinExtendedA) {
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
TEST(CasseUnicode, AStringIsLoweredAsItsCharactersAre) {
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
