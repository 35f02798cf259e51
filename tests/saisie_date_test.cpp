// The date prompt on one line at a time, on an input that cannot seek:
// the French order and the days that exist, its bounds and its default,
// and a date printed and compared.

#include <gtest/gtest.h>

#include <string>

#include "cas.h"
#include "console.h"
#include "essai.h"
#include "pupitre/console/saisie.h"

namespace {

using pupitre::date;
using test::attempt;
using test::text;

// The message is not part of what these tests compare: they look at the answers, not at the text
// shown.
const std::string M = "? ";
using Date = pupitre::saisie<date>;

// The date prompt on one line at a time: each row is accepted as the date
// given, or refused.
struct DateCase {
    // Used by CaseName() to name the row's test, so it must be unique within the suite and hold
    // only letters, digits and underscores.
    const char* name;
    std::string line;
    std::string answer;  // "refusé" when the line is refused
};

// Every row runs on its own prompt, so the single try allowed below is not shared between rows.
class SaisieDateLignes : public testing::TestWithParam<DateCase> {};

// With one try, a refused line ends the ask as "fin, épuisé", which is turned into "refusé".
// Without that limit the prompt would ask again, meet the end of input and answer plain "fin", the
// same as for no line at all.
TEST_P(SaisieDateLignes, TakeTheFrenchOrderAndDaysThatExist) {
    Date prompt(M);
    prompt.essais(1);
    auto o = attempt(prompt, GetParam().line);
    EXPECT_EQ(o.answer == "fin, épuisé" ? "refusé" : o.answer, GetParam().answer);
}

// Leap years follow the Gregorian rule: 2000 divides by 400 and has its 29 February, 1900 divides
// by 100 but not by 400 and has none. The year needs exactly four digits, so "0001" is taken and
// "24" is not, while day and month take one or two. The separator must be the same both times.
// Text after a blank is dropped, but text stuck to the year refuses the line.
INSTANTIATE_TEST_SUITE_P(
    Lignes, SaisieDateLignes,
    testing::Values(
        DateCase{"two_digits_each", "14/07/2024\n", "14/07/2024"},
        DateCase{"one_digit_each", "1/9/2024\n", "01/09/2024"}, DateCase{"dashes", "14-07-2024\n", "14/07/2024"},
        DateCase{"points", "14.07.2024\n", "14/07/2024"},
        DateCase{"white_space_around", "  14/07/2024 \t\n", "14/07/2024"},
        DateCase{"words_after_a_blank_are_dropped", "14/07/2024 matin\n", "14/07/2024"},
        DateCase{"a_crlf_line", "14/07/2024\r\n", "14/07/2024"},
        DateCase{"a_last_line_without_its_newline", "14/07/2024", "14/07/2024"},
        DateCase{"the_29th_of_february_of_a_leap_year", "29/02/2024\n", "29/02/2024"},
        DateCase{"2000_is_a_leap_year", "29/02/2000\n", "29/02/2000"},
        DateCase{"1900_is_not", "29/02/1900\n", "refusé"}, DateCase{"2023_is_not", "29/02/2023\n", "refusé"},
        DateCase{"april_has_thirty_days", "31/04/2024\n", "refusé"},
        DateCase{"the_first_day", "01/01/0001\n", "01/01/0001"}, DateCase{"the_last_day", "31/12/9999\n", "31/12/9999"},
        DateCase{"day_zero", "00/01/2024\n", "refusé"}, DateCase{"month_zero", "15/00/2024\n", "refusé"},
        DateCase{"month_thirteen", "15/13/2024\n", "refusé"}, DateCase{"year_zero", "15/01/0000\n", "refusé"},
        DateCase{"a_two_digit_year", "14/07/24\n", "refusé"}, DateCase{"a_five_digit_year", "14/07/20245\n", "refusé"},
        DateCase{"a_three_digit_day", "014/07/2024\n", "refusé"},
        DateCase{"mixed_separators", "14/07-2024\n", "refusé"}, DateCase{"no_separator", "14072024\n", "refusé"},
        DateCase{"something_attached", "14/07/2024x\n", "refusé"}, DateCase{"a_missing_month", "14//2024\n", "refusé"},
        DateCase{"an_empty_line", "\n", "refusé"}, DateCase{"a_word", "demain\n", "refusé"}),
    test::CaseName());

// One prompt serves the four asks, which also shows that an answer or a refusal leaves its bounds
// as they were.
TEST(SaisieDate, BoundsIncludedAndOneDayPastEachEnd) {
    Date rendu(M, date{1, 9, 2024}, date{30, 6, 2025});
    EXPECT_EQ(attempt(rendu, "01/09/2024\n").answer, "01/09/2024");
    EXPECT_EQ(attempt(rendu, "30/06/2025\n").answer, "30/06/2025");
    // 31 August is one day before the first bound and 1 July one day after the last, so both are
    // refused and the third line answers.
    EXPECT_EQ(attempt(rendu, "31/08/2024\n01/07/2025\n2/9/2024\n").answer, "02/09/2024");
    EXPECT_EQ(attempt(rendu, "").answer, "fin");
}

// A default has to pass the same checks as a typed date before an empty line may stand for it.
TEST(SaisieDate, AnEmptyLineGivesTheDefaultAndTheNeutralAnswerIsZero) {
    auto prompt = Date(M).parDefaut(date{25, 12, 2024});
    EXPECT_EQ(attempt(prompt, "\n").answer, "25/12/2024");
    // This default is one day past the upper bound, so it is ignored: the empty line is refused
    // and 3 March answers. Were it used, the answer would be 01/01/2025.
    auto outOfBounds = Date(M, date{1, 1, 2024}, date{31, 12, 2024}).parDefaut(date{1, 1, 2025});
    EXPECT_EQ(attempt(outOfBounds, "\n3/3/2024\n").answer, "03/03/2024");
    auto neutral = Date(M);
    // ask() gives the date itself rather than its text. Day 0 of month 0 exists in no calendar, so
    // a caller can tell this from a typed date. The extra parentheses keep the commas in the
    // braces from splitting the macro's arguments.
    EXPECT_EQ(test::ask(neutral, "").answer, (date{0, 0, 0}));
}

TEST(SaisieDate, PrintsWithZerosAndComparesInCalendarOrder) {
    EXPECT_EQ(text(date{1, 9, 2024}), "01/09/2024");
    // The year is padded to four digits, as day and month are to two.
    EXPECT_EQ(text(date{25, 12, 987}), "25/12/0987");
    // The pairs are chosen so that comparing days first would fail: 31 is more than 1, yet
    // 31/12/2023 comes before 01/01/2024. The next line does the same for the month.
    EXPECT_LT((date{31, 12, 2023}), (date{1, 1, 2024}));
    EXPECT_LT((date{30, 1, 2024}), (date{1, 2, 2024}));
    EXPECT_LT((date{1, 2, 2024}), (date{2, 2, 2024}));
    EXPECT_LE((date{1, 2, 2024}), (date{1, 2, 2024}));
    EXPECT_GT((date{1, 1, 2025}), (date{31, 12, 2024}));
    EXPECT_GE((date{1, 1, 2025}), (date{1, 1, 2025}));
    EXPECT_NE((date{1, 1, 2025}), (date{1, 1, 2024}));
    EXPECT_EQ((date{1, 1, 2025}), (date{1, 1, 2025}));
}

}  // namespace
