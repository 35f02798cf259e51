// The number rules the prompts and the reader share, one token read both
// ways: by saisie<T> as an answer's line and by fichier >> T as a file's
// value. Each row says whether the two agree, and where they differ, why.

#include "src/texte/nombres.h"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

#include "cas.h"
#include "console.h"
#include "dossier.h"
#include "pupitre/console/saisie.h"
#include "pupitre/textfile/fichier.h"

namespace {

enum class Type { entier, positif, tresGrand, reel };

struct TokenCase {
    std::string name;
    std::string token;
    Type type;
    bool comma;          // the reader imbued with the decimal comma
    std::string prompt;  // what saisie<T> gives, "refusé" when it refuses the line
    std::string reader;  // what fichier >> T gives, "refusé" when it fails
    bool agree;          // false where the two differ as documented
};

// Where the standard library converts reals from characters, the reader
// converts them in place and an underflow gives zero; elsewhere it reads as
// that library's stream, which may fail it.
#if defined(__cpp_lib_to_chars)
const bool kUnderflowAgrees = true;
#else
const bool kUnderflowAgrees = false;
#endif

template <typename T>
std::string shown(T value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// The answer's line through a stream that cannot seek, as typed; the
// bounds let every value of the type through.
template <typename T>
std::string by_prompt(const std::string& token) {
    test::TestInput input(token + "\n", test::Seek::refused);
    test::StdinFrom from(input);
    test::StdoutCapture capture;
    auto answer = pupitre::saisie<T>("? ", std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()).essayer();
    return answer ? shown(*answer) : "refusé";
}

template <typename T>
std::string by_reader(const std::string& token, bool comma) {
    test::TempDir dir;
    std::ostringstream messages;
    pupitre::fichier f(dir.write("valeur.txt", token + "\n"));
    f.messagesVers(messages);
    if (comma) f.imbue(pupitre::virguleDecimale());
    T value{};
    f >> value;
    return f ? shown(value) : "refusé";
}

template <typename T>
void both(const TokenCase& c) {
    const std::string prompt = by_prompt<T>(c.token), reader = by_reader<T>(c.token, c.comma);
    EXPECT_EQ(prompt, c.prompt);
    EXPECT_EQ(reader, c.reader);
    EXPECT_EQ(prompt == reader, c.agree);
}

class NombresJetons : public testing::TestWithParam<TokenCase> {};

TEST_P(NombresJetons, AreReadAsDocumentedByThePromptAndTheReader) {
    const TokenCase& c = GetParam();
    switch (c.type) {
        case Type::entier:
            return both<int>(c);
        case Type::positif:
            return both<unsigned>(c);
        case Type::tresGrand:
            return both<unsigned long long>(c);
        case Type::reel:
            return both<double>(c);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Nombres, NombresJetons,
    testing::Values(TokenCase{"a_plus_sign_is_taken", "+5", Type::entier, false, "5", "5", true},
                    TokenCase{"minus_zero_is_refused_by_an_unsigned", "-0", Type::positif, false, "refusé", "refusé",
                              true},
                    TokenCase{"hexadecimal_is_zero_then_a_letter", "0x10", Type::entier, false, "0", "0", true},
                    TokenCase{"two_to_the_64_fits_no_unsigned_long_long", "18446744073709551616", Type::tresGrand,
                              false, "refusé", "refusé", true},
                    TokenCase{"the_largest_unsigned_long_long_fits", "18446744073709551615", Type::tresGrand, false,
                              "18446744073709551615", "18446744073709551615", true},
                    TokenCase{"blanks_before_are_skipped", "  7", Type::entier, false, "7", "7", true},
                    TokenCase{"digits_then_letters_are_the_digits", "12abc", Type::entier, false, "12", "12", true},
                    // The prompts always take a comma; the reader only with its locale.
                    TokenCase{"a_comma_without_the_decimal_comma_ends_the_reader_s_number", "14,5", Type::reel, false,
                              "14.5", "14", false},
                    TokenCase{"a_comma_with_the_decimal_comma", "14,5", Type::reel, true, "14.5", "14.5", true},
                    TokenCase{"a_point_either_way", "14.5", Type::reel, true, "14.5", "14.5", true},
                    TokenCase{"an_overflow_of_a_real", "1e999", Type::reel, false, "refusé", "refusé", true},
                    TokenCase{"an_underflow_of_a_real_is_zero", "1e-999", Type::reel, false, "0",
                              kUnderflowAgrees ? "0" : "refusé", kUnderflowAgrees}),
    test::CaseName());

// The digits' rule itself, over a character range.
TEST(Nombres, TheDigitsOfAnIntegerStopAtTheFirstOtherCharacter) {
    const std::string texte = "-0042x";
    bool negatif = false, deborde = false;
    unsigned long long grandeur = 0;
    const char* fin = pupitre::texte::lireEntier(texte.data(), texte.data() + texte.size(), negatif, grandeur, deborde);
    ASSERT_NE(fin, nullptr);
    EXPECT_EQ(*fin, 'x');
    EXPECT_TRUE(negatif);
    EXPECT_EQ(grandeur, 42u);
    EXPECT_FALSE(deborde);
    EXPECT_EQ(pupitre::texte::lireEntier(texte.data(), texte.data() + 1, negatif, grandeur, deborde), nullptr);
}

}  // namespace
