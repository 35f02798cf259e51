// The spreadsheet writer: the bytes of what it writes, its options, and
// what it writes read back cell for cell by the reader.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cas.h"
#include "console.h"
#include "dossier.h"
#include "pupitre/textfile/feuille.h"

namespace {

using pupitre::feuille;
using pupitre::finLigne;
using pupitre::ligne;
using pupitre::tableur;

TEST(Tableur, WritesWhatAFrenchSpreadsheetOpensAsItIs) {
    test::TempDir dir;
    const std::string path = dir.path("bilan.csv");
    {
        // The writer lives in a block of its own: its destruction closes the file, so that the
        // bytes are all there when the file is read below.
        tableur bilan(path);
        bilan << "Nom"
              << "Moyenne"
              << "Date" << finLigne;
        bilan << "Léa" << 14.5 << pupitre::date{12, 9, 2024} << finLigne;
        // The separator and the quotes both call for quoting, and the quotes inside are doubled.
        bilan << "Zoé; \"Z\"" << 0.1 << 12 << finLigne;
        // Text that begins like a formula gets an apostrophe in front. The number -5 is written
        // bare, while the text "-5" is marked.
        bilan << "=SOMME(A1)" << -5 << "-5" << finLigne;
        // The line break inside the cell stays a single \n within its quotes, unlike the \r\n that
        // ends a record.
        bilan << " deux\nlignes" << 1e20 << 2.0 << finLigne;
        // Blanks at the ends are quoted and a tab inside is not. The empty last cell still has its
        // separator before it.
        bilan << " Léa "
              << "a\tb"
              << "" << finLigne;
        // Tested while the writer still exists, after the last record.
        EXPECT_TRUE(bilan);
    }
    // Binary mode keeps the \r\n as written on platforms that would translate it.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(),
              "\xEF\xBB\xBFNom;Moyenne;Date\r\n"
              "Léa;14,5;12/09/2024\r\n"
              "\"Zoé; \"\"Z\"\"\";0,1;12\r\n"
              "'=SOMME(A1);-5;'-5\r\n"
              "\" deux\nlignes\";1e+20;2\r\n"
              "\" Léa \";a\tb;\r\n");
}

// `options` is a plain function pointer, so the lambdas given for it cannot capture anything.
struct OptionCase {
    const char* name;
    void (*options)(tableur&);
    std::string expected;
};

class TableurOptions : public testing::TestWithParam<OptionCase> {};

TEST_P(TableurOptions, ChangeWhatIsWritten) {
    std::ostringstream out;
    {
        tableur t(out);
        // Options are set between construction and the first cell. sansBom can still keep the mark
        // out at this point, so the constructor has not yet written it to the stream.
        GetParam().options(t);
        // Each cell answers to some option: "a,b" to the separator, the two reals to the decimal
        // mark and the number of decimals, "+33" to the formulas.
        t << "a,b" << 14.5 << 2.0 / 3 << "+33" << finLigne;
    }
    EXPECT_EQ(out.str(), GetParam().expected);
}

// With a comma between cells, the decimal commas would split the numbers, so 14,5 is quoted along
// with "a,b". Two decimals both pad and round: 14,50 and 0,67. With formules, "+33" loses its
// apostrophe.
INSTANTIATE_TEST_SUITE_P(Tableur, TableurOptions,
                         testing::Values(OptionCase{"the_defaults", [](tableur&) {},
                                                    "\xEF\xBB\xBF"
                                                    "a,b;14,5;0,6666666666666666;'+33\r\n"},
                                         OptionCase{"a_comma_between_cells", [](tableur& w) { w.separateur(','); },
                                                    "\xEF\xBB\xBF\"a,b\",\"14,5\",\"0,6666666666666666\",'+33\r\n"},
                                         OptionCase{"a_decimal_point", [](tableur& w) { w.virgule(false).sansBom(); },
                                                    "a,b;14.5;0.6666666666666666;'+33\r\n"},
                                         OptionCase{"two_decimals", [](tableur& w) { w.decimales(2).sansBom(); },
                                                    "a,b;14,50;0,67;'+33\r\n"},
                                         OptionCase{"formulas_meant", [](tableur& w) { w.formules().sansBom(); },
                                                    "a,b;14,5;0,6666666666666666;+33\r\n"}),
                         test::CaseName());

// A value's bytes as the writer writes it by default, the same with every
// standard library: the shortest form of a real as std::to_chars writes it
// (found with printf where the library has none), and an empty cell for
// what no spreadsheet reads as a number or a date.
struct ValueCase {
    // `write` may write several cells; `written` then holds the separators between them, so ";"
    // stands for two empty cells.
    const char* name;
    void (*write)(tableur&);
    std::string written;
};

class TableurValeurs : public testing::TestWithParam<ValueCase> {};

TEST_P(TableurValeurs, AreWrittenAsASpreadsheetReadsThem) {
    std::ostringstream out;
    {
        tableur t(out);
        t.sansBom();
        GetParam().write(t);
        // A cell after the value tells an empty cell from none at all: an empty one gives ";fin",
        // none would give "fin".
        t << "fin" << finLigne;
    }
    EXPECT_EQ(out.str(), GetParam().written + ";fin\r\n");
}

// The shorter of the fixed and exponent forms is taken, the fixed one on a tie. 100000 has six
// characters against five for 1e+05, so the exponent wins; 0.001 and 1e-03 have five each, so it
// stays 0,001. 123456789012345680000 takes 21 digits against 22 characters with an exponent, so it
// is fixed, and its digits are then those of the exact double, ending in 683968.
INSTANTIATE_TEST_SUITE_P(
    Tableur, TableurValeurs,
    testing::Values(
        ValueCase{"a_whole_real", [](tableur& w) { w << 20.0; }, "20"},
        ValueCase{"a_hundred", [](tableur& w) { w << 100.0; }, "100"},
        ValueCase{"a_whole_real_of_seven_digits", [](tableur& w) { w << 1234567.0; }, "1234567"},
        ValueCase{"a_hundred_thousand_is_shorter_with_an_exponent", [](tableur& w) { w << 1e5; }, "1e+05"},
        ValueCase{"ten_to_the_fifteen", [](tableur& w) { w << 1e15; }, "1e+15"},
        ValueCase{"a_thousandth_on_a_tie_is_fixed", [](tableur& w) { w << 0.001; }, "0,001"},
        ValueCase{"a_ten_thousandth", [](tableur& w) { w << 0.0001; }, "1e-04"},
        ValueCase{"just_below_twenty", [](tableur& w) { w << 19.999999999999996; }, "19,999999999999996"},
        ValueCase{"just_above_a_hundred", [](tableur& w) { w << 100.00000000000001; }, "100,00000000000001"},
        ValueCase{"ten_to_the_twenty_three", [](tableur& w) { w << 1e23; }, "1e+23"},
        ValueCase{"a_whole_real_past_two_to_the_sixty_four", [](tableur& w) { w << 123456789012345680000.0; },
                  "123456789012345683968"},
        ValueCase{"minus_zero", [](tableur& w) { w << -0.0; }, "-0"},
        ValueCase{"a_whole_float", [](tableur& w) { w << 20.0f; }, "20"},
        ValueCase{"a_float_tenth", [](tableur& w) { w << 0.1f; }, "0,1"},
        ValueCase{"no_decimals_rounds", [](tableur& w) { w.decimales(0) << 2.6 << 0.4; }, "3;0"},
        ValueCase{"nan_is_an_empty_cell", [](tableur& w) { w << std::numeric_limits<double>::quiet_NaN(); }, ""},
        ValueCase{"an_infinity_is_an_empty_cell", [](tableur& w) { w << std::numeric_limits<double>::infinity(); }, ""},
        ValueCase{"minus_infinity_with_decimals_too",
                  [](tableur& w) { w.decimales(2) << -std::numeric_limits<float>::infinity(); }, ""},
        ValueCase{"the_neutral_date_is_an_empty_cell", [](tableur& w) { w << pupitre::date{}; }, ""},
        ValueCase{"a_day_the_month_has_not",
                  [](tableur& w) {
                      // The three fields are kept as given, and the check against the calendar
                      // shows in the empty cell.
                      w << pupitre::date{31, 2, 2026};
                  },
                  ""},
        ValueCase{"a_time_as_a_spreadsheet_writes_it",
                  [](tableur& w) {
                      // Hours and minutes have two digits and a colon, 09:05, where a printed
                      // table shows 9h05.
                      w << pupitre::heure{14, 30} << pupitre::heure{9, 5};
                  },
                  "14:30;09:05"},
        ValueCase{"a_time_past_the_day_is_an_empty_cell",
                  [](tableur& w) {
                      // An hour of 24 and a minute of 60 are each just past their range.
                      w << pupitre::heure{24, 0} << pupitre::heure{8, 60};
                  },
                  ";"},
        ValueCase{"an_empty_optional", [](tableur& w) { w << std::optional<double>() << std::optional<std::string>(); },
                  ";"},
        ValueCase{"an_optional_holding_a_value",
                  [](tableur& w) {
                      // An optional that holds a value is written as that value would be alone,
                      // the date included.
                      w << std::optional<int>(3) << std::optional<pupitre::date>(pupitre::date{1, 9, 2026});
                  },
                  "3;01/09/2026"}),
    test::CaseName());

TEST(Tableur, ARecordLeftOpenIsEndedAndAFileThatCannotBeWrittenIsTold) {
    test::TempDir dir;
    std::ostringstream out;
    { tableur(out).sansBom() << "a" << 1; }
    // The writer above is a temporary, destroyed at the end of its statement with no finLigne
    // given: its destructor ends the record.
    EXPECT_EQ(out.str(), "a;1\r\n");
    // The capture starts before the writer is made, so that a message given as early as the
    // opening is caught.
    test::StdoutCapture shown;
    // The folder "absent" is never created, so the file cannot be opened.
    tableur t(dir.path("absent/bilan.csv"));
    EXPECT_FALSE(t);
    // Writing to a writer that failed is allowed and must not add a second message: the comparison
    // below expects exactly one.
    t << "a" << finLigne;
    EXPECT_EQ(shown.str(), "le fichier \"" + dir.path("absent/bilan.csv") + "\" ne peut pas être écrit\n");
}

// Awkward cells written then read back, each in a record of its own after
// a header, by a reader left to find the separator itself.
struct RoundTripCase {
    // `cell` is what the reader gives back, which may differ from what was written: a \r comes
    // back as \n.
    const char* name;
    void (*write)(tableur&);
    std::string cell;
};

class TableurAllerRetour : public testing::TestWithParam<RoundTripCase> {};

TEST_P(TableurAllerRetour, GiveBackTheCellWritten) {
    std::stringstream file;
    {
        tableur t(file);
        // The header has one semicolon and no other likely separator, which lets the reader find
        // it. The "x" keeps the tested cell from being the first of its record.
        t << "Nom"
          << "Valeur" << finLigne << "x";
        GetParam().write(t);
        t << finLigne;
    }
    feuille f(file);
    ligne l;
    ASSERT_TRUE(f.lire(l));
    // Two cells, so a separator inside the tested cell did not split it.
    EXPECT_EQ(l.size(), 2u);
    EXPECT_EQ(l["Valeur"], GetParam().cell);
    // No further record, so a line break inside the cell did not end the first one early.
    EXPECT_FALSE(f.lire(l));
}

// The reader takes off the apostrophe that the writer put before a formula. "'=x" comes back whole
// because the writer adds a second apostrophe and one is removed. Text and number -5 differ in the
// file but give the same cell here, and so do the number 0.1 and the text "0,1".
INSTANTIATE_TEST_SUITE_P(
    Tableur, TableurAllerRetour,
    testing::Values(RoundTripCase{"a_separator", [](tableur& w) { w << "a;b"; }, "a;b"},
                    RoundTripCase{"quotes", [](tableur& w) { w << "\"dit\" \"\""; }, "\"dit\" \"\""},
                    RoundTripCase{"line_breaks", [](tableur& w) { w << "un\ndeux\n"; }, "un\ndeux\n"},
                    RoundTripCase{"blanks_at_its_ends", [](tableur& w) { w << "  a\t"; }, "  a\t"},
                    RoundTripCase{"a_formula", [](tableur& w) { w << "=SOMME(A1)"; }, "=SOMME(A1)"},
                    RoundTripCase{"an_apostrophe_before_a_formula", [](tableur& w) { w << "'=x"; }, "'=x"},
                    RoundTripCase{"minus_five_as_text", [](tableur& w) { w << "-5"; }, "-5"},
                    RoundTripCase{"minus_five_as_a_number", [](tableur& w) { w << -5; }, "-5"},
                    RoundTripCase{"accents", [](tableur& w) { w << "Élève œuvre €"; }, "Élève œuvre €"},
                    RoundTripCase{"a_date",
                                  [](tableur& w) {
                                      w << pupitre::date{1, 2, 2024};
                                  },
                                  "01/02/2024"},
                    RoundTripCase{"a_tenth", [](tableur& w) { w << 0.1; }, "0,1"},
                    RoundTripCase{"the_text_of_a_tenth", [](tableur& w) { w << "0,1"; }, "0,1"},
                    RoundTripCase{"a_carriage_return_before_a_formula", [](tableur& w) { w << "\r=x"; }, "\n=x"},
                    RoundTripCase{"a_tab", [](tableur& w) { w << "\tx"; }, "\tx"},
                    RoundTripCase{"a_carriage_return_read_as_a_line_break", [](tableur& w) { w << "a\rb"; }, "a\nb"}),
    test::CaseName());

// A first cell that the reader would take for the line naming the
// separator, or for a byte order mark, is quoted.
TEST(Tableur, AFirstCellLikeTheSeparatorsLineIsQuoted) {
    for (const std::string first : {"sep=,", "sep=;", "\xEF\xBB\xBFx"}) {
        // The cell is tried followed by another and alone, since alone it would make up the whole
        // first line, just as a line naming the separator does.
        for (const std::vector<std::string>& record :
             {std::vector<std::string>{first, "b"}, std::vector<std::string>{first}}) {
            std::stringstream file;
            {
                tableur t(file);
                // Without the mark, the first cell's bytes are the first of the file, where the
                // confusion could arise.
                t.sansBom();
                for (const auto& cell : record) t << cell;
                t << finLigne << "c" << finLigne;
            }
            feuille f(file);
            // The separator is given because a record of one cell has none to be found, and
            // without headers the first record is read as data.
            f.sansEntetes().separateur(';');
            ligne l;
            ASSERT_TRUE(f.lire(l));
            EXPECT_EQ(l.cellules(), record) << file.str();
            // The second record must still come next: nothing was taken as a special line, and the
            // quotes closed where they should.
            ASSERT_TRUE(f.lire(l));
            EXPECT_EQ(l.cellules(), (std::vector<std::string>{"c"}));
        }
    }
}

// Every real read back as the value written. A record of one decimal
// holds a comma and no semicolon: the separator is given.
TEST(Tableur, GivesBackEveryRealExactly) {
    // One third needs all its digits, and the largest and smallest positive doubles try both ends
    // of the exponent's range.
    const double values[] = {14.5,
                             0.1,
                             1.0 / 3,
                             -2.5e-300,
                             1e20,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min(),
                             123456789.125};
    std::stringstream file;
    {
        tableur t(file);
        // The byte order mark is left on, so the reader must drop it before 14,5 can be read as a
        // number.
        for (double v : values) t << v << finLigne;
    }
    feuille f(file);
    f.sansEntetes().separateur(';');
    ligne l;
    for (double v : values) {
        ASSERT_TRUE(f.lire(l));
        // Set again for each value, so that a failed reading cannot pass with the number left by
        // the one before.
        double relu = 0;
        EXPECT_TRUE(l.lire(0, relu)) << l[0];
        // Compared exactly, with no tolerance: the shortest form has enough digits to name one
        // double and no other.
        EXPECT_EQ(relu, v) << l[0];
    }
}

// A cell's bytes as the writer writes them, in a record of its own after
// the file's first: quoted where a spreadsheet would otherwise lose or
// misread something of it.
struct CellBytesCase {
    // `written` is the cell alone; the test adds the record before it and the line ends.
    const char* name;
    std::string cell;
    std::string written;
};

class TableurCellules : public testing::TestWithParam<CellBytesCase> {};

TEST_P(TableurCellules, AreQuotedWhereTheyMustBe) {
    std::ostringstream out;
    {
        tableur w(out);
        w.sansBom();
        // "A" takes the first place in the file, since a first cell may be quoted for reasons of
        // its own.
        w << "A" << finLigne << GetParam().cell << finLigne;
    }
    EXPECT_EQ(out.str(), "A\r\n" + GetParam().written + "\r\n");
}

// An apostrophe and quotes are decided apart. "\t=1" gets the apostrophe alone, which leaves the
// tab inside the cell where it needs no quotes; "\r=1" gets both, the apostrophe within the
// quotes. "''=1" gains a third apostrophe because a formula sign follows the ones it has, while
// "'abc" is left as it is.
INSTANTIATE_TEST_SUITE_P(
    Cellules, TableurCellules,
    testing::Values(CellBytesCase{"plain_text", "abc", "abc"}, CellBytesCase{"a_space_at_its_end", "abc ", "\"abc \""},
                    CellBytesCase{"a_space_at_its_start", " abc", "\" abc\""},
                    CellBytesCase{"a_tab_at_its_end", "abc\t", "\"abc\t\""},
                    CellBytesCase{"a_tab_inside", "a\tb", "a\tb"}, CellBytesCase{"the_separator", "a;b", "\"a;b\""},
                    CellBytesCase{"a_quote", "a\"b", "\"a\"\"b\""}, CellBytesCase{"a_line_break", "a\nb", "\"a\nb\""},
                    CellBytesCase{"a_formula", "=SOMME(A1)", "'=SOMME(A1)"},
                    CellBytesCase{"a_plus_sign_first", "+33", "'+33"}, CellBytesCase{"a_minus_sign_first", "-5", "'-5"},
                    CellBytesCase{"an_at_sign_first", "@SOMME(A1)", "'@SOMME(A1)"},
                    CellBytesCase{"a_tab_first", "\t=1", "'\t=1"},
                    CellBytesCase{"a_carriage_return_first", "\r=1", "\"'\r=1\""},
                    CellBytesCase{"apostrophes_then_a_formula", "''=1", "'''=1"},
                    CellBytesCase{"an_apostrophe_then_text", "'abc", "'abc"}),
    test::CaseName());

}  // namespace
