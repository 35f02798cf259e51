// The options a program shapes its prompts with, on an input that cannot
// seek, as at a terminal or on a pipe: its own rules and a limit of tries.
// Each row gives the lines typed, the answer, everything shown, and what was
// left unread.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "cas.h"
#include "console.h"
#include "essai.h"
#include "pupitre/console/saisie.h"

namespace {

using pupitre::date;
using pupitre::saisie;
using test::Seek;

using test::attempt;
using test::Outcome;
using test::text;
using test::with;

// The four strings describe one exchange in full: what is typed, what comes back, what is shown,
// and where reading stopped.
struct RuleCase {
    const char* name;
    std::function<Outcome(const std::string&)> ask;
    std::string input;
    std::string answer;
    std::string shown;
    // Empty when the prompt read everything. After a limit of tries it proves that no further line
    // was consumed.
    std::string rest;
};

class SaisieReglesReponses : public testing::TestWithParam<RuleCase> {};

// The rest is compared as well as the answer, since a prompt that reads ahead could give the right
// answer and still take the next prompt's line.
TEST_P(SaisieReglesReponses, GiveTheAnswerAndShowWhatTheyShould) {
    const auto& c = GetParam();
    auto outcome = c.ask(c.input);
    EXPECT_EQ(outcome.answer, c.answer);
    EXPECT_EQ(outcome.shown, c.shown);
    EXPECT_EQ(outcome.rest, c.rest);
}

const std::string M = "? ";
const std::string R = "Non !\n";
// The same text as pair() returns below; the two have to be changed together.
const std::string P = "Un nombre pair.\n";

using Entier = saisie<std::int32_t>;
using Ligne = saisie<std::string>;
using Secret = saisie<pupitre::secret>;
using Date = saisie<date>;

// Any remainder other than 0 refuses, so odd negative numbers are caught too: -3 % 2 is -1.
// Returning a plain pointer is fine here because both texts are literals that outlive the call.
const char* pair(const std::int32_t& v) { return v % 2 ? "Un nombre pair.\n" : ""; }
Entier note() { return Entier(M, 0, 20); }
Ligne couleur() { return Ligne(M, {"rouge", "vert", "bleu"}); }

// This one returns a std::string because its text is built from the answer, and a pointer into
// that temporary would dangle. "Mar1e" is refused with the name quoted back.
std::string sansChiffre(const std::string& nom) {
    return nom.find_first_of("0123456789") == std::string::npos ? "" : "« " + nom + " » a un chiffre.\n";
}

// A rule runs after the prompt's own checks: with bounds 0 to 20, 21 gets the siRefus() text and 3
// gets the rule's. Rules stop at the first refusal, so 13, both too large and odd, shows one text.
// The default goes through them too: 11 is refused as odd. They see the word as listed, so "ROUGE"
// is compared as "rouge".
INSTANTIATE_TEST_SUITE_P(
    Regles, SaisieReglesReponses,
    testing::Values(
        RuleCase{"a_rule_refuses_a_line_and_shows_its_text", with(Entier(M).verifier(pair)), "3\n4\n", "4", M + P + M,
                 ""},
        RuleCase{"the_text_names_the_answer", with(Ligne(M).verifier(sansChiffre)), "Mar1e\nMarie\n", "Marie",
                 M + "« Mar1e » a un chiffre.\n" + M, ""},
        RuleCase{"the_prompt_s_own_rules_first_with_their_reason", with(note().siRefus(R).verifier(pair)), "21\n3\n4\n",
                 "4", M + R + M + P + M, ""},
        RuleCase{
            "rules_in_their_order_the_first_text_shown",
            with(
                Entier(M).verifier([](const std::int32_t& v) { return v > 10 ? "Trop grand.\n" : ""; }).verifier(pair)),
            "13\n3\n2\n", "2", M + "Trop grand.\n" + M + P + M, ""},
        RuleCase{"a_default_passes_the_rules", with(note().parDefaut(11).verifier(pair)), "\n12\n", "12", M + P + M,
                 ""},
        RuleCase{"a_real_in_half_points", with(saisie<double>(M, 0, 20).verifier([](const double& v) {
                     // Doubling turns half points into whole numbers: 12.5 gives 25 with no
                     // remainder and passes, 12.3 gives about 24.6 and is refused.
                     return std::fmod(v * 2, 1.0) != 0 ? "Par demi-points.\n" : "";
                 })),
                 "12,3\n12,5\n", "12.5", M + "Par demi-points.\n" + M, ""},
        RuleCase{"a_letter",
                 with(saisie<char>(M, "abc").verifier([](const char& c) { return c == 'b' ? "Pas b.\n" : ""; })),
                 "b\nc\n", "c", M + "Pas b.\n" + M, ""},
        RuleCase{"a_yes_no_answer",
                 with(saisie<bool>(M, 'o', 'n').verifier([](const bool& b) { return b ? "" : "Dites oui.\n"; })),
                 "n\no\n", "oui", M + "Dites oui.\n" + M, ""},
        RuleCase{"the_word_as_listed",
                 with(couleur().verifier([](const std::string& w) { return w == "rouge" ? "Pas rouge.\n" : ""; })),
                 "ROUGE\nvert\n", "vert", M + "Pas rouge.\n" + M, ""},
        RuleCase{"a_date", with(Date(M).verifier([](const date& d) { return d.annee < 2000 ? "Après 2000.\n" : ""; })),
                 "14/07/1999\n14/07/2024\n", "14/07/2024", M + "Après 2000.\n" + M, ""},
        RuleCase{"the_hidden_answer_s_first_entry_before_the_confirmation",
                 with(Secret(M).confirmation("Encore : ").verifier([](const std::string& s) {
                     // "court" has five bytes and is refused before any confirmation is asked.
                     // size() counts bytes, so an accented letter counts for two in UTF-8.
                     return s.size() < 8 ? "8 caractères au moins.\n" : "";
                 })),
                 "court\nlongmotdepasse\nlongmotdepasse\n", "longmotdepasse",
                 M + "8 caractères au moins.\n" + M + "Encore : ", ""},
        RuleCase{"the_confirmation_is_not_checked_by_the_rules",
                 with(Secret(M).confirmation("Encore : ").siRefus(R).verifier([](const std::string& s) {
                     // The same rule, but "court" now comes as the confirmation. It fails as a
                     // mismatch and shows the siRefus() text, not this one.
                     return s.size() < 8 ? "8 caractères au moins.\n" : "";
                 })),
                 "longmotdepasse\ncourt\nlongmotdepasse\nlongmotdepasse\n", "longmotdepasse",
                 M + "Encore : " + R + M + "Encore : ", ""},
        RuleCase{"a_rule_returning_a_string", with(Ligne(M).verifier([](const std::string& s) {
                     // Both branches are written as std::string so that the lambda returns one,
                     // where the other rules return a pointer.
                     return s == "x" ? std::string("Pas x.\n") : std::string();
                 })),
                 "x\ny\n", "y", M + "Pas x.\n" + M, ""},
        RuleCase{"the_end_of_input_after_a_refusal", with(Entier(M).verifier(pair)), "3\n", "fin", M + P + M, ""}),
    test::CaseName());

// Each refusal uses up a try, whether from the bounds, a rule or the list, but an empty line
// skipped by a number prompt does not: with two tries, "\n\n21\n\n7\n" still gives 7. A first
// entry and its mismatched confirmation cost one try together, so two tries read a, b, c and d and
// leave both e lines. Zero sets no limit.
INSTANTIATE_TEST_SUITE_P(
    Essais, SaisieReglesReponses,
    testing::Values(
        RuleCase{"reached_the_rest_unread", with(note().essais(3)), "21\n22\n23\n5\n", "fin, épuisé", M + M + M, "5\n"},
        RuleCase{"not_reached", with(note().essais(3)), "21\n5\n", "5", M + M, ""},
        RuleCase{"the_end_of_input_first", with(note().essais(3)), "21\n", "fin", M + M, ""},
        RuleCase{"skipped_empty_lines_do_not_count", with(note().essais(2)), "\n\n21\n\n7\n", "7", M + M, ""},
        RuleCase{"a_rule_s_refusal_counts", with(Entier(M).verifier(pair).essais(2)), "3\n5\n4\n", "fin, épuisé",
                 M + P + M + P, "4\n"},
        RuleCase{"the_reason_shows_after_the_last_try_too", with(note().siRefus(R).essais(1)), "21\n5\n", "fin, épuisé",
                 M + R, "5\n"},
        RuleCase{"an_empty_line_refused_counts", with(Ligne(M).essais(2)), "\n\nMarie\n", "fin, épuisé", M + M,
                 "Marie\n"},
        RuleCase{"a_confirmation_that_does_not_match_counts_once",
                 with(Secret(M).confirmation("Encore : ").siRefus(R).essais(2)), "a\nb\nc\nd\ne\ne\n", "fin, épuisé",
                 M + "Encore : " + R + M + "Encore : " + R, "e\ne\n"},
        RuleCase{"a_letter_out_of_the_set", with(saisie<char>(M, "on").essais(2)), "x\ny\no\n", "fin, épuisé", M + M,
                 "o\n"},
        RuleCase{"less_than_one_is_no_limit", with(note().essais(0)), "21\n22\n5\n", "5", M + M + M, ""}),
    test::CaseName());

// demander() has two ways to end without an answer: the default once the tries run out, and the
// neutral 0 at the end of input even when a default is set.
TEST(SaisieReglesEssais, DemanderGivesTheDefaultOnceTheTriesRunOutAndTheNeutralAnswerAtTheEnd) {
    auto prompt = note().parDefaut(10).essais(1);
    EXPECT_EQ(test::ask(prompt, "25\n").answer, 10);
    // The flag describes the latest ask, so it has to be read before asking again.
    EXPECT_TRUE(prompt.essaisEpuises());
    EXPECT_EQ(test::ask(prompt, "").answer, 0);
    EXPECT_FALSE(prompt.essaisEpuises()) << "the end of input is told apart from the limit";
    // With no default to fall back on, running out of tries gives the neutral 0 too, and
    // essaisEpuises() is then what tells the cases apart.
    auto sansDefaut = note().essais(1);
    EXPECT_EQ(test::ask(sansDefaut, "25\n").answer, 0);
}

TEST(SaisieReglesEssais, EachAskCountsAgain) {
    auto prompt = note().essais(2);
    // The first ask reads 21 and 5, the second 21 and 22. Had the first refusal been carried over,
    // the second ask would have stopped after 21 and left 22 unread.
    test::TestInput input("21\n5\n21\n22\n23\n6\n", Seek::refused);
    test::StdinFrom in(input);
    test::StdoutCapture out;
    EXPECT_EQ(prompt.essayer(), std::optional<std::int32_t>(5));
    EXPECT_FALSE(prompt.essaisEpuises());
    EXPECT_EQ(prompt.essayer(), std::nullopt);
    // The flag goes from false to true on the same prompt, so it follows each ask and not the
    // prompt's whole life.
    EXPECT_TRUE(prompt.essaisEpuises());
    EXPECT_EQ(input.rest(), "23\n6\n");
}

TEST(SaisieRegles, NeverCalledAtTheEndOfInputNorOnAReadError) {
    // Shared because the lambda is copied into each prompt; a plain int captured by value would be
    // counted separately in each copy.
    auto calls = std::make_shared<int>(0);
    auto counted = [calls](const std::string&) {
        ++*calls;
        return "";
    };
    auto line = Ligne(M).verifier(counted);
    EXPECT_EQ(attempt(line, "").answer, "fin");
    auto word = couleur().verifier(counted);
    // "jaune" has no newline and is not listed, so the input ends on a line already refused and
    // the rule has nothing to check.
    EXPECT_EQ(attempt(word, "jaune").answer, "fin");
    test::BrokenInput broken;
    {
        // The inner block puts stdin and stdout back before attempt() below sets up its own.
        test::StdinFrom in(broken);
        test::StdoutCapture out;
        EXPECT_FALSE(line.essayer());
    }
    EXPECT_EQ(*calls, 0);
    // This last ask shows that the rule was really attached, without which the count of 0 above
    // would prove nothing.
    EXPECT_EQ(attempt(line, "Marie\n").answer, "Marie");
    EXPECT_EQ(*calls, 1);
}

}  // namespace
