// Each tricky token read through the reader and through a bare stream on
// the same file: the same value (to the bit for reals), the same success,
// and the same character next. Integer tokens are read at every width, real
// ones as float and as double. One difference is meant: a minus sign before
// an unsigned target fails in the reader, where the stream wraps "-1" to the
// largest value.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <type_traits>

#include "cas.h"
#include "console.h"
#include "dossier.h"
#include "pupitre/textfile/fichier.h"

namespace {

using test::StdoutCapture;
using test::TempDir;

enum class Type { entier, reel, mot };  // integers, reals, words

// The token with what follows it, since the character left next is compared too. No expected value
// is given: the stream's answer is the expectation.
struct TokenCase {
    const char* name;
    Type type;
    std::string content;
};

// What one extraction gave: the value as bytes, success, and the next
// character (-1 at the end or after a failure).
struct Outcome {
    // Left empty after a failure, so what a failed read stores in its target is not compared.
    std::string value;
    bool ok;
    int next;
    bool operator==(const Outcome& o) const { return value == o.value && ok == o.ok && next == o.next; }
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    out << (o.ok ? "ok" : "failed") << ", next " << o.next << ", value bytes";
    // Through unsigned char first: where char is signed, 0xE9 would be printed as -23 instead of
    // 233.
    for (char c : o.value) out << ' ' << static_cast<int>(static_cast<unsigned char>(c));
    return out;
}

template <typename T>
std::string bytes(const T& v) {
    // The memory of the value, so that -0.0 and 0.0 count as different and a NaN can equal a NaN,
    // neither of which == on reals would give.
    return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}
// Words need their own overload, chosen before the template: sizeof would copy the string object,
// pointer included, and two equal words would differ.
std::string bytes(const std::string& v) { return v; }

template <typename T>
Outcome throughReader(const std::string& path) {
    test::StdoutCapture quiet;
    pupitre::fichier f(path);
    T v{};
    f >> v;
    // Noted before the next read, which could fail by itself at the end of the file and hide that
    // the token was read.
    bool ok = static_cast<bool>(f);
    char c = '\0';
    // The reader's >> into a char has to hand over blanks as well, as get() does on the stream:
    // after 42 in "42 x" the next character is the space.
    f >> c;
    // Through unsigned char, so a byte such as 0xE9 is 233, as get() gives it, and 0xFF cannot be
    // mistaken for the -1 of no character.
    return {ok ? bytes(v) : "", ok, f ? static_cast<unsigned char>(c) : -1};
}

template <typename T>
Outcome throughStream(const std::string& path) {
    std::ifstream in(path);
    T v{};
    in >> v;
    // fail() and not good(): a token that touches the end of the file sets eofbit though it was
    // read.
    bool ok = !in.fail();
    // After a failed extraction get() takes nothing, so a failure ends in -1 here as in the
    // reader.
    int c = in.get();
    return {ok ? bytes(v) : "", ok, in ? c : -1};
}

// The first character that is not white space is a minus sign.
bool startsWithMinus(const std::string& content) {
    // The six blanks >> skips in the classic locale. An empty or blank content gives npos and so
    // no minus.
    auto at = content.find_first_not_of(" \t\r\n\v\f");
    return at != std::string::npos && content[at] == '-';
}

template <typename T>
void compare(const std::string& path, const std::string& content, const char* type) {
    Outcome reader = throughReader<T>(path);
    // The one meant difference is settled here, before the stream is asked: for "-1 " into an
    // unsigned short only the reader's failure is checked, not the next character or the stream's
    // answer.
    if (std::is_unsigned_v<T> && startsWithMinus(content))
        EXPECT_FALSE(reader.ok) << type << ": a minus sign before an unsigned target fails";
    else
        EXPECT_EQ(reader, throughStream<T>(path)) << type;
}

// Every integer width, or both reals, or a word.
void compareFamily(Type type, const std::string& path, const std::string& content) {
    // A token goes through the whole family of its type, since its fate changes with the width:
    // "2147483648 " fails as int and fits unsigned. Each compare opens the file anew and so starts
    // at its first byte.
    switch (type) {
        case Type::entier:
            compare<short>(path, content, "short");
            compare<unsigned short>(path, content, "unsigned short");
            compare<int>(path, content, "int");
            compare<unsigned>(path, content, "unsigned");
            compare<long>(path, content, "long");
            compare<unsigned long>(path, content, "unsigned long");
            compare<long long>(path, content, "long long");
            compare<unsigned long long>(path, content, "unsigned long long");
            break;
        case Type::reel:
            compare<float>(path, content, "float");
            compare<double>(path, content, "double");
            break;
        case Type::mot:
            compare<std::string>(path, content, "std::string");
            break;
    }
}

class EnplaceJetons : public testing::TestWithParam<TokenCase> {};

TEST_P(EnplaceJetons, ReadAsTheBareStreamReadsThem) {
    TempDir dir;
    compareFamily(GetParam().type, dir.write("t", GetParam().content), GetParam().content);
}

// Longer than a 4096-byte buffer, so the token cannot be held in one filling, and too large for
// each number type tested.
const std::string kDigits(5000, '7');
// As long, but the value stays small: length alone must not count as overflow.
const std::string kZeros(5000, '0');

// A zero byte needs the length given to std::string, or the text would stop there, and the literal
// cut after \0, or "\02" would be one octal escape. Many rows sit on an edge of one type: 16777217
// is 2^24 + 1, which a float rounds to 16777216 and a double holds; "1e0039" is 1e39, past a
// float's 3.4e38 but fine as a double, with zeros in the exponent that must not count towards its
// size.
INSTANTIATE_TEST_SUITE_P(
    Jetons, EnplaceJetons,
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
        TokenCase{"int_nothing_but_blanks", Type::entier, "  \n "}, TokenCase{"int_minus_zero", Type::entier, "-0 "},
        TokenCase{"int_minus_one", Type::entier, "-1 "}, TokenCase{"int_00012", Type::entier, "00012 "},
        TokenCase{"int_beyond_two_to_the_32", Type::entier, "15000000000 "},
        TokenCase{"int_two_to_the_32", Type::entier, "4294967296 "},
        TokenCase{"int_two_to_the_64", Type::entier, "18446744073709551616 "},
        TokenCase{"int_minus_two_to_the_63", Type::entier, "-9223372036854775808 "},
        TokenCase{"int_minus_two_to_the_63_minus_one", Type::entier, "-9223372036854775809 "},
        TokenCase{"int_zero_byte", Type::entier,
                  std::string("4\0"
                              "2",
                              3)},
        TokenCase{"float_3_5", Type::reel, "3.5 "}, TokenCase{"float_minus_2e3", Type::reel, "-2e3,"},
        TokenCase{"float_capital_e", Type::reel, "1.5E3x"}, TokenCase{"float_1e", Type::reel, "1e "},
        TokenCase{"float_1e_plus", Type::reel, "1e+ "}, TokenCase{"float_1e_minus_5", Type::reel, "1e-5 "},
        TokenCase{"float_point_five", Type::reel, ".5 "}, TokenCase{"float_five_point", Type::reel, "5. "},
        TokenCase{"float_point_alone", Type::reel, ". "}, TokenCase{"float_minus_alone", Type::reel, "- "},
        TokenCase{"float_plus_point_five", Type::reel, "+.5 "}, TokenCase{"float_minus_point_five", Type::reel, "-.5 "},
        TokenCase{"float_second_point_stops", Type::reel, "1.2.3"},
        TokenCase{"float_point_after_exponent_stops", Type::reel, "1e5.5"},
        TokenCase{"float_underflow_1e_minus_50", Type::reel, "1e-50 "},
        TokenCase{"float_underflow_minus_1e_minus_50", Type::reel, "-1e-50 "},
        TokenCase{"float_smallest_subnormal", Type::reel, "1.40129846e-45 "},
        TokenCase{"float_rounds_to_zero", Type::reel, "7e-46 "},
        TokenCase{"float_largest", Type::reel, "3.4028235e38 "},
        TokenCase{"float_overflow_3_4e39", Type::reel, "3.4e39 "},
        TokenCase{"float_overflow_just_past_the_largest", Type::reel, "3.4028236e38 "},
        TokenCase{"float_overflow_minus", Type::reel, "-1e39 "},
        TokenCase{"float_overflow_long_mantissa", Type::reel, kDigits + ".5 "},
        TokenCase{"float_underflow_long_fraction", Type::reel, "0." + kZeros + "1 "},
        TokenCase{"float_huge_exponent", Type::reel, "1e99999999999999999999 "},
        TokenCase{"float_tiny_exponent", Type::reel, "1e-99999999999999999999 "},
        TokenCase{"float_zero_with_huge_exponent", Type::reel, "0e99999999999 "},
        TokenCase{"float_long_digit_run_rounded", Type::reel, "0.1" + kDigits + " "},
        TokenCase{"float_hex_looking", Type::reel, "0x10 "}, TokenCase{"float_inf", Type::reel, "inf "},
        TokenCase{"float_nan", Type::reel, "nan "}, TokenCase{"float_at_the_very_end", Type::reel, "2.25"},
        TokenCase{"float_exponent_at_the_very_end", Type::reel, "2e"}, TokenCase{"real_minus_zero", Type::reel, "-0 "},
        TokenCase{"real_plus_5", Type::reel, "+5 "}, TokenCase{"real_00012", Type::reel, "00012 "},
        TokenCase{"double_largest", Type::reel, "1.7976931348623157e308 "},
        TokenCase{"double_overflow_just_past_the_largest", Type::reel, "1.7976931348623159e308 "},
        TokenCase{"double_overflow_1e309", Type::reel, "1e309 "},
        TokenCase{"double_smallest_subnormal", Type::reel, "4.9406564584124654e-324 "},
        TokenCase{"double_rounds_to_zero", Type::reel, "2e-324 "},
        TokenCase{"double_underflow_1e_minus_400", Type::reel, "1e-400 "},
        TokenCase{"double_underflow_minus_1e_minus_400", Type::reel, "-1e-400 "},
        TokenCase{"double_seventeen_digits", Type::reel, "0.30000000000000004 "},
        TokenCase{"real_plus_at_the_very_end", Type::reel, "+2.5"},
        TokenCase{"real_a_short_decimal", Type::reel, "-250.92 "},
        TokenCase{"real_two_to_the_24_plus_one", Type::reel, "16777217 "},
        TokenCase{"real_two_to_the_24_plus_one_with_a_fraction", Type::reel, "1677721.7 "},
        TokenCase{"real_two_to_the_53", Type::reel, "9007199254740992 "},
        TokenCase{"real_two_to_the_53_plus_one", Type::reel, "9007199254740993 "},
        TokenCase{"real_two_to_the_53_plus_one_with_a_fraction", Type::reel, "900719925474099.3 "},
        TokenCase{"real_ten_digits_after_the_point", Type::reel, "0.0000000001 "},
        TokenCase{"real_eleven_digits_after_the_point", Type::reel, "0.00000002147 "},
        TokenCase{"real_twenty_two_digits_after_the_point", Type::reel, "0.0000000000000000000003 "},
        TokenCase{"real_twenty_three_digits_after_the_point", Type::reel, "0.00000000000000000000001 "},
        TokenCase{"real_nineteen_digits", Type::reel, "1234567890.123456789 "},
        TokenCase{"real_twenty_digits", Type::reel, "12345678901234567890 "},
        TokenCase{"real_a_point_then_an_exponent", Type::reel, "2.5e2 "},
        TokenCase{"real_a_point_then_a_letter", Type::reel, "2.5x"},
        TokenCase{"real_many_zeros_after_the_point_then_a_positive_exponent", Type::reel,
                  "0." + std::string(60, '0') + "1e10 "},
        TokenCase{"real_many_digits_then_a_negative_exponent", Type::reel, "1" + std::string(50, '0') + "e-100 "},
        TokenCase{"real_exponent_with_leading_zeros_underflows", Type::reel, "1e-0400 "},
        TokenCase{"real_exponent_with_leading_zeros_overflows_a_float", Type::reel, "1e0039 "},
        TokenCase{"real_exponent_with_leading_zeros_overflows_a_double", Type::reel, "1e00309 "},
        TokenCase{"float_zero_byte", Type::reel,
                  std::string("1.\0"
                              "5",
                              4)},
        TokenCase{"word_plain", Type::mot, "abc def"}, TokenCase{"word_at_the_very_end", Type::mot, " abc"},
        TokenCase{"word_with_a_zero_byte", Type::mot, std::string("a\0b c", 5)},
        TokenCase{"word_ended_by_a_carriage_return", Type::mot, "abc\r\n"},
        TokenCase{"word_longer_than_any_buffer", Type::mot, kDigits + kDigits + kDigits + kDigits + " x"},
        TokenCase{"word_of_high_bytes", Type::mot, "\xe9t\xe9\xa0x y"},
        TokenCase{"word_nothing_but_blanks", Type::mot, " \t\n"},
        TokenCase{"word_with_control_bytes_past_eight", Type::mot, "abcdefgh\x01\x1f\x7fij\vk"},
        TokenCase{"word_of_nine_then_a_form_feed", Type::mot, "abcdefghi\fx"},
        TokenCase{"word_of_eight_then_a_tab", Type::mot, "abcdefgh\tx"}),
    test::CaseName());

// Words read one after the other into one string, each shorter or longer
// than the one before: each is its own bytes, as a stream gives them.
TEST(Enplace, WordsReadIntoOneStringAreEachTheirOwnBytes) {
    const std::string content =
        "chaussette b ordinateur x1 maison\x01\x02 rue z\xc3\xa8"
        "bre  pupitre\n";
    TempDir dir;
    StdoutCapture out;
    pupitre::fichier f(dir.write("mots", content));
    std::istringstream attendu(content);
    // The same string takes each word in turn: 10 bytes, then 1, then 10, then 2. Bytes left from
    // a longer word, or a length not updated, would show.
    std::string lu, vu;
    while (attendu >> vu) {
        f >> lu;
        EXPECT_EQ(lu, vu);
    }
    // Only the newline is left, so one more read has to fail.
    f >> lu;
    EXPECT_FALSE(f);
}

// A token that begins just before the end of the buffer's area goes on in
// the next one. The first areas hold 8191 bytes with libstdc++ on Linux,
// 4095 with the Windows runtime, 4096 with libc++ (then 4092, so that its
// second ends at 8188); powers of two stand beside them.
TEST(Enplace, TokensAcrossTheEdgeOfTheBufferReadAsTheStreamReadsThem) {
    TempDir dir;
    for (std::size_t edge : {512u, 1024u, 4095u, 4096u, 8188u, 8191u, 8192u, 16382u, 16384u}) {
        // How many characters come before the edge. With edge 4096 and 3 before, 4093 blanks put
        // "-12" at offsets 4093 to 4095 and the next digit at 4096.
        for (std::size_t before : {1u, 2u, 3u, 5u}) {
            for (const char* token : {"-12345.5e-3 ", "1e+7 ", "123456789 ", "2e", "-.5", "+2.5", "+2.5 ", "abcdef "}) {
                std::string content = std::string(edge - before, ' ') + token;
                std::string path = dir.write("t", content);
                SCOPED_TRACE(std::to_string(edge) + " " + token);
                // Each token is also read as the types it does not suit, so a failure that comes
                // after the edge is compared too.
                for (Type type : {Type::entier, Type::reel, Type::mot}) compareFamily(type, path, content);
            }
        }
    }
}

// A decimal number one greater in magnitude: "127" gives "128", "-32768"
// gives "-32769".
std::string pastTheLimit(std::string number) {
    // Worked on the text because one past the widest type fits no integer type. Nines at the end
    // turn to 0 until a digit can take the carry: "1299" becomes "1300".
    std::size_t i = number.size();
    while (i > 0 && number[i - 1] == '9') number[--i] = '0';
    // Nothing but nines: the carry needs a new digit, after the sign if there is one, so "-99" is
    // "-00" here and becomes "-100".
    if (i == 0 || number[i - 1] == '-')
        number.insert(i, "1");
    else
        ++number[i - 1];
    return number;
}

template <typename T>
void limits(const char* type) {
    SCOPED_TRACE(type);
    TempDir dir;
    const std::string lowest = std::to_string(std::numeric_limits<T>::min());
    const std::string highest = std::to_string(std::numeric_limits<T>::max());
    struct Limit {
        std::string token;
        bool ok;
    };
    // For short, "-32768" and "32767" are read, "32768" and "-32769" fail. An unsigned type has 0
    // as its lowest, and "-1" stands for one below it.
    const Limit rows[] = {{lowest, true},
                          {highest, true},
                          {pastTheLimit(highest), false},
                          {std::is_signed_v<T> ? pastTheLimit(lowest) : "-1", false}};
    for (const auto& row : rows) {
        std::string content = row.token + " ";
        std::string path = dir.write("t", content);
        // Checked against the table first, so an error shared by the reader and the stream does
        // not pass as agreement.
        EXPECT_EQ(throughReader<T>(path).ok, row.ok) << row.token;
        compare<T>(path, content, type);
    }
}

TEST(Enplace, EveryIntegerWidthReadsItsLimitsAndFailsOnePastThem) {
    limits<short>("short");
    limits<unsigned short>("unsigned short");
    limits<int>("int");
    limits<unsigned>("unsigned");
    limits<long>("long");
    limits<unsigned long>("unsigned long");
    limits<long long>("long long");
    limits<unsigned long long>("unsigned long long");
}

// A locale whose decimal point is a comma, as a French one has.
struct Virgule : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// A program that set a global locale with a decimal comma keeps it: the
// reader then reads as its stream does, not in the classic locale.
TEST(Enplace, AGlobalDecimalCommaIsKept) {
    TempDir dir;
    std::string path = dir.write("t", "3,5 7");
    // A stream takes the global locale when it is made, so this comes before the files are opened.
    // The locale owns the facet made with new and deletes it with its last copy; global() returns
    // the former locale, kept to be put back.
    std::locale before = std::locale::global(std::locale(std::locale::classic(), new Virgule));
    Outcome reader = throughReader<float>(path);
    Outcome stream = throughStream<float>(path);
    Outcome readerDouble = throughReader<double>(path);
    Outcome streamDouble = throughStream<double>(path);
    // Put back before the checks, so that the former locale holds for them and for the tests that
    // follow.
    std::locale::global(before);
    EXPECT_EQ(reader, stream);
    EXPECT_EQ(readerDouble, streamDouble);
    float trois_et_demi = 3.5f;
    // Agreement is not enough: both could stop at the comma with 3. The value has to be 3.5, which
    // a float holds exactly.
    EXPECT_EQ(reader.value, bytes(trois_et_demi));
}

// Outside the classic locale the stream reads unsigned numbers itself; a
// minus sign still fails there.
TEST(Enplace, AMinusSignBeforeAnUnsignedTargetFailsInAnyLocale) {
    TempDir dir;
    StdoutCapture out;
    std::string path = dir.write("t", "  -1 5");
    std::locale before = std::locale::global(std::locale(std::locale::classic(), new Virgule));
    pupitre::fichier f(path);
    // Not zero at the start, so the 0 found below shows that the failed read stored it.
    unsigned n = 7;
    f >> n;
    std::locale::global(before);
    EXPECT_EQ(n, 0u);
    EXPECT_FALSE(f);
    // The whole output, so the failure is told once and nothing else is written.
    EXPECT_EQ(out.str(), "erreur 1 attendu entier\n");
}

}  // namespace
