// The validated prompts on an input that cannot seek, as at a terminal or on
// a pipe: each row gives the input, the answer, how many times the message
// was shown and what was left unread.

#include "pupitre/console/saisie.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cas.h"
#include "console.h"

namespace {

using test::ask;
using test::repeat;
using test::Seek;

// The tables compare output against repetitions of this text, so a count of 2 means exactly "? ? "
// was printed and nothing else.
const std::string kMessage = "? ";

// One row type serves the numeric, text, letter and yes/no tables. Where it is nested in
// BoundsCase, CharCase or BoolCase, the outer struct carries the case name and the inner name is
// left as "".
template <typename T>
struct PromptCase {
    const char* name;
    std::string input;
    T answer;
    std::size_t shown;
    std::string rest;
};

// Asks once and compares the answer, the output and the unread input. The expected output is built
// from the prompt's own message, so the helper works for any answer type. EXPECT rather than
// ASSERT lets a failing row report all three differences together.
template <typename T, typename Prompt>
void check(Prompt& prompt, const PromptCase<T>& row) {
    auto asked = ask(prompt, row.input);
    EXPECT_EQ(asked.answer, row.answer);
    EXPECT_EQ(asked.shown, repeat(prompt.message, row.shown));
    EXPECT_EQ(asked.rest, row.rest);
}

using IntCase = PromptCase<std::int32_t>;
class SaisieEntier : public testing::TestWithParam<IntCase> {};

// Uses the form without bounds, which refuses zero and negative numbers. The prompt is built
// afresh for each row, so no row depends on an earlier asking.
TEST_P(SaisieEntier, InsistsOnANumberAboveZero) {
    pupitre::saisie<std::int32_t> prompt(kMessage);
    check(prompt, GetParam());
}

// A refusal drops the whole line: with "0 5\n8\n" the 0 is refused, the 5 goes with it and 8
// answers the second showing. The newline decides the count at the end of input. "-5" meets the
// end while its line is being dropped, so the message is shown once; "0\n" is a complete line, so
// the message is shown again before the end is found. An answer of 0 here means that the input ran
// out.
INSTANTIATE_TEST_SUITE_P(
    Saisie, SaisieEntier,
    testing::Values(IntCase{"accepts_42", "42\n", 42, 1, ""}, IntCase{"refuses_zero", "0\n42\n", 42, 2, ""},
                    IntCase{"refuses_minus_five", "-5\n42\n", 42, 2, ""},
                    IntCase{"refuses_a_word_and_drops_its_line", "abc\n42\n", 42, 2, ""},
                    IntCase{"drops_the_whole_refused_line", "0 5\n8\n", 8, 2, ""},
                    IntCase{"refuses_zero_minus_five_and_abc_in_turn", "0\n-5\nabc\n42\n", 42, 4, ""},
                    IntCase{"refuses_a_number_too_large_for_an_int", "99999999999\n7\n", 7, 2, ""},
                    IntCase{"refuses_a_byte_above_127", "\xe9\n3\n", 3, 2, ""},
                    IntCase{"skips_empty_lines_before_the_number", "\n\n7\nnext", 7, 1, "next"},
                    IntCase{"accepts_leading_spaces", "   7\n", 7, 1, ""},
                    IntCase{"reads_12_of_12abc_and_drops_the_rest_of_its_line", "12abc\nnext\n", 12, 1, "next\n"},
                    IntCase{"accepts_a_plus_sign", "+5\n", 5, 1, ""},
                    IntCase{"accepts_a_last_number_without_newline", "42", 42, 1, ""},
                    IntCase{"gives_zero_on_an_exhausted_input", "", 0, 1, ""},
                    IntCase{"gives_zero_when_a_word_ends_the_input", "abc", 0, 1, ""},
                    IntCase{"gives_zero_when_a_refused_number_ends_the_input", "-5", 0, 1, ""},
                    IntCase{"gives_zero_after_a_last_refused_line", "0\n", 0, 2, ""},
                    IntCase{"gives_zero_when_a_line_of_blanks_ends_the_input", "\t", 0, 1, ""}),
    test::CaseName());

using RealCase = PromptCase<double>;
class SaisieReel : public testing::TestWithParam<RealCase> {};

// Same contract as the integer prompt, with the decimal comma, the decimal point and exponents
// added to what is read.
TEST_P(SaisieReel, InsistsOnARealNumberAboveZero) {
    pupitre::saisie<double> prompt(kMessage);
    check(prompt, GetParam());
}

// The number stops at the first character that cannot continue it and the rest of the line is
// dropped: "1,5,3" gives 1.5. A comma without a digit, inf, nan and 1e999, which overflows a
// double, are refused like words. The expected values, such as 12.5 and 4.25, are exact in binary,
// which is why plain equality is enough; a value such as 0.1 would make the comparison depend on
// rounding.
INSTANTIATE_TEST_SUITE_P(
    Saisie, SaisieReel,
    testing::Values(RealCase{"reads_a_decimal_comma", "12,5\n", 12.5, 1, ""},
                    RealCase{"reads_a_decimal_point", "12.5\n", 12.5, 1, ""},
                    RealCase{"reads_a_comma_without_units", ",5\n", 0.5, 1, ""},
                    RealCase{"reads_a_whole_number", "7\n", 7.0, 1, ""},
                    RealCase{"reads_an_exponent", "1e3\n", 1000.0, 1, ""},
                    RealCase{"reads_a_comma_and_an_exponent", "1,5e3\n", 1500.0, 1, ""},
                    RealCase{"reads_a_negative_exponent", "25E-1\n", 2.5, 1, ""},
                    RealCase{"reads_a_plus_sign", "+2,5\n", 2.5, 1, ""},
                    RealCase{"drops_the_words_after_the_number", "12,5 euros\nnext", 12.5, 1, "next"},
                    RealCase{"drops_letters_stuck_to_the_number", "3euros\nnext", 3.0, 1, "next"},
                    RealCase{"stops_at_a_second_separator", "1,5,3\n", 1.5, 1, ""},
                    RealCase{"reads_a_crlf_line", "12,5\r\nnext", 12.5, 1, "next"},
                    RealCase{"skips_empty_lines_before_the_number", "\n\r\n 4,25\n", 4.25, 1, ""},
                    RealCase{"refuses_a_word_and_drops_its_line", "abc 5\n2\n", 2.0, 2, ""},
                    RealCase{"refuses_a_comma_alone", ",\n2\n", 2.0, 2, ""},
                    RealCase{"refuses_inf", "inf\n2\n", 2.0, 2, ""}, RealCase{"refuses_nan", "nan\n2\n", 2.0, 2, ""},
                    RealCase{"refuses_an_overflow", "1e999\n2\n", 2.0, 2, ""},
                    RealCase{"refuses_zero", "0,0\n2\n", 2.0, 2, ""},
                    RealCase{"refuses_a_negative_number", "-1,5\n2\n", 2.0, 2, ""},
                    RealCase{"accepts_a_last_number_without_newline", "2,5", 2.5, 1, ""},
                    RealCase{"gives_zero_on_an_exhausted_input", "", 0.0, 1, ""},
                    RealCase{"gives_zero_on_blanks_then_the_end", " \n \n", 0.0, 1, ""},
                    RealCase{"gives_zero_when_a_refused_number_ends_the_input", "-5", 0.0, 1, ""},
                    RealCase{"gives_zero_after_a_last_refused_line", "0\n", 0.0, 2, ""}),
    test::CaseName());

// Bounded prompts take exactly min <= x <= max; their neutral answer stays
// 0 even where 0 is within the bounds.
struct BoundsCase {
    const char* name;
    // Both bounds are also cast to std::int32_t by the test, so a row must hold whole numbers
    // within that type's range. A bound of 0.5 would become 0 and the two prompts would no longer
    // share one expectation.
    double min;
    double max;
    PromptCase<double> row;
};
class SaisieBornesNombres : public testing::TestWithParam<BoundsCase> {};

// Runs one row through a real prompt and then an integer prompt, so the two must agree on the
// answer, the number of showings and the unread text.
TEST_P(SaisieBornesNombres, TakesExactlyTheNumbersWithinItsBounds) {
    const auto& b = GetParam();
    pupitre::saisie<double> reel(kMessage, b.min, b.max);
    check(reel, b.row);
    // Without this note a failure below would not say which of the two prompts broke, since both
    // use the same row.
    SCOPED_TRACE("as an integer prompt");
    pupitre::saisie<std::int32_t> entier(kMessage, static_cast<std::int32_t>(b.min), static_cast<std::int32_t>(b.max));
    // The three comparisons are written out instead of calling check because the row holds its
    // answer as a double and it is converted to the integer type first.
    auto asked = ask(entier, b.row.input);
    EXPECT_EQ(asked.answer, static_cast<std::int32_t>(b.row.answer));
    EXPECT_EQ(asked.shown, repeat(kMessage, b.row.shown));
    EXPECT_EQ(asked.rest, b.row.rest);
}

// The count separates a real 0 from the neutral one. "0\n" within 0 to 20 is shown once, so the 0
// was accepted; had it been refused, the message would have come back before the end. "25\n" gives
// 0 after two showings, the second of which met the end. With min 20 and max 0, the inputs 5, 20
// and 0 are refused in turn and the fourth showing finds no more input.
INSTANTIATE_TEST_SUITE_P(
    Saisie, SaisieBornesNombres,
    testing::Values(BoundsCase{"takes_the_lower_bound", 0, 20, {"", "0\n", 0, 1, ""}},
                    BoundsCase{"takes_the_upper_bound", 0, 20, {"", "20\nnext", 20, 1, "next"}},
                    BoundsCase{"refuses_one_past_each_bound", 0, 20, {"", "21\n-1\n12\n", 12, 3, ""}},
                    BoundsCase{"takes_negative_bounds", -10, -5, {"", "-4\n-11\n-10\n", -10, 3, ""}},
                    BoundsCase{"with_equal_bounds_takes_that_one", 7, 7, {"", "6\n8\n7\n", 7, 3, ""}},
                    BoundsCase{"gives_zero_at_the_end_even_within_its_bounds", 0, 20, {"", "25\n", 0, 2, ""}},
                    BoundsCase{
                        "with_min_above_max_takes_nothing_and_ends_on_zero", 20, 0, {"", "5\n20\n0\n", 0, 4, ""}}),
    test::CaseName());

// The bounds must be compared with the real value, not a rounded one. Cut to whole numbers, 20,01
// would pass as 20 and -0,5 would pass as 0; both are refused here. The same prompt object is
// asked twice, each time with its own input.
TEST(SaisieBornes, ARealBoundIsExactToTheDecimal) {
    pupitre::saisie<double> note(kMessage, 0, 20);
    auto asked = ask(note, "20,01\n20,0\n");
    EXPECT_EQ(asked.answer, 20.0);
    EXPECT_EQ(asked.shown, repeat(kMessage, 2));
    auto small = ask(note, "-0,5\n0,5\n");
    EXPECT_EQ(small.answer, 0.5);
}

// Checks the far ends of the accepted range: 2147483647 is the largest std::int32_t, 1e-300 is
// above zero though tiny, and 1,7e308 lies just under the largest double. A default bound set too
// tight would refuse one of them.
TEST(SaisieBornes, TheOneArgumentFormsTakeEveryNumberAboveZero) {
    pupitre::saisie<std::int32_t> entier(kMessage);
    pupitre::saisie<double> reel(kMessage);
    EXPECT_EQ(ask(entier, "2147483647\n").answer, 2147483647);
    EXPECT_EQ(ask(reel, "1e-300\n").answer, 1e-300);
    EXPECT_EQ(ask(reel, "1,7e308\n").answer, 1.7e308);
}

using StringCase = PromptCase<std::string>;
class SaisieLigne : public testing::TestWithParam<StringCase> {};

// Blanks count as content for a line prompt, unlike for the number prompts, which skip them while
// looking for a digit.
TEST_P(SaisieLigne, InsistsOnANonEmptyLine) {
    pupitre::saisie<std::string> prompt(kMessage);
    check(prompt, GetParam());
}

// A carriage return is removed only when a newline follows it directly: "a\rb\r\n" gives "a\rb",
// and "abc\r" at the end of input keeps its last byte. An empty line is refused, so in this table
// an empty answer means that the input ended. When adding bytes, note that a \x escape takes in
// all hexadecimal digits after it: "\xe9t" works because t is not one, whereas "\xe9a" would be
// read as a single oversized escape.
INSTANTIATE_TEST_SUITE_P(
    Saisie, SaisieLigne,
    testing::Values(StringCase{"returns_one_line_and_keeps_the_next", "un\ndeux\n", "un", 1, "deux\n"},
                    StringCase{"refuses_an_empty_line", "\nbonjour\n", "bonjour", 2, ""},
                    StringCase{"accepts_a_line_of_three_spaces", "   \n", "   ", 1, ""},
                    StringCase{"leaves_out_the_carriage_return_of_a_crlf", "Marie\r\nnext", "Marie", 1, "next"},
                    StringCase{"refuses_a_crlf_alone_as_empty", "\r\nMarie\r\n", "Marie", 2, ""},
                    StringCase{"keeps_a_carriage_return_inside_the_line", "a\rb\r\n", "a\rb", 1, ""},
                    StringCase{"keeps_bytes_above_127", "\xe9t\xe9\n", "\xe9t\xe9", 1, ""},
                    StringCase{"reads_a_very_long_line_whole", std::string(100000, 'x') + "\n",
                               std::string(100000, 'x'), 1, ""},
                    StringCase{"accepts_a_last_line_without_newline", "fin", "fin", 1, ""},
                    StringCase{"keeps_a_carriage_return_no_newline_follows", "abc\r", "abc\r", 1, ""},
                    StringCase{"gives_nothing_on_an_exhausted_input", "", "", 1, ""},
                    StringCase{"gives_nothing_after_a_last_empty_line", "\n", "", 2, ""}),
    test::CaseName());

struct CharCase {
    const char* name;
    // The accepted letters, compared without regard to case. An empty set accepts any character,
    // including the newline of an empty line, which a prompt with a set refuses.
    std::string valides;
    PromptCase<char> row;
};
class SaisieLettreLignes : public testing::TestWithParam<CharCase> {};

TEST_P(SaisieLettreLignes, InsistsOnACharacterOfItsSet) {
    pupitre::saisie<char> prompt(kMessage, GetParam().valides);
    check(prompt, GetParam().row);
}

// The answer is the first character of the line as typed, so N comes back as N although the set
// holds n. The rest of the line is then dropped, whether the character was taken or not: "xo\nn\n"
// refuses x, loses the o and answers n. With no set, "\nx" answers the newline itself, and since
// that already ended the line, x must stay unread. "\r\nx" counts as that same single newline, but
// a lone carriage return is an ordinary character and the x after it is dropped.
INSTANTIATE_TEST_SUITE_P(
    Saisie, SaisieLettreLignes,
    testing::Values(CharCase{"returns_a_capital_N_as_typed", "on", {"", "N\n", 'N', 1, ""}},
                    CharCase{"drops_the_rest_of_an_accepted_line", "on", {"", "oui\nnext", 'o', 1, "next"}},
                    CharCase{"refuses_x", "on", {"", "x\no\n", 'o', 2, ""}},
                    CharCase{"drops_the_rest_of_a_refused_line", "on", {"", "xo\nn\n", 'n', 2, ""}},
                    CharCase{"refuses_an_empty_line", "on", {"", "\nn\n", 'n', 2, ""}},
                    CharCase{"refuses_a_line_starting_with_a_space", "on", {"", " o\nn\n", 'n', 2, ""}},
                    CharCase{"refuses_a_byte_above_127", "on", {"", "\xe9\no\n", 'o', 2, ""}},
                    CharCase{"accepts_a_byte_above_127_of_its_set", "\xe9", {"", "\xe9\n", '\xe9', 1, ""}},
                    CharCase{"gives_zero_on_an_exhausted_input", "on", {"", "", '\0', 1, ""}},
                    CharCase{"accepts_a_last_letter_without_newline", "on", {"", "o", 'o', 1, ""}},
                    CharCase{"gives_zero_when_a_refused_character_ends_the_input", "on", {"", "x", '\0', 1, ""}},
                    CharCase{"with_no_set_returns_a_newline", "", {"", "\nx", '\n', 1, "x"}},
                    CharCase{"with_no_set_returns_a_space_and_drops_its_line", "", {"", " x\nnext", ' ', 1, "next"}},
                    CharCase{"with_no_set_returns_x_of_xyz_and_drops_yz", "", {"", "xyz\nnext", 'x', 1, "next"}},
                    CharCase{"with_no_set_reads_a_crlf_as_one_newline", "", {"", "\r\nx", '\n', 1, "x"}},
                    CharCase{"with_no_set_returns_a_lone_carriage_return", "", {"", "\rx\nnext", '\r', 1, "next"}},
                    CharCase{"refuses_a_crlf_as_an_empty_line", "on", {"", "\r\nn\r\n", 'n', 2, ""}},
                    CharCase{"with_no_set_gives_zero_on_an_exhausted_input", "", {"", "", '\0', 1, ""}}),
    test::CaseName());

// Case is ignored in both directions, since the set mixes a small o with a capital N. The zero
// character must be refused because it is the neutral answer at the end of input. A search with
// strchr would wrongly find it, as the terminator counts as part of the string there.
TEST(SaisieLettre, EstValideIgnoresLetterCase) {
    pupitre::saisie<char> prompt(kMessage, "oN");
    EXPECT_TRUE(prompt.estValide('O'));
    EXPECT_TRUE(prompt.estValide('n'));
    EXPECT_FALSE(prompt.estValide('x'));
    EXPECT_FALSE(prompt.estValide('\0'));
}

struct BoolCase {
    const char* name;
    char oui;
    char non;
    PromptCase<bool> row;
};
class SaisieOuiNon : public testing::TestWithParam<BoolCase> {};

// The yes letter and the no letter are chosen per row, in either case, so the table can also give
// both the same letter.
TEST_P(SaisieOuiNon, InsistsOnOneOfItsTwoLetters) {
    pupitre::saisie<bool> prompt(kMessage, GetParam().oui, GetParam().non);
    check(prompt, GetParam().row);
}

// False stands both for the no letter and for an input that ended, so the answer alone cannot tell
// them apart. With o as both letters, "n\nO\n" refuses n and then answers true: the yes letter
// wins when the two are equal.
INSTANTIATE_TEST_SUITE_P(
    Saisie, SaisieOuiNon,
    testing::Values(BoolCase{"a_small_o_is_yes", 'o', 'n', {"", "o\n", true, 1, ""}},
                    BoolCase{"a_capital_O_is_yes", 'o', 'n', {"", "O\n", true, 1, ""}},
                    BoolCase{"a_small_n_is_no", 'o', 'n', {"", "n\n", false, 1, ""}},
                    BoolCase{"a_capital_N_is_no", 'o', 'n', {"", "N\n", false, 1, ""}},
                    BoolCase{"capital_letters_at_construction_work_too", 'O', 'N', {"", "n\n", false, 1, ""}},
                    BoolCase{"oui_is_yes_and_drops_ui", 'o', 'n', {"", "oui\nnext", true, 1, "next"}},
                    BoolCase{"a_crlf_is_an_empty_line_and_refused", 'o', 'n', {"", "\r\no\r\n", true, 2, ""}},
                    BoolCase{"refuses_y", 'o', 'n', {"", "y\no\n", true, 2, ""}},
                    BoolCase{"refuses_an_empty_line", 'o', 'n', {"", "\no\n", true, 2, ""}},
                    BoolCase{"refuses_a_line_starting_with_a_space", 'o', 'n', {"", " o\nn\n", false, 2, ""}},
                    BoolCase{"refuses_a_byte_above_127", 'o', 'n', {"", "\xe9\nn\n", false, 2, ""}},
                    BoolCase{"with_one_letter_twice_it_is_always_yes", 'o', 'o', {"", "n\nO\n", true, 2, ""}},
                    BoolCase{"gives_no_on_an_exhausted_input", 'o', 'n', {"", "", false, 1, ""}},
                    BoolCase{"gives_no_when_a_refused_letter_ends_the_input", 'o', 'n', {"", "y", false, 1, ""}}),
    test::CaseName());

// A redirected file is dropped whole by the first flush, so every prompt
// meets the end of input at once and gives its neutral answer.
TEST(SaisieFichierRedirige, EveryPromptGivesItsNeutralAnswerAtOnce) {
    // Without the flush most of these prompts would find an answer here, for example 42 for the
    // unbounded numbers and the last line for the letters. The one limited to 0 to 20 would refuse
    // all three lines and end on 0 as well, but after four showings, so for it the count below is
    // what matters.
    const std::string text = "42\nbonjour\no\n";
    pupitre::saisie<std::int32_t> nombre(kMessage);
    pupitre::saisie<std::string> ligne(kMessage);
    pupitre::saisie<char> lettre(kMessage, "on");
    pupitre::saisie<char> nImporte(kMessage, "");
    pupitre::saisie<bool> choix(kMessage, 'o', 'n');
    pupitre::saisie<double> reel(kMessage);
    pupitre::saisie<std::int32_t> note(kMessage, 0, 20);

    auto r = ask(reel, text, Seek::allowed);
    auto o = ask(note, text, Seek::allowed);
    auto n = ask(nombre, text, Seek::allowed);
    auto l = ask(ligne, text, Seek::allowed);
    auto c = ask(lettre, text, Seek::allowed);
    auto a = ask(nImporte, text, Seek::allowed);
    auto b = ask(choix, text, Seek::allowed);
    EXPECT_EQ(n.answer, 0);
    EXPECT_EQ(l.answer, "");
    EXPECT_EQ(c.answer, '\0');
    EXPECT_EQ(a.answer, '\0');
    EXPECT_FALSE(b.answer);
    EXPECT_EQ(r.answer, 0.0);
    EXPECT_EQ(o.answer, 0);
    // A single showing proves that the end of input was met on the first attempt and no retry took
    // place.
    for (const auto& shown : {n.shown, l.shown, c.shown, a.shown, b.shown, r.shown, o.shown})
        EXPECT_EQ(shown, kMessage);
}

// Several prompts asked in a row on one input that cannot seek, as a
// program asks them at a terminal or through a pipe. Each answer is written
// as text: a number in decimal, a letter as itself, yes/no as oui/non.
enum class Prompt { nom, age, couleur, touche, confirmation, pause, prix, note, moyenne };

// One scripted dialogue: the prompts run in order on one shared input, and answers must hold one
// entry per prompt in the same order. The shown text is the messages joined together, with a
// message repeated for each refusal.
struct SessionCase {
    const char* name;
    std::string input;
    std::vector<Prompt> prompts;
    std::vector<std::string> answers;
    std::string shown;
    std::string rest;
};

const std::string kNom = "Nom : ";
const std::string kAge = "Age : ";
const std::string kCouleur = "Couleur (r, v, b) : ";
const std::string kTouche = "Touche : ";
const std::string kConfirmation = "Confirmer (o/n) ? ";
const std::string kPauseMessage = "Entree pour continuer\n";
const std::string kPrix = "Prix : ";
const std::string kNote = "Note (0 a 20) : ";
const std::string kMoyenne = "Moyenne (0 a 20) : ";

// The array is indexed by the enumerator's position, so it must follow the order of Prompt: pause
// is number 5 and finds kPauseMessage there. A new enumerator without its message would read
// outside the array.
std::string messageOf(Prompt kind) {
    const std::string messages[] = {kNom,          kAge,  kCouleur, kTouche, kConfirmation,
                                    kPauseMessage, kPrix, kNote,    kMoyenne};
    return messages[static_cast<std::size_t>(kind)];
}

// Default stream formatting drops trailing zeros, giving "12.5" and "1500" where std::to_string
// would give "12.500000". It keeps six significant digits, so expected values in the tables should
// not need more.
std::string texte(double reel) {
    std::ostringstream out;
    out << reel;
    return out.str();
}

// Builds a new prompt for the given kind, asks it on the current standard input and turns the
// answer into text. As no prompt object outlives its call, what one asking leaves for the next is
// in the stream alone.
std::string askOne(Prompt kind) {
    switch (kind) {
        case Prompt::nom:
            return pupitre::saisie<std::string>(kNom).demander();
        case Prompt::age:
            return std::to_string(pupitre::saisie<std::int32_t>(kAge).demander());
        case Prompt::couleur:
            // A one-character string keeps a zero character visible: the neutral answer becomes a
            // string of length 1, equal to kZero and different from "".
            return std::string(1, pupitre::saisie<char>(kCouleur, "rvb").demander());
        case Prompt::touche:
            return std::string(1, pupitre::saisie<char>(kTouche, "").demander());
        case Prompt::confirmation:
            return pupitre::saisie<bool>(kConfirmation, 'o', 'n').demander() ? "oui" : "non";
        case Prompt::pause:
            pupitre::saisie<void>(kPauseMessage).demander();
            // A pause yields no value, so a fixed word takes its place and keeps the answers lined
            // up with the prompts.
            return "pause";
        case Prompt::prix:
            return texte(pupitre::saisie<double>(kPrix).demander());
        case Prompt::note:
            return std::to_string(pupitre::saisie<std::int32_t>(kNote, 0, 20).demander());
        case Prompt::moyenne:
            return texte(pupitre::saisie<double>(kMoyenne, 0, 20).demander());
    }
    // Every enumerator returns inside the switch; this line covers a value outside the
    // enumeration, which the language allows.
    return "";
}

class SaisieSession : public testing::TestWithParam<SessionCase> {};

TEST_P(SaisieSession, GivesOneAnswerPerLine) {
    const auto& row = GetParam();
    // Seeking is refused so that the lines waiting for later prompts survive; a seekable input
    // would be emptied by the first flush.
    test::TestInput input(row.input, Seek::refused);
    std::vector<std::string> answers;
    std::string shown;
    {
        // The input and the capture are set up before the first prompt and live only in this
        // block. The output has to be copied into shown before the block closes, and the
        // comparisons run once both are gone.
        test::StdinFrom in(input);
        test::StdoutCapture out;
        for (Prompt kind : row.prompts) answers.push_back(askOne(kind));
        shown = out.str();
    }
    EXPECT_EQ(answers, row.answers);
    EXPECT_EQ(shown, row.shown);
    EXPECT_EQ(input.rest(), row.rest);
}

using P = Prompt;
// Built from the messages above, which works because constants in one source file are initialised
// in the order they are written. Moving it before them would join strings that do not exist yet.
const std::string kQuatre = kNom + kAge + kCouleur + kConfirmation;
// Needs the count and character form: a string made from the literal "\0" would stop at the zero
// and be empty.
const std::string kZero(1, '\0');

// These rows check that each prompt leaves the input at the start of a line. In "12,5
// euros\n21\n20\nMarie\n" the price takes 12.5 and drops " euros", the mark refuses 21, shows its
// message again and takes 20, and the name then reads Marie whole. If a newline were left behind,
// the name prompt would see an empty line. In "Marie\nabc" the age refuses abc and meets the end,
// giving 0, and the confirmation that follows is still shown once and gives "non".
INSTANTIATE_TEST_SUITE_P(
    Saisie, SaisieSession,
    testing::Values(
        SessionCase{"four_valid_answers",
                    "Marie\n42\nv\no\n",
                    {P::nom, P::age, P::couleur, P::confirmation},
                    {"Marie", "42", "v", "oui"},
                    kQuatre,
                    ""},
        SessionCase{"answers_followed_by_more_words",
                    "Marie Curie\n42 ans\nvert\noui merci\n",
                    {P::nom, P::age, P::couleur, P::confirmation},
                    {"Marie Curie", "42", "v", "oui"},
                    kQuatre,
                    ""},
        SessionCase{
            "rouge_then_n", "rouge\nn\n", {P::couleur, P::confirmation}, {"r", "non"}, kCouleur + kConfirmation, ""},
        SessionCase{"two_yes_no_prompts_in_a_row",
                    "non\no\n",
                    {P::confirmation, P::confirmation},
                    {"non", "oui"},
                    kConfirmation + kConfirmation,
                    ""},
        SessionCase{"a_line_after_a_number", "42\nMarie\n", {P::age, P::nom}, {"42", "Marie"}, kAge + kNom, ""},
        SessionCase{"a_line_after_a_letter", "v\nMarie\n", {P::couleur, P::nom}, {"v", "Marie"}, kCouleur + kNom, ""},
        SessionCase{"a_line_after_a_yes_no",
                    "oui\nMarie\n",
                    {P::confirmation, P::nom},
                    {"oui", "Marie"},
                    kConfirmation + kNom,
                    ""},
        SessionCase{
            "a_line_after_a_letter_of_no_set", "xyz\nMarie\n", {P::touche, P::nom}, {"x", "Marie"}, kTouche + kNom, ""},
        SessionCase{"a_line_after_a_pause",
                    "plus tard\nMarie\n",
                    {P::pause, P::nom},
                    {"pause", "Marie"},
                    kPauseMessage + kNom,
                    ""},
        SessionCase{"a_pause_after_a_number_waits_for_its_own_line",
                    "42\n\nreste",
                    {P::age, P::pause},
                    {"42", "pause"},
                    kAge + kPauseMessage,
                    "reste"},
        SessionCase{"a_letter_of_no_set_after_a_number",
                    "42\nxyz\nsuite\n",
                    {P::age, P::touche},
                    {"42", "x"},
                    kAge + kTouche,
                    "suite\n"},
        SessionCase{"crlf_answers",
                    "Marie\r\n42\r\nv\r\no\r\n",
                    {P::nom, P::age, P::couleur, P::confirmation},
                    {"Marie", "42", "v", "oui"},
                    kQuatre,
                    ""},
        SessionCase{"an_empty_crlf_line_is_refused_as_a_name",
                    "\r\nMarie\r\n42\r\n",
                    {P::nom, P::age},
                    {"Marie", "42"},
                    kNom + kNom + kAge,
                    ""},
        SessionCase{"an_answer_at_the_very_end_without_newline",
                    "Marie\n42",
                    {P::nom, P::age, P::couleur},
                    {"Marie", "42", kZero},
                    kNom + kAge + kCouleur,
                    ""},
        SessionCase{"a_price_a_mark_and_a_name",
                    "12,5 euros\n21\n20\nMarie\n",
                    {P::prix, P::note, P::nom},
                    {"12.5", "20", "Marie"},
                    kPrix + kNote + kNote + kNom,
                    ""},
        SessionCase{"a_price_refused_twice_then_a_mark_of_zero_and_a_name",
                    "inf\n-3\n1,5e3\r\n0\r\nMarie\r\n",
                    {P::prix, P::note, P::nom},
                    {"1500", "0", "Marie"},
                    kPrix + kPrix + kPrix + kNote + kNom,
                    ""},
        SessionCase{"a_mean_with_a_comma_then_a_yes_no",
                    "14,75 sur 20\noui\n",
                    {P::moyenne, P::confirmation},
                    {"14.75", "oui"},
                    kMoyenne + kConfirmation,
                    ""},
        SessionCase{"a_price_after_a_letter_and_before_a_pause",
                    "vert\n3\n\nreste",
                    {P::couleur, P::prix, P::pause},
                    {"v", "3", "pause"},
                    kCouleur + kPrix + kPauseMessage,
                    "reste"},
        SessionCase{"the_end_before_a_price_and_a_mark",
                    "Marie\n",
                    {P::nom, P::prix, P::note, P::moyenne},
                    {"Marie", "0", "0", "0"},
                    kNom + kPrix + kNote + kMoyenne,
                    ""},
        SessionCase{"a_refused_answer_then_the_end",
                    "Marie\nabc",
                    {P::nom, P::age, P::confirmation},
                    {"Marie", "0", "non"},
                    kNom + kAge + kConfirmation,
                    ""}),
    test::CaseName());

// A read error ends a prompt as the end of input does: the stream's bad
// flag must stop every retry loop, and once it is set nothing more is read
// within the asking: one read, the one that failed.
TEST(SaisieEntreeEnErreur, EveryPromptStopsWithItsNeutralAnswerAfterOneRead) {
    // Indexed by the enumerator like messageOf, so the entries must stay in the order of Prompt.
    // The two kZero entries are the letter prompts and "pause" is the fixed word from askOne.
    const std::vector<std::string> neutral = {"", "0", kZero, kZero, "non", "pause", "0", "0", "0"};
    for (Prompt kind :
         {P::nom, P::age, P::couleur, P::touche, P::confirmation, P::pause, P::prix, P::note, P::moyenne}) {
        // A new input for each kind starts its count of reads afresh, so the check below measures
        // one prompt alone.
        test::BrokenInput input;
        test::StdinFrom in(input);
        test::StdoutCapture out;
        EXPECT_EQ(askOne(kind), neutral[static_cast<std::size_t>(kind)]);
        EXPECT_EQ(out.str(), messageOf(kind));
        // A second read would mean that the prompt tried again after the failure. The message is
        // added to the report to name the prompt, since the loop gives no other trace.
        EXPECT_EQ(input.reads, 1u) << messageOf(kind);
    }
}

// After the program's own `std::cin >> n`, what is left of its line, when
// it is blanks and the line's end, is no answer to the next prompt; from a
// buffer that keeps what it read, and from one that gives back only its
// last character, as std::cin synchronised with stdio does.
class OneAtATime : public std::streambuf {
public:
    explicit OneAtATime(std::string t) : text(std::move(t)) {}

protected:
    // Shows the next character without moving on. No get area is ever set, so the stream comes
    // back here for each look ahead. to_int_type keeps bytes above 127 distinct from the
    // end-of-file value.
    int_type underflow() override { return at < text.size() ? traits_type::to_int_type(text[at]) : traits_type::eof(); }
    // Takes one character. It has to be overridden because the inherited version advances through
    // a get area, which this buffer does not have.
    int_type uflow() override {
        if (at == text.size()) return traits_type::eof();
        return traits_type::to_int_type(text[at++]);
    }
    // Steps back one character per call and fails at the start of the text. An end-of-file
    // argument means that the caller asks to step back without naming a character; otherwise the
    // character must match the one just read, since the text is not rewritten.
    int_type pbackfail(int_type c) override {
        if (at == 0) return traits_type::eof();
        if (c != traits_type::eof() && traits_type::to_char_type(c) != text[at - 1]) return traits_type::eof();
        return traits_type::to_int_type(text[--at]);
    }

private:
    std::string text;
    // Position of the next unread character, from 0 up to the text's length, where reading reports
    // the end.
    std::size_t at = 0;
};

// The input must begin with 3, which the test extracts itself before the prompt runs; the answer
// is what the prompt then returns.
struct LeftCase {
    const char* name;
    std::string input;
    std::string answer;
};

class SaisieApresUneExtractionRestes : public testing::TestWithParam<LeftCase> {};

// Runs each row on both kinds of buffer, because looking past the leftover blanks and giving them
// back works differently with and without a get area.
TEST_P(SaisieApresUneExtractionRestes, TheNewlineLeftIsNoAnswer) {
    for (bool area : {true, false}) {
        SCOPED_TRACE(area ? "a buffer with an area" : "one character at a time");
        test::TestInput withArea(GetParam().input, Seek::refused);
        OneAtATime without(GetParam().input);
        // The two buffers have unrelated types, so one branch is cast to their common base for the
        // conditional expression to have a type.
        test::StdinFrom in(area ? static_cast<std::streambuf&>(withArea) : without);
        test::StdoutCapture out;
        int n = 0;
        // Formatted extraction stops right after the 3, so "\n" or "\r\n" is still waiting when
        // the prompt starts.
        std::cin >> n;
        EXPECT_EQ(n, 3);
        EXPECT_EQ(pupitre::saisie<std::string>("Nom : ").demander(), GetParam().answer);
        // One showing proves that the leftover line end was skipped silently. Taken as an empty
        // line, it would have been refused and the message printed twice.
        EXPECT_EQ(out.str(), "Nom : ");
    }
}

INSTANTIATE_TEST_SUITE_P(Ligne, SaisieApresUneExtractionRestes,
                         testing::Values(LeftCase{"its_newline", "3\nL\u00e9a\n", "L\u00e9a"},
                                         LeftCase{"its_crlf", "3\r\nL\u00e9a\n", "L\u00e9a"},
                                         LeftCase{"a_word_after_the_number_stays_an_answer", "3 ans\nL\u00e9a\n",
                                                  " ans"}),
                         test::CaseName());

// Both 5 and 7 lie within the bounds 1 to 9, so the bounds cannot decide the result. Were the
// newline after the 3 taken as an empty answer, the default 5 would come back; 7 shows that the
// prompt went on to the next line.
TEST(SaisieApresUneExtraction, TheNewlineLeftIsNotANumberPromptsDefault) {
    test::TestInput input("3\n7\n", Seek::refused);
    test::StdinFrom in(input);
    test::StdoutCapture out;
    int n = 0;
    std::cin >> n;
    EXPECT_EQ(pupitre::saisie<int>("Note : ", 1, 9).parDefaut(5).demander(), 7);
}

}  // namespace
