// Tables printed whole, their bytes compared, and their columns lined up
// whatever the accents.

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cas.h"
#include "console.h"
#include "environnement.h"
#include "pupitre/console/affichage.h"
#include "src/console/tableau.h"
#include "src/texte/largeur.h"
#include "src/texte/utf8.h"

namespace {

// The class's marks, numbers given as numbers and as text.
pupitre::tableau marks() {
    // The three strings are the headers. Widths are counted in screen columns and not in bytes, so
    // "Élève" takes five although UTF-8 needs seven bytes for it.
    pupitre::tableau t({"Élève", "Note", "Appréciation"});
    // A real given as a number takes the separator of the stream it is printed to: 14,5 with the
    // comma, 14.5 without.
    t.ajouter("Léa", 14.5, "Très bien");
    // As text, "9,5" keeps its comma on any stream, yet still lines up among the numbers.
    t.ajouter(std::vector<std::string>{"Hugo", "9,5", "Peut mieux faire"});
    // A whole number has its units under the others' units, and the empty last cell shows whether
    // trailing blanks are dropped when there is no border.
    t.ajouter("Inès", 16, "");
    return t;
}

// Prints through operator<<, with no width given, where fitted() passes one. The stream's locale
// decides the separator of cells given as numbers, so `comma` false leaves them their point.
std::string printed(const pupitre::tableau& t, bool comma = true) {
    std::ostringstream out;
    if (comma) out.imbue(pupitre::virguleDecimale());
    out << t;
    return out.str();
}

// `printed` holds text already made: googletest builds the cases before any test body runs, so an
// environment set inside a test cannot change them.
struct TableCase {
    std::string name;
    std::string printed;
    std::string expected;
};

class TableauDessins : public testing::TestWithParam<TableCase> {};

TEST_P(TableauDessins, PrintAsExpected) { EXPECT_EQ(GetParam().printed, GetParam().expected); }

// Takes the table by value, so a temporary built by a chain of ajouter can be passed straight in;
// the border is set on that copy, which is handed back.
pupitre::tableau with(pupitre::tableau t, pupitre::bordure b) {
    t.bordures(b);
    return t;
}

// A bordered column is its widest cell plus a blank on each side: "Peut mieux faire" is 16 wide,
// hence 18 dashes. In a column of numbers, the whole parts and the decimals are measured apart:
// "-120" and ",125" take 4 columns each, so "Valeur" is set to the right in 8 and 16 starts after
// two blanks. Without borders, blanks at the end of a row are left out, which is why "16" ends its
// row.
INSTANTIATE_TEST_SUITE_P(
    Tableau, TableauDessins,
    testing::Values(
        TableCase{"box_characters_by_default", printed(marks()),
                  "┌───────┬──────┬──────────────────┐\n"
                  "│ Élève │ Note │ Appréciation     │\n"
                  "├───────┼──────┼──────────────────┤\n"
                  "│ Léa   │ 14,5 │ Très bien        │\n"
                  "│ Hugo  │  9,5 │ Peut mieux faire │\n"
                  "│ Inès  │ 16   │                  │\n"
                  "└───────┴──────┴──────────────────┘\n"},
        TableCase{"ascii_borders", printed(with(marks(), pupitre::ascii)),
                  "+-------+------+------------------+\n"
                  "| Élève | Note | Appréciation     |\n"
                  "+-------+------+------------------+\n"
                  "| Léa   | 14,5 | Très bien        |\n"
                  "| Hugo  |  9,5 | Peut mieux faire |\n"
                  "| Inès  | 16   |                  |\n"
                  "+-------+------+------------------+\n"},
        TableCase{"no_border_two_spaces_and_a_rule", printed(with(marks(), pupitre::aucune)),
                  "Élève  Note  Appréciation\n"
                  "-----  ----  ----------------\n"
                  "Léa    14,5  Très bien\n"
                  "Hugo    9,5  Peut mieux faire\n"
                  "Inès   16\n"},
        TableCase{"the_stream_s_point_without_the_comma", printed(with(marks(), pupitre::aucune), false),
                  "Élève  Note  Appréciation\n"
                  "-----  ----  ----------------\n"
                  "Léa    14.5  Très bien\n"
                  "Hugo    9,5  Peut mieux faire\n"
                  "Inès   16\n"},
        TableCase{
            "a_line_break_in_a_cell_makes_rows_of_its_column",
            printed(with(pupitre::tableau({"Nom", "Remarque"}).ajouter("Zoé", "Bien\nmais lent"), pupitre::ascii)),
            "+-----+-----------+\n"
            "| Nom | Remarque  |\n"
            "+-----+-----------+\n"
            "| Zoé | Bien      |\n"
            "|     | mais lent |\n"
            "+-----+-----------+\n"},
        TableCase{
            "a_time_is_printed_the_french_way_as_a_date_is",
            printed(with(pupitre::tableau({"Début"}).ajouter(pupitre::heure{9, 5}).ajouter(pupitre::heure{14, 30}),
                         pupitre::ascii)),
            "+-------+\n| Début |\n+-------+\n| 9h05  |\n| 14h30 |\n+-------+\n"},
        TableCase{"a_short_row_has_empty_cells_and_a_date_is_text",
                  printed(with(pupitre::tableau({"Jour", "Lieu"}).ajouter(pupitre::date{1, 9, 2024}).ajouter("x", "y"),
                               pupitre::aucune)),
                  "Jour        Lieu\n----------  ----\n01/09/2024\nx           y\n"},
        TableCase{"numbers_line_up_on_their_separator",
                  printed(with(pupitre::tableau({"Valeur"}).ajouter(16).ajouter(9.25).ajouter(-120.5).ajouter(0.125),
                               pupitre::aucune)),
                  "  Valeur\n--------\n  16\n   9,25\n-120,5\n   0,125\n"}),
    test::CaseName());

// Every row of a table of accented, decomposed, wide and empty cells takes
// the same columns, and its borders stand at the same ones.
TEST(Tableau, EveryBorderOfEveryRowStandsOnTheSameColumn) {
    // With the widest cells at 7, 6 and 4 columns and a blank on each side, the borders are
    // expected at columns 0, 10, 19 and 26.
    pupitre::tableau t({"Nom", "Prénom", "名"});
    t.ajouter("Étienne", "Œdipe", "日本");
    t.ajouter("", "Ça", "");
    t.ajouter("Zoë", "", "😀");
    std::istringstream rows(printed(t));
    std::vector<std::size_t> borders;
    for (std::string row; std::getline(rows, row);) {
        std::vector<std::size_t> here;
        std::size_t column = 0;
        // Walks the row by code point: `i` counts bytes and `column` counts screen columns, and
        // the two part ways at the first accent or box character.
        for (std::size_t i = 0; i < row.size();) {
            char32_t point = 0;
            std::size_t n = pupitre::texte::utf8::decoder(row.data() + i, row.size() - i, point);
            // A decoder that consumes nothing would leave the loop on the same byte for ever, so
            // it moves on by one.
            if (n == 0) n = 1;
            // Verticals, corners and junctions mark a column's edge. The horizontal stroke is left
            // out, as it fills the space between edges.
            if (point == U'\u2502' || point == U'\u253c' || point == U'\u252c' || point == U'\u2534' ||
                point == U'\u250c' || point == U'\u2510' || point == U'\u251c' || point == U'\u2524' ||
                point == U'\u2514' || point == U'\u2518')
                here.push_back(column);
            // Added after the comparison, so that a border is recorded at its own left edge. A
            // wide character such as 日 counts for two.
            column += pupitre::texte::largeur(point);
            i += n;
        }
        // The top border, read first, is the reference for the rows that follow.
        if (borders.empty()) borders = here;
        EXPECT_EQ(here, borders) << row;
    }
    // Three columns have four borders. This also fails when nothing was printed or no box
    // character was found, cases where the comparisons above would all agree on empty lists.
    EXPECT_EQ(borders.size(), 4u);
}

// The border is chosen when the table is printed, so TERM must be set before printed() is called.
// The table itself asks for no border style.
TEST(Tableau, BoxCharactersBecomeAsciiAtADumbTerminal) {
    test::Environment env;
    env.set("TERM", "dumb");
    EXPECT_EQ(printed(pupitre::tableau({"A"}).ajouter(1)), "+---+\n| A |\n+---+\n| 1 |\n+---+\n");
}

// The variables are set before anything is printed, and CLICOLOR_FORCE asks for colours although
// the output is captured. The escape codes surround the header words and count for no width:
// "Note" still makes a column of 4, where 12 stands to the right.
TEST(Tableau, TheHeaderIsBoldWhereColoursAreWritten) {
    test::Environment env;
    env.set("NO_COLOR", nullptr).set("CLICOLOR_FORCE", "1").set("TERM", "xterm");
    test::StdoutCapture capture;
    std::cout << pupitre::tableau({"Nom", "Note"}).ajouter("Zoé", 12).bordures(pupitre::aucune);
    EXPECT_EQ(capture.str(), "\x1b[1mNom\x1b[0m  \x1b[1mNote\x1b[0m\n---  ----\nZo\xc3\xa9    12\n");
}

}  // namespace

namespace {

// A remark of 49 columns that wraps between words, a name of 17 that wraps too, and a single word
// of 25 that has no place to wrap.
pupitre::tableau long_remarks() {
    pupitre::tableau t({"Élève", "Note", "Appréciation"});
    t.ajouter("Léa Dupont-Moreau", 14.5, "Très bien, continue ainsi tout au long de l'année");
    t.ajouter("Hugo", 9.5, "Anticonstitutionnellement");
    t.bordures(pupitre::ascii);
    return t;
}

// The width is given here and not asked of a terminal, so the result is the same wherever the test
// runs. Zero sets no limit.
std::string fitted(const pupitre::tableau& t, std::size_t columns) {
    std::ostringstream out;
    out.imbue(pupitre::virguleDecimale());
    pupitre::console::ecrire(out, t, columns);
    return out.str();
}

TEST(Tableau, FitsTheScreenByWrappingItsWidestTextColumnsBetweenWords) {
    // Borders and blanks take 10 of the 40 columns and the numbers 4; the 26 left are shared as 13
    // and 13. "Dupont-Moreau" fits exactly, while the long word keeps 12 letters and an ellipsis.
    EXPECT_EQ(fitted(long_remarks(), 40),
              "+---------------+------+---------------+\n"
              "| Élève         | Note | Appréciation  |\n"
              "+---------------+------+---------------+\n"
              "| Léa           | 14,5 | Très bien,    |\n"
              "| Dupont-Moreau |      | continue      |\n"
              "|               |      | ainsi tout au |\n"
              "|               |      | long de       |\n"
              "|               |      | l'année       |\n"
              "| Hugo          |  9,5 | Anticonstitu… |\n"
              "+---------------+------+---------------+\n");
}

TEST(Tableau, NoRowIsWiderThanTheScreenWhileTextCanWrapAndNumbersNeverDo) {
    // At 20 columns, the narrowest, 6 are left for both text columns together.
    for (std::size_t columns : {20u, 30u, 40u, 60u}) {
        std::istringstream rows(fitted(long_remarks(), columns));
        for (std::string row; std::getline(rows, row);) EXPECT_LE(pupitre::texte::largeur(row), columns) << row;
    }
    // Numbers alone wider than the screen are written whole.
    pupitre::tableau numbers({"A", "B"});
    // Two numbers of 9 digits and the gap of 2 need 20 columns where 10 are offered, and there is
    // no text column to take them from.
    numbers.ajouter(123456789, 987654321).bordures(pupitre::aucune);
    EXPECT_EQ(fitted(numbers, 10), "        A          B\n---------  ---------\n123456789  987654321\n");
}

// A class's sheet at 40 columns: the dates and times stay whole, as
// numbers do, and a header wraps between its words rather than being cut.
TEST(Tableau, DatesTimesAndHeadersWordsAreNeverCutWhileTextCanWrap) {
    pupitre::tableau t({"Élève", "Date du devoir", "Heure", "Appréciation générale"});
    t.ajouter("Léa Dupont-Moreau", pupitre::date{12, 9, 2026}, "14:30", "Très bien, continue ainsi");
    // Dates and times given as text, even with a day or an hour of one digit, are kept whole like
    // the pupitre::date of the row above.
    t.ajouter(std::vector<std::string>{"Hugo", "3/10/2026", "8:05", "Anticonstitutionnellement"});
    t.bordures(pupitre::ascii);
    // Borders and blanks take 13 of the 48 columns, the dates 10 and the times 5, leaving 20 for
    // text: 12 for "Appréciation", the longest header word, and 8 for the names, where
    // "Dupont-Moreau" is cut.
    EXPECT_EQ(fitted(t, 48),
              "+----------+------------+-------+--------------+\n"
              "| Élève    | Date du    | Heure | Appréciation |\n"
              "|          | devoir     |       | générale     |\n"
              "+----------+------------+-------+--------------+\n"
              "| Léa      | 12/09/2026 | 14:30 | Très bien,   |\n"
              "| Dupont-… |            |       | continue     |\n"
              "|          |            |       | ainsi        |\n"
              "| Hugo     | 3/10/2026  | 8:05  | Anticonstit… |\n"
              "+----------+------------+-------+--------------+\n");
    // Narrower than the headers' words allow, the headers are cut; the
    // dates and times are not.
    const std::string narrow = fitted(t, 36);
    EXPECT_NE(narrow.find("12/09/2026"), std::string::npos) << narrow;
    EXPECT_NE(narrow.find("14:30"), std::string::npos) << narrow;
    // At 36 columns, 8 are left for the two text columns, so "Appréciation" comes down to three
    // letters and the ellipsis.
    EXPECT_NE(narrow.find("App\u2026"), std::string::npos) << narrow;
    std::istringstream rows(narrow);
    for (std::string row; std::getline(rows, row);) EXPECT_LE(pupitre::texte::largeur(row), 36u) << row;
}

// The table is 80 columns wide when nothing wraps (17, 4 and 49, plus 10 of borders and blanks),
// so a limit of 200 must give the same bytes as no limit.
TEST(Tableau, AWideScreenChangesNothing) { EXPECT_EQ(fitted(long_remarks(), 200), fitted(long_remarks(), 0)); }

}  // namespace
