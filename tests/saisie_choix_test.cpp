// The choices among words read as lines, as through a pipe and everywhere
// but at a terminal: several words given by their words or numbers, the
// words compared without their accents, liste() giving exactly what menu()
// gives, and the rank of the word given.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cas.h"
#include "console.h"
#include "essai.h"
#include "pupitre/console/saisie.h"

namespace {

using pupitre::saisie;
using test::Outcome;
using test::Seek;

using Plusieurs = saisie<std::vector<std::string>>;
using Ligne = saisie<std::string>;

// Input is never echoed in these tests, so the number of times this message appears in the shown
// text is the number of times the prompt asked.
const std::string M = "? ";
// Numbering starts at 1 and follows the order of the words in legumes(). Changing that list means
// changing this text and the answers of the rows that type numbers.
const std::string kMenu = "1) Pomme de terre\n2) Poireau\n3) Carotte\n4) \u00c9pinard\n";

// A fresh prompt on each call, so an option chained onto one row's prompt cannot reach another
// row. Answers come back in this order, whatever the order typed.
Plusieurs legumes() { return Plusieurs(M, {"Pomme de terre", "Poireau", "Carotte", "\u00c9pinard"}); }

// Several words given are joined by "|" in answer. "fin" stands there for the end of input and
// "fin, épuisé" for a limit of tries reached.
struct ChoiceCase {
    const char* name;
    // The std::function hides the prompt's type, which lets prompts for one word and for several
    // share one fixture.
    std::function<Outcome(const std::string&, Seek)> ask;  // a copy of the prompt each time
    std::string input;
    std::string answer;
    std::string shown;
};

template <typename Prompt>
std::function<Outcome(const std::string&, Seek)> with(Prompt prompt) {
    // Without mutable the captured prompt would be const inside the lambda, and attempt could not
    // change its state while asking.
    return [prompt](const std::string& input, Seek seek) mutable { return test::attempt(prompt, input, seek); };
}

// Two suites below use this fixture. Their prefixes keep test names apart, so both may have a row
// called the_list_off_a_terminal_is_the_menu.
class SaisieChoixMots : public testing::TestWithParam<ChoiceCase> {};

// On an input that cannot seek, as a pipe; a redirected file is dropped
// before each ask, as for every prompt.
TEST_P(SaisieChoixMots, GiveTheWordsAsListed) {
    const auto& c = GetParam();
    auto outcome = c.ask(c.input, Seek::refused);
    EXPECT_EQ(outcome.answer, c.answer);
    EXPECT_EQ(outcome.shown, c.shown);
}

// A rule returns the text to show when it refuses and an empty text when it accepts: "1 2 3" gives
// three words and is refused, "1 2" passes.
auto deuxAuPlus = [](const std::vector<std::string>& mots) { return mots.size() > 2 ? "Deux au plus\n" : ""; };

// A comma in the line makes commas the separators; without one, blanks separate. "Pomme de terre"
// alone is thus three words, none listed, and is refused, while "Pomme de terre, Carotte" gives
// two. One bad word refuses the whole line: "navet, 1" does not give Pomme de terre. An empty
// default answers with no word, shown as "", which is not the same as "fin".
INSTANTIATE_TEST_SUITE_P(
    PlusieursMots, SaisieChoixMots,
    testing::Values(
        ChoiceCase{"numbers_with_commas", with(legumes()), "3, 1\n", "Pomme de terre|Carotte", M},
        ChoiceCase{"words_with_blanks", with(legumes()), "carotte poireau\n", "Poireau|Carotte", M},
        ChoiceCase{"words_with_spaces_between_commas", with(legumes()), "Pomme de terre, Carotte\n",
                   "Pomme de terre|Carotte", M},
        ChoiceCase{"a_word_without_its_accent", with(legumes()), "epinard\n", "\u00c9pinard", M},
        ChoiceCase{"capitals_and_a_number_mixed", with(legumes()), "\u00c9PINARD, 2\n", "Poireau|\u00c9pinard", M},
        ChoiceCase{"a_word_twice_is_given_once", with(legumes()), "2 2 poireau\n", "Poireau", M},
        ChoiceCase{"a_trailing_comma", with(legumes()), "carotte,\n", "Carotte", M},
        ChoiceCase{"words_with_spaces_need_commas", with(legumes()), "Pomme de terre\n1\n", "Pomme de terre", M + M},
        ChoiceCase{"a_word_not_listed_refuses_the_line", with(legumes()), "navet, 1\n2\n", "Poireau", M + M},
        ChoiceCase{"a_number_out_of_the_list", with(legumes()), "5\n0\n4\n", "\u00c9pinard", M + M + M},
        ChoiceCase{"an_empty_line_is_refused", with(legumes()), "\n , \n1\n", "Pomme de terre", M + M + M},
        ChoiceCase{"the_default_for_an_empty_line", with(legumes().parDefaut({"carotte", "1"})), "\n",
                   "Pomme de terre|Carotte", M},
        ChoiceCase{"an_empty_default_allows_none", with(legumes().parDefaut({})), "\n", "", M},
        ChoiceCase{"a_default_with_a_word_not_listed_is_none", with(legumes().parDefaut({"navet"})), "\n2\n", "Poireau",
                   M + M},
        ChoiceCase{"the_menu_before_each_message", with(legumes().menu()), "x\n1\n", "Pomme de terre",
                   kMenu + M + kMenu + M},
        ChoiceCase{"the_list_off_a_terminal_is_the_menu", with(legumes().liste()), "x\n1\n", "Pomme de terre",
                   kMenu + M + kMenu + M},
        ChoiceCase{"a_rule_of_the_program", with(legumes().verifier(deuxAuPlus)), "1 2 3\n1 2\n",
                   "Pomme de terre|Poireau", M + "Deux au plus\n" + M},
        ChoiceCase{"the_tries_run_out", with(legumes().essais(1)), "x\n1\n", "fin, \u00e9puis\u00e9", M},
        ChoiceCase{"the_end_of_input", with(legumes()), "", "fin", M},
        ChoiceCase{"the_end_of_input_after_a_refused_line", with(legumes()), "navet", "fin", M}),
    test::CaseName());

// A match that keeps the accents wins over one that drops them, whatever the order listed: "PÂTE"
// gives "pâte" though "pate" comes first, and "OU" gives "ou" though "où" comes first. Accents are
// ignored when no word matches with them, as "ou" against "où" and "quand". Words given to
// completer() are suggestions, so "Paul" is taken though not among them.
INSTANTIATE_TEST_SUITE_P(
    UnMot, SaisieChoixMots,
    testing::Values(ChoiceCase{"a_word_without_its_accents", with(Ligne(M, {"\u00c9l\u00e8ve", "Professeur"})),
                               "eleve\n", "\u00c9l\u00e8ve", M},
                    ChoiceCase{"the_word_as_typed_comes_first", with(Ligne(M, {"pate", "p\u00e2te"})), "P\u00c2TE\n",
                               "p\u00e2te", M},
                    ChoiceCase{"the_list_off_a_terminal_is_the_menu",
                               with(Ligne(M, {"Ajouter", "Quitter"}).liste().parDefaut("quitter")), "x\n\n", "Quitter",
                               "1) Ajouter\n2) Quitter\n" + M + "1) Ajouter\n2) Quitter\n" + M},
                    ChoiceCase{"a_word_without_its_grave_accent", with(Ligne(M, {"o\u00f9", "ou"})), "OU\n", "ou", M},
                    ChoiceCase{"ou_chooses_ou_with_its_accent", with(Ligne(M, {"o\u00f9", "quand"})), "ou\n", "o\u00f9",
                               M},
                    ChoiceCase{"a_line_prompt_that_completes_takes_any_line",
                               with(Ligne(M).completer({"L\u00e9a", "Hugo"})), "Paul\n", "Paul", M}),
    test::CaseName());

// rang(): the number from 1 of the word given, for a switch.
struct RankCase {
    const char* name;
    std::string input;
    // 0 means that no listed word was given, which is why ranks start at 1.
    std::size_t rank;
};

class SaisieChoixRangs : public testing::TestWithParam<RankCase> {};

// The rank is read before any ask as well as after, since a switch on it must find 0 until a word
// has been given.
TEST_P(SaisieChoixRangs, IsTheNumberOfTheWordGiven) {
    Ligne prompt(M, {"Ajouter", "Supprimer", "Quitter"});
    EXPECT_EQ(prompt.rang(), 0u);
    test::attempt(prompt, GetParam().input);
    EXPECT_EQ(prompt.rang(), GetParam().rank);
}

// A refused line leaves no trace in the rank: "x" then "supprimer" gives 2, and "x" followed by
// the end of input gives 0.
INSTANTIATE_TEST_SUITE_P(UnMot, SaisieChoixRangs,
                         testing::Values(RankCase{"the_first_word", "ajouter\n", 1},
                                         RankCase{"a_word_by_its_number", "3\n", 3},
                                         RankCase{"after_a_refused_line", "x\nsupprimer\n", 2},
                                         RankCase{"at_the_end_of_input", "x\n", 0}),
                         test::CaseName());

// Enter alone on a prompt with a default gives the default's word and its
// number, in any letter case it was given.
TEST(SaisieChoixRang, IsTheDefaultsNumberWhenEnterTakesIt) {
    // The first pair is spelled out to give the list its element type, which the two others then
    // take. "supprimer" is in small letters to show that the default is matched to the listed
    // word.
    for (const auto& [defaut, rang] :
         {std::pair<const char*, std::size_t>{"Ajouter", 1}, {"supprimer", 2}, {"Quitter", 3}}) {
        // A new prompt for each default, so that no rank or default is left from the previous
        // turn.
        Ligne prompt(M, {"Ajouter", "Supprimer", "Quitter"});
        prompt.parDefaut(defaut);
        test::attempt(prompt, "\n");
        EXPECT_EQ(prompt.rang(), rang) << defaut;
    }
}

// An ask that ends without an answer must clear the rank of the one before: here it goes from 2
// back to 0, where a stale 2 would make a switch act on an old choice.
TEST(SaisieChoixRang, IsZeroAtTheEndOfInputAfterAnAnswerAndWithoutWords) {
    Ligne prompt(M, {"Ajouter", "Quitter"});
    test::attempt(prompt, "2\n");
    EXPECT_EQ(prompt.rang(), 2u);
    test::attempt(prompt, "");
    EXPECT_EQ(prompt.rang(), 0u);
    // With no list of words, "Ajouter" is accepted as any line would be, but it has no number to
    // report.
    Ligne line(M);
    test::attempt(line, "Ajouter\n");
    EXPECT_EQ(line.rang(), 0u);
}

}  // namespace
