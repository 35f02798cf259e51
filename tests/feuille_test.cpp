// A spreadsheet's CSV export read as each spreadsheet writes it, from a
// file, from a stream and through a pipe: the separator, the encoding, the
// headers, records longer than a piece read and read as they come.

#include "pupitre/textfile/feuille.h"

#include "src/textfile/feuille.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cas.h"
#include "console.h"
#include "dossier.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

using pupitre::feuille;
using pupitre::ligne;

// The headers, then each record as "line: cell|cell", then what the sheet
// printed (PATH for its name) and whether it still tests true.
std::string render(feuille& f) {
    std::string r = "H:";
    for (const auto& e : f.entetes()) r += e + "|";
    r += "\n";
    for (const ligne& l : f) {
        r += std::to_string(l.numero()) + ":";
        for (std::size_t i = 0; i < l.size(); ++i) r += l[i] + "|";
        r += "\n";
    }
    r += f ? "ok" : "failed";
    return r;
}

enum class Source { file, stream, pipe };

struct SheetCase {
    const char* name;
    std::string content;
    std::string expected;
    std::string lines = "";  // printed, PATH standing for the name
    bool headers = true;
};

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

struct Read {
    std::string rendered, printed;
};

Read readAs(Source source, const SheetCase& c) {
    test::TempDir dir;
    std::ostringstream printed;
    Read r;
    auto run = [&](feuille& f) {
        f.messagesVers(printed);
        if (!c.headers) f.sansEntetes();
        r.rendered = render(f);
    };
    const std::string path = dir.write("classe.csv", c.content);
    if (source == Source::file) {
        feuille f(path);
        run(f);
        r.printed = replaceAll(printed.str(), path, "X");
        return r;
    }
    if (source == Source::stream) {
        test::InPieces given(test::cut(c.content, 3));
        std::istream in(&given);
        feuille f(in, "X");
        run(f);
        r.printed = printed.str();
        return r;
    }
#ifndef _WIN32
    int ends[2];
    if (::pipe(ends) != 0) return r;
    // Written in pieces of 3 bytes, so that records and cells cross them.
    std::thread feeder([&c, w = ends[1]] {
        for (std::size_t at = 0; at < c.content.size(); at += 3)
            if (::write(w, c.content.data() + at, std::min<std::size_t>(3, c.content.size() - at)) < 0) break;
        ::close(w);
    });
    {
        feuille f("/dev/fd/" + std::to_string(ends[0]));
        run(f);
    }
    feeder.join();
    ::close(ends[0]);
    r.printed = replaceAll(printed.str(), "/dev/fd/" + std::to_string(ends[0]), "X");
#endif
    return r;
}

class FeuilleLecture : public testing::TestWithParam<SheetCase> {};

TEST_P(FeuilleLecture, AreReadCellForCellFromAFileAStreamAndAPipe) {
    const auto& c = GetParam();
    for (Source s : {Source::file, Source::stream, Source::pipe}) {
#ifdef _WIN32
        if (s == Source::pipe) continue;
#endif
        SCOPED_TRACE(s == Source::file ? "file" : s == Source::stream ? "stream" : "pipe");
        const Read r = readAs(s, c);
        EXPECT_EQ(r.rendered, c.expected);
        EXPECT_EQ(r.printed, replaceAll(c.lines, "PATH", "X"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Feuille, FeuilleLecture,
    testing::Values(
        SheetCase{"excel_plain_csv_in_windows_1252",
                  "Nom;Pr\xE9nom;Note\r\nDupont;L\xE9\x61;14,5\r\nC\x9Cur;\x92\x61ll\x80;\x93ok\x94\r\n",
                  "H:Nom|Prénom|Note|\n2:Dupont|Léa|14,5|\n3:Cœur|’all€|“ok”|\nok"},
        SheetCase{"windows_1252_capitals_beyond_latin_1",
                  "Nom\n\x8C"
                  "dipe\n\x8A\x9F\x8E\n",
                  "H:Nom|\n2:Œdipe|\n3:ŠŸŽ|\nok"},
        SheetCase{"windows_1252_unassigned_bytes_as_replacement_characters", "Nom\n\xE9t\xE9\n\x81\x8D\x8F\x90\x9D\n",
                  "H:Nom|\n2:été|\n3:\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD|\nok"},
        SheetCase{"excel_csv_utf8_with_its_byte_order_mark", "\xEF\xBB\xBFNom;Note\r\nLéa;14,5\r\n",
                  "H:Nom|Note|\n2:Léa|14,5|\nok"},
        SheetCase{"bytes_that_are_not_utf8_in_a_utf8_file", "Nom\nÉlève\n\xFF\xC3\n",
                  "H:Nom|\n2:Élève|\n3:\uFFFD\uFFFD|\nok"},
        SheetCase{"libreoffice_quoted_cells_with_line_breaks",
                  "Nom;Remarque\r\nLéa;\"Très bien;\nsuite \"\"ok\"\"\"\r\nZoé;\"a\r\nb\rc\"\r\n",
                  "H:Nom|Remarque|\n2:Léa|Très bien;\nsuite \"ok\"|\n4:Zoé|a\nb\nc|\nok"},
        SheetCase{"google_sheets_commas_and_quoted_marks", "Nom,Note\nLéa,\"14,5\"\nZoé,12\n",
                  "H:Nom|Note|\n2:Léa|14,5|\n3:Zoé|12|\nok"},
        SheetCase{"a_first_line_naming_the_separator", "sep=;\r\nNom,Prénom;Note\r\nLéa,X;12\r\n",
                  "H:Nom,Prénom|Note|\n3:Léa,X|12|\nok"},
        SheetCase{"sep_and_no_separator_is_a_record", "sep=\nA,B\n", "H:sep=|\n2:A,B|\nok"},
        SheetCase{"a_zero_byte_named_as_the_separator", std::string("sep=\0\nA\0B\nc\0d\n", 14), "H:A|B|\n3:c|d|\nok"},
        SheetCase{"a_first_line_naming_the_separator_and_nothing_else", "sep=|", "H:\nok"},
        SheetCase{"tab_separated", "Nom\tNote\nLéa\t12,5\n", "H:Nom|Note|\n2:Léa|12,5|\nok"},
        SheetCase{"no_final_line_end", "Nom;Note\nLéa;12", "H:Nom|Note|\n2:Léa|12|\nok"},
        SheetCase{"empty_rows_passed_over", ";;\nNom;Note\n;;\n\n\"\";\nLéa;12\n;\n", "H:Nom|Note|\n6:Léa|12|\nok"},
        SheetCase{"lone_carriage_returns", "Nom;Note\rLéa;12\rZoé;13\r", "H:Nom|Note|\n2:Léa|12|\n3:Zoé|13|\nok"},
        SheetCase{"a_short_and_a_long_record", "A;B;C\n1\n1;2;3;4\n", "H:A|B|C|\n2:1|\n3:1|2|3|4|\nok"},
        SheetCase{"a_quote_inside_an_unquoted_cell_is_text", "Nom;Note\nd\"Arc;1\"2\n\"a\"b;c\n",
                  "H:Nom|Note|\n2:d\"Arc|1\"2|\n3:ab|c|\nok"},
        SheetCase{"a_quote_never_closed", "Nom;Note\nLéa;12\nZoé;\"13\nMax;14\n", "H:Nom|Note|\n2:Léa|12|\nfailed",
                  "PATH:3: guillemet ouvert à cette ligne et jamais fermé\n"},
        SheetCase{"a_quote_never_closed_told_where_it_opened",
                  "Nom;Adresse\nHugo;\"1 rue\nParis\";\"pas fini\nInès;16\n", "H:Nom|Adresse|\nfailed",
                  "PATH:3: guillemet ouvert à cette ligne et jamais fermé\n"},
        SheetCase{"a_quote_never_closed_in_the_header_after_a_comma", "a,\"b\n", "H:\nfailed",
                  "PATH:1: guillemet ouvert à cette ligne et jamais fermé\n"},
        SheetCase{"a_quote_never_closed_in_the_header_after_a_tab", "a\t\"b\n", "H:\nfailed",
                  "PATH:1: guillemet ouvert à cette ligne et jamais fermé\n"},
        SheetCase{"a_quote_never_closed_in_the_header_after_two_commas", "a,b,\"c\nd,e,f\n", "H:\nfailed",
                  "PATH:1: guillemet ouvert à cette ligne et jamais fermé\n"},
        SheetCase{"records_only", "Léa;12\nZoé;13\n", "H:\n1:Léa|12|\n2:Zoé|13|\nok", "", false},
        SheetCase{"the_writer_s_formula_defence_taken_off", "A\n'=SOMME(A1)\n''-5\n'bonjour\n",
                  "H:A|\n2:=SOMME(A1)|\n3:'-5|\n4:'bonjour|\nok"}),
    test::CaseName());

// The separator counted in the first record, outside quotes.
struct SeparatorCase {
    const char* name;
    std::string content;
    char expected;
};

class FeuilleSeparateurs : public testing::TestWithParam<SeparatorCase> {};

TEST_P(FeuilleSeparateurs, AreTheOneSeenMostOftenInTheFirstRecord) {
    std::istringstream in(GetParam().content);
    feuille f(in);
    EXPECT_EQ(f.separateur(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Feuille, FeuilleSeparateurs,
                         testing::Values(SeparatorCase{"semicolons", "a;b;c\n1,5;2;3\n", ';'},
                                         SeparatorCase{"a_tie_goes_to_the_semicolon", "a;b,c\n", ';'},
                                         SeparatorCase{"a_tie_of_tab_and_comma_goes_to_the_tab", "a\tb,c\n", '\t'},
                                         SeparatorCase{"commas", "a,b,c;d\n", ','},
                                         SeparatorCase{"none_inside_quotes", "\"a;b;c\",d\n", ','},
                                         SeparatorCase{"in_a_quoted_line_break", "\"a\n;;\",b\n", ','},
                                         SeparatorCase{"none_at_all", "Nom\nLéa\n", ';'},
                                         SeparatorCase{"named_by_a_first_line", "sep=|\na;b|c\n", '|'}),
                         test::CaseName());

// A separator the program gives is used as it is, but for the file's own
// "sep=" line.
TEST(Feuille, TheSeparatorGivenIsUsed) {
    std::istringstream in("Dupont, Jean;14,5\n");
    feuille f(in);
    f.separateur(';').sansEntetes();
    ligne l;
    ASSERT_TRUE(f.lire(l));
    EXPECT_EQ(l.cellules(), (std::vector<std::string>{"Dupont, Jean", "14,5"}));
}

TEST(Feuille, OpeningSaysWhatTheTextFileReaderSays) {
    test::TempDir dir;
    test::StdoutCapture out;
    feuille absent(dir.path("absent.csv"));
    feuille vide(dir.write("vide.csv", ""));
    feuille marque(dir.write("marque.csv", "\xEF\xBB\xBF"));
    feuille dossier(dir.path(""));
    EXPECT_FALSE(absent);
    EXPECT_FALSE(vide);
    EXPECT_FALSE(marque);
    EXPECT_FALSE(dossier);
    ligne l;
    EXPECT_FALSE(absent.lire(l));
    EXPECT_EQ(out.str(), "le fichier \"" + dir.path("absent.csv") + "\" est absent\n" + "le fichier \"" +
                             dir.path("vide.csv") + "\" est vide\n" + "le fichier \"" + dir.path("marque.csv") +
                             "\" est vide\n" + "le fichier \"" + dir.path("") + "\" est absent\n");
}

// The opening's line is told at the sheet's first use, whichever it is,
// once, where messagesVers() sends it; a sheet never used tells it as it
// goes.
TEST(Feuille, TheOpeningsLineWaitsForTheFirstUse) {
    test::TempDir dir;
    const std::string nom = dir.path("absent.csv");
    const std::string ligneAbsente = "le fichier \"" + nom + "\" est absent\n";
    const std::vector<std::pair<const char*, void (*)(feuille&)>> usages = {
        {"its_test", [](feuille& f) { EXPECT_FALSE(f); }},
        {"its_separator", [](feuille& f) { f.separateur(); }},
        {"its_headers", [](feuille& f) { EXPECT_TRUE(f.entetes().empty()); }},
        {"a_record_read",
         [](feuille& f) {
             ligne l;
             EXPECT_FALSE(f.lire(l));
         }},
        {"the_loop", [](feuille& f) {
             for (const ligne& l : f) ADD_FAILURE() << l.size();
         }}};
    for (const auto& [usage, utiliser] : usages) {
        test::StdoutCapture out;
        std::ostringstream ailleurs;
        {
            feuille f(nom);
            f.messagesVers(ailleurs);
            utiliser(f);
            utiliser(f);
            EXPECT_EQ(ailleurs.str(), ligneAbsente) << usage;
        }
        EXPECT_EQ(ailleurs.str(), ligneAbsente) << usage;
        EXPECT_EQ(out.str(), "") << usage;
    }
    test::StdoutCapture out;
    { feuille inutilisee(dir.write("vide.csv", "")); }
    std::istringstream rien("");
    { feuille flux(rien, "rien.csv"); }
    EXPECT_EQ(out.str(), "le fichier \"" + dir.path("vide.csv") + "\" est vide\nle fichier \"rien.csv\" est vide\n");
}

// A record longer than the reader's piece of the file, and one that crosses
// its edge, are read whole.
TEST(Feuille, RecordsAcrossAndLongerThanThePieceRead) {
    std::string longCell(200000, 'x');
    std::string content = "A;B\n";
    for (int i = 0; i < 5000; ++i) content += "ligne" + std::to_string(i) + ";\"a;\r\nb\"\r\n";
    content += "fin;\"" + longCell + "\"\n";
    test::TempDir dir;
    feuille f(dir.write("grand.csv", content));
    int n = 0;
    std::size_t numero = 0;
    bool cellsRight = true;
    std::string last;
    for (const ligne& l : f) {
        if (n < 5000) cellsRight = cellsRight && l[0] == "ligne" + std::to_string(n) && l[1] == "a;\nb";
        last = l[1];
        numero = l.numero();
        ++n;
    }
    EXPECT_EQ(n, 5001);
    EXPECT_TRUE(cellsRight);
    EXPECT_EQ(last, longCell);
    EXPECT_EQ(numero, 10002u);
}

// A pipe is read as it comes: the first record is given before the rest is
// written.
TEST(Feuille, AStreamIsReadAsItComes) {
    test::InPieces source({"Nom;Note\n", "Léa;12\n", "Zoé;13\n"});
    std::istream in(&source);
    feuille f(in);
    ligne l;
    ASSERT_TRUE(f.lire(l));
    EXPECT_EQ(l[0], "Léa");
    EXPECT_LE(source.given, 2u);
}

// A stream that gives one byte at a time and has no area of its own, as
// std::cin synchronised with stdio: every byte is taken once, and a record
// is cut again only at its line's end, never after each byte. The work is
// bounded by the bytes the cut is given, not by the time taken.
// Every record's cells, read to the sheet's end.
std::vector<std::vector<std::string>> cellsOf(feuille& f) {
    std::vector<std::vector<std::string>> all;
    for (const ligne& l : f) all.push_back(l.cellules());
    return all;
}

class OneByteAtATime : public std::streambuf {
public:
    explicit OneByteAtATime(std::string text) : bytes(std::move(text)) {}
    std::size_t calls = 0;

protected:
    int_type underflow() override {
        ++calls;
        return next < bytes.size() ? traits_type::to_int_type(bytes[next]) : traits_type::eof();
    }
    int_type uflow() override {
        ++calls;
        return next < bytes.size() ? traits_type::to_int_type(bytes[next++]) : traits_type::eof();
    }

private:
    std::string bytes;
    std::size_t next = 0;
};

TEST(Feuille, AStreamOfOneByteAtATimeIsCutOnceARecordNotOnceAByte) {
    std::string text = "Nom;Remarque;Note\n";
    for (int i = 0; i < 50; ++i)
        text += "\xc3\x89l\xc3\xa8ve " + std::to_string(i) + ";\"" + std::string(2000, 'x') + ";\"\";\"" +
                std::string(500, 'y') + "\";14,5\n";
    std::istringstream whole(text);
    feuille reference(whole);
    OneByteAtATime source(text);
    std::istream in(&source);
    feuille f(in);
    const auto records = cellsOf(f);
    EXPECT_EQ(records, cellsOf(reference));
    ASSERT_EQ(records.size(), 50u);
    EXPECT_EQ(records[49][1].size(), 2504u);
    const std::size_t examined = pupitre::detail::etatDe(f)->examines;
    EXPECT_LE(examined, 3 * text.size()) << "the cut started over " << examined / text.size() << " times a byte";
    EXPECT_LE(source.calls, 3 * text.size());
}

// A sheet in Windows-1252 is kept as UTF-8 once its first accent is read:
// the same cells as the same sheet written in UTF-8, from a file read in
// pieces and from a stream of one byte at a time, an accent on either side
// of each piece's edge, quotes and line breaks in quotes too.
TEST(Feuille, WindowsCodePageCellsAreThoseOfTheSameSheetInUtf8) {
    std::string cp1252 = "Nom;Remarque\r\n", utf8 = "Nom;Remarque\r\n";
    for (int i = 0; i < 4000; ++i) {
        const std::string n = std::to_string(i);
        cp1252 += "\xC9l\xE8ve " + n + ";\"co\xFBt 5 \x80; dit \"\"\x9C\"\"\r\nfin\"\r\n" + n + "\xE9;\x92\r\n";
        utf8 += "\xC3\x89l\xC3\xA8ve " + n + ";\"co\xC3\xBBt 5 \xE2\x82\xAC; dit \"\"\xC5\x93\"\"\r\nfin\"\r\n" + n +
                "\xC3\xA9;\xE2\x80\x99\r\n";
    }
    std::istringstream enUtf8(utf8);
    feuille reference(enUtf8);
    const auto attendu = cellsOf(reference);
    ASSERT_EQ(attendu.size(), 8000u);
    EXPECT_EQ(attendu[0][1], "co\xC3\xBBt 5 \xE2\x82\xAC; dit \"\xC5\x93\"\nfin");
    test::TempDir dir;
    feuille fichier(dir.write("cp1252.csv", cp1252));
    EXPECT_EQ(cellsOf(fichier), attendu);
    OneByteAtATime source(cp1252);
    std::istream in(&source);
    feuille flux(in);
    EXPECT_EQ(cellsOf(flux), attendu);
}

#ifndef _WIN32
// A pipe opened by its name gives each record once its line ends, as it
// comes, not once the writer is done: the writer waits for the first
// record to be read before it writes the second.
TEST(Feuille, APipeOpenedByItsNameGivesEachRecordAsItComes) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::atomic<bool> premierLu{false}, attenteEchue{false};
    std::thread ecrivain([&] {
        const std::string debut =
                              "Nom;Note\nL\xc3\xa9"
                              "a;12\n",
                          fin = "Zo\xc3\xa9;14\n";
        if (::write(ends[1], debut.data(), debut.size()) < 0) return;
        for (int i = 0; i < 500 && !premierLu; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        attenteEchue = !premierLu;
        if (::write(ends[1], fin.data(), fin.size()) < 0) return;
        ::close(ends[1]);
    });
    std::vector<std::string> noms;
    {
        feuille f("/dev/fd/" + std::to_string(ends[0]));
        for (const ligne& l : f) {
            noms.push_back(l["Nom"]);
            premierLu = true;
        }
    }
    ecrivain.join();
    ::close(ends[0]);
    EXPECT_FALSE(attenteEchue) << "the first record came only with the end of the pipe";
    EXPECT_EQ(noms, (std::vector<std::string>{"L\xc3\xa9"
                                              "a",
                                              "Zo\xc3\xa9"}));
}
#endif

// Headers as written, else folded; an unknown one told once.
TEST(Feuille, HeadersAreFoundWithoutTheirAccentsAndAnUnknownOneIsToldOnce) {
    std::istringstream in("Nom; Prénom ;Note\nDupont;Léa;12\nMartin;Zoé;13\n");
    std::ostringstream printed;
    feuille f(in, "3A.csv");
    f.messagesVers(printed);
    std::string seen;
    for (const ligne& l : f) seen += l["Nom"] + "," + l["prenom"] + "," + l["PRÉNOM"] + "," + l["Classe"] + ";";
    EXPECT_EQ(seen, "Dupont,Léa,Léa,;Martin,Zoé,Zoé,;");
    EXPECT_EQ(printed.str(), "colonne « Classe » absente de 3A.csv (colonnes : Nom,  Prénom , Note)\n");
}

}  // namespace
