// The prompts' options on an input that cannot seek, as at a terminal or on
// a pipe: a reason shown after each refused line, a default for an empty
// line, essayer() at the end of input, the choice among words, the hidden
// answer through a pipe, and every number type at its limits. Each row gives
// the lines typed, the answer, and everything shown.

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cas.h"
#include "console.h"
#include "essai.h"
#include "pupitre/console/saisie.h"

namespace {

using pupitre::saisie;
using test::Seek;

using test::attempt;
using test::Outcome;
using test::text;
using test::with;

// Prompts of different types fit in one table because ask hides the type and answer is always
// text: "oui" or "non" for a yes/no prompt, "fin" at the end of input.
struct OptionCase {
    const char* name;
    std::function<Outcome(const std::string&)> ask;
    std::string input;
    std::string answer;
    // The whole output in order, so a missing, repeated or misplaced reason fails the row as
    // surely as a wrong answer.
    std::string shown;
};

const std::string M = "? ";
// It ends with a newline because the prompt adds none: the message that follows starts on its own
// line thanks to this text.
const std::string R = "Non !\n";

// All the suites below share this one test body, so a new option needs rows and no new test.
class SaisieOptionsReponses : public testing::TestWithParam<OptionCase> {};

// Both checks run even if the first fails, so a failure shows the answer and the output together.
TEST_P(SaisieOptionsReponses, GiveTheAnswerAndShowWhatTheyShould) {
    const auto& c = GetParam();
    auto outcome = c.ask(c.input);
    EXPECT_EQ(outcome.answer, c.answer);
    EXPECT_EQ(outcome.shown, c.shown);
}

using Entier = saisie<std::int32_t>;
using Reel = saisie<double>;
using Ligne = saisie<std::string>;
using Lettre = saisie<char>;
using OuiNon = saisie<bool>;

// Returned by value, so the options a row chains on stay with that row's prompt.
Entier note() { return Entier(M, 0, 20); }
Reel moyenne() { return Reel(M, 0, 20); }
// The listed words are in small letters, and answers come back in this form whatever case was
// typed.
Ligne couleur() { return Ligne(M, {"rouge", "vert", "bleu"}); }

// A number prompt skips an empty line without a reason or a new message: "\n\n4\n" shows the
// message once. At the line prompt an empty line is refused and does show the reason. "21" with no
// newline after it reaches the end of input while being refused, so neither the reason nor another
// message follows.
INSTANTIATE_TEST_SUITE_P(
    Raison, SaisieOptionsReponses,
    testing::Values(
        OptionCase{"a_number_refused_shows_the_reason_then_the_message", with(note().siRefus(R)), "21\n15\n", "15",
                   M + R + M},
        OptionCase{"each_refused_line_shows_it", with(note().siRefus(R)), "21\nabc\n-1\n3\n", "3",
                   M + R + M + R + M + R + M},
        OptionCase{"an_empty_line_skipped_shows_nothing", with(note().siRefus(R)), "\n\n4\n", "4", M},
        OptionCase{"not_at_the_end_of_input", with(note().siRefus(R)), "21", "fin", M},
        OptionCase{"a_crlf_line_refused", with(note().siRefus(R)), "21\r\n5\r\n", "5", M + R + M},
        OptionCase{"a_real_refused", with(moyenne().siRefus(R)), "20,5\n12,5\n", "12.5", M + R + M},
        OptionCase{"an_empty_line_at_the_line_prompt", with(Ligne(M).siRefus(R)), "\nMarie\n", "Marie", M + R + M},
        OptionCase{"a_letter_out_of_the_set", with(Lettre(M, "on").siRefus(R)), "x\nn\n", "n", M + R + M},
        OptionCase{"a_yes_no_answer_refused", with(OuiNon(M, 'o', 'n').siRefus(R)), "peut-etre\no\n", "oui", M + R + M},
        OptionCase{"a_word_not_in_the_list", with(couleur().siRefus(R)), "jaune\nvert\n", "vert", M + R + M},
        OptionCase{"without_a_reason_nothing_is_shown", with(note()), "21\n15\n", "15", M + M}),
    test::CaseName());

// Only a line with nothing on it takes the default, and "\r\n" counts as one; a line of spaces
// does not. Defaults are checked like answers: 30 is outside 0 to 20, so the two empty lines are
// skipped and 5 answers. The same mistake at a letter or word prompt shows the message twice,
// since those refuse an empty line instead of skipping it.
INSTANTIATE_TEST_SUITE_P(
    ParDefaut, SaisieOptionsReponses,
    testing::Values(
        OptionCase{"enter_alone_gives_the_default_number", with(note().parDefaut(10)), "\n", "10", M},
        OptionCase{"crlf_alone_gives_the_default_number", with(note().parDefaut(10)), "\r\n", "10", M},
        OptionCase{"a_number_typed_wins_over_the_default", with(note().parDefaut(10)), "12\n", "12", M},
        OptionCase{"a_line_of_spaces_is_no_empty_line", with(note().parDefaut(10)), "  \n7\n", "7", M},
        OptionCase{"a_refused_line_then_enter", with(note().parDefaut(10).siRefus(R)), "25\n\n", "10", M + R + M},
        OptionCase{"the_end_of_input_is_not_the_default", with(note().parDefaut(10)), "", "fin", M},
        OptionCase{"a_default_out_of_the_bounds_is_ignored", with(note().parDefaut(30)), "\n\n5\n", "5", M},
        OptionCase{"a_real_default", with(moyenne().parDefaut(12.5)), "\n", "12.5", M},
        OptionCase{"the_line_prompt", with(Ligne(M).parDefaut("Paris")), "\n", "Paris", M},
        OptionCase{"the_line_prompt_takes_a_line_typed", with(Ligne(M).parDefaut("Paris")), "Lyon\n", "Lyon", M},
        OptionCase{"the_letter_prompt", with(Lettre(M, "rvb").parDefaut('v')), "\n", "v", M},
        OptionCase{"any_letter_with_a_default_gives_it_for_an_empty_line", with(Lettre(M, "").parDefaut('x')), "\n",
                   "x", M},
        OptionCase{"any_letter_with_a_default_takes_a_letter_typed", with(Lettre(M, "").parDefaut('x')), "y\n", "y", M},
        OptionCase{"a_letter_out_of_the_set_is_no_default", with(Lettre(M, "rvb").parDefaut('x')), "\nb\n", "b", M + M},
        OptionCase{"yes_by_default", with(OuiNon(M, 'o', 'n').parDefaut(true)), "\r\n", "oui", M},
        OptionCase{"no_by_default", with(OuiNon(M, 'o', 'n').parDefaut(false)), "\n", "non", M},
        OptionCase{"the_word_choice_gives_the_word_as_listed", with(couleur().parDefaut("VERT")), "\n", "vert", M},
        OptionCase{"a_word_not_listed_is_no_default", with(couleur().parDefaut("jaune")), "\nbleu\n", "bleu", M + M}),
    test::CaseName());

// A default that could never be an answer is ignored: the empty line it
// would have stood for is refused as without it.
INSTANTIATE_TEST_SUITE_P(
    DefautsIgnores, SaisieOptionsReponses,
    testing::Values(
        OptionCase{"an_empty_default_on_a_line_prompt", with(Ligne(M).parDefaut("").siRefus(R)), "\nParis\n", "Paris",
                   M + R + M},
        OptionCase{"a_day_the_month_has_not", with(saisie<pupitre::date>(M).parDefaut({31, 2, 2024}).siRefus(R)),
                   "\n01/03/2024\n", "01/03/2024", M + R + M},
        OptionCase{
            "several_words_naming_one_not_listed",
            with(saisie<std::vector<std::string>>(M, {"rouge", "vert"}).parDefaut({"rouge", "jaune"}).siRefus(R)),
            "\nvert\n", "vert", M + R + M},
        OptionCase{"several_words_all_listed_are_the_default_in_the_list_s_order",
                   with(saisie<std::vector<std::string>>(M, {"rouge", "vert"}).parDefaut({"VERT", "rouge"})), "\n",
                   "rouge|vert", M}),
    test::CaseName());

// Words match whole, so "ver" is refused though one word alone begins with it. Letter case is
// ignored beyond ASCII too, as the rows with É, Œ and Ł show. Numbers run from 1 to 3 here, which
// makes 4 and 0 refusals.
INSTANTIATE_TEST_SUITE_P(
    Mots, SaisieOptionsReponses,
    testing::Values(OptionCase{"a_word_as_listed", with(couleur()), "rouge\n", "rouge", M},
                    OptionCase{"a_word_in_capitals", with(couleur()), "BLEU\n", "bleu", M},
                    OptionCase{"white_space_around_the_word", with(couleur()), "  Vert \t\r\n", "vert", M},
                    OptionCase{"the_number_of_a_word", with(couleur()), "2\n", "vert", M},
                    OptionCase{"a_number_out_of_the_list", with(couleur()), "4\n0\n3\n", "bleu", M + M + M},
                    OptionCase{"a_prefix_is_refused", with(couleur()), "ver\nrou\nrouge\n", "rouge", M + M + M},
                    OptionCase{"an_empty_line_is_refused", with(couleur()), "\nrouge\n", "rouge", M + M},
                    OptionCase{"accented_capitals", with(Ligne(M, {"été", "hiver"})), "ÉTÉ\n", "été", M},
                    OptionCase{"oe_in_capitals", with(Ligne(M, {"œuf", "pain"})), "Œuf\n", "œuf", M},
                    OptionCase{"latin_extended_a", with(Ligne(M, {"łódź", "ğ"})), "ŁÓDŹ\n", "łódź", M},
                    OptionCase{"the_menu_before_each_message", with(Ligne(M, {"Ajouter", "Quitter"}).menu()), "x\n2\n",
                               "Quitter", "1) Ajouter\n2) Quitter\n" + M + "1) Ajouter\n2) Quitter\n" + M},
                    OptionCase{"the_end_of_input", with(couleur()), "", "fin", M}),
    test::CaseName());

// A char holds one byte and an accented letter takes two in UTF-8, so "à" is refused even when it
// is in the set. In the last row "\xe9" is not part of a UTF-8 character, so it counts as a letter
// of its own. The hex escape ends before the "o" because that is no hex digit; a letter from a to
// f there would be read into it.
INSTANTIATE_TEST_SUITE_P(Lettres, SaisieOptionsReponses,
                         testing::Values(OptionCase{"an_accented_letter_is_compared_whole", with(Lettre(M, "éà")),
                                                    "ù\nà\n", "fin", M + M + M},
                                         OptionCase{"a_byte_of_an_accented_letter_alone_is_refused",
                                                    with(Lettre(M, "éà")), "\xc3\nx\n", "fin", M + M + M},
                                         OptionCase{"ascii_letters_as_before", with(Lettre(M, "on")), "N\n", "N", M},
                                         OptionCase{"a_byte_of_the_set_on_its_own", with(Lettre(M, "\xe9o")), "\xe9\n",
                                                    "\xe9", M}),
                         test::CaseName());

// In UTF-8 é is the bytes C3 A9 and à begins with C3 as well. Searching the set byte by byte would
// accept these halves. Capital O passes because the case of the letter is ignored.
TEST(SaisieOptionsLettres, ABytePartOfACharacterOfTheSetIsNotValid) {
    Lettre prompt(M, "éào");
    EXPECT_FALSE(prompt.estValide('\xc3'));
    EXPECT_FALSE(prompt.estValide('\xa9'));
    EXPECT_TRUE(prompt.estValide('O'));
}

TEST(SaisieOptions, TheOptionalFormIsEmptyAtTheEndOfInputForEveryPrompt) {
    // Taking the prompt by value gives attempt() a named object to work on, so each line below can
    // pass a temporary of any prompt type.
    auto ends = [](auto prompt) { return attempt(prompt, "").answer; };
    EXPECT_EQ(ends(Entier(M)), "fin");
    EXPECT_EQ(ends(note()), "fin");
    EXPECT_EQ(ends(Reel(M)), "fin");
    EXPECT_EQ(ends(saisie<float>(M)), "fin");
    EXPECT_EQ(ends(saisie<unsigned long long>(M, 0, 5)), "fin");
    EXPECT_EQ(ends(Ligne(M)), "fin");
    EXPECT_EQ(ends(couleur()), "fin");
    EXPECT_EQ(ends(Lettre(M, "on")), "fin");
    EXPECT_EQ(ends(Lettre(M, "")), "fin");
    EXPECT_EQ(ends(OuiNon(M, 'o', 'n')), "fin");
    EXPECT_EQ(ends(saisie<pupitre::secret>(M)), "fin");
    // 0 is an answer where the bounds take it.
    EXPECT_EQ(attempt(*std::make_unique<Entier>(note()), "0\n").answer, "0");
}

// The default answers an empty line, not a missing one: at the end of input demander() gives 0
// although the default is 10.
TEST(SaisieOptions, DemanderStillGivesTheNeutralAnswer) {
    auto prompt = note().parDefaut(10);
    EXPECT_EQ(test::ask(prompt, "").answer, 0);
    EXPECT_EQ(test::ask(prompt, "\n").answer, 10);
}

// A failed read is treated as the end of input: the default of 3 is not given and the optional
// stays empty.
TEST(SaisieOptions, AReadErrorEndsEveryOptionalForm) {
    test::BrokenInput broken;
    // Declared after the input it reads from, and so destroyed before it; the real stdin is back
    // before broken goes away.
    test::StdinFrom in(broken);
    test::StdoutCapture out;
    EXPECT_FALSE(note().parDefaut(3).essayer());
    EXPECT_FALSE(couleur().essayer());
    EXPECT_FALSE(saisie<pupitre::secret>(M).essayer());
}

// One input feeds five prompts, so each must read exactly its own lines. A prompt that took one
// too many would shift the answers of those after it.
TEST(SaisieOptions, PromptsInARowMixTheirOptions) {
    // In order: an empty line for the name, 25 refused and an empty line for the mark, BLEU for
    // the colour, a bare CRLF for the yes/no question, then the password twice.
    test::TestInput input("\n25\n\nBLEU\n\r\nmdp\nmdp\n", Seek::refused);
    test::StdinFrom in(input);
    test::StdoutCapture out;
    EXPECT_EQ(Ligne("Nom : ").parDefaut("Anonyme").demander(), "Anonyme");
    EXPECT_EQ(saisie<short>("Note : ", 0, 20).siRefus("0 à 20\n").parDefaut(10).demander(), 10);
    EXPECT_EQ(Ligne("Couleur : ", {"rouge", "bleu"}).menu().demander(), "bleu");
    EXPECT_EQ(OuiNon("Sûr (O/n) ? ", 'o', 'n').parDefaut(true).demander(), true);
    EXPECT_EQ(saisie<pupitre::secret>("Mot de passe : ").confirmation("Encore : ").demander(), "mdp");
    // No newline separates the messages because typed lines are not echoed. The one after "0 à 20"
    // comes from the reason itself.
    EXPECT_EQ(out.str(),
              "Nom : Note : 0 à 20\nNote : 1) rouge\n2) bleu\nCouleur : Sûr (O/n) ? Mot de passe : Encore : ");
}

// The CR of a CRLF line must not end up in the hidden answer, or the same password would differ
// between line endings.
TEST(SaisieOptionsSecret, ThroughAPipeItIsAnyLineAndAnEmptyOneIsRefused) {
    saisie<pupitre::secret> mdp(M);
    mdp.siRefus(R);
    auto o = attempt(mdp, "\nsecret\r\nsuite\n");
    EXPECT_EQ(o.answer, "secret");
    EXPECT_EQ(o.shown, M + R + M);
    // Reading stops at the newline of the accepted line, so the next reader finds its own.
    EXPECT_EQ(o.rest, "suite\n");
}

// A mismatch drops both entries: "un" and "deux" are refused as a pair, and the next line is a new
// first entry, not another try at confirming "un".
TEST(SaisieOptionsSecret, AMismatchAsksBothAgain) {
    saisie<pupitre::secret> mdp(M);
    mdp.confirmation("encore ").siRefus(R);
    auto o = attempt(mdp, "un\ndeux\ntrois\ntrois\n");
    EXPECT_EQ(o.answer, "trois");
    EXPECT_EQ(o.shown, M + "encore " + R + M + "encore ");
    // Input that ends before the confirmation gives no answer at all, never the unconfirmed first
    // entry.
    EXPECT_EQ(attempt(mdp, "un\n").answer, "fin");
}

// Every number type at its limits and one past them, in the bounded form
// with the type's whole range, and in the one-argument form.
template <typename T>
void limits() {
    using L = std::numeric_limits<T>;
    // lowest() and not min(), because for float and double min() is the smallest positive normal
    // value and would leave out all the negative ones.
    saisie<T> all(M, L::lowest(), L::max());
    EXPECT_EQ(attempt(all, text(L::max()) + "\n").answer, text(L::max()));
    EXPECT_EQ(attempt(all, text(L::lowest()) + "\n").answer, text(L::lowest()));
    // Given the message alone, a number prompt takes values above zero, so 0 is refused and 1 is
    // the first whole number accepted.
    saisie<T> above(M);
    EXPECT_EQ(attempt(above, "0\n").answer, "fin");
    EXPECT_EQ(attempt(above, "1\n").answer, "1");
    // The two kinds need different code: one past the maximum can be computed for whole numbers,
    // while reals are tested with powers of ten.
    if constexpr (std::is_integral_v<T>) {
        // Computed in the widest unsigned type so that adding one does not overflow T: for short
        // this is 32768.
        auto past = std::to_string(static_cast<unsigned long long>(L::max()) + 1ULL);
        // For a type as wide as unsigned long long the sum above wraps round to 0, which would
        // test nothing, so 2 to the power 64 is written out.
        if (L::max() == std::numeric_limits<unsigned long long>::max()) past = "18446744073709551616";
        EXPECT_EQ(attempt(all, past + "\n").answer, "fin") << past;
        if constexpr (std::is_signed_v<T>) {
            // The lowest value is one further from zero than the highest, so one below it is the
            // maximum plus two with a minus sign: -32769 for a 16-bit short.
            auto below = "-" + std::to_string(static_cast<unsigned long long>(L::max()) + 2ULL);
            EXPECT_EQ(attempt(all, below + "\n").answer, "fin") << below;
        } else {
            // Unsigned types refuse the minus sign itself, even before a zero. Reading -1 as
            // unsigned would otherwise risk wrapping to the largest value.
            EXPECT_EQ(attempt(all, "-0\n").answer, "fin");
            EXPECT_EQ(attempt(all, "-1\n").answer, "fin");
        }
        // The number at the start of the line is taken and the letters stuck to it are dropped,
        // unlike dates and times, which refuse such a line.
        EXPECT_EQ(attempt(all, "12abc\n").answer, "12");
        EXPECT_EQ(attempt(all, "+7\n").answer, "7");
    } else {
        // The largest float is about 3.4e38, so 1e39 is out of range for float and an ordinary
        // value for double. 1e309 is past both.
        const std::string big = std::is_same_v<T, float> ? "fin" : "1e+39";
        EXPECT_EQ(attempt(all, "1e39\n").answer, big);
        EXPECT_EQ(attempt(all, "1e309\n").answer, "fin");
        EXPECT_EQ(attempt(all, "-2,5\n").answer, "-2.5");
    }
}

// The widths of int and long depend on the platform, which is why the limits are computed from
// each type and not written as rows.
TEST(SaisieOptionsTypes, EveryTypeAtItsLimitsAndOnePast) {
    limits<short>();
    limits<unsigned short>();
    limits<int>();
    limits<unsigned>();
    limits<long>();
    limits<unsigned long>();
    limits<long long>();
    limits<unsigned long long>();
    limits<float>();
    limits<double>();
}

// The fixed-width names are aliases of basic types on the usual platforms, so they need no prompt
// of their own.
TEST(SaisieOptionsTypes, TheFixedWidthNamesFollow) {
    // The upper bound does not fit in 32 bits. A value cut down on its way would fail the first
    // check or pass the second.
    saisie<std::int64_t> population(M, 0, 100000000000LL);
    EXPECT_EQ(attempt(population, "99999999999\n").answer, "99999999999");
    EXPECT_EQ(attempt(population, "100000000001\n").answer, "fin");
    saisie<std::uint16_t> port(M);
    EXPECT_EQ(attempt(port, "65535\n").answer, "65535");
    // One past the maximum has to be refused, not wrapped to 0 or clamped to 65535.
    EXPECT_EQ(attempt(port, "65536\n").answer, "fin");
}

// 1e-310 is below the smallest normal double, about 2.2e-308, but is not zero. Reading functions
// may report a range error for such values, and the prompt has to accept them all the same.
TEST(SaisieOptionsTypes, ASubnormalRealIsAboveZero) {
    saisie<double> reel(M);
    EXPECT_EQ(attempt(reel, "1e-310\n").answer, "1e-310");
    saisie<float> petit(M);
    // The expected text is made from the float itself, since a subnormal float keeps few digits
    // and need not print as typed.
    EXPECT_EQ(attempt(petit, "1e-40\n").answer, text(1e-40f));
}

}  // namespace
