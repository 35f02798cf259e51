// Widths as a terminal shows the text, and values padded to a column.

#include "pupitre/console/affichage.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "cas.h"
#include "console.h"
#include "environnement.h"
#include "pupitre/texte/virgule.h"

namespace {

// Checks how many columns and characters a text counts for, how values are padded to a column, and
// when the colour manipulators write escape codes. The first two are tables: each row becomes one
// run of a TEST_P body, which compares results with the row's expected values. The padding rows
// hold output already produced, because `written` runs while the table is built. The colours have
// a plain test at the end, since their outcome depends on environment variables and on the real
// std::cout, which must be set up in order.
struct WidthCase {
    std::string name;
    std::string text;
    // May be smaller or larger than `characters`: a combining accent adds a character and no
    // column, while a CJK character takes two columns.
    std::size_t columns;
    // Code points, not bytes: "\xc3\xa9" is 1. A byte outside any valid UTF-8 sequence counts as
    // one character, so the encoded surrogate "\xed\xa0\x80" gives 3.
    std::size_t characters;
};

class AffichageLargeurs : public testing::TestWithParam<WidthCase> {};

// Both counts are checked with EXPECT, so a wrong width does not hide a wrong character count for
// the same text.
TEST_P(AffichageLargeurs, CountColumnsAndCharacters) {
    const WidthCase& c = GetParam();
    EXPECT_EQ(pupitre::largeur(c.text), c.columns);
    EXPECT_EQ(pupitre::caracteres(c.text), c.characters);
}

// Some literals are cut in two because a hex escape swallows every hex digit after it: "\x9f"
// followed directly by "e" would be read as a single escape too large for a char. For the counts,
// "eleve_decomposed" is E, mark, l, e, mark, v, e: 7 characters, of which the 2 marks take no
// column, leaving 5. In "a_cut_sequence_then_a_letter" the two bytes of the unfinished sequence
// count one column each, and the letter makes 3.
INSTANTIATE_TEST_SUITE_P(
    Affichage, AffichageLargeurs,
    testing::Values(
        WidthCase{"the_empty_string", "", 0, 0}, WidthCase{"ascii", "Note", 4, 4}, WidthCase{"a_space", " ", 1, 1},
        WidthCase{"composed_e_acute", "\xc3\xa9", 1, 1}, WidthCase{"decomposed_e_acute", "e\xcc\x81", 1, 2},
        WidthCase{"eleve_composed", "\xc3\x89l\xc3\xa8ve", 5, 5},
        WidthCase{"eleve_decomposed", "E\xcc\x81le\xcc\x80ve", 5, 7},
        WidthCase{"coeur_with_oe", "\xc3\xa7\xc5\x93ur", 4, 4},
        WidthCase{"sharp_s",
                  "stra\xc3\x9f"
                  "e",
                  6, 6},
        WidthCase{"capital_oe", "\xc5\x92uvre", 5, 5}, WidthCase{"y_diaeresis", "\xc3\xbf", 1, 1},
        WidthCase{"guillemets", "\xc2\xab oui \xc2\xbb", 7, 7}, WidthCase{"em_dash", "\xe2\x80\x94", 1, 1},
        WidthCase{"euro_sign", "12 \xe2\x82\xac", 4, 4},
        WidthCase{"no_break_space",
                  "1\xc2\xa0"
                  "234",
                  5, 5},
        WidthCase{"narrow_no_break_space",
                  "1\xe2\x80\xaf"
                  "234",
                  5, 5},
        WidthCase{"two_marks_on_one_letter", "a\xcc\x81\xcc\xa7", 1, 3}, WidthCase{"a_mark_alone", "\xcc\x81", 0, 1},
        WidthCase{"a_cjk_word", "\xe6\x97\xa5\xe6\x9c\xac", 4, 2},
        WidthCase{"cjk_beside_latin",
                  "A\xe6\x97\xa5"
                  "B",
                  4, 3},
        WidthCase{"hangul", "\xed\x95\x9c\xea\xb8\x80", 4, 2}, WidthCase{"fullwidth_letter", "\xef\xbc\xa1", 2, 1},
        WidthCase{"an_emoji", "\xf0\x9f\x98\x80", 2, 1},
        WidthCase{"an_emoji_between_words", "a \xf0\x9f\x8e\x89 b", 6, 5},
        WidthCase{"zero_width_space",
                  "a\xe2\x80\x8b"
                  "b",
                  2, 3},
        WidthCase{"a_variation_selector", "\xe2\x9c\x93\xef\xb8\x8f", 1, 2},
        WidthCase{"greek", "\xce\xb1\xce\xb2\xce\xb3", 3, 3}, WidthCase{"cyrillic", "\xd0\x94\xd0\xb0", 2, 2},
        WidthCase{"a_tab_takes_none", "a\tb", 2, 3}, WidthCase{"a_newline_takes_none", "a\nb", 2, 3},
        WidthCase{"an_escape_takes_none", "\x1b[1m", 3, 4}, WidthCase{"delete_takes_none", "\x7f", 0, 1},
        WidthCase{"a_c1_control_takes_none", "\xc2\x85", 0, 1}, WidthCase{"an_invalid_byte", "caf\xe9", 4, 4},
        WidthCase{"two_invalid_bytes", "\xff\xfe", 2, 2}, WidthCase{"a_cut_sequence", "\xc3", 1, 1},
        WidthCase{"a_cut_sequence_then_a_letter",
                  "\xe6\x97"
                  "a",
                  3, 3},
        WidthCase{"an_overlong_form", "\xc0\xaf", 2, 2}, WidthCase{"a_surrogate_encoded", "\xed\xa0\x80", 3, 3},
        WidthCase{"digits", "0123456789", 10, 10}),
    test::CaseName());

struct ColumnCase {
    std::string name;
    // The finished text rather than a function to call, so a failing row prints both strings.
    std::string written;
    std::string expected;
};

// Each call has a stream of its own, so a locale or precision set by one row cannot reach another.
// The parameter is a plain function pointer: the lambdas given to it must capture nothing.
std::string written(void (*write)(std::ostream&)) {
    std::ostringstream out;
    write(out);
    return out.str();
}

class AffichageColonnes : public testing::TestWithParam<ColumnCase> {};

TEST_P(AffichageColonnes, PadToTheColumnsATerminalShows) { EXPECT_EQ(GetParam().written, GetParam().expected); }

// Padding is counted in columns, not bytes: "\xc3\x89l\xc3\xa8ve" is 7 bytes but 5 columns, so a
// column of 8 adds 3 spaces. The "|" written after a value marks where its trailing spaces end.
INSTANTIATE_TEST_SUITE_P(
    Affichage, AffichageColonnes,
    testing::Values(
        ColumnCase{"text_on_the_left_by_default",
                   written([](std::ostream& o) { o << pupitre::colonne("\xc3\x89l\xc3\xa8ve", 8) << "|"; }),
                   "\xc3\x89l\xc3\xa8ve   |"},
        ColumnCase{"text_on_the_right",
                   written([](std::ostream& o) { o << pupitre::colonne("\xc3\x89l\xc3\xa8ve", 8, pupitre::aDroite); }),
                   "   \xc3\x89l\xc3\xa8ve"},
        ColumnCase{"text_in_the_centre_one_more_space_after", written([](std::ostream& o) {
                       // The text takes 3 of 8 columns, leaving 5 spaces: 2 go before it and the
                       // odd one joins the 2 after it.
                       o << pupitre::colonne(
                                "L\xc3\xa9"
                                "a",
                                8, pupitre::auCentre)
                         << "|";
                   }),
                   "  L\xc3\xa9"
                   "a   |"},
        ColumnCase{"a_decomposed_accent_takes_one_column",
                   written([](std::ostream& o) { o << pupitre::colonne(std::string("E\xcc\x81t\xc3\xa9"), 4) << "|"; }),
                   "E\xcc\x81t\xc3\xa9 |"},
        ColumnCase{"a_wide_character_takes_two",
                   written([](std::ostream& o) { o << pupitre::colonne("\xe6\x97\xa5", 4) << "|"; }),
                   "\xe6\x97\xa5  |"},
        ColumnCase{"a_longer_text_is_never_cut", written([](std::ostream& o) {
                       // 12 columns of text in a column of 4: no space is added and nothing is
                       // removed, so the bar follows at once.
                       o << pupitre::colonne(
                                "Appr\xc3\xa9"
                                "ciation",
                                4)
                         << "|";
                   }),
                   "Appr\xc3\xa9"
                   "ciation|"},
        ColumnCase{"a_real_on_the_right",
                   written([](std::ostream& o) { o << pupitre::colonne(14.5, 6, pupitre::aDroite); }), "  14.5"},
        ColumnCase{"a_real_with_the_stream_s_decimal_comma", written([](std::ostream& o) {
                       // The locale must be in place before the value is inserted, as the number
                       // is formatted by the rules of the stream that receives it.
                       o.imbue(pupitre::virguleDecimale());
                       o << pupitre::colonne(14.5, 6, pupitre::aDroite);
                   }),
                   "  14,5"},
        ColumnCase{"a_real_with_the_stream_s_precision", written([](std::ostream& o) {
                       // In the default notation precision counts significant digits: 3 give
                       // "3.14", 4 columns wide, and one space fills the 5.
                       o.precision(3);
                       o << pupitre::colonne(3.14159, 5);
                   }),
                   "3.14 "},
        ColumnCase{"a_long_double_with_the_stream_s_precision", written([](std::ostream& o) {
                       // The L suffix makes the division a long double one. Ten significant digits
                       // show that the stream's precision is followed rather than the default of
                       // 6; the 12 columns overrun the 3 asked for and stay whole.
                       o.precision(10);
                       o << pupitre::colonne(1.0L / 3, 3);
                   }),
                   "0.3333333333"},
        ColumnCase{"an_integer", written([](std::ostream& o) { o << pupitre::colonne(-42, 5, pupitre::aDroite); }),
                   "  -42"},
        ColumnCase{"an_unsigned_long_long",
                   written([](std::ostream& o) { o << pupitre::colonne(18446744073709551615ull, 3); }),
                   "18446744073709551615"},
        ColumnCase{"a_character", written([](std::ostream& o) { o << pupitre::colonne('v', 3, pupitre::aDroite); }),
                   "  v"},
        ColumnCase{"a_date", written([](std::ostream& o) {
                       // Day, month, year: the day and month are filled to two digits, giving 10
                       // columns and 2 spaces.
                       o << pupitre::colonne(pupitre::date{1, 9, 2024}, 12);
                   }),
                   "01/09/2024  "},
        ColumnCase{"a_time", written([](std::ostream& o) {
                       // The minutes are filled to two digits but the hour is not, hence 4 columns
                       // and 2 spaces before them.
                       o << pupitre::colonne(pupitre::heure{9, 5}, 6, pupitre::aDroite);
                   }),
                   "  9h05"},
        ColumnCase{"the_stream_s_own_width_is_not_used",
                   written([](std::ostream& o) { o << std::string(1, '[') << pupitre::colonne("ab", 3) << "]"; }),
                   "[ab ]"}),
    test::CaseName());

}  // namespace

namespace {

// The manipulators themselves, on std::cout captured as a pipe would be.
TEST(Affichage, WrittenToStandardOutputWhenForcedAndNeverToAnotherStream) {
    test::Environment env;
    // All three variables are settled before anything is written, so the environment the tests are
    // started from does not decide the result.
    env.set("NO_COLOR", nullptr).set("FORCE_COLOR", nullptr).set("CLICOLOR_FORCE", "1");
    std::ostringstream other;
    // Forcing is on here, yet the string stream must receive the bare "x": forcing applies to the
    // standard streams alone.
    other << pupitre::rouge << "x" << pupitre::normal;
    EXPECT_EQ(other.str(), "x");
    {
        // The braces end this capture before the second one below starts.
        test::StdoutCapture capture;
        std::cout << pupitre::rouge << "Refus\xc3\xa9" << pupitre::normal << pupitre::gras << "!" << pupitre::normal;
        EXPECT_EQ(capture.str(), "\x1b[31mRefus\xc3\xa9\x1b[0m\x1b[1m!\x1b[0m");
    }
    // CLICOLOR_FORCE is still "1", so this checks that NO_COLOR wins over it, and also that a
    // change made after colours were already written is taken into account.
    env.set("NO_COLOR", "1");
    test::StdoutCapture capture;
    std::cout << pupitre::vert << "ok" << pupitre::normal;
    EXPECT_EQ(capture.str(), "ok");
}

}  // namespace
