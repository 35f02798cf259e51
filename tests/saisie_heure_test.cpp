// The time prompt on one line at a time, on an input that cannot seek: the
// forms a time of day is written in, each refusal's reason, its bounds and
// its default, and a time printed and compared.

#include <gtest/gtest.h>

#include <string>

#include "cas.h"
#include "console.h"
#include "essai.h"
#include "pupitre/console/saisie.h"

namespace {

using pupitre::heure;
using test::attempt;
using test::text;

// The test of the rows cuts this message off the shown text by its length, so it can be changed
// without touching the rows.
const std::string M = "? ";
using Heure = pupitre::saisie<heure>;

// Each row is accepted as the time given, or refused with its reason shown
// after the message.
struct HeureCase {
    const char* name;
    std::string line;
    std::string answer;  // the time as printed, or the reason shown
};

// One fixture covers accepted and refused lines alike, since a row's answer holds either the time
// or the reason.
class SaisieHeureLignes : public testing::TestWithParam<HeureCase> {};

// The single try makes a refused line end the ask at once, so the shown text is the message and
// one reason. For "24h00" it is "? Les heures vont de 0 à 23." and a newline, and substr drops the
// first two characters. The message is printed before any reason, so substr never starts past the
// end.
TEST_P(SaisieHeureLignes, TakeTheFrenchFormsAndTellWhyNot) {
    Heure prompt(M);
    prompt.essais(1);
    auto o = attempt(prompt, GetParam().line);
    EXPECT_EQ(o.answer == "fin, épuisé" ? o.shown.substr(M.size()) : o.answer, GetParam().answer);
}

// The reason for a line without the shape of a time, which includes too many digits: "14h300" and
// "014h30" get this one rather than a range.
const std::string forme = "Une heure s'écrit 14h30, 14h ou 14:30.\n";
// Shown when the hours are well written but the minutes have one digit, or none after a colon.
// "14h" needs no minutes, "14:" does.
const std::string chiffres = "Les minutes s'écrivent avec deux chiffres : 9h05, 14:30.\n";
// The newline belongs to each of these texts, because the shown output is compared whole.
const std::string heures = "Les heures vont de 0 à 23.\n";
const std::string minutes = "Les minutes vont de 00 à 59.\n";

// Times print in one form whatever was typed: "14h" gives 14h00 and "09:05" gives 9h05. The range
// rows sit just past the limits, at 24 hours and 60 minutes, next to 23h59 which is accepted.
INSTANTIATE_TEST_SUITE_P(
    Lignes, SaisieHeureLignes,
    testing::Values(
        HeureCase{"hours_and_minutes", "14h30\n", "14h30"}, HeureCase{"hours_alone", "14h\n", "14h00"},
        HeureCase{"a_colon", "14:30\n", "14h30"}, HeureCase{"one_digit_hours", "9h05\n", "9h05"},
        HeureCase{"a_leading_zero", "09:05\n", "9h05"}, HeureCase{"a_capital_h", "14H30\n", "14h30"},
        HeureCase{"midnight", "0h00\n", "0h00"}, HeureCase{"the_last_minute", "23h59\n", "23h59"},
        HeureCase{"blanks_around", "  14h30 \t\n", "14h30"},
        HeureCase{"words_after_a_blank_are_dropped", "14h30 précises\n", "14h30"},
        HeureCase{"a_crlf_line", "14h30\r\n", "14h30"}, HeureCase{"twenty_four_hours", "24h00\n", heures},
        HeureCase{"twenty_five_with_a_colon", "25:00\n", heures}, HeureCase{"sixty_minutes", "14h60\n", minutes},
        HeureCase{"minutes_of_one_digit", "14h5\n", chiffres}, HeureCase{"a_colon_and_no_minutes", "14:\n", chiffres},
        HeureCase{"a_point", "14.30\n", forme}, HeureCase{"three_digit_minutes", "14h300\n", forme},
        HeureCase{"three_digit_hours", "014h30\n", forme}, HeureCase{"something_attached", "14h30x\n", forme},
        HeureCase{"a_word", "midi\n", forme}, HeureCase{"an_empty_line", "\n", forme}),
    test::CaseName());

// The bounds come as bare braces that build the two times, the first and the last accepted.
TEST(SaisieHeure, BoundsIncludedTheReasonNamingThem) {
    Heure debut("Début : ", {8, 0}, {18, 0});
    EXPECT_EQ(attempt(debut, "8h\n").answer, "8h00");
    EXPECT_EQ(attempt(debut, "18:00\n").answer, "18h00");
    // 7h59 and 18h01 are each one minute outside, so both are refused and the third line answers.
    auto o = attempt(debut, "7h59\n18h01\n9h15\n");
    EXPECT_EQ(o.answer, "9h15");
    // The reason is made from this prompt's bounds. The message comes back after each refusal, and
    // the last one has nothing after it because the typed line is not echoed.
    EXPECT_EQ(o.shown,
              "Début : L'heure doit être entre 8h00 et 18h00.\nDébut : L'heure doit être entre 8h00 et 18h00.\n"
              "Début : ");
    EXPECT_EQ(attempt(debut, "").answer, "fin");
}

// "14h5" would by itself show the reason about two digits. The text given to siRefus() takes its
// place, not a place beside it.
TEST(SaisieHeure, TheProgramsOwnReasonComesFirst) {
    auto prompt = Heure(M).siRefus("Comme 14h30.\n");
    EXPECT_EQ(attempt(prompt, "14h5\n14h05\n").shown, "? Comme 14h30.\n? ");
}

// An unusable default is dropped in silence, and the empty line is then refused like any other bad
// line.
TEST(SaisieHeure, AnEmptyLineGivesTheDefaultAndTheNeutralAnswerIsZero) {
    auto prompt = Heure(M).parDefaut({12, 0});
    EXPECT_EQ(attempt(prompt, "\n").answer, "12h00");
    auto outOfBounds = Heure(M, {8, 0}, {12, 0}).parDefaut({13, 0});
    EXPECT_EQ(attempt(outOfBounds, "\n10h\n").answer, "10h00");
    // With no bounds set, 24h00 is still no time of day, so the default is ignored here too.
    auto invalid = Heure(M).parDefaut({24, 0});
    EXPECT_EQ(attempt(invalid, "\n7h\n").answer, "7h00");
    auto neutral = Heure(M);
    // Zero is also midnight, a real answer. A caller of demander() cannot tell the two apart,
    // whereas the form behind attempt() reports "fin".
    EXPECT_EQ(test::ask(neutral, "").answer, (heure{0, 0}));
}

// Both prompts read from one input, so the first must stop right after its own line or the second
// would find nothing.
TEST(SaisieHeure, SeveralInARowEachTakeTheirLine) {
    Heure debut("Début : "), fin("Fin : ");
    auto asked = test::asking("8h30\n17h\n", test::Seek::refused, [&] {
        // The first answer is kept in its own statement because the operands of + may be evaluated
        // in any order, which could ask for the end before the start.
        const std::string premiere = text(debut.demander());
        return premiere + " " + text(fin.demander());
    });
    EXPECT_EQ(asked.answer, "8h30 17h00");
    EXPECT_EQ(asked.shown, "Début : Fin : ");
}

// Hours print without a leading zero and minutes with one. 23h00 against 0h23 would be equal if
// the two fields were mixed up, and 9h59 before 10h00 fails if minutes are compared first.
TEST(SaisieHeure, PrintsTheFrenchWayAndComparesInTheDaysOrder) {
    EXPECT_EQ(text(heure{14, 30}), "14h30");
    EXPECT_EQ(text(heure{9, 5}), "9h05");
    EXPECT_EQ(text(heure{18, 0}), "18h00");
    EXPECT_LT((heure{9, 59}), (heure{10, 0}));
    EXPECT_LT((heure{10, 0}), (heure{10, 1}));
    EXPECT_LE((heure{10, 0}), (heure{10, 0}));
    EXPECT_GT((heure{23, 0}), (heure{22, 59}));
    EXPECT_GE((heure{23, 0}), (heure{23, 0}));
    EXPECT_NE((heure{23, 0}), (heure{0, 23}));
    EXPECT_EQ((heure{7, 5}), (heure{7, 5}));
}

}  // namespace
