// A real's token converted as the C library converts it in the classic
// locale, bit for bit: the short decimals converted at once and the rest
// by the library, on either side of every bound between the two.

#include "src/texte/reels.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "cas.h"

namespace {

struct RealCase {
    const char* name;
    std::string token;
};

// Bytes are compared because == would accept 0 for -0, and the sign of zero has to survive the
// conversion.
template <typename T>
void expectSameBits(T a, T b, const std::string& token) {
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << token << ": " << a << " against " << b;
}

class ReelsJetons : public testing::TestWithParam<RealCase> {};

// The float is converted from the text, not from the double: going through the double would round
// twice and could differ from strtof in the last bit.
TEST_P(ReelsJetons, ConvertAsTheCLibraryDoes) {
    const std::string& t = GetParam().token;
    // No token in the cases is worth 42, so a conversion that returned true without storing a
    // result would fail the comparison.
    double d = 42;
    float f = 42;
    ASSERT_TRUE(pupitre::texte::convertirReel(t.data(), t.data() + t.size(), d)) << t;
    ASSERT_TRUE(pupitre::texte::convertirReel(t.data(), t.data() + t.size(), f)) << t;
    expectSameBits(d, std::strtod(t.c_str(), nullptr), t);
    expectSameBits(f, std::strtof(t.c_str(), nullptr), t);
}

// Many cases sit just beside a limit of exact representation. A float holds every integer up to
// 2^24 = 16777216; 16777217 lies halfway to 16777218 and rounds to the even neighbour, 16777216,
// while a double holds it exactly. 2^53 plays the same part for double. The smallest subnormal is
// far below a float's range, yet it must still be accepted as a float, with strtof's result.
INSTANTIATE_TEST_SUITE_P(
    Reels, ReelsJetons,
    testing::Values(
        RealCase{"a_short_decimal", "14.5"}, RealCase{"a_tenth", "0.1"}, RealCase{"minus_zero_keeps_its_sign", "-0"},
        RealCase{"a_plus_sign", "+2.25"}, RealCase{"a_point_and_no_decimals", "5."},
        RealCase{"decimals_and_no_integer_part", ".5"}, RealCase{"two_to_the_24_plus_one", "16777217"},
        RealCase{"two_to_the_53", "9007199254740992"}, RealCase{"two_to_the_53_plus_one", "9007199254740993"},
        RealCase{"past_two_to_the_24_with_a_decimal", "1677721.7"},
        RealCase{"past_two_to_the_53_with_decimals", "90071992547409.93"},
        RealCase{"twenty_digits_past_64_bits", "18446744073709551621"},
        RealCase{"twenty_digits_past_64_bits_with_a_decimal", "1844674407370955162.1"},
        RealCase{"ten_decimals", "0.1234567891"}, RealCase{"eleven_decimals", "0.12345678912"},
        RealCase{"twenty_two_decimals", "0.0000000000000000000001"},
        RealCase{"twenty_three_decimals", "0.00000000000000000000001"},
        RealCase{"nineteen_digits", "1234567890.123456789"}, RealCase{"twenty_digits", "1234567890.1234567891"},
        RealCase{"the_shortest_form_of_a_sum", "0.30000000000000004"}, RealCase{"an_exponent", "1.5e3"},
        RealCase{"a_negative_exponent", "-25e-2"}, RealCase{"a_capital_e_and_a_plus", "2.5E+02"},
        RealCase{"ten_to_the_22", "1e22"}, RealCase{"ten_to_the_23", "1e23"}, RealCase{"ten_to_the_minus_22", "1e-22"},
        RealCase{"ten_to_the_minus_23", "1e-23"}, RealCase{"decimals_and_an_exponent_that_cancel", "123.456e3"},
        RealCase{"decimals_and_an_exponent_past_22", "1.5e-22"},
        RealCase{"two_to_the_53_times_ten", "9007199254740993e1"},
        RealCase{"ten_to_the_ten_and_eleven_for_a_float", "3e10"}, RealCase{"three_e_eleven", "3e11"},
        RealCase{"an_exponent_of_four_digits", "1e0009"}, RealCase{"an_exponent_of_five_digits", "1e00009"},
        RealCase{"past_a_float_s_range_below", "1.5e-39"}, RealCase{"the_smallest_subnormal", "4.9e-324"},
        RealCase{"six_decimals_and_an_exponent", "-4.321000e+05"}),
    test::CaseName());

// Short decimals with an exponent, drawn on either side of each bound (the
// digits' integer near 2^24 and 2^53, the power of ten near 10 and 22):
// the same bits as the C library's.
TEST(Reels, ShortDecimalsWithAnExponentConvertAsTheCLibraryDoes) {
    // The seed is fixed, so each run draws the same tokens and a failure can be reproduced.
    std::mt19937_64 hasard(47);
    for (int i = 0; i < 20000; ++i) {
        const int chiffres = 1 + static_cast<int>(hasard() % 17);
        std::string t = hasard() % 2 ? "-" : "";
        for (int c = 0; c < chiffres; ++c) t += static_cast<char>('0' + hasard() % 10);
        // This is the number of digits before the point, from 0 to chiffres; when it equals
        // chiffres the token gets no point.
        const int point = static_cast<int>(hasard() % static_cast<unsigned>(chiffres + 1));
        // The position is counted from the end so that a leading minus does not shift it. With
        // "-123", 3 digits and point 1, it is 4 - 2 = 2, which gives "-1.23"; point 0 gives
        // "-.123".
        if (point < chiffres) t.insert(t.size() - static_cast<std::size_t>(chiffres - point), ".");
        t += hasard() % 2 ? "e" : "E";
        // The remainder runs from 0 to 60, so the exponent runs from -30 to 30.
        t += std::to_string(static_cast<int>(hasard() % 61) - 30);
        double d = 0;
        float f = 0;
        ASSERT_TRUE(pupitre::texte::convertirReel(t.data(), t.data() + t.size(), d)) << t;
        expectSameBits(d, std::strtod(t.c_str(), nullptr), t);
        // Seventeen digits with e30 can come near 1e47, well within a double but past a float's
        // largest value, about 3.4e38. So the double must be accepted, while the float is compared
        // only when the conversion returns true.
        if (pupitre::texte::convertirReel(t.data(), t.data() + t.size(), f))
            expectSameBits(f, std::strtof(t.c_str(), nullptr), t);
    }
}

// The whole range has to be a number: strtod would read 5 from "5e" and stop, but here the token
// is refused. A refusal must also leave the caller's variable as it was, hence the check on 42.
TEST(Reels, ANonNumberIsNoToken) {
    for (std::string t : {"", "+", "-", ".", "e5", "1.5x", "5e", "5e+", "5e-", "5ex"}) {
        double d = 42;
        EXPECT_FALSE(pupitre::texte::convertirReel(t.data(), t.data() + t.size(), d)) << t;
        EXPECT_EQ(d, 42) << t;
    }
}

// The shortest form found with printf alone is the one std::to_chars
// writes, where the standard library has it to compare: on reals of every
// size drawn from their bits, and the whole ones near powers of ten.
#if defined(__cpp_lib_to_chars)
template <typename T, typename Bits>
void expectPrintfAsToChars(T v) {
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so the buffer cannot run out. std::to_chars writes no terminating zero, which is why the
    // string below is cut at fait.ptr.
    char texte[64];
    const auto fait = std::to_chars(texte, texte + sizeof texte, v);
    std::string parPrintf;
    pupitre::texte::plusCourtParPrintf(v, parPrintf);
    // Printed when the comparison fails, the bits name the exact value. Bits must be as wide as T,
    // since the copy takes sizeof v bytes.
    Bits bits;
    std::memcpy(&bits, &v, sizeof v);
    EXPECT_EQ(parPrintf, std::string(texte, fait.ptr)) << bits;
}

TEST(Reels, TheShortestFormByPrintfIsTheOneToCharsWrites) {
    std::mt19937_64 hasard(2026);
    for (int i = 0; i < 20000; ++i) {
        // Drawing bits instead of a real spreads the values over all the exponents, subnormals
        // included. Some patterns are infinities or NaNs, which the isfinite tests leave out.
        const std::uint64_t bits = hasard();
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d)) expectPrintfAsToChars<double, std::uint64_t>(d);
        // The float takes the upper half of the same draw as its own bit pattern; it is not the
        // double rounded.
        const auto bits32 = static_cast<std::uint32_t>(bits >> 32);
        float f = 0;
        std::memcpy(&f, &bits32, sizeof f);
        if (std::isfinite(f)) expectPrintfAsToChars<float, std::uint32_t>(f);
    }
    // The powers go from 1 to about 1e24, and their quotients by 1e25 from 1e-25 to about 0.1. The
    // first power minus 1 brings in zero. From 1e16 on, adding or taking away 1 rounds back to the
    // power itself in a double, so those cases only repeat it.
    double puissance = 1;
    for (int e = 0; e < 25; ++e, puissance *= 10)
        for (double v : {puissance, 2 * puissance, puissance + 1, puissance - 1, puissance / 1e25, -puissance}) {
            expectPrintfAsToChars<double, std::uint64_t>(v);
            expectPrintfAsToChars<float, std::uint32_t>(static_cast<float>(v));
        }
}
#endif

}  // namespace
