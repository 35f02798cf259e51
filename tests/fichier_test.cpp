// The text-file reader on small files written into a temporary folder: the
// exact messages and error lines on standard output, and the neutral values.

#include "pupitre/textfile/fichier.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "cas.h"
#include "console.h"
#include "dossier.h"

namespace {

using pupitre::fichier;
using test::StdoutCapture;
using test::TempDir;

// The expected lines are written out whole, newline included, and compared with all the captured
// output, so an extra or missing line fails the test too. Every integer type shares kInt, and
// float and double share kFloat.
const std::string kInt = "erreur 1 attendu entier\n";
const std::string kFloat = "erreur 1 attendu naturel\n";
const std::string kChar = "erreur 1 attendu charactere\n";
const std::string kWord = "erreur 1 attendu serie de charactere\n";

// These two have the signature of OpenCase::message, so a row can name the one it expects and the
// test calls it with a path known only once the folder exists.
std::string absent(const std::string& path) { return "le fichier \"" + path + "\" est absent\n"; }
std::string vide(const std::string& path) { return "le fichier \"" + path + "\" est vide\n"; }

// What the test puts at the path before opening it; for absent it creates nothing.
enum class Kind { absent, directory, file };

struct OpenCase {
    const char* name;
    Kind kind;
    std::string content;
    bool opened;
    // Null when opening must print nothing.
    std::string (*message)(const std::string&);
};

class FichierOuvertures : public testing::TestWithParam<OpenCase> {};

// Each row opens the same path twice, by the constructor and then by ouvrir, and both must agree
// on whether it opened.
TEST_P(FichierOuvertures, ReportsAbsentAndEmptyFiles) {
    TempDir dir;
    const auto& row = GetParam();
    std::string path = dir.path("f");
    if (row.kind == Kind::file) dir.write("f", row.content);
    if (row.kind == Kind::directory) std::filesystem::create_directory(path);

    // The capture starts before the reader is built, since the constructor itself opens the file
    // and prints the message.
    StdoutCapture out;
    fichier f(path);
    EXPECT_EQ(out.str(), row.message ? row.message(path) : "");
    EXPECT_EQ(static_cast<bool>(f), row.opened);
    // Without this call the rows that opened would fail at the second opening, since a reader that
    // is still open refuses another file.
    f.fermer();
    EXPECT_EQ(f.ouvrir(path), row.opened);
}

INSTANTIATE_TEST_SUITE_P(
    Fichier, FichierOuvertures,
    testing::Values(OpenCase{"an_absent_file_is_absent", Kind::absent, "", false, absent},
                    OpenCase{"an_empty_file_is_empty", Kind::file, "", false, vide},
                    OpenCase{"a_directory_is_absent_not_empty", Kind::directory, "", false, absent},
                    OpenCase{"a_file_of_one_space_opens", Kind::file, " ", true, nullptr},
                    OpenCase{"a_file_of_only_a_byte_order_mark_is_empty", Kind::file, "\xEF\xBB\xBF", false, vide},
                    OpenCase{"a_file_of_two_bytes_of_the_mark_opens", Kind::file, "\xEF\xBB", true, nullptr},
                    OpenCase{"a_file_without_final_newline_opens", Kind::file, "5", true, nullptr}),
    test::CaseName());

// A file that opens but cannot be read is absent, not empty.
TEST(FichierOuverture, AFileThatOpensButCannotBeReadIsAbsent) {
    // On Linux this file opens normally, but reading at its start fails because nothing is mapped
    // at address zero. That separates a read error from a plain end of file, which would be
    // reported as empty.
    const std::string mem = "/proc/self/mem";
    // Other systems lack this path, and there the reader would call it absent for the ordinary
    // reason, which proves nothing.
    if (!std::filesystem::exists(mem)) GTEST_SKIP() << "no " << mem << " here";
    StdoutCapture out;
    fichier f(mem);
    EXPECT_FALSE(f);
    EXPECT_EQ(out.str(), absent(mem));
}

// One file per test, read while standard output is captured.
class FichierLecture : public testing::Test {
protected:
    // Writes the content and builds a new reader on it. A second call destroys the reader of the
    // first, so a reference obtained earlier must not be used after it.
    fichier& open(const std::string& content) {
        path_ = dir_.write("data", content);
        reader_.emplace(path_);
        return *reader_;
    }
    std::string shown() const { return out_.str(); }

    // Members are destroyed in reverse order, so the reader goes before the capture and the folder
    // it depends on.
    TempDir dir_;
    StdoutCapture out_;
    std::string path_;
    std::optional<fichier> reader_;
};

// The first integer is read, the second fails on "abc", and from then on each extraction prints
// the line of its own type and gives its neutral value, although the letters are still there.
TEST_F(FichierLecture, AFailureSticksAndEveryLaterExtractionReportsIt) {
    auto& f = open("12 abc");
    // The starting values differ from the neutral ones, so a zero or an empty string at the end
    // must have been written by the reader.
    int a = -1, b = -1;
    std::string s = "x";
    char c = 'x';
    float x = 1.0f;
    f >> a;
    EXPECT_EQ(a, 12);
    EXPECT_TRUE(f);
    double d = 1.0;
    long long ll = -1;
    unsigned short us = 1;
    std::size_t taille = 1;
    // Eight extractions after the good one, hence eight error lines, in the order of the chain.
    f >> b >> s >> c >> x >> d >> ll >> us >> taille;
    EXPECT_EQ(b, 0);
    EXPECT_EQ(s, "");
    EXPECT_EQ(c, '\0');
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(d, 0.0);
    EXPECT_EQ(ll, 0);
    EXPECT_EQ(us, 0);
    EXPECT_EQ(taille, 0u);
    EXPECT_FALSE(f);
    EXPECT_EQ(shown(), kInt + kWord + kChar + kFloat + kFloat + kInt + kInt + kInt);
    // The failure came from "abc", before the end, so the answer stays true for good. A loop
    // testing only sauterBlancs would never stop, which is why the usual loop also tests `f`.
    EXPECT_TRUE(f.sauterBlancs()) << "a failed stream never reaches its end";
}

// A character is taken as it comes, without skipping blanks, so the newline left behind by the
// number is what c receives.
TEST_F(FichierLecture, ACharacterExtractionReturnsTheNewlineThenFailsAtTheEnd) {
    auto& f = open("12\n");
    int n = 0;
    char c = 'x', d = 'x';
    f >> n >> c;
    EXPECT_EQ(n, 12);
    EXPECT_EQ(c, '\n');
    EXPECT_EQ(shown(), "");
    f >> d;
    EXPECT_EQ(d, '\0');
    EXPECT_EQ(shown(), kChar);
}

TEST_F(FichierLecture, ReadsFloatsAndRefusesWhatIsNotOne) {
    // 1e999 is well formed but too large for a float; it must fail and give 0, not infinity. The
    // space after it keeps the end of the file out of the matter.
    auto& f = open("3.5 -2e3 1e999 ");
    float a = 0, b = 0, c = 1;
    f >> a >> b;
    EXPECT_EQ(a, 3.5f);
    EXPECT_EQ(b, -2000.0f);
    EXPECT_EQ(shown(), "");
    f >> c;
    EXPECT_EQ(c, 0.0f);
    EXPECT_EQ(shown(), kFloat);
}

// Kept to their low 32 bits, these tokens would look like valid ints: 4294967297 would become 1,
// 15000000000 would become 2115098112, and 4294967296 would become 0. The range must therefore be
// checked on the full value.
TEST(FichierNombres, AnIntPastItsRangeFailsWhateverItsDigits) {
    TempDir dir;
    for (const char* token : {"99999999999", "15000000000", "4294967296", "4294967297", "-4294967296"}) {
        // The capture and the reader are new for each token, so the output compared holds one line
        // and no earlier failure carries over.
        StdoutCapture out;
        fichier f(dir.write("n", std::string(token) + "\n"));
        int n = 7;
        f >> n;
        EXPECT_EQ(n, 0) << token;
        EXPECT_EQ(out.str(), kInt) << token;
    }
}

// A read that fails at the end of the file sets the end-of-file flag as the
// stream does, so that the reading loop ends there.
struct EndCase {
    const char* name;
    std::string content;
    // Returns the error line expected from the second read, so that the test need not know which
    // types were read.
    std::string (*read)(fichier&);  // the two reads, the second failing
};

class FichierEchecALaFin : public testing::TestWithParam<EndCase> {};

// The opposite of a failure in mid-file: here the failing read ran into the end, so sauterBlancs
// gives false and a loop on it stops, even though the stream has failed.
TEST_P(FichierEchecALaFin, LeavesSauterBlancsFalse) {
    TempDir dir;
    StdoutCapture out;
    fichier f(dir.write("e", GetParam().content));
    std::string line = GetParam().read(f);
    EXPECT_FALSE(f);
    EXPECT_EQ(out.str(), line);
    EXPECT_FALSE(f.sauterBlancs()) << "the end of the file was reached";
}

// Reads a First and then a Second, and picks the expected line from the type of Second: a string
// gives kWord, float or double gives kFloat, anything else kInt. Each instance is a plain function
// that a row can point to.
template <typename First, typename Second>
std::string twoReads(fichier& f) {
    First a{};
    Second b{};
    f >> a >> b;
    return std::is_same_v<Second, std::string> ? kWord : std::is_floating_point_v<Second> ? kFloat : kInt;
}

INSTANTIATE_TEST_SUITE_P(Fichier, FichierEchecALaFin,
                         testing::Values(EndCase{"an_int_after_the_last_value", "5 ", twoReads<int, int>},
                                         EndCase{"an_int_on_a_last_minus_sign", "1 -", twoReads<int, int>},
                                         EndCase{"a_long_long_on_a_last_plus_sign", "1 +", twoReads<int, long long>},
                                         EndCase{"a_float_on_a_last_exponent", "1 2e", twoReads<int, float>},
                                         EndCase{"a_double_on_a_last_minus_sign", "1 -", twoReads<int, double>},
                                         EndCase{"a_word_after_the_last_value", "1 \n", twoReads<int, std::string>}),
                         test::CaseName());

// A '+' float read at the very end of the file, or across the buffer's area,
// goes through the copy of its token.
TEST(FichierNombres, APlusRealAtTheEndOrAcrossTheBufferIsRead) {
    // Three things are checked: a '+' real that ends with the file, the same token placed around
    // the edge of the buffer, and the value after it, which shows that exactly the token was
    // consumed.
    TempDir dir;
    StdoutCapture out;
    fichier f(dir.write("p", "1 +2.5"));
    int n = 0;
    float x = 0;
    double d = 0;
    f >> n >> x;
    EXPECT_EQ(x, 2.5f);
    EXPECT_FALSE(f.sauterBlancs());
    // The counts slide the four bytes of "+2.5" over the edge of the buffer. In an area of 8191
    // bytes, 8187 spaces make the token end exactly at the edge, while 8190 leave the '+' alone as
    // the last byte and put "2.5" in the next area.
    for (std::size_t spaces : {4092u, 4093u, 4094u, 4095u, 8186u, 8187u, 8189u, 8190u, 8191u}) {
        fichier g(dir.write("q", std::string(spaces, ' ') + "+2.5 7"));
        g >> x >> n;
        EXPECT_EQ(x, 2.5f) << spaces;
        EXPECT_EQ(n, 7) << spaces;
        // The same content again, this time read as a double, since float and double must both get
        // through the edge.
        fichier h(dir.write("q", std::string(spaces, ' ') + "+2.5 7"));
        h >> d >> n;
        EXPECT_EQ(d, 2.5) << spaces;
    }
    EXPECT_EQ(out.str(), "");
}

// Reading the 2 meets the end of the file, which must not count as a failure: sauterBlancs gives
// false while `f` still tests true, and nothing is printed.
TEST_F(FichierLecture, ReadsToTheEndOfAFileWithoutFinalNewlineWithoutFailing) {
    auto& f = open("1 2");
    int a = 0, b = 0;
    f >> a;
    ASSERT_TRUE(f.sauterBlancs());
    f >> b;
    EXPECT_EQ(b, 2);
    EXPECT_FALSE(f.sauterBlancs());
    EXPECT_TRUE(f);
    EXPECT_EQ(shown(), "");
}

struct BlankCase {
    const char* name;
    std::string content;
    bool result;
    // A character extraction skips nothing, so this is the exact byte where sauterBlancs stopped,
    // or '\0' when the file had ended.
    char next;  // what a character extraction then gives
};

class FichierBlancsSautes : public testing::TestWithParam<BlankCase> {};

TEST_P(FichierBlancsSautes, SkipsOnlySpacesAndNewlines) {
    TempDir dir;
    StdoutCapture out;
    fichier f(dir.write("b", GetParam().content));
    EXPECT_EQ(f.sauterBlancs(), GetParam().result);
    char c = 'x';
    f >> c;
    EXPECT_EQ(c, GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(
    Fichier, FichierBlancsSautes,
    testing::Values(BlankCase{"spaces_and_newlines_up_to_the_end_give_false", "  \n\n", false, '\0'},
                    BlankCase{"crlf_pairs_up_to_the_end_give_false", "\r\n \r\n\r\n", false, '\0'},
                    BlankCase{"a_crlf_is_passed_over_as_a_newline", " \r\n5", true, '5'},
                    BlankCase{"a_tab_is_not_skipped", "\t5", true, '\t'},
                    BlankCase{"a_lone_carriage_return_is_not_skipped", "\r5", true, '\r'},
                    BlankCase{"a_carriage_return_before_a_space_is_not_skipped", " \r \n5", true, '\r'},
                    BlankCase{"a_carriage_return_ending_the_file_is_not_skipped", "\n\r", true, '\r'},
                    BlankCase{"blanks_before_a_value_are_consumed", " \n 5", true, '5'}),
    test::CaseName());

// A carriage return that ends the buffer's area must be looked past and,
// when alone, given back. The file buffer's areas hold 8191 bytes with
// libstdc++ on Linux, 4095 with the Windows runtime, and 4096 then 4092 with
// libc++: each count of spaces puts the '\r' last in a first or second area
// of one of them, or one byte either side of it.
TEST(FichierBlancs, ACarriageReturnAtTheEdgeOfTheBufferIsJudgedByWhatFollows) {
    TempDir dir;
    StdoutCapture out;
    for (std::size_t spaces :
         {510u, 511u, 4093u, 4094u, 4095u, 4096u, 8187u, 8188u, 8189u, 8190u, 8191u, 16381u, 16382u}) {
        // The same edge is tried both ways: followed by "\n5" the '\r' is part of a line end and
        // the 5 comes next, followed by "5" it is data and must itself come next.
        for (const char* after : {"\n5", "5"}) {
            // With 8190 spaces the '\r' is byte 8191, the last of a libstdc++ area, so the byte
            // that decides its meaning is only known after the buffer is refilled.
            fichier f(dir.write("b", std::string(spaces, ' ') + "\r" + after));
            EXPECT_TRUE(f.sauterBlancs());
            char c = 'x';
            f >> c;
            EXPECT_EQ(c, after[0] == '\n' ? '5' : '\r') << spaces << " spaces";
        }
    }
    EXPECT_EQ(out.str(), "");
}

TEST_F(FichierLecture, SkippingBlanksOnAFailedReaderConsumesNothingAndGivesTrue) {
    std::string missing = dir_.path("missing");
    fichier f(missing);
    // True here does not mean that there is data, only that the end was not reached; the
    // constructor has already failed on the missing file.
    EXPECT_TRUE(f.sauterBlancs());
    EXPECT_FALSE(f);
    int n = 5;
    f >> n;
    EXPECT_EQ(n, 0);
    EXPECT_EQ(shown(), absent(missing) + kInt);
}

// The second opening prints the absent message although the file exists, and puts the reader in
// failure. Closing and opening again clears that and starts from the beginning, so the next
// integer is 7 again.
TEST_F(FichierLecture, ASecondOpeningFailsAndCloseThenOpenRecovers) {
    auto& f = open("7 8");
    EXPECT_FALSE(f.ouvrir(path_));
    EXPECT_FALSE(f);
    EXPECT_EQ(shown(), absent(path_));
    f.fermer();
    EXPECT_TRUE(f.ouvrir(path_));
    EXPECT_TRUE(f);
    int n = 0;
    f >> n;
    EXPECT_EQ(n, 7);
}

TEST_F(FichierLecture, AWordLongerThanTheBufferContinuesInTheNextExtraction) {
    auto& f = open("abcdefgh ij");
    // Each array of 4 takes at most three letters and a terminating zero, so "abcdefgh" comes out
    // as "abc", "def" and "gh". The letters that did not fit stay in the stream, and only then
    // does "ij" follow.
    char a[4], b[4], c[4], d[4];
    f >> a >> b >> c >> d;
    EXPECT_STREQ(a, "abc");
    EXPECT_STREQ(b, "def");
    EXPECT_STREQ(c, "gh");
    EXPECT_STREQ(d, "ij");
    EXPECT_EQ(shown(), "");
    f >> a;
    EXPECT_STREQ(a, "");
    EXPECT_EQ(shown(), kWord);
}

// The buffer of 8 takes 7 letters a turn, so the 5000 letters need 715 turns, the last one giving
// 2. A write past either end of the buffer would change a guard byte.
TEST_F(FichierLecture, GuardBytesAroundTheBufferSurviveAnEndlessWord) {
    const std::string word(5000, 'w');
    auto& f = open(word);
    struct {
        char before[16];
        char buffer[8];
        char after[16];
    } zone;
    // The buffer is filled along with its guards, so it holds no zero at first and the one that
    // strlen finds was put there by the reader.
    std::memset(&zone, 0x5A, sizeof zone);
    std::string read;
    while (f.sauterBlancs() && f) {
        f >> zone.buffer;
        ASSERT_LT(std::strlen(zone.buffer), sizeof zone.buffer);
        read += zone.buffer;
    }
    EXPECT_EQ(read, word);
    for (char g : zone.before) ASSERT_EQ(g, 0x5A);
    for (char g : zone.after) ASSERT_EQ(g, 0x5A);
    EXPECT_EQ(shown(), "");
}

TEST_F(FichierLecture, AZeroCharacterEndsAWordInABufferButNotInAString) {
    // The length is given because the literal holds zeros: five bytes, a space and five more make
    // 11. Without it the string would stop at "ab".
    const std::string content("ab\0cd ef\0gh", 11);
    {
        // The braces end the life of this reference before the next open() destroys the reader it
        // refers to.
        auto& f = open(content);
        char mot[16], suite[16];
        f >> mot;
        EXPECT_STREQ(mot, "ab");
        f >> suite;
        EXPECT_STREQ(suite, "") << "the zero stays and ends the next word at once";
        EXPECT_EQ(shown(), kWord);
    }
    // A new reader on the same bytes: it starts from the first one and without the failure left by
    // the array reads.
    auto& g = open(content);
    std::string a, b;
    g >> a >> b;
    EXPECT_EQ(a, std::string("ab\0cd", 5));
    EXPECT_EQ(b, std::string("ef\0gh", 5));
}

TEST_F(FichierLecture, AWordEndsAtANewlineAndATabInABufferToo) {
    auto& f = open("ab\ncd\tef");
    char a[16], b[16], c[16];
    f >> a >> b >> c;
    EXPECT_STREQ(a, "ab");
    EXPECT_STREQ(b, "cd");
    EXPECT_STREQ(c, "ef");
    EXPECT_EQ(shown(), "");
}

// With room for the zero alone no letter can be stored, so the extraction counts as a failure, but
// the array must still be terminated.
TEST_F(FichierLecture, AOneCharacterBufferHoldsOnlyItsTerminatingZero) {
    auto& f = open("abc");
    char un[1] = {'x'};
    f >> un;
    EXPECT_EQ(un[0], '\0');
    EXPECT_EQ(shown(), kWord);
}

}  // namespace

namespace {

// Records "name age mark", read with the loop the README shows.
struct Record {
    std::string nom;
    int age;
    float note;
    // The marks are compared exactly. That works because those in the rows, such as 12.5 and
    // 17.25, have an exact float value.
    bool operator==(const Record& o) const { return nom == o.nom && age == o.age && note == o.note; }
};

struct RecordsCase {
    const char* name;
    std::string content;
    std::vector<Record> records;
    std::string shown;
    bool good;  // what `f` tests at the end
};

class FichierEnregistrementsLus : public testing::TestWithParam<RecordsCase> {};

// The loop checks `f` twice for different reasons: in its condition, to stop after a failure that
// did not reach the end, and after the extractions, so that a record read only in part is not
// kept.
TEST_P(FichierEnregistrementsLus, AreReadWhateverTheLineEndsAndTheMark) {
    TempDir dir;
    StdoutCapture out;
    fichier f(dir.write("notes.txt", GetParam().content));
    std::vector<Record> read;
    Record r{"", 0, 0.0f};
    while (f.sauterBlancs() && f) {
        f >> r.nom >> r.age >> r.note;
        if (f) read.push_back(r);
    }
    EXPECT_EQ(read, GetParam().records);
    EXPECT_EQ(out.str(), GetParam().shown);
    EXPECT_EQ(static_cast<bool>(f), GetParam().good);
}

const std::vector<Record> kThree = {{"Alice", 15, 12.5f}, {"Bruno", 9, 14.0f}, {"Chloe", 18, 17.25f}};
// One failed record prints three lines, because the age and the mark report the failure that the
// name began. The rows that expect it end in a byte that sauterBlancs does not skip, so the loop
// starts a record that has no data.
const std::string kWordIntFloat = kWord + kInt + kFloat;

INSTANTIATE_TEST_SUITE_P(
    Fichier, FichierEnregistrementsLus,
    testing::Values(
        RecordsCase{"lf_lines", "Alice 15 12.5\nBruno 9 14\nChloe 18 17.25\n", kThree, "", true},
        RecordsCase{"crlf_lines", "Alice 15 12.5\r\nBruno 9 14\r\nChloe 18 17.25\r\n", kThree, "", true},
        RecordsCase{"crlf_lines_with_blank_lines_between_and_after",
                    "Alice 15 12.5\r\n\r\nBruno 9 14\r\n\r\n\r\nChloe 18 17.25\r\n\r\n\r\n", kThree, "", true},
        RecordsCase{"crlf_lines_the_last_without_newline", "Alice 15 12.5\r\nBruno 9 14\r\nChloe 18 17.25", kThree, "",
                    true},
        RecordsCase{"a_byte_order_mark_before_crlf_records",
                    "\xEF\xBB\xBF"
                    "Alice 15 12.5\r\nBruno 9 14\r\nChloe 18 17.25\r\n",
                    kThree, "", true},
        RecordsCase{"a_lone_carriage_return_at_the_end_goes_round_once_more",
                    "Alice 15 12.5\r",
                    {kThree[0]},
                    kWordIntFloat,
                    false},
        RecordsCase{"a_tab_at_the_end_goes_round_once_more", "Alice 15 12.5\n\t", {kThree[0]}, kWordIntFloat, false}),
    test::CaseName());

// Records "name mark population" of other types, on a file saved on Windows
// as "UTF-8 with BOM".
TEST(FichierEnregistrements, OfWordsDoublesAndLongLongsAreReadFromACrlfFileWithAMark) {
    TempDir dir;
    StdoutCapture out;
    // The last population, 37400068000, does not fit in 32 bits, so it needs the long long
    // extraction. The blank CRLF line before Tokyo must be passed over without being taken for a
    // record.
    fichier f(dir.write("villes.txt",
                        "\xEF\xBB\xBF"
                        "Paris 12.25 2102650\r\nLyon -0.5 522250\r\n\r\nTokyo 1e-3 37400068000\r\n"));
    std::vector<std::string> noms;
    std::vector<double> notes;
    std::vector<long long> habitants;
    while (f.sauterBlancs() && f) {
        std::string nom;
        double note = 0;
        long long n = 0;
        f >> nom >> note >> n;
        if (!f) break;
        noms.push_back(nom);
        notes.push_back(note);
        habitants.push_back(n);
    }
    EXPECT_EQ(noms, (std::vector<std::string>{"Paris", "Lyon", "Tokyo"}));
    EXPECT_EQ(notes, (std::vector<double>{12.25, -0.5, 1e-3}));
    EXPECT_EQ(habitants, (std::vector<long long>{2102650, 522250, 37400068000}));
    EXPECT_TRUE(f);
    EXPECT_EQ(out.str(), "");
}

// The mark inside the second word and the one that begins the third are both kept, so neither the
// middle nor the start of a word is enough for it to be dropped.
TEST(FichierMarque, IsPassedOverOnlyAtTheStartOfTheFile) {
    TempDir dir;
    StdoutCapture out;
    // The literals are split because a hexadecimal escape takes every hex digit that follows:
    // joined together, \xBF and 42 would be read as a single escape.
    fichier f(dir.write("m",
                        "\xEF\xBB\xBF"
                        "42 a\xEF\xBB\xBF \xEF\xBB\xBF"
                        "7"));
    int n = 0;
    std::string mot, suite;
    f >> n >> mot >> suite;
    EXPECT_EQ(n, 42);
    EXPECT_EQ(mot, "a\xEF\xBB\xBF");
    EXPECT_EQ(suite,
              "\xEF\xBB\xBF"
              "7");
    EXPECT_EQ(out.str(), "");
}

// Both reads must give 12: opening again returns to the start of the file, where the mark has to
// be recognised a second time for the number to be readable.
TEST(FichierMarque, IsPassedOverAgainAfterCloseAndOpen) {
    TempDir dir;
    StdoutCapture out;
    std::string path = dir.write("m",
                                 "\xEF\xBB\xBF"
                                 "12 13");
    fichier f(path);
    int a = 0, b = 0;
    f >> a;
    f.fermer();
    ASSERT_TRUE(f.ouvrir(path));
    f >> b;
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 12);
    EXPECT_EQ(out.str(), "");
}

TEST(FichierMarque, TwoOfItsBytesAloneAreData) {
    TempDir dir;
    StdoutCapture out;
    // The third byte is not that of the mark, so the two bytes that matched must be given back and
    // begin the word.
    fichier f(dir.write("m", "\xEF\xBBx y"));
    std::string mot;
    f >> mot;
    EXPECT_EQ(mot, "\xEF\xBBx");
}

// reprendre() in the usual loop: every bad line reported once, the good
// ones read, the loop ended by the file's end whether its last line is good
// or bad.
struct ResumeCase {
    const char* name;
    std::string content;
    // Chooses messagesDetailles, whose lines give the file, line and column, over the default
    // "erreur 1 attendu" ones.
    bool detailed;
    std::string kept;
    std::string lines;  // PATH stands for the file's name
};

// The usual loop over `case`'s file, a name and a note a record, after
// `regler` set the reader up: each record kept as "nom=note ", the lines
// printed compared with the case's.
template <typename Note>
void checkTheLoop(const ResumeCase& c, void (*regler)(fichier&)) {
    TempDir dir;
    const std::string path = dir.write("notes.txt", c.content);
    StdoutCapture out;
    fichier f(path);
    regler(f);
    if (c.detailed) f.messagesDetailles();
    std::string kept;
    int tours = 0;
    // The count of turns stops a reader that no longer moves forward, so that such a fault shows
    // as a wrong result instead of a test that never ends. No row needs anywhere near 20 turns.
    while (f.sauterBlancs() && ++tours < 20) {
        std::string nom;
        Note note = 0;
        f >> nom >> note;
        // A failed record is dropped whole, even when its name was read. After reprendre the loop
        // goes back to sauterBlancs, which decides whether anything is left, so a bad last line
        // ends it normally.
        if (!f) {
            if (!f.reprendre()) break;
            continue;
        }
        // This stream does not have the reader's locale, so a note read as "9,25" is written
        // "9.25" in the kept text.
        std::ostringstream vu;
        vu << nom << "=" << note << " ";
        kept += vu.str();
    }
    std::string lines = c.lines;
    // Puts the real name in place of every PATH, since it is only known once the temporary folder
    // exists; a row may expect several lines.
    for (auto at = lines.find("PATH"); at != std::string::npos; at = lines.find("PATH")) lines.replace(at, 4, path);
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(out.str(), lines);
}

class FichierReprises : public testing::TestWithParam<ResumeCase> {};

// Here a newline is just a blank between values. In "David x y" the note fails on x, the y is
// dropped with the rest of the line, and Emma is read next.
TEST_P(FichierReprises, ReportsEveryBadLineAndReadsTheRest) {
    checkTheLoop<int>(GetParam(), [](fichier&) {});
}

INSTANTIATE_TEST_SUITE_P(
    Fichier, FichierReprises,
    testing::Values(ResumeCase{"with_the_default_lines", "Alice 12\nBruno abc\nChloé 15\nDavid x y\nEmma 17\n", false,
                               "Alice=12 Chloé=15 Emma=17 ", kInt + kInt},
                    ResumeCase{"with_detailed_lines", "Alice 12\nBruno abc\nChloé 15\nDavid x y\nEmma 17\n", true,
                               "Alice=12 Chloé=15 Emma=17 ",
                               "PATH:2:7: nombre entier attendu au lieu de « abc »\n"
                               "PATH:4:7: nombre entier attendu au lieu de « x »\n"},
                    ResumeCase{"crlf_ends", "Alice 12\r\nBruno abc\r\nChloé 15\r\n", true, "Alice=12 Chloé=15 ",
                               "PATH:2:7: nombre entier attendu au lieu de « abc »\n"},
                    ResumeCase{"a_bad_last_line_without_its_newline", "Alice 12\nBruno abc", true, "Alice=12 ",
                               "PATH:2:7: nombre entier attendu au lieu de « abc »\n"},
                    ResumeCase{"a_value_missing_at_the_end", "Alice 12\nBruno\n", true, "Alice=12 ",
                               "PATH:3:1: nombre entier attendu avant la fin du fichier\n"}),
    test::CaseName());

// One record per line: a value missing at a line's end fails on that
// line, what is left once a record is read is told once, and the loop goes
// on at the next line's start either way.
class FichierParLignes : public testing::TestWithParam<ResumeCase> {};

TEST_P(FichierParLignes, ReadsOneRecordPerLine) {
    checkTheLoop<double>(GetParam(), [](fichier& f) {
        // Lets "9,25" be read as one real, while "12", which has no comma, is still accepted.
        f.imbue(pupitre::virguleDecimale());
        f.parLignes();
    });
}

// Columns count characters, not bytes: the é takes two bytes in UTF-8, yet the end of "Zoé" is
// column 4. A value too many does not spoil its record, which is kept; the rest is reported
// without a column, in the same words with either kind of message.
INSTANTIATE_TEST_SUITE_P(
    Fichier, FichierParLignes,
    testing::Values(ResumeCase{"a_value_missing_at_a_line_end", "Zoé\nŒdipe 9,25\nLéa 12\n", true, "Œdipe=9.25 Léa=12 ",
                               "PATH:1:4: nombre réel attendu avant la fin de la ligne\n"},
                    ResumeCase{"a_value_missing_with_the_default_lines", "Zoé\nŒdipe 9,25\nLéa 12\n", false,
                               "Œdipe=9.25 Léa=12 ", kFloat},
                    ResumeCase{"a_value_missing_before_a_crlf", "Zoé  \r\nLéa 12\r\n", true, "Léa=12 ",
                               "PATH:1:6: nombre réel attendu avant la fin de la ligne\n"},
                    ResumeCase{"a_value_missing_at_the_file_end", "Hugo 12\nLéa", true, "Hugo=12 ",
                               "PATH:2:4: nombre réel attendu avant la fin du fichier\n"},
                    ResumeCase{"a_value_too_many", "Hugo 12 absent\nLéa 12\n", true, "Hugo=12 Léa=12 ",
                               "PATH:1: « absent » de trop\n"},
                    ResumeCase{"a_value_too_many_with_the_default_lines", "Hugo 12 absent\nLéa 12\n", false,
                               "Hugo=12 Léa=12 ", "PATH:1: « absent » de trop\n"},
                    ResumeCase{"words_too_many_before_a_crlf", "Hugo 12\t absent ce jour \r\nLéa 12\r\n", true,
                               "Hugo=12 Léa=12 ", "PATH:1: « absent ce jour » de trop\n"},
                    ResumeCase{"a_long_rest_cut", "Hugo 12 " + std::string(300, 'x') + "\nLéa 12\n", true,
                               "Hugo=12 Léa=12 ", "PATH:1: « xxxxxxxxxxxxxxxxxxxx… » de trop\n"},
                    ResumeCase{"a_rest_on_the_last_line_without_its_newline", "Léa 12\nHugo 12 absent", true,
                               "Léa=12 Hugo=12 ", "PATH:2: « absent » de trop\n"},
                    ResumeCase{"blank_lines_and_blanks_between_records", "\n  \nHugo\t12  \n\n  Léa 12", true,
                               "Hugo=12 Léa=12 ", ""},
                    ResumeCase{"a_bad_value_then_the_next_line", "Hugo abc 12\nLéa 12\n", true, "Léa=12 ",
                               "PATH:1:6: nombre réel attendu au lieu de « abc »\n"}),
    test::CaseName());

// Characters and lines read as before; a record read character by
// character has its rest told too.
TEST(FichierParLigne, CharactersAndLinesReadAsBefore) {
    TempDir dir;
    StdoutCapture out;
    fichier f(dir.write("t", "ab cd\nef\ngh ij\n"));
    f.parLignes();
    char a = 0, b = 0;
    std::string ligne;
    // Reads 'a' and 'b', and lireLigne then takes " cd" up to the newline. The line is used up, so
    // the next sauterBlancs has no rest to report.
    f >> a >> b;
    f.lireLigne(ligne);
    // Starting from an empty string makes each + append a character; a + b alone would add two
    // numbers.
    EXPECT_EQ(std::string() + a + b + "|" + ligne, "ab| cd");
    EXPECT_TRUE(f.sauterBlancs());
    f.lireLigne(ligne);
    EXPECT_EQ(ligne, "ef");
    EXPECT_TRUE(f.sauterBlancs());
    f >> a;
    EXPECT_FALSE(f.sauterBlancs());
    EXPECT_EQ(out.str(), dir.path("t") + ":3: « h ij » de trop\n");
}

// With no file there is nothing to go on with, so the failure must stay: clearing it would let a
// loop run on a reader that has no data.
TEST(FichierReprise, IsFalseWithNoFileOpen) {
    TempDir dir;
    StdoutCapture out;
    fichier f(dir.path("absent.txt"));
    EXPECT_FALSE(f.reprendre());
    EXPECT_FALSE(f);
}

TEST(FichierMessagesVers, EveryLineGoesThereAndNothingToStandardOutput) {
    test::TempDir dir;
    const std::string vide = dir.write("vide", "");
    const std::string notes = dir.write("notes", "abc\n");
    test::StdoutCapture out;
    // Declared before the reader, so it is destroyed after it and is there for as long as the
    // reader may write to it.
    std::ostringstream ailleurs;
    fichier f(notes);
    f.messagesVers(ailleurs);
    int n = 0;
    f >> n;
    f.fermer();
    // messagesVers gives back the reader, so ouvrir can follow in the same expression and its
    // message already goes to the stream just named.
    EXPECT_FALSE(f.messagesVers(ailleurs).ouvrir(vide));
    EXPECT_FALSE(f.ouvrir(dir.path("absent")));
    // One line from each source, in the order of the calls: a failed extraction, an empty file and
    // an absent one.
    EXPECT_EQ(ailleurs.str(), "erreur 1 attendu entier\nle fichier \"" + vide + "\" est vide\nle fichier \"" +
                                  dir.path("absent") + "\" est absent\n");
    EXPECT_EQ(out.str(), "");
}

}  // namespace
