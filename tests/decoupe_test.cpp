// A sheet's records cut from bytes, with no I/O: the cells of a record,
// what quotes hold, the line ends, the bytes given before a record ends;
// the separator counted in the first record.

#include "src/textfile/decoupe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cas.h"

namespace {

using pupitre::textfile::decoupe;

// Every record of `octets`, given whole, as "cell|cell" with the line ends
// each took after a ':', then how the bytes ended.
std::string couper(const std::string& octets, char separateur = ';') {
    decoupe coupe;
    coupe.separateur = separateur;
    std::string tampon = octets + '\n';  // the line end the cutting stops at
    const char* p = tampon.data();
    const char* const fin = tampon.data() + octets.size();
    std::vector<std::string> cases;
    std::string vu;
    for (;;) {
        std::size_t nombre = 0, lignes = 0;
        const char* suite = nullptr;
        const auto r = coupe.lire(p, fin, true, cases, nombre, suite, lignes);
        if (r == decoupe::rien) return vu + "fin";
        if (r == decoupe::guillemetOuvert) return vu + "guillemet ouvert";
        if (r == decoupe::incomplet) return vu + "incomplet";
        for (std::size_t i = 0; i < nombre; ++i) vu += (i ? "|" : "") + cases[i];
        vu += ":" + std::to_string(lignes) + " ";
        p = suite;
    }
}

struct CutCase {
    const char* name;
    std::string octets;
    std::string vu;
};

class DecoupeEnregistrements : public testing::TestWithParam<CutCase> {};

TEST_P(DecoupeEnregistrements, GiveTheirCells) { EXPECT_EQ(couper(GetParam().octets), GetParam().vu); }

INSTANTIATE_TEST_SUITE_P(Octets, DecoupeEnregistrements,
                         testing::Values(CutCase{"lf", "a;b\nc;d\n", "a|b:1 c|d:1 fin"},
                                         CutCase{"crlf", "a;b\r\nc\r\n", "a|b:1 c:1 fin"},
                                         CutCase{"a_lone_cr", "a\rb", "a:1 b:0 fin"},
                                         CutCase{"no_line_end_at_the_end", "a;b", "a|b:0 fin"},
                                         CutCase{"empty_cells", ";;\n", "||:1 fin"},
                                         CutCase{"quotes_hold_the_separator", "\"a;b\";c\n", "a;b|c:1 fin"},
                                         CutCase{"two_quotes_are_one", "\"a\"\"b\"\n", "a\"b:1 fin"},
                                         CutCase{"a_line_break_in_quotes_counts", "\"a\r\nb\";c\n", "a\nb|c:2 fin"},
                                         CutCase{"text_after_the_closing_quote", "\"a\"b;c\n", "ab|c:1 fin"},
                                         CutCase{"a_quote_inside_a_cell_is_text", "a\"b;c\n", "a\"b|c:1 fin"},
                                         CutCase{"a_quote_never_closed", "a;\"b\nc\n", "guillemet ouvert"},
                                         CutCase{"the_formula_defence_taken_off", "'=1;''=2;'a\n", "=1|'=2|'a:1 fin"}),
                         test::CaseName());

// The bytes are looked at sixty-four at a time from a record's start: a
// cell, a quote written twice, a letter of two or three bytes or a byte
// that is not UTF-8 on either side of the sixty-fourth byte. A first
// record "é" makes the file UTF-8, so that the records after it are
// checked as their bytes are found.
std::string fois(std::size_t n, char c) { return std::string(n, c); }

INSTANTIATE_TEST_SUITE_P(
    Blocs, DecoupeEnregistrements,
    testing::Values(
        CutCase{"a_cell_longer_than_sixty_four_bytes", fois(150, 'x') + ";y\n", fois(150, 'x') + "|y:1 fin"},
        CutCase{"two_quotes_across_the_sixty_fourth_byte", "\"" + fois(62, 'a') + "\"\"" + fois(80, 'b') + "\";c\n",
                fois(62, 'a') + "\"" + fois(80, 'b') + "|c:1 fin"},
        CutCase{"a_separator_in_quotes_across_the_edge", "\"" + fois(70, 'a') + ";" + fois(70, 'b') + "\";c\n",
                fois(70, 'a') + ";" + fois(70, 'b') + "|c:1 fin"},
        CutCase{"a_letter_of_two_bytes_across_the_edge", "\xC3\xA9\n\xC3\xA9;" + fois(60, 'x') + "\xC3\xA9;z\n",
                "\xC3\xA9:1 \xC3\xA9|" + fois(60, 'x') + "\xC3\xA9|z:1 fin"},
        CutCase{"a_letter_of_three_bytes_across_the_edge", "\xC3\xA9\n\xC3\xA9;" + fois(60, 'x') + "\xE2\x82\xAC;z\n",
                "\xC3\xA9:1 \xC3\xA9|" + fois(60, 'x') + "\xE2\x82\xAC|z:1 fin"},
        CutCase{"its_last_byte_past_the_edge", "\xC3\xA9\n\xC3\xA9;" + fois(59, 'x') + "\xE2\x82\xAC;z\n",
                "\xC3\xA9:1 \xC3\xA9|" + fois(59, 'x') + "\xE2\x82\xAC|z:1 fin"},
        CutCase{"a_continuation_alone_after_the_edge", "\xC3\xA9\n\xC3\xA9;" + fois(59, 'x') + "\xC3\xA9\x80;z\n",
                "\xC3\xA9:1 \xC3\xA9|" + fois(59, 'x') + "\xC3\xA9\xEF\xBF\xBD|z:1 fin"},
        CutCase{"a_head_before_the_edge_and_no_continuation", "\xC3\xA9\n\xC3\xA9;" + fois(60, 'x') + "\xC3y;z\n",
                "\xC3\xA9:1 \xC3\xA9|" + fois(60, 'x') + "\xEF\xBF\xBDy|z:1 fin"},
        CutCase{"a_byte_not_utf8_far_in_the_record", "\xC3\xA9\n\xC3\xA9;" + fois(100, 'x') + "\xFF;z\n",
                "\xC3\xA9:1 \xC3\xA9|" + fois(100, 'x') + "\xEF\xBF\xBD|z:1 fin"},
        CutCase{"a_letter_of_three_bytes_cut_short", "\xC3\xA9\n\xC3\xA9;\xE2\x82;z\n",
                "\xC3\xA9:1 \xC3\xA9|\xEF\xBF\xBD\xEF\xBF\xBD|z:1 fin"},
        CutCase{"a_surrogate_is_not_utf8", "\xC3\xA9\n\xC3\xA9;\xED\xA0\x80;z\n",
                "\xC3\xA9:1 \xC3\xA9|\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD|z:1 fin"},
        CutCase{"a_byte_not_utf8_in_the_next_record_only", "\xC3\xA9;a\n\xFF;b\n", "\xC3\xA9|a:1 \xEF\xBF\xBD|b:1 fin"},
        CutCase{"a_long_cell_of_windows_1252", "\xE9;" + fois(100, '\xE9') + "\n",
                "\xC3\xA9|" +
                    [] {
                        std::string e;
                        for (int i = 0; i < 100; ++i) e += "\xC3\xA9";
                        return e;
                    }() +
                    ":1 fin"}),
    test::CaseName());

// The rules of quoting written plainly, a byte at a time, in couper()'s
// words: what each way of cutting (the masks' pass, the whole rule) must
// give.
std::string selonLesRegles(const std::string& o, char sep = ';') {
    std::string vu;
    std::size_t i = 0;
    const std::size_t n = o.size();
    auto finDeLigne = [](char c) { return c == '\r' || c == '\n'; };
    while (i < n) {
        std::string cellules;
        std::size_t lignes = 0;
        for (bool premiere = true;; premiere = false) {
            std::string cellule;
            if (o[i] == '"' && i < n) {
                for (++i;;) {
                    if (i == n) return vu + "guillemet ouvert";
                    if (o[i] == '"') {
                        if (i + 1 < n && o[i + 1] == '"') {
                            cellule += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (finDeLigne(o[i])) {
                        if (o[i] == '\r' && i + 1 < n && o[i + 1] == '\n') ++i;
                        cellule += '\n';
                        ++lignes;
                        ++i;
                        continue;
                    }
                    cellule += o[i++];
                }
            }
            while (i < n && o[i] != sep && !finDeLigne(o[i])) cellule += o[i++];
            cellules += (premiere ? "" : "|") + cellule;
            if (i < n && o[i] == sep) {
                ++i;
                if (i == n) cellules += "|";
                if (i == n) break;
                continue;
            }
            if (i < n) {
                i += o[i] == '\r' && i + 1 < n && o[i + 1] == '\n' ? 2 : 1;
                ++lignes;
            }
            break;
        }
        vu += cellules + ":" + std::to_string(lignes) + " ";
    }
    return vu + "fin";
}

// Records drawn from the bytes that matter and letters of one, two and
// three bytes, long enough to cross sixty-four bytes and more: the same
// cells as the plain rules give, whichever way the cut takes.
TEST(Decoupe, DrawnRecordsGiveTheCellsThePlainRulesGive) {
    const char* const morceaux[] = {"a",    "bc", ";",  ";", "\"",       "\"",           "\"\"",
                                    "\r\n", "\n", "\r", " ", "\xC3\xA9", "\xE2\x82\xAC", "xxxxxxxxxxxxxxxx",
                                    "\";\""};
    std::uint32_t x = 2026;
    for (int cas = 0; cas < 20000; ++cas) {
        std::string o = "\xC3\xA9\n";
        x = x * 1103515245u + 12345u;
        const std::size_t longueur = (x >> 16) % 120;
        for (std::size_t k = 0; k < longueur; ++k) {
            x = x * 1103515245u + 12345u;
            o += morceaux[(x >> 16) % (sizeof morceaux / sizeof *morceaux)];
        }
        ASSERT_EQ(couper(o), selonLesRegles(o)) << testing::PrintToString(o);
    }
}

// A record whose end is not within the bytes given yet is incomplete; with
// the rest it is read whole.
// A record's cell takes the place of the one before it in the same
// column: each length, shorter than that one's, is its own bytes only.
TEST(Decoupe, EachLengthAfterALongerCellInTheSameColumnIsItsOwnBytes) {
    const std::string lettres = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGH";
    const std::string longue(lettres.size() + 1, '#');
    std::string octets, vu;
    for (std::size_t n = 1; n <= lettres.size(); ++n) {
        octets += longue + ";x\n" + lettres.substr(0, n) + ";y\n";
        vu += longue + "|x:1 " + lettres.substr(0, n) + "|y:1 ";
    }
    EXPECT_EQ(couper(octets), vu + "fin");
}

TEST(Decoupe, ARecordCutInTwoIsIncompleteUntilItsRestComes) {
    for (const std::string debut : {"a;\"b", "a;b\r", "a;\"b\"", "a;b"}) {
        decoupe coupe;
        std::string tampon = debut + '\n';
        std::vector<std::string> cases;
        std::size_t nombre = 0, lignes = 0;
        const char* suite = nullptr;
        EXPECT_EQ(coupe.lire(tampon.data(), tampon.data() + debut.size(), false, cases, nombre, suite, lignes),
                  decoupe::incomplet)
            << debut;
    }
}

struct CountCase {
    const char* name;
    std::string octets;
    char separateur;
};

class DecoupeSeparateurs : public testing::TestWithParam<CountCase> {};

TEST_P(DecoupeSeparateurs, AreTheOneSeenMostOftenOutsideQuotes) {
    bool incomplet = false;
    const std::string& o = GetParam().octets;
    EXPECT_EQ(pupitre::textfile::compterSeparateurs(o.data(), o.data() + o.size(), true, incomplet),
              GetParam().separateur);
    EXPECT_FALSE(incomplet);
}

INSTANTIATE_TEST_SUITE_P(Octets, DecoupeSeparateurs,
                         testing::Values(CountCase{"semicolons", "a;b;c\n", ';'}, CountCase{"commas", "a,b,c\n", ','},
                                         CountCase{"tabs", "a\tb\n", '\t'}, CountCase{"none", "abc\n", 0},
                                         CountCase{"a_tie_goes_to_the_semicolon", "a;b,c\n", ';'},
                                         CountCase{"the_first_record_only", "a;b\nc,d,e,f\n", ';'},
                                         CountCase{"quotes_hide_theirs", "\"a;b;c\",d\n", ','},
                                         CountCase{"a_quote_never_closed_after_a_comma", "a,\"b\n", ','},
                                         CountCase{"a_quote_never_closed_after_a_tab", "a\t\"b\nc\td\n", '\t'},
                                         CountCase{"a_quote_never_closed_after_two_commas", "a,b,\"c\n", ','},
                                         CountCase{"a_quote_inside_a_cell_is_text", "a\"b;c;d\n", ';'}),
                         test::CaseName());

}  // namespace
