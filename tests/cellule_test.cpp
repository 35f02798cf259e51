// A sheet's cell read as a value: numbers as a French spreadsheet shows
// them, dates in both orders, the neutral value and the line that says why
// when it is none, and cells found by their number or their header.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cas.h"
#include "pupitre/textfile/feuille.h"

namespace {

using pupitre::feuille;
using pupitre::ligne;

// Typed reads of a cell: the value, or the neutral one and the line.
struct CellCase {
    const char* name;
    std::string cell;
    // The letter l reads a long long, and a letter without a case of its own in readCell is read
    // as a string.
    char kind;  // i int, u unsigned, h short, d double, f float, j date, t time, s string
    // The value is compared as text, so a refused read is written as the neutral value shows: "0",
    // "0h00" or "00/00/0000".
    std::string value;
    // An empty line also means that the read must succeed, since checkCell works out the expected
    // result from it.
    std::string line;  // after "3A.csv:2: colonne « C » : "
};

// The type of the local variable chooses which lire is called. Each variable starts at something
// other than its neutral value, so a refused read that left it untouched would show.
std::string readCell(const ligne& l, char kind, bool& read) {
    switch (kind) {
        case 'i': {
            // A refused read must turn this -1 into 0.
            int v = -1;
            read = l.lire("C", v);
            return std::to_string(v);
        }
        case 'u': {
            // An unsigned can't start at -1 without wrapping round, so 1 stands for the untouched
            // value.
            unsigned v = 1;
            read = l.lire("C", v);
            return std::to_string(v);
        }
        case 'h': {
            short v = -1;
            read = l.lire("C", v);
            return std::to_string(v);
        }
        case 'l': {
            long long v = -1;
            read = l.lire("C", v);
            return std::to_string(v);
        }
        case 'd': {
            double v = -1;
            read = l.lire("C", v);
            // A stream gives "14.5" where std::to_string would give "14.500000", and the rows are
            // written in the short form.
            std::ostringstream o;
            o << v;
            return o.str();
        }
        case 'f': {
            float v = -1;
            read = l.lire("C", v);
            std::ostringstream o;
            o << v;
            return o.str();
        }
        case 'j': {
            // A refused date must come out as 00/00/0000, which this starting date can't be taken
            // for.
            pupitre::date v{1, 1, 1};
            read = l.lire("C", v);
            std::ostringstream o;
            o << v;
            return o.str();
        }
        case 't': {
            pupitre::heure v{1, 1};
            read = l.lire("C", v);
            std::ostringstream o;
            o << v;
            return o.str();
        }
        default: {
            // A text is given back with its blanks, " Léa " included, while the numbers and times
            // of the table are read without those around them.
            std::string v = "x";
            read = l.lire("C", v);
            return v;
        }
    }
}

// The record `x;"cell"` under the header `A;C` of a sheet named 3A.csv,
// read by `read`: the value it gives, whether it was read, and the line
// printed, none when it was.
template <typename Read>
void checkCell(const std::string& cell, Read read, const std::string& value, const std::string& line) {
    std::istringstream in("A;C\nx;\"" + cell + "\"\n");
    std::ostringstream printed;
    feuille f(in, "3A.csv");
    // The messages are turned to the string stream before the first read, so that it holds
    // whatever the sheet prints.
    f.messagesVers(printed);
    ligne l;
    ASSERT_TRUE(f.lire(l));
    bool lu = false;
    // The reader has to run first: it sets lu and prints the line, both checked below.
    EXPECT_EQ(read(l, lu), value);
    EXPECT_EQ(lu, line.empty());
    // The whole output is compared, so a message printed twice, or one printed for a value that
    // was read, fails the test.
    EXPECT_EQ(printed.str(), line.empty() ? "" : "3A.csv:2: colonne « C » : " + line + "\n");
}

class CelluleValeurs : public testing::TestWithParam<CellCase> {};

TEST_P(CelluleValeurs, AreReadAsTheirTypeOrToldWhy) {
    const auto& c = GetParam();
    checkCell(
        c.cell, [&c](const ligne& l, bool& read) { return readCell(l, c.kind, read); }, c.value, c.line);
}

// Digit groups are one to three digits, then exactly three each time: "1 234,5" gives 1234.5,
// while "1 23" and "1234 567" are refused. A time may carry seconds only when they are two zeros,
// so "14:30:00" is read and "14:30:05" is not. A cell quoted in a message is cut after twenty
// characters, here at the letter t, and an ellipsis follows.
INSTANTIATE_TEST_SUITE_P(
    Feuille, CelluleValeurs,
    testing::Values(
        CellCase{"a_mark_with_a_comma", "14,5", 'd', "14.5", ""},
        CellCase{"a_mark_with_a_point", "14.5", 'd', "14.5", ""},
        CellCase{"blanks_around", "  12,25 ", 'd', "12.25", ""}, CellCase{"a_tab_after_it", "12\t", 'i', "12", ""},
        CellCase{"a_tab_before_it", "\t12,5", 'd', "12.5", ""},
        CellCase{"digit_groups_after_a_space", "1 234,5", 'd', "1234.5", ""},
        CellCase{"digit_groups_after_a_no_break_space", "-12\u00A0345\u00A0678", 'l', "-12345678", ""},
        CellCase{"digit_groups_after_a_narrow_no_break_space", "1\u202F234", 'i', "1234", ""},
        CellCase{"a_group_of_two_digits", "1 23", 'i', "0", "nombre entier attendu au lieu de « 1 23 »"},
        CellCase{"a_first_group_of_four", "1234 567", 'd', "0", "nombre réel attendu au lieu de « 1234 567 »"},
        CellCase{"a_middle_group_of_two", "12 34 567", 'i', "0", "nombre entier attendu au lieu de « 12 34 567 »"},
        CellCase{"an_exponent", "1,5e3", 'd', "1500", ""}, CellCase{"a_float", "0,1", 'f', "0.1", ""},
        CellCase{"a_word", "abs", 'd', "0", "nombre réel attendu au lieu de « abs »"},
        CellCase{"an_empty_cell", "", 'd', "0", "nombre réel attendu dans une cellule vide"},
        CellCase{"a_real_out_of_its_range", "1e999", 'd', "0", "nombre réel hors des limites de son type : « 1e999 »"},
        CellCase{"an_int", "-17", 'i', "-17", ""},
        CellCase{"an_int_given_a_real", "14,5", 'i', "0", "nombre entier attendu au lieu de « 14,5 »"},
        CellCase{"a_short_out_of_its_range", "70000", 'h', "0",
                 "nombre entier hors des limites de son type : « 70000 »"},
        CellCase{"an_unsigned_given_a_minus_sign", "-5", 'u', "0", "nombre entier positif attendu au lieu de « -5 »"},
        CellCase{"a_time", "14h30", 't', "14h30", ""}, CellCase{"a_time_with_a_colon", " 09:05 ", 't', "9h05", ""},
        CellCase{"a_spreadsheet_time_with_its_seconds", "14:30:00", 't', "14h30", ""},
        CellCase{"a_time_with_seconds_other_than_zero", "14:30:15", 't', "0h00",
                 "heure 14h30 attendue au lieu de « 14:30:15 »"},
        CellCase{"a_time_five_seconds_past", "14:30:05", 't', "0h00", "heure 14h30 attendue au lieu de « 14:30:05 »"},
        CellCase{"an_hour_alone_then_seconds", "1h:00", 't', "0h00", "heure 14h30 attendue au lieu de « 1h:00 »"},
        CellCase{"a_time_past_midnight", "24:00", 't', "0h00", "heure 14h30 attendue au lieu de « 24:00 »"},
        CellCase{"an_empty_time", "", 't', "0h00", "heure 14h30 attendue dans une cellule vide"},
        CellCase{"a_french_date", "12/09/2024", 'j', "12/09/2024", ""},
        CellCase{"a_short_french_date", "1/9/2024", 'j', "01/09/2024", ""},
        CellCase{"an_international_date", "2024-09-12", 'j', "12/09/2024", ""},
        CellCase{"an_international_date_of_a_two_digit_year", "24-01-05", 'j', "00/00/0000",
                 "date jj/mm/aaaa attendue au lieu de « 24-01-05 »"},
        CellCase{"a_day_the_month_has_not", "31/02/2024", 'j', "00/00/0000",
                 "date jj/mm/aaaa attendue au lieu de « 31/02/2024 »"},
        CellCase{"a_long_text_cut_in_the_line", "abcdefghijklmnopqrstuvwxyz", 'i', "0",
                 "nombre entier attendu au lieu de « abcdefghijklmnopqrst… »"},
        CellCase{"a_text", " Léa ", 's', " Léa ", ""}),
    test::CaseName());

// A value read within bounds, both included, or refused with its line; a
// cell that is no value at all says so as without bounds.
struct BoundCase {
    const char* name;
    std::string cell;
    // Each row brings its own reader, because the bounds and their type are fixed inside it.
    std::string (*read)(const ligne&, bool&);
    std::string value;
    std::string line;  // after "3A.csv:2: colonne « C » : "
};

// Numbers, dates and times all go through their stream output, so one text comparison serves every
// type.
template <typename T>
std::string shown(const T& v) {
    std::ostringstream o;
    o << v;
    return o.str();
}

class CelluleBornes : public testing::TestWithParam<BoundCase> {};

TEST_P(CelluleBornes, TakeAValueWithinThemAndTellOneOutside) {
    const auto& c = GetParam();
    checkCell(c.cell, c.read, c.value, c.line);
}

// The starting -1 is outside the bounds, so it can't pass for a mark that was accepted.
std::string mark(const ligne& l, bool& read) {
    double v = -1;
    read = l.lire("C", v, 0, 20);
    return shown(v);
}

// Columns are numbered from 0, so 1 is the column C that the other readers find by its header. The
// message is the same for both ways.
std::string count(const ligne& l, bool& read) {
    int v = -1;
    read = l.lire(1, v, 0, 20);
    return shown(v);
}

// Both bounds are exact in binary, so the message can show them as 0,5 and 19,5 without rounding.
std::string halfMark(const ligne& l, bool& read) {
    float v = -1;
    read = l.lire("C", v, 0.5f, 19.5f);
    return shown(v);
}

// A date is given as day, month, year. The cell may use the other order: 2026-08-31 is compared as
// a date, one day before the lower bound, and the message quotes it as typed.
std::string schoolDay(const ligne& l, bool& read) {
    pupitre::date v{1, 1, 1};
    read = l.lire("C", v, pupitre::date{1, 9, 2026}, pupitre::date{30, 6, 2027});
    return shown(v);
}

std::string lesson(const ligne& l, bool& read) {
    pupitre::heure v{1, 1};
    read = l.lire("C", v, pupitre::heure{8, 0}, pupitre::heure{18, 0});
    return shown(v);
}

// A refused value becomes neutral even where the neutral one is itself out of bounds: 19,75 gives
// 0 although halfMark starts at 0,5. The message quotes the cell without the blanks around it, so
// " -1 " is told as -1.
INSTANTIATE_TEST_SUITE_P(
    Feuille, CelluleBornes,
    testing::Values(BoundCase{"a_mark_within", "14,5", mark, "14.5", ""},
                    BoundCase{"the_lower_bound_itself", "0", mark, "0", ""},
                    BoundCase{"the_upper_bound_itself", "20", mark, "20", ""},
                    BoundCase{"a_mark_above", "20,5", mark, "0", "20,5 hors de 0 à 20"},
                    BoundCase{"a_mark_below", " -1 ", mark, "0", "-1 hors de 0 à 20"},
                    BoundCase{"an_integer_above_by_its_number", "25", count, "0", "25 hors de 0 à 20"},
                    BoundCase{"bounds_with_decimals", "19,75", halfMark, "0", "19,75 hors de 0,5 à 19,5"},
                    BoundCase{"a_word_is_no_number", "abs", mark, "0", "nombre réel attendu au lieu de « abs »"},
                    BoundCase{"a_date_within", "12/09/2026", schoolDay, "12/09/2026", ""},
                    BoundCase{"a_date_before", "2026-08-31", schoolDay, "00/00/0000",
                              "2026-08-31 hors de 01/09/2026 à 30/06/2027"},
                    BoundCase{"a_time_within", "8h", lesson, "8h00", ""},
                    BoundCase{"a_time_after", "18:01", lesson, "0h00", "18:01 hors de 8h00 à 18h00"}),
    test::CaseName());

TEST(Cellule, CellsByNumberAndAnAbsentColumn) {
    // The record has four cells under two headers, so the last two have no name.
    std::istringstream in("Nom;Note\nLéa;abc;x;y\n");
    std::ostringstream printed;
    feuille f(in, "3A.csv");
    f.messagesVers(printed);
    ligne l;
    ASSERT_TRUE(f.lire(l));
    double note = 7;
    int n = 7;
    EXPECT_FALSE(l.lire(1, note));
    // Number 3 has no header, so the message names the column by its letter as a spreadsheet does:
    // 0 is A and 3 is D.
    EXPECT_FALSE(l.lire(3, n));
    EXPECT_FALSE(l.lire("Classe", n));
    // The same absent column is asked for a second time, with another type. It is refused again,
    // but the expected output holds its line only once.
    EXPECT_FALSE(l.lire("Classe", note));
    EXPECT_EQ(n, 0);
    // A number past the last cell gives an empty text and prints nothing.
    EXPECT_EQ(l[9], "");
    EXPECT_EQ(printed.str(),
              "3A.csv:2: colonne « Note » : nombre réel attendu au lieu de « abc »\n"
              "3A.csv:2: colonne D : nombre entier attendu au lieu de « y »\n"
              "colonne « Classe » absente de 3A.csv (colonnes : Nom, Note)\n");
}

}  // namespace
