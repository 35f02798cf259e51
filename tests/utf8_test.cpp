// The rules of UTF-8: which bytes start a sequence, which may follow, the
// code point decoded and encoded, a text repaired.

#include "src/texte/utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "cas.h"

namespace {

// Checks the UTF-8 functions on fixed bytes and against each other. valide() judges whole texts,
// while decoder() takes the first sequence of a buffer and gives its length and code point. What
// was decoded goes back through encoder() and must give the same bytes, and what reparer()
// produces must satisfy valide().
struct Utf8Case {
    const char* name;
    std::string text;
    bool valid;
};

class Utf8Validite : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Validite, TellsUtf8FromOtherBytes) {
    EXPECT_EQ(pupitre::texte::utf8::valide(GetParam().text), GetParam().valid);
}

// The refused rows are well formed at first sight: c0 af would be a slash spread over two bytes,
// ed a0 80 would be U+D800, and f4 90 80 80 would be 0x110000, one past the last code point.
INSTANTIATE_TEST_SUITE_P(
    Textes, Utf8Validite,
    testing::Values(Utf8Case{"ascii", "notes.txt", true}, Utf8Case{"accents", "\xc3\xa9l\xc3\xa8ve.txt", true},
                    Utf8Case{"four_bytes", "\xf0\x9f\x98\x80", true},
                    Utf8Case{"windows_1252", "\xe9l\xe8ve.txt", false}, Utf8Case{"cut_at_the_end", "a\xc3", false},
                    Utf8Case{"overlong", "\xc0\xaf", false}, Utf8Case{"surrogate", "\xed\xa0\x80", false},
                    Utf8Case{"past_u_10ffff", "\xf4\x90\x80\x80", false}),
    test::CaseName());

// The unnamed namespace keeps this type apart from the DecodeCase of tests/touches_test.cpp, which
// has other fields.
struct DecodeCase {
    const char* name;
    std::string octets;
    std::size_t longueur;  // 0: no valid sequence starts them
    // Compared only when longueur is above 0; the zeros of the refused rows are placeholders.
    char32_t point;
};

class Utf8Decodage : public testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decodage, GivesTheSequenceAndItsCodePoint) {
    const auto& c = GetParam();
    char32_t point = 0;
    // The buffer may go on after the sequence: "\xc3\xa9x" gives 2 and leaves the x, which is why
    // the comparison below cuts octets to longueur.
    EXPECT_EQ(pupitre::texte::utf8::decoder(c.octets.data(), c.octets.size(), point), c.longueur);
    if (c.longueur > 0) {
        EXPECT_EQ(point, c.point);
        std::string encode;
        pupitre::texte::utf8::encoder(point, encode);
        EXPECT_EQ(encode, c.octets.substr(0, c.longueur));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Octets, Utf8Decodage,
    testing::Values(DecodeCase{"ascii", "a", 1, U'a'}, DecodeCase{"two_bytes", "\xc3\xa9x", 2, U'\u00e9'},
                    DecodeCase{"three_bytes", "\xe2\x80\x94", 3, U'\u2014'},
                    DecodeCase{"four_bytes", "\xf0\x9f\x98\x80", 4, U'\U0001F600'},
                    DecodeCase{"cut_short", "\xe2\x80", 0, 0}, DecodeCase{"a_continuation_byte", "\x80", 0, 0},
                    DecodeCase{"overlong", "\xe0\x80\xaf", 0, 0}, DecodeCase{"a_surrogate", "\xed\xa0\x80", 0, 0}),
    test::CaseName());

TEST(Utf8, ARepairedTextIsValidWithEachBrokenByteReplaced) {
    // Split so that the escape ends at e9; the b that follows is a hexadecimal digit and would be
    // read into it.
    const std::string casse =
        "a\xe9"
        "b\xc3";
    std::string repare;
    pupitre::texte::utf8::reparer(casse.data(), casse.size(), repare);
    // 0xe9 calls for continuation bytes and meets a b, and 0xc3 meets the end of the text; each
    // becomes the three bytes of U+FFFD, and the letters around them stay.
    EXPECT_EQ(repare,
              "a\xef\xbf\xbd"
              "b\xef\xbf\xbd");
    EXPECT_TRUE(pupitre::texte::utf8::valide(repare));
}

}  // namespace
