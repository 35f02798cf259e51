// Standard output at a Windows console, against a scripted console on
// every system: UTF-8 written by the program reaches the console as UTF-16,
// a byte that is no UTF-8 as the ANSI code page shows it, and nothing is
// kept back but a cut sequence.

#include "src/systeme/sortie.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cas.h"
#include "console.h"

namespace {

using pupitre::systeme::tamponEcran;

// A console screen that keeps what it was given.
struct ScriptedScreen : pupitre::systeme::sortieConsole {
    std::u16string shown;
    bool ecrire(const char16_t* texte, std::size_t taille) override {
        shown.append(texte, taille);
        return true;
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

class SortieEcritures : public testing::TestWithParam<WriteCase> {};

TEST_P(SortieEcritures, ShowUtf8AsUnicode) {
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
    Console, SortieEcritures,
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

TEST(Sortie, NothingIsKeptBackButACutSequence) {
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

}  // namespace
