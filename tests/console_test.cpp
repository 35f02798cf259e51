// Standard input at a Windows console, against a scripted console on every
// system: UTF-16 typed at it reaches the program as UTF-8 lines, with the
// Ctrl-Z and "\r\n" rules of a Windows console.

#include "src/terminal/console.h"
#include "src/texte/utf16.h"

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

using pupitre::terminal::tamponClavier;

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

class ConsoleLignes : public testing::TestWithParam<ReadCase> {};

TEST_P(ConsoleLignes, GiveUtf8Lines) {
    ScriptedKeyboard keyboard(GetParam().lines);
    EXPECT_EQ(readAll(keyboard), GetParam().read);
}

const std::u16string kLongLine(2500, u'\u00e9');

INSTANTIATE_TEST_SUITE_P(
    Console, ConsoleLignes,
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

class ConsoleLignesCachees : public testing::TestWithParam<HiddenCase> {};

TEST_P(ConsoleLignesCachees, PutTheLineTogetherFromItsKeys) {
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
    Console, ConsoleLignesCachees,
    testing::Values(HiddenCase{"keys_up_to_enter_make_the_line", {u"s3", u"cr\u00e8", u"t\r"}, "s3cr\xc3\xa8t"},
                    HiddenCase{"backspace_takes_back_an_accented_letter", {u"caf\u00e9\b\u00e8\r"}, "caf\xc3\xa8"},
                    HiddenCase{"backspace_takes_back_both_halves_of_a_pair", {u"a\xD83D\xDE00", u"\bb\r"}, "ab"},
                    HiddenCase{"backspace_on_an_empty_line_does_nothing", {u"\b\bx\r"}, "x"},
                    HiddenCase{"a_line_feed_ends_the_line_too", {u"abc\n"}, "abc"}),
    test::CaseName());

// Keys typed ahead in the same read as the hidden line's Enter are the next
// lines, read once the line is shown again; Ctrl-Z still ends the input.
TEST(ConsoleLignesCachees, KeysTypedAheadAreTheNextLines) {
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

// Keys the raw reads held when editing goes off, read as the console's own
// line input reads: a line at a time, Enter a line feed, Ctrl-Z at a
// line's start the end of input, its line gone.
TEST(ConsoleTouchesTenues, AreReadAsTheConsolesLinesAre) {
    std::string tenues =
        "L\xc3\xa9"
        "a\r\x1a\rsuite\rx";
    std::string ligne, lu;
    while (!tenues.empty()) lu += pupitre::terminal::ligneTenue(tenues, ligne) ? "[" + ligne + "]" : "|";
    EXPECT_EQ(lu,
              "[L\xc3\xa9"
              "a\n]|[suite\n][x]");
}

// The prompts read a console line as any other: "Émile à" arrives in UTF-8,
// and after a Ctrl-Z the next prompt asks again.
TEST(Console, PromptsTakeConsoleLinesAndAskAgainAfterCtrlZ) {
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

}  // namespace
