// The conversions between UTF-8 and UTF-16 a piece at a time, as text goes
// to and comes from a Windows console.

#include "src/texte/utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cas.h"

namespace {

using pupitre::texte::versUtf16;
using pupitre::texte::versUtf8;

// Checks that each converter keeps the end of one piece until the next completes it, all output
// being appended to a single string. The versUtf8 rows cut surrogate pairs between reads; the
// versUtf16 test cuts a byte sequence between writes. latin1() is the fallback given to versUtf16
// for a byte that belongs to no sequence.
char16_t latin1(unsigned char octet) { return octet; }

struct ToUtf8Case {
    const char* name;
    // One element for each call of ajouter(), so the place where the text is cut is part of the
    // case.
    std::vector<std::u16string> reads;
    std::string utf8;
};

class Utf16VersUtf8 : public testing::TestWithParam<ToUtf8Case> {};

TEST_P(Utf16VersUtf8, GivesUtf8ReadAfterRead) {
    versUtf8 conversion;
    std::string sortie;
    for (const auto& lu : GetParam().reads) conversion.ajouter(lu.data(), lu.size(), sortie);
    EXPECT_EQ(sortie, GetParam().utf8);
}

// The halves d83d and de00 make 0x10000 + 0x3d * 0x400 + 0x200, that is U+1F600; a half without
// its partner comes out as U+FFFD, the bytes ef bf bd.
INSTANTIATE_TEST_SUITE_P(
    Lectures, Utf16VersUtf8,
    testing::Values(ToUtf8Case{"accents", {u"\u00c9l\u00e8ve"}, "\xc3\x89l\xc3\xa8ve"},
                    ToUtf8Case{"a_pair_in_one_read", {u"\U0001F600"}, "\xf0\x9f\x98\x80"},
                    ToUtf8Case{"a_pair_cut_between_two_reads", {u"a\xd83d", u"\xde00z"}, "a\xf0\x9f\x98\x80z"},
                    ToUtf8Case{"a_high_half_then_a_letter", {u"\xd83dz"}, "\xef\xbf\xbdz"},
                    ToUtf8Case{"a_low_half_alone", {u"a\xde00"}, "a\xef\xbf\xbd"}),
    test::CaseName());

TEST(Utf16, ASequenceCutBetweenTwoWritesIsHeldUntilItsEnd) {
    versUtf16 conversion(latin1);
    std::u16string sortie;
    conversion.ajouter("\xe2\x80", 2, sortie);
    EXPECT_TRUE(sortie.empty());
    conversion.ajouter("\x94", 1, sortie);
    EXPECT_TRUE(sortie == u"\u2014");
    // 0xc3 opens a two-byte sequence, so it waits; finir() gives it up to latin1(), which makes it
    // U+00C3.
    conversion.ajouter("\xc3", 1, sortie);
    conversion.finir(sortie);
    EXPECT_TRUE(sortie == u"\u2014\u00c3") << "what is held at the end is no sequence";
}

}  // namespace
