// The console layer against a scripted console, on every system: UTF-8
// written by the program reaches the console as UTF-16, and UTF-16 typed at
// it reaches the program as UTF-8 lines, with the Ctrl-Z and "\r\n" rules of
// a Windows console.

#include "src/terminal/console.h"
#include "src/texte/utf16.h"
#include "src/texte/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "cas.h"
#include "console.h"
#include "pupitre/console/saisie.h"

namespace {

using pupitre::systeme::tamponEcran;
using pupitre::terminal::tamponClavier;

// A console screen that keeps what it was given.
struct ScriptedScreen : pupitre::systeme::sortieConsole {
    std::u16string shown;
    bool ecrire(const char16_t* texte, std::size_t taille) override {
        shown.append(texte, taille);
        return true;
    }
};

// A console keyboard that gives one scripted line a read, cut where the
// read has less room, as ReadConsoleW does; 0 once the script is done.
struct ScriptedKeyboard : pupitre::terminal::entreeConsole {
    explicit ScriptedKeyboard(std::vector<std::u16string> script) : lines(std::move(script)) {}
    std::vector<std::u16string> lines;
    std::size_t next = 0;
    std::size_t lire(char16_t* texte, std::size_t place) override {
        if (next == lines.size()) return 0;
        auto& line = lines[next];
        std::size_t n = std::min(line.size(), place);
        std::copy(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(n), texte);
        if (n < line.size())
            line.erase(0, n);
        else
            ++next;
        return n;
    }
};

// The ANSI code page of the tests: Windows-1252 and Latin-1 agree on the
// bytes the rows use.
char16_t latin1(unsigned char octet) { return octet; }

struct WriteCase {
    const char* name;
    std::vector<std::string> writes;
    std::u16string shown;
};

class ConsoleWrites : public testing::TestWithParam<WriteCase> {};

TEST_P(ConsoleWrites, ShowUtf8AsUnicode) {
    ScriptedScreen screen;
    tamponEcran tampon(screen, latin1);
    std::ostream out(&tampon);
    for (const auto& w : GetParam().writes) out << w;
    tampon.finir();
    EXPECT_TRUE(screen.shown == GetParam().shown);
    EXPECT_TRUE(out.good());
}

const std::u16string kLong(3000, u'\u00e9');

INSTANTIATE_TEST_SUITE_P(
    Terminal, ConsoleWrites,
    testing::Values(WriteCase{"ascii", {"Bonjour\n"}, u"Bonjour\n"},
                    WriteCase{"accents",
                              {"Pr\xc3\xa9nom : ",
                               "D\xc3\xa9"
                               "but \xe2\x80\x94 \xc3\xa9t\xc3\xa9"},
                              u"Pr\u00e9nom : D\u00e9but \u2014 \u00e9t\u00e9"},
                    WriteCase{"a_sequence_split_over_two_writes", {"\xc3", "\xa9t\xc3\xa9"}, u"\u00e9t\u00e9"},
                    WriteCase{"a_sequence_split_over_three_writes", {"a\xe2", "\x80", "\x94z"}, u"a\u2014z"},
                    WriteCase{"four_bytes_split_give_a_surrogate_pair", {"\xf0\x9f", "\x98\x80"}, u"\U0001F600"},
                    WriteCase{"a_windows_1252_byte_shows_as_the_ansi_code_page", {"caf\xe9\n"}, u"caf\u00e9\n"},
                    WriteCase{"a_windows_1252_byte_then_a_write", {"caf\xe9", " bien"}, u"caf\u00e9 bien"},
                    WriteCase{"an_incomplete_sequence_at_the_end", {"fin\xc3"}, u"fin\u00c3"},
                    WriteCase{"an_overlong_form_is_two_ansi_bytes", {"\xc0\xaf"}, u"\u00c0\u00af"},
                    WriteCase{"a_surrogate_in_utf8_is_three_ansi_bytes", {"\xed\xa0\x80"}, u"\u00ed\u00a0\u0080"},
                    WriteCase{"a_lone_continuation_byte", {"a\x80z"}, u"a\u0080z"},
                    WriteCase{"a_head_cut_by_another_head", {"\xc3\xc3\xa9"}, u"\u00c3\u00e9"},
                    WriteCase{"past_u_10ffff_is_ansi", {"\xf4\x90\x80\x80"}, u"\u00f4\u0090\u0080\u0080"},
                    WriteCase{"a_long_text", {test::repeat("\xc3\xa9", 3000)}, kLong}),
    test::CaseName());

TEST(ConsoleWrites, NothingIsKeptBackButACutSequence) {
    ScriptedScreen screen;
    tamponEcran tampon(screen, latin1);
    std::ostream out(&tampon);
    out << "a";
    EXPECT_TRUE(screen.shown == u"a") << "each write reaches the console at once";
    out << 'b' << "\xc3";
    EXPECT_TRUE(screen.shown == u"ab");
    out << std::flush;
    EXPECT_TRUE(screen.shown == u"ab") << "a flush does not cut a sequence";
    out << "\xa9";
    EXPECT_TRUE(screen.shown == u"ab\u00e9");
}

struct ReadCase {
    const char* name;
    std::vector<std::u16string> lines;
    std::string read;  // "|" where the end of input is found
};

// Everything the program can read, the ends of input included: after each
// end the stream is cleared and read again, until the script is done.
std::string readAll(ScriptedKeyboard& keyboard) {
    tamponClavier tampon(keyboard);
    std::istream in(&tampon);
    std::string read;
    for (int guard = 0; guard < 100000; ++guard) {
        int c = in.get();
        if (c != std::char_traits<char>::eof()) {
            read += static_cast<char>(c);
            continue;
        }
        read += '|';
        if (keyboard.next == keyboard.lines.size()) break;
        in.clear();
    }
    return read;
}

class ConsoleReads : public testing::TestWithParam<ReadCase> {};

TEST_P(ConsoleReads, GiveUtf8Lines) {
    ScriptedKeyboard keyboard(GetParam().lines);
    EXPECT_EQ(readAll(keyboard), GetParam().read);
}

const std::u16string kLongLine(2500, u'\u00e9');

INSTANTIATE_TEST_SUITE_P(
    Terminal, ConsoleReads,
    testing::Values(
        ReadCase{"accents", {u"\u00c9mile \u00e0\r\n"}, "\xc3\x89mile \xc3\xa0\n|"},
        ReadCase{"crlf_becomes_a_newline", {u"a\r\n", u"b\r\n"}, "a\nb\n|"},
        ReadCase{"a_surrogate_pair_split_across_reads", {u"x\xD83D", u"\xDE00\r\n"}, "x\xf0\x9f\x98\x80\n|"},
        ReadCase{"a_lone_surrogate_is_a_replacement_character", {u"\xDE00!\r\n"}, "\xef\xbf\xbd!\n|"},
        ReadCase{
            "a_first_half_then_an_ordinary_unit_is_a_replacement_then_the_unit", {u"\xD83Dz\r\n"}, "\xef\xbf\xbdz\n|"},
        ReadCase{"a_lone_carriage_return_inside_a_read_stays", {u"a\rb\r\n"}, "a\rb\n|"},
        ReadCase{"a_crlf_split_across_reads", {u"abc\r", u"\n"}, "abc\n|"},
        ReadCase{"a_lone_carriage_return_stays", {u"a\r", u"b\r\n"}, "a\rb\n|"},
        ReadCase{"ctrl_z_at_the_start_of_a_line_ends_the_input_once", {u"\x1a\r\n", u"suite\r\n"}, "|suite\n|"},
        ReadCase{"ctrl_z_in_the_middle_drops_the_rest_of_the_line",
                 {u"abc\x1a"
                  u"def\r\n",
                  u"suite\r\n"},
                 "abc|suite\n|"},
        ReadCase{"ctrl_z_at_the_end_of_a_line", {u"abc\x1a\r\n", u"x\r\n"}, "abc|x\n|"},
        ReadCase{"ctrl_z_twice_in_a_row", {u"\x1a\r\n", u"\x1a\r\n", u"x\r\n"}, "||x\n|"},
        ReadCase{"ctrl_z_on_a_line_longer_than_a_read",
                 {u"ab\x1a" + std::u16string(3000, u'x') + u"\r\n", u"suite\r\n"},
                 "ab|suite\n|"},
        ReadCase{
            "a_line_longer_than_a_read_arrives_whole", {kLongLine + u"\r\n"}, test::repeat("\xc3\xa9", 2500) + "\n|"}),
    test::CaseName());

// A hidden line comes as keys, with the console's own line editing off:
// each read gives what was typed since the last one, Enter as "\r" and
// Backspace as "\b". The buffer puts the line together itself.
struct HiddenCase {
    const char* name;
    std::vector<std::u16string> keys;
    std::string read;
};

class HiddenConsoleReads : public testing::TestWithParam<HiddenCase> {};

TEST_P(HiddenConsoleReads, PutTheLineTogetherFromItsKeys) {
    struct Keys : ScriptedKeyboard {
        using ScriptedKeyboard::ScriptedKeyboard;
        bool hidden = false;
        void cacher(bool oui) override { hidden = oui; }
    } keyboard(GetParam().keys);
    tamponClavier tampon(keyboard);
    tampon.cacher(true);
    EXPECT_TRUE(keyboard.hidden) << "the console is told to hide and stop editing";
    std::istream in(&tampon);
    std::string read;
    std::getline(in, read);
    EXPECT_EQ(read, GetParam().read);
    tampon.cacher(false);
    EXPECT_FALSE(keyboard.hidden);
}

INSTANTIATE_TEST_SUITE_P(
    Terminal, HiddenConsoleReads,
    testing::Values(HiddenCase{"keys_up_to_enter_make_the_line", {u"s3", u"cr\u00e8", u"t\r"}, "s3cr\xc3\xa8t"},
                    HiddenCase{"backspace_takes_back_an_accented_letter", {u"caf\u00e9\b\u00e8\r"}, "caf\xc3\xa8"},
                    HiddenCase{"backspace_takes_back_both_halves_of_a_pair", {u"a\xD83D\xDE00", u"\bb\r"}, "ab"},
                    HiddenCase{"backspace_on_an_empty_line_does_nothing", {u"\b\bx\r"}, "x"},
                    HiddenCase{"a_line_feed_ends_the_line_too", {u"abc\n"}, "abc"}),
    test::CaseName());

// Keys typed ahead in the same read as the hidden line's Enter are the next
// lines, read once the line is shown again; Ctrl-Z still ends the input.
TEST(HiddenConsoleReads, KeysTypedAheadAreTheNextLines) {
    ScriptedKeyboard keyboard({u"mdp\rMa\barie\r\x1a\r", u"x\r\n"});
    tamponClavier tampon(keyboard);
    std::istream in(&tampon);
    std::string line;
    tampon.cacher(true);
    std::getline(in, line);
    EXPECT_EQ(line, "mdp");
    tampon.cacher(false);
    std::getline(in, line);
    EXPECT_EQ(line, "Marie");
    EXPECT_FALSE(std::getline(in, line)) << "Ctrl-Z is the end of input";
    in.clear();
    std::getline(in, line);
    EXPECT_EQ(line, "x");
}

// The prompts read a console line as any other: "Émile à" arrives in UTF-8,
// and after a Ctrl-Z the next prompt asks again.
TEST(ConsoleReads, PromptsTakeConsoleLinesAndAskAgainAfterCtrlZ) {
    ScriptedKeyboard keyboard({u"\u00c9mile \u00e0\r\n", u"\x1a\r\n", u"42\r\n", u"o\r\n"});
    tamponClavier tampon(keyboard);
    test::StdinFrom in(tampon);
    test::StdoutCapture out;
    EXPECT_EQ(pupitre::saisie<std::string>("Pr\xc3\xa9nom : ").demander(), "\xc3\x89mile \xc3\xa0");
    EXPECT_EQ(pupitre::saisie<std::int32_t>("Age : ").demander(), 0) << "Ctrl-Z ends that answer";
    EXPECT_EQ(pupitre::saisie<std::int32_t>("Age : ").demander(), 42);
    EXPECT_TRUE(pupitre::saisie<bool>("Confirmer ? ", 'o', 'n').demander());
    EXPECT_EQ(out.str(), "Pr\xc3\xa9nom : Age : Age : Confirmer ? ");
}

struct Utf8Case {
    const char* name;
    std::string text;
    bool valid;
};

class Utf8Validity : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Validity, TellsUtf8FromOtherBytes) {
    EXPECT_EQ(pupitre::texte::utf8::valide(GetParam().text), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    Terminal, Utf8Validity,
    testing::Values(Utf8Case{"ascii", "notes.txt", true}, Utf8Case{"accents", "\xc3\xa9l\xc3\xa8ve.txt", true},
                    Utf8Case{"four_bytes", "\xf0\x9f\x98\x80", true},
                    Utf8Case{"windows_1252", "\xe9l\xe8ve.txt", false}, Utf8Case{"cut_at_the_end", "a\xc3", false},
                    Utf8Case{"overlong", "\xc0\xaf", false}, Utf8Case{"surrogate", "\xed\xa0\x80", false},
                    Utf8Case{"past_u_10ffff", "\xf4\x90\x80\x80", false}),
    test::CaseName());

}  // namespace
