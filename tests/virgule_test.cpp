// The decimal comma: a reader given virguleDecimale() reads "14,5" and
// "14.5" as the classic reader reads "14.5", to the bit, with the same
// character next and the same failures; where there is no point, as a bare
// stream imbued with a comma reads it. A locale of the program's own with a
// comma is read by the stream's path, a point ending the number there. On
// screen, the locale changes the decimal point and nothing else.

#include <gtest/gtest.h>

#include <fstream>
#include <locale>
#include <sstream>
#include <string>

#include "cas.h"
#include "console.h"
#include "dossier.h"
#include "pupitre/textfile/fichier.h"
#include "virgule.h"

namespace {

using pupitre::fichier;
using test::StdoutCapture;
using test::TempDir;

// The text with its commas made points.
std::string pointForm(std::string text) {
    // Every comma changes, also one that only ends a number: "1,2,3" becomes "1.2.3". compare()
    // has to allow for this when it looks at the next character.
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}

// One real read, then the next character: the value's bytes, success, the
// character (-1 after a failure) and what was printed.
struct Outcome {
    // Raw bytes rather than a number, so that equality is to the bit: 0.0 and -0.0 differ here,
    // though == calls them equal. Empty after a failed read.
    std::string value;
    bool ok;
    int next;
    std::string shown;
    bool operator==(const Outcome& o) const {
        return value == o.value && ok == o.ok && next == o.next && shown == o.shown;
    }
};

// GoogleTest prints both sides of a failed EXPECT_EQ through this operator; the value shows as
// byte numbers from 0 to 255, since the type it was read as is no longer known.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    out << (o.ok ? "ok" : "failed") << ", next " << o.next << ", shown \"" << o.shown << "\", value bytes";
    for (char c : o.value) out << ' ' << static_cast<int>(static_cast<unsigned char>(c));
    return out;
}

template <typename T>
std::string bytes(const T& v) {
    return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}

// Reads a T with a fichier, under the given locale or, when lieu is null, the one the reader
// starts with. The output is captured from before the file is opened, so any message the reader
// prints ends up in shown.
template <typename T>
Outcome throughReader(const std::string& path, const std::locale* lieu) {
    StdoutCapture out;
    fichier f(path);
    if (lieu) f.imbue(*lieu);
    T v{};
    f >> v;
    bool ok = static_cast<bool>(f);
    char c = '\0';
    if (ok) f >> c;
    // The character goes through unsigned char to match what in.get() gives in throughStream().
    // That function does not skip blanks, so the two agree on "14,5 " only if the reader also
    // gives the space, 32.
    return {ok ? bytes(v) : "", ok, ok && f ? static_cast<unsigned char>(c) : -1, out.str()};
}

// The same read with a bare std::ifstream, as the reference. Such a stream prints no message, so
// the caller passes in the reader's own text and the comparison bears on the value, the success
// and the next character.
template <typename T>
Outcome throughStream(const std::string& path, const std::locale& lieu, const std::string& shown) {
    std::ifstream in(path);
    in.imbue(lieu);
    T v{};
    in >> v;
    // fail() and not good(): a number that runs to the end of the file, such as "9,5", sets the
    // end-of-file bit and is still a successful read. The get() after it then fails, which gives
    // -1.
    bool ok = !in.fail();
    int c = ok ? in.get() : -1;
    return {ok ? bytes(v) : "", ok, ok && in ? c : -1, shown};
}

struct CommaCase {
    const char* name;
    std::string content;  // with a decimal comma
};

class VirguleJetons : public testing::TestWithParam<CommaCase> {};

// Reads one content up to five ways: with virguleDecimale(), in point form with the classic
// locale, with another comma locale, and with bare streams under that other locale. The first two
// must always agree; the others agree with them only where no point is present.
template <typename T>
void compare(const std::string& content) {
    TempDir dir;
    const std::string comma = dir.write("virgule", content);
    const std::string point = dir.write("point", pointForm(content));
    const std::locale virgule = pupitre::virguleDecimale();
    const std::locale autre = test::autreVirgule();

    Outcome read = throughReader<T>(comma, &virgule);
    Outcome classic = throughReader<T>(point, nullptr);
    // pointForm() has also changed a separator that stops the number. For "1,2,3" the classic
    // reader stops on a point where the comma reader stops on a comma, so the point is taken for
    // that comma. If the comma reader stopped on anything else, the point stays and the comparison
    // fails.
    if (classic.next == '.') classic.next = read.next == ',' ? ',' : '.';
    EXPECT_EQ(read, classic) << "against the point form";
    const Outcome own = throughReader<T>(comma, &autre);
    EXPECT_EQ(own, throughStream<T>(comma, autre, own.shown)) << "a comma locale of the program's own";
    // Under a plain comma locale a point ends the number, so "14.5 " gives 14 there and 14.5 with
    // virguleDecimale(); only contents without a point can be compared across the two.
    if (content.find('.') == std::string::npos) {
        EXPECT_EQ(read, throughStream<T>(comma, autre, read.shown)) << "against a bare stream with a comma";
        EXPECT_EQ(own, read) << "with a comma locale of the program's own";
    }
}

TEST_P(VirguleJetons, ReadAsThePointFormIsReadWithoutTheComma) {
    // The padded rows hold thousands of blanks, so a content of more than 60 characters is named
    // instead of printed.
    SCOPED_TRACE(GetParam().content.size() > 60 ? GetParam().name : GetParam().content);
    // Both types, since rounding and limits differ: 0,30000000000000004 is distinct from 0,3 as a
    // double but not as a float.
    compare<float>(GetParam().content);
    compare<double>(GetParam().content);
}

// With 8188 blanks before "14,25", the comma is at offset 8190 and the 5 at 8192, so a buffer of
// 8192 bytes ends inside the decimals. The rows with 8189 blanks put the separator at 8191, the
// last byte of that buffer.
const std::string kEdge(8188, ' ');

// Several rows sit on the limits of exact arithmetic in a double: 900719925474099,3 without its
// comma is 9007199254740993, or 2^53 + 1, the first whole number a double cannot hold, and 10^22
// is the largest power of ten it holds exactly, hence twenty-two and twenty-three decimals.
INSTANTIATE_TEST_SUITE_P(
    Virgule, VirguleJetons,
    testing::Values(
        CommaCase{"a_mark_with_a_comma", "14,5 "}, CommaCase{"a_negative_quarter", "-0,25;"},
        CommaCase{"an_exponent_after_the_comma", "1,5e3;"}, CommaCase{"a_negative_exponent", "1,5E-2 "},
        CommaCase{"no_comma_at_all", "16\n"}, CommaCase{"a_comma_first", ",5 "}, CommaCase{"a_comma_last", "5, "},
        CommaCase{"a_sign_then_a_comma", "+,5"}, CommaCase{"a_comma_alone", ", "},
        CommaCase{"a_second_comma_stops", "1,2,3"}, CommaCase{"a_comma_after_the_exponent_stops", "1e5,5"},
        CommaCase{"a_point_is_a_decimal_separator_too", "14.5 "}, CommaCase{"a_point_after_the_comma_stops", "1,5.5 "},
        CommaCase{"a_comma_after_the_point_stops", "1.5,5 "}, CommaCase{"a_point_then_an_exponent", "-1.5e3;"},
        CommaCase{"a_point_first", ".5 "}, CommaCase{"a_point_across_the_buffer_edge", kEdge + "14.25 "},
        CommaCase{"the_point_last_in_the_buffer", std::string(8189, ' ') + "14.25 "},
        CommaCase{"an_overflow", "1,5e400 "}, CommaCase{"an_underflow", "-1,5e-400 "},
        CommaCase{"at_the_very_end", "9,5"}, CommaCase{"seventeen_digits", "0,30000000000000004 "},
        CommaCase{"two_to_the_53_plus_one_with_a_fraction", "900719925474099,3 "},
        CommaCase{"twenty_two_digits_after_the_comma", "0,0000000000000000000003 "},
        CommaCase{"twenty_three_digits_after_the_comma", "0,00000000000000000000001 "},
        CommaCase{"eleven_digits_after_the_comma", "0,00000002147 "},
        CommaCase{"a_long_fraction", "0," + std::string(300, '3') + " "},
        CommaCase{"across_the_buffer_edge", kEdge + "14,25 "},
        CommaCase{"the_comma_last_in_the_buffer", std::string(8189, ' ') + "14,25 "},
        CommaCase{"nothing_but_blanks", "  \n "}),
    test::CaseName());

// A mark written with a point in a file of commas is the same mark, and the
// next record reads as it should: one separator per number.
TEST(Virgule, APointOrACommaOneANumber) {
    TempDir dir;
    const std::string path = dir.write("notes", "Alice 12.5\nBruno 14\nChloé 9,5\n1,5.25\n");
    StdoutCapture out;
    fichier f(path);
    f.imbue(pupitre::virguleDecimale());
    std::string nom;
    double note = 0, a = 0, b = 0;
    f >> nom >> note;
    EXPECT_EQ(nom, "Alice");
    EXPECT_EQ(note, 12.5);
    f >> nom >> note;
    EXPECT_EQ(nom, "Bruno");
    EXPECT_EQ(note, 14);
    // On "1,5.25" the first number has used its one separator at the comma, so it stops before the
    // point; b then starts on ".25" and gets 0.25.
    f >> nom >> note >> a >> b;
    EXPECT_EQ(note, 9.5);
    EXPECT_EQ(a, 1.5);
    EXPECT_EQ(b, 0.25);
    EXPECT_TRUE(f);
    EXPECT_EQ(out.str(), "");
}

TEST(Virgule, IntegersAndWordsReadAsWithoutIt) {
    TempDir dir;
    const std::string path = dir.write("f", "12,5 -7 mot,avec.points 3");
    StdoutCapture out;
    fichier f(path);
    f.imbue(pupitre::virguleDecimale());
    int a = 0, b = 0, d = 0;
    char virgule = 'x';
    std::string mot;
    // An integer stops at the comma, which virgule then takes. The first read into b gets the 5
    // and the second replaces it with -7; the word keeps its comma and point.
    f >> a >> virgule >> b >> b >> mot >> d;
    EXPECT_EQ(a, 12);
    EXPECT_EQ(virgule, ',');
    EXPECT_EQ(b, -7);
    EXPECT_EQ(mot, "mot,avec.points");
    EXPECT_EQ(d, 3);
    EXPECT_TRUE(f);
    EXPECT_EQ(out.str(), "");
}

// A file saved by a spreadsheet on Windows: a byte order mark, "\r\n".
TEST(Virgule, ACrlfFileWithAByteOrderMarkReadsEveryMark) {
    TempDir dir;
    // The byte order mark stands in a literal of its own because the 1 and 4 after it are
    // hexadecimal digits and would join the \xBF escape.
    const std::string path = dir.write("notes",
                                       "\xEF\xBB\xBF"
                                       "14,5\r\n16\r\n9,5\r\n");
    StdoutCapture out;
    fichier f(path);
    f.imbue(pupitre::virguleDecimale());
    std::string lus;
    double note = 0;
    // Blanks are skipped before the test, so the "\r\n" after the last mark leads to the end of
    // the loop and not to one more read, which would fail, print a message and leave f false.
    while (f.sauterBlancs() && f) {
        f >> note;
        lus += std::to_string(note) + ";";
    }
    EXPECT_EQ(lus, "14.500000;16.000000;9.500000;");
    EXPECT_TRUE(f);
    EXPECT_EQ(f.ligne(), 4u);
    EXPECT_EQ(out.str(), "");
}

TEST(Virgule, WithoutItACommaEndsTheNumber) {
    TempDir dir;
    const std::string path = dir.write("notes", "14,5\n16\n");
    StdoutCapture out;
    fichier f(path);
    double a = 0, b = 0;
    // The first read leaves the comma in place; the second starts on it and fails at once, so the
    // 16 of the next line is not reached.
    f >> a >> b;
    EXPECT_EQ(a, 14.0);
    EXPECT_EQ(b, 0.0);
    EXPECT_FALSE(f);
    EXPECT_EQ(out.str(), "erreur 1 attendu naturel\n");
}

TEST(Virgule, TheClassicLocaleGivenBackReadsPointsAgain) {
    TempDir dir;
    const std::string path = dir.write("f", "1,5 2.5");
    StdoutCapture out;
    fichier f(path);
    std::locale avant = f.imbue(pupitre::virguleDecimale());
    EXPECT_TRUE(avant == std::locale::classic());
    double a = 0, b = 0;
    f >> a;
    // Two std::locale objects without the same name are equal only when one is a copy of the
    // other, so this holds as long as virguleDecimale() gives copies of one locale and does not
    // build a new one at each call.
    EXPECT_TRUE(f.imbue(avant) == pupitre::virguleDecimale());
    f >> b;
    EXPECT_EQ(a, 1.5);
    EXPECT_EQ(b, 2.5);
    EXPECT_EQ(out.str(), "");
}

struct PrintCase {
    const char* name;
    double value;
    const char* shown;
};

class VirguleImpression : public testing::TestWithParam<PrintCase> {};

// Only the decimal point differs from the classic form: no grouping, the
// same digits, the same exponent.
TEST_P(VirguleImpression, OnlyTheDecimalPointDiffers) {
    // A new stream takes the program's global locale, so the reference is given the classic one
    // explicitly.
    std::ostringstream classique, francaise;
    classique.imbue(std::locale::classic());
    francaise.imbue(pupitre::virguleDecimale());
    classique << GetParam().value;
    francaise << GetParam().value;
    EXPECT_EQ(francaise.str(), GetParam().shown);
    // A grouping comma would become a point here and no longer match the classic text, so this
    // also catches unwanted grouping.
    EXPECT_EQ(pointForm(francaise.str()), classique.str());
}

// With the default six significant digits, 1234567.5 prints as 1,23457e+06, and 1e20 has no
// decimals, hence no comma.
INSTANTIATE_TEST_SUITE_P(Virgule, VirguleImpression,
                         testing::Values(PrintCase{"a_mark", 12.5, "12,5"},
                                         PrintCase{"a_negative_quarter", -0.25, "-0,25"},
                                         PrintCase{"a_large_number", 1e20, "1e+20"},
                                         PrintCase{"seven_digits_before_the_point", 1234567.5, "1,23457e+06"}),
                         test::CaseName());

TEST(Virgule, StdCoutPrintsACommaAndGroupsNoDigits) {
    StdoutCapture out;
    const std::locale avant = std::cout.imbue(pupitre::virguleDecimale());
    std::cout << 12.5 << ' ' << std::fixed << 1234567.5 << ' ' << 1234567 << ' ' << true;
    // The locale and std::fixed belong to std::cout, which the other tests of the process share;
    // without these two lines a later 12.5 would print as 12,500000.
    std::cout.imbue(avant);
    std::cout.unsetf(std::ios::floatfield);
    EXPECT_EQ(out.str(), "12,5 1234567,500000 1234567 1");
}

}  // namespace
