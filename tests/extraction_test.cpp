// Each tricky token read through the reader and through a bare stream on
// the same file: the same value (to the bit for floats), the same success,
// and the same character next.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <locale>
#include <string>

#include "cas.h"
#include "console.h"
#include "dossier.h"
#include "textfile/fichier.h"

namespace {

using test::TempDir;

// Each case's text goes into a temporary file that is read twice from its start, once through
// pupitre::fichier and once through std::ifstream, and the two Outcomes are compared. The expected
// result is therefore whatever the standard library in use gives, not a value written here. Type
// selects the C++ type to extract: int, float or std::string. The later tests reuse the same two
// helpers, with tokens laid across likely buffer edges and under a changed global locale.
enum class Type { entier, naturel, mot };

struct TokenCase {
    const char* name;
    Type type;
    // A std::string, not a C string, because some contents hold a zero byte and would be cut short
    // there.
    std::string content;
};

// What one extraction gave: the value as bytes, success, and the next
// character (-1 at the end or after a failure).
struct Outcome {
    // Left empty after a failure, so whatever a failed read leaves in its target is not compared.
    std::string value;
    bool ok;
    // An int, so that a byte of 255 stays distinct from the -1 of no character.
    int next;
    bool operator==(const Outcome& o) const { return value == o.value && ok == o.ok && next == o.next; }
};

// GoogleTest prints both sides of a failed EXPECT_EQ with this. Going through unsigned char shows
// the byte E9 as 233 even where char is signed.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    out << (o.ok ? "ok" : "failed") << ", next " << o.next << ", value bytes";
    for (char c : o.value) out << ' ' << static_cast<int>(static_cast<unsigned char>(c));
    return out;
}

// Copies the object's own bytes, so 0.0 and -0.0 differ here although == calls them equal. That
// matters for tokens such as -1e-50.
template <typename T>
std::string bytes(const T& v) {
    return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}
// Overload resolution prefers this to the template for a string; the template would copy the
// string object's internals, pointer included, instead of its text.
std::string bytes(const std::string& v) { return v; }

template <typename T>
Outcome throughReader(const std::string& path) {
    test::StdoutCapture quiet;
    pupitre::fichier f(path);
    T v{};
    f >> v;
    // Taken before the next extraction, which can change the state: for "  123" the number
    // succeeds, then reading one more character fails at the end.
    bool ok = static_cast<bool>(f);
    char c = '\0';
    // The comparison needs this to deliver blanks too: after "42 " the stream side gives 32, the
    // space, as its next character.
    f >> c;
    return {ok ? bytes(v) : "", ok, f ? static_cast<unsigned char>(c) : -1};
}

template <typename T>
Outcome throughStream(const std::string& path) {
    std::ifstream in(path);
    T v{};
    in >> v;
    bool ok = !in.fail();
    // get() skips no white space, unlike >>. After a failure or at the end it sets failbit, and
    // the line below then gives -1.
    int c = in.get();
    return {ok ? bytes(v) : "", ok, in ? c : -1};
}

class Tokens : public testing::TestWithParam<TokenCase> {};

TEST_P(Tokens, ReadAsTheBareStreamReadsThem) {
    TempDir dir;
    std::string path = dir.write("t", GetParam().content);
    switch (GetParam().type) {
        case Type::entier:
            EXPECT_EQ(throughReader<int>(path), throughStream<int>(path));
            break;
        case Type::naturel:
            EXPECT_EQ(throughReader<float>(path), throughStream<float>(path));
            break;
        case Type::mot:
            EXPECT_EQ(throughReader<std::string>(path), throughStream<std::string>(path));
            break;
    }
}

// Too large for an int or a float, whereas the 5000 zeros change nothing before a 1 and push the
// value below the float range after "0.".
const std::string kDigits(5000, '7');
const std::string kZeros(5000, '0');

// Zero bytes need an explicit length, and "4\0" is split from "2" because "\02" would be one octal
// escape. The float limits sit on rounding boundaries: 3.4028235e38 rounds to the largest float
// while 3.4028236e38 lies past the halfway point and overflows, and 7e-46 is just under half the
// smallest subnormal, 1.4e-45, so it rounds to zero.
INSTANTIATE_TEST_SUITE_P(
    Extraction, Tokens,
    testing::Values(
        TokenCase{"int_42", Type::entier, "42 x"}, TokenCase{"int_minus_17", Type::entier, "-17,"},
        TokenCase{"int_plus_5", Type::entier, "+5x"}, TokenCase{"int_leading_zeros", Type::entier, "007 "},
        TokenCase{"int_max", Type::entier, "2147483647 "}, TokenCase{"int_max_plus_one", Type::entier, "2147483648 "},
        TokenCase{"int_min", Type::entier, "-2147483648 "},
        TokenCase{"int_min_minus_one", Type::entier, "-2147483649 "},
        TokenCase{"int_long_digit_run", Type::entier, kDigits + " "},
        TokenCase{"int_long_run_of_zeros_then_one", Type::entier, kZeros + "1 "},
        TokenCase{"int_hex_looking", Type::entier, "0x10"}, TokenCase{"int_12abc", Type::entier, "12abc"},
        TokenCase{"int_sign_alone", Type::entier, "- 5"}, TokenCase{"int_two_signs", Type::entier, "+-5"},
        TokenCase{"int_point_five", Type::entier, ".5"}, TokenCase{"int_five_point", Type::entier, "5."},
        TokenCase{"int_after_every_white_space", Type::entier, " \t\r\n\v\f42 "},
        TokenCase{"int_at_the_very_end", Type::entier, "  123"},
        TokenCase{"int_nothing_but_blanks", Type::entier, "  \n "},
        TokenCase{"int_zero_byte", Type::entier,
                  std::string("4\0"
                              "2",
                              3)},
        TokenCase{"float_3_5", Type::naturel, "3.5 "}, TokenCase{"float_minus_2e3", Type::naturel, "-2e3,"},
        TokenCase{"float_capital_e", Type::naturel, "1.5E3x"}, TokenCase{"float_1e", Type::naturel, "1e "},
        TokenCase{"float_1e_plus", Type::naturel, "1e+ "}, TokenCase{"float_1e_minus_5", Type::naturel, "1e-5 "},
        TokenCase{"float_point_five", Type::naturel, ".5 "}, TokenCase{"float_five_point", Type::naturel, "5. "},
        TokenCase{"float_point_alone", Type::naturel, ". "}, TokenCase{"float_minus_alone", Type::naturel, "- "},
        TokenCase{"float_plus_point_five", Type::naturel, "+.5 "},
        TokenCase{"float_minus_point_five", Type::naturel, "-.5 "},
        TokenCase{"float_second_point_stops", Type::naturel, "1.2.3"},
        TokenCase{"float_point_after_exponent_stops", Type::naturel, "1e5.5"},
        TokenCase{"float_underflow_1e_minus_50", Type::naturel, "1e-50 "},
        TokenCase{"float_underflow_minus_1e_minus_50", Type::naturel, "-1e-50 "},
        TokenCase{"float_smallest_subnormal", Type::naturel, "1.40129846e-45 "},
        TokenCase{"float_rounds_to_zero", Type::naturel, "7e-46 "},
        TokenCase{"float_largest", Type::naturel, "3.4028235e38 "},
        TokenCase{"float_overflow_3_4e39", Type::naturel, "3.4e39 "},
        TokenCase{"float_overflow_just_past_the_largest", Type::naturel, "3.4028236e38 "},
        TokenCase{"float_overflow_minus", Type::naturel, "-1e39 "},
        TokenCase{"float_overflow_long_mantissa", Type::naturel, kDigits + ".5 "},
        TokenCase{"float_underflow_long_fraction", Type::naturel, "0." + kZeros + "1 "},
        TokenCase{"float_huge_exponent", Type::naturel, "1e99999999999999999999 "},
        TokenCase{"float_tiny_exponent", Type::naturel, "1e-99999999999999999999 "},
        TokenCase{"float_zero_with_huge_exponent", Type::naturel, "0e99999999999 "},
        TokenCase{"float_long_digit_run_rounded", Type::naturel, "0.1" + kDigits + " "},
        TokenCase{"float_hex_looking", Type::naturel, "0x10 "}, TokenCase{"float_inf", Type::naturel, "inf "},
        TokenCase{"float_nan", Type::naturel, "nan "}, TokenCase{"float_at_the_very_end", Type::naturel, "2.25"},
        TokenCase{"float_exponent_at_the_very_end", Type::naturel, "2e"},
        TokenCase{"float_zero_byte", Type::naturel,
                  std::string("1.\0"
                              "5",
                              4)},
        TokenCase{"word_plain", Type::mot, "abc def"}, TokenCase{"word_at_the_very_end", Type::mot, " abc"},
        TokenCase{"word_with_a_zero_byte", Type::mot, std::string("a\0b c", 5)},
        TokenCase{"word_ended_by_a_carriage_return", Type::mot, "abc\r\n"},
        TokenCase{"word_longer_than_any_buffer", Type::mot, kDigits + kDigits + kDigits + kDigits + " x"},
        TokenCase{"word_of_high_bytes", Type::mot, "\xe9t\xe9\xa0x y"},
        TokenCase{"word_nothing_but_blanks", Type::mot, " \t\n"}),
    test::CaseName());

// A token that begins just before the end of the buffer's area goes on in
// the next one. Areas are some power of two in size, whatever the library.
TEST(Extraction, TokensAcrossTheEdgeOfTheBufferReadAsTheStreamReadsThem) {
    TempDir dir;
    for (std::size_t edge : {512u, 1024u, 4096u, 8192u, 16384u}) {
        for (std::size_t before : {1u, 2u, 3u, 5u}) {
            for (const char* token : {"-12345.5e-3 ", "1e+7 ", "123456789 ", "2e", "-.5", "abcdef "}) {
                // The blanks put the token's first byte at offset edge - before. With edge 512 and
                // before 3, "-12" fills offsets 509 to 511 and "345.5e-3 " starts at 512. The same
                // file is rewritten each time, which works because both helpers close it on
                // return.
                std::string path = dir.write("t", std::string(edge - before, ' ') + token);
                EXPECT_EQ(throughReader<float>(path), throughStream<float>(path)) << edge << " " << token;
                // Every token is also read as the types it does not suit, so stopping early, as at
                // the point of "-12345.5e-3", and failing outright, as on "abcdef", are compared
                // across the edge too.
                EXPECT_EQ(throughReader<int>(path), throughStream<int>(path)) << edge << " " << token;
                EXPECT_EQ(throughReader<std::string>(path), throughStream<std::string>(path)) << edge << " " << token;
            }
        }
    }
}

// A locale whose decimal point is a comma, as a French one has.
struct Virgule : std::numpunct<char> {
    // Only the decimal point changes; the inherited grouping is empty, so no thousands separator
    // comes into play.
    char do_decimal_point() const override { return ','; }
};

// A program that set a global locale with a decimal comma keeps it: the
// reader then reads as its stream does, not in the classic locale.
TEST(Extraction, AGlobalDecimalCommaIsKept) {
    TempDir dir;
    std::string path = dir.write("t", "3,5 7");
    // Must come before the helpers run, since a stream takes the global locale when it is
    // constructed. The new locale owns the facet and deletes it with its last copy, so there is no
    // delete here.
    std::locale before = std::locale::global(std::locale(std::locale::classic(), new Virgule));
    Outcome reader = throughReader<float>(path);
    Outcome stream = throughStream<float>(path);
    // Restored before the assertions, so the results are kept in variables and later tests start
    // from the previous locale.
    std::locale::global(before);
    EXPECT_EQ(reader, stream);
    float trois_et_demi = 3.5f;
    // Equality alone would also hold if both sides ignored the comma and stopped at 3, so the
    // value itself is pinned. 3.5 is exact in binary, which makes comparing bytes sound.
    EXPECT_EQ(reader.value, bytes(trois_et_demi));
}

}  // namespace
