// The validated prompts on an input that cannot seek, as at a terminal or on
// a pipe: each row gives the input, the answer, how many times the message
// was shown and what was left unread.

#include "console/saisie.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "cas.h"
#include "console.h"

namespace {

using test::ask;
using test::repeat;
using test::Seek;

const std::string kMessage = "? ";

template <typename T>
struct PromptCase {
    const char* name;
    std::string input;
    T answer;
    std::size_t shown;
    std::string rest;
};

template <typename T, typename Prompt>
void check(Prompt& prompt, const PromptCase<T>& row) {
    auto asked = ask(prompt, row.input);
    EXPECT_EQ(asked.answer, row.answer);
    EXPECT_EQ(asked.shown, repeat(prompt.message, row.shown));
    EXPECT_EQ(asked.rest, row.rest);
}

using IntCase = PromptCase<std::int32_t>;
class NumberPrompt : public testing::TestWithParam<IntCase> {};

TEST_P(NumberPrompt, InsistsOnANumberAboveZero) {
    pupitre::saisie<std::int32_t> prompt(kMessage);
    check(prompt, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Saisie, NumberPrompt,
    testing::Values(IntCase{"accepts_42", "42\n", 42, 1, "\n"}, IntCase{"refuses_zero", "0\n42\n", 42, 2, "\n"},
                    IntCase{"refuses_minus_five", "-5\n42\n", 42, 2, "\n"},
                    IntCase{"refuses_a_word_and_drops_its_line", "abc\n42\n", 42, 2, "\n"},
                    IntCase{"drops_the_whole_refused_line", "0 5\n8\n", 8, 2, "\n"},
                    IntCase{"refuses_zero_minus_five_and_abc_in_turn", "0\n-5\nabc\n42\n", 42, 4, "\n"},
                    IntCase{"refuses_a_number_too_large_for_an_int", "99999999999\n7\n", 7, 2, "\n"},
                    IntCase{"refuses_a_byte_above_127", "\xe9\n3\n", 3, 2, "\n"},
                    IntCase{"skips_empty_lines_before_the_number", "\n\n7\n", 7, 1, "\n"},
                    IntCase{"accepts_leading_spaces", "   7\n", 7, 1, "\n"},
                    IntCase{"stops_at_the_first_character_past_the_number", "12abc\n", 12, 1, "abc\n"},
                    IntCase{"accepts_a_plus_sign", "+5\n", 5, 1, "\n"},
                    IntCase{"accepts_a_last_number_without_newline", "42", 42, 1, ""},
                    IntCase{"gives_zero_on_an_exhausted_input", "", 0, 1, ""},
                    IntCase{"gives_zero_when_a_word_ends_the_input", "abc", 0, 1, ""},
                    IntCase{"gives_zero_when_a_refused_number_ends_the_input", "-5", 0, 1, ""},
                    IntCase{"gives_zero_after_a_last_refused_line", "0\n", 0, 2, ""}),
    test::CaseName());

using StringCase = PromptCase<std::string>;
class LinePrompt : public testing::TestWithParam<StringCase> {};

TEST_P(LinePrompt, InsistsOnANonEmptyLine) {
    pupitre::saisie<std::string> prompt(kMessage);
    check(prompt, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Saisie, LinePrompt,
                         testing::Values(StringCase{"returns_one_line_and_keeps_the_next", "un\ndeux\n", "un", 1,
                                                    "deux\n"},
                                         StringCase{"refuses_an_empty_line", "\nbonjour\n", "bonjour", 2, ""},
                                         StringCase{"accepts_a_line_of_three_spaces", "   \n", "   ", 1, ""},
                                         StringCase{"keeps_bytes_above_127", "\xe9t\xe9\n", "\xe9t\xe9", 1, ""},
                                         StringCase{"reads_a_very_long_line_whole", std::string(100000, 'x') + "\n",
                                                    std::string(100000, 'x'), 1, ""},
                                         StringCase{"accepts_a_last_line_without_newline", "fin", "fin", 1, ""},
                                         StringCase{"gives_nothing_on_an_exhausted_input", "", "", 1, ""},
                                         StringCase{"gives_nothing_after_a_last_empty_line", "\n", "", 2, ""}),
                         test::CaseName());

struct CharCase {
    const char* name;
    std::string valides;
    PromptCase<char> row;
};
class LetterPrompt : public testing::TestWithParam<CharCase> {};

TEST_P(LetterPrompt, InsistsOnACharacterOfItsSet) {
    pupitre::saisie<char> prompt(kMessage, GetParam().valides);
    check(prompt, GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(
    Saisie, LetterPrompt,
    testing::Values(CharCase{"returns_a_capital_N_as_typed", "on", {"", "N\n", 'N', 1, "\n"}},
                    CharCase{"keeps_the_rest_of_an_accepted_line", "on", {"", "oui\n", 'o', 1, "ui\n"}},
                    CharCase{"refuses_x", "on", {"", "x\no\n", 'o', 2, "\n"}},
                    CharCase{"drops_the_rest_of_a_refused_line", "on", {"", "xo\nn\n", 'n', 2, "\n"}},
                    CharCase{"refuses_an_empty_line", "on", {"", "\nn\n", 'n', 2, "\n"}},
                    CharCase{"refuses_a_line_starting_with_a_space", "on", {"", " o\nn\n", 'n', 2, "\n"}},
                    CharCase{"refuses_a_byte_above_127", "on", {"", "\xe9\no\n", 'o', 2, "\n"}},
                    CharCase{"accepts_a_byte_above_127_of_its_set", "\xe9", {"", "\xe9\n", '\xe9', 1, "\n"}},
                    CharCase{"gives_zero_on_an_exhausted_input", "on", {"", "", '\0', 1, ""}},
                    CharCase{"gives_zero_when_a_refused_character_ends_the_input", "on", {"", "x", '\0', 1, ""}},
                    CharCase{"with_no_set_returns_a_newline", "", {"", "\nx", '\n', 1, "x"}},
                    CharCase{"with_no_set_returns_a_space", "", {"", " x", ' ', 1, "x"}},
                    CharCase{"with_no_set_gives_zero_on_an_exhausted_input", "", {"", "", '\0', 1, ""}}),
    test::CaseName());

TEST(LetterPrompt, EstValideIgnoresLetterCase) {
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
class YesNoPrompt : public testing::TestWithParam<BoolCase> {};

TEST_P(YesNoPrompt, InsistsOnOneOfItsTwoLetters) {
    pupitre::saisie<bool> prompt(kMessage, GetParam().oui, GetParam().non);
    check(prompt, GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(
    Saisie, YesNoPrompt,
    testing::Values(BoolCase{"a_small_o_is_yes", 'o', 'n', {"", "o\n", true, 1, "\n"}},
                    BoolCase{"a_capital_O_is_yes", 'o', 'n', {"", "O\n", true, 1, "\n"}},
                    BoolCase{"a_small_n_is_no", 'o', 'n', {"", "n\n", false, 1, "\n"}},
                    BoolCase{"a_capital_N_is_no", 'o', 'n', {"", "N\n", false, 1, "\n"}},
                    BoolCase{"capital_letters_at_construction_work_too", 'O', 'N', {"", "n\n", false, 1, "\n"}},
                    BoolCase{"oui_is_yes_and_leaves_the_rest", 'o', 'n', {"", "oui\n", true, 1, "ui\n"}},
                    BoolCase{"refuses_y", 'o', 'n', {"", "y\no\n", true, 2, "\n"}},
                    BoolCase{"refuses_an_empty_line", 'o', 'n', {"", "\no\n", true, 2, "\n"}},
                    BoolCase{"refuses_a_line_starting_with_a_space", 'o', 'n', {"", " o\nn\n", false, 2, "\n"}},
                    BoolCase{"refuses_a_byte_above_127", 'o', 'n', {"", "\xe9\nn\n", false, 2, "\n"}},
                    BoolCase{"with_one_letter_twice_it_is_always_yes", 'o', 'o', {"", "n\nO\n", true, 2, "\n"}},
                    BoolCase{"gives_no_on_an_exhausted_input", 'o', 'n', {"", "", false, 1, ""}},
                    BoolCase{"gives_no_when_a_refused_letter_ends_the_input", 'o', 'n', {"", "y", false, 1, ""}}),
    test::CaseName());

// A redirected file is dropped whole by the first flush, so every prompt
// meets the end of input at once and gives its neutral answer.
TEST(SeekableInput, EveryPromptGivesItsNeutralAnswerAtOnce) {
    const std::string text = "42\nbonjour\no\n";
    pupitre::saisie<std::int32_t> nombre(kMessage);
    pupitre::saisie<std::string> ligne(kMessage);
    pupitre::saisie<char> lettre(kMessage, "on");
    pupitre::saisie<char> nImporte(kMessage, "");
    pupitre::saisie<bool> choix(kMessage, 'o', 'n');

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
    for (const auto& shown : {n.shown, l.shown, c.shown, a.shown, b.shown}) EXPECT_EQ(shown, kMessage);
}

}  // namespace
