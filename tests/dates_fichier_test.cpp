// The reader's dates and the stream its lines go to: a date is a word in
// the date prompt's forms, read in a ">> nom >> d" loop over a CRLF file;
// messagesVers() sends every line the reader prints elsewhere.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cas.h"
#include "console.h"
#include "dossier.h"
#include "pupitre/textfile/fichier.h"

namespace {

using pupitre::date;
using pupitre::fichier;

struct DateWord {
    const char* name;
    std::string word;
    std::string read;  // the date printed, or "échec"
};

// Each word is read from a real file with another word and a CRLF after it, so the reader has to
// find the date's end at a blank and not at the end of the file.
class ReaderDates : public testing::TestWithParam<DateWord> {};

TEST_P(ReaderDates, AreWordsInTheFormsOfTheDatePrompt) {
    test::TempDir dir;
    // The capture stands before the reader, as a failed read prints its message on standard
    // output.
    test::StdoutCapture out;
    fichier f(dir.write("d", GetParam().word + " suite\r\n"));
    // The target starts as a valid date with no zero field, so that the zeroing after a failure
    // can be seen.
    date d{1, 1, 2000};
    f >> d;
    std::ostringstream shown;
    if (f)
        shown << d;
    else
        shown << "échec";
    EXPECT_EQ(shown.str(), GetParam().read);
    if (!f) {
        EXPECT_EQ(d, (date{0, 0, 0})) << "the target is zeroed";
        EXPECT_EQ(out.str(), "erreur 1 attendu date\n");
        std::string next;
        // A string would take the word "suite" that still follows, so this read fails because of
        // the one before it.
        f >> next;
        EXPECT_FALSE(f) << "the failure sticks";
    } else {
        EXPECT_EQ(out.str(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Fichier, ReaderDates,
                         testing::Values(DateWord{"two_digits_each", "14/07/2010", "14/07/2010"},
                                         DateWord{"one_digit_each", "1/9/2024", "01/09/2024"},
                                         DateWord{"dashes", "14-07-2010", "14/07/2010"},
                                         DateWord{"points", "14.07.2010", "14/07/2010"},
                                         DateWord{"a_leap_day", "29/02/2000", "29/02/2000"},
                                         DateWord{"not_a_leap_year", "29/02/1900", "échec"},
                                         DateWord{"a_day_the_month_has_not", "31/04/2010", "échec"},
                                         DateWord{"a_two_digit_year", "14/07/10", "échec"},
                                         DateWord{"mixed_separators", "14/07-2010", "échec"},
                                         DateWord{"something_attached", "14/07/2010x", "échec"},
                                         DateWord{"a_word", "demain", "échec"}),
                         test::CaseName());

TEST(ReaderDates, ANameThenADateLoopOverACrlfFile) {
    test::TempDir dir;
    test::StdoutCapture out;
    // The file opens with a UTF-8 byte order mark, which must not end up in the first name. The
    // literal is cut before the "a" because a hexadecimal escape takes every hexadecimal digit
    // after it, and "\xA9a" would be a single escape.
    fichier f(dir.write("naissances",
                        "\xEF\xBB\xBFL\xC3\xA9"
                        "a 14/07/2010\r\nHugo 3-3-2011\r\n"));
    std::string nom, lus;
    date d;
    // After the last date only a line end is left. Skipping blanks before testing the stream ends
    // the loop there, with no attempt at a name that would print an error.
    while (f.sauterBlancs() && f) {
        f >> nom >> d;
        // A pair only half read is not added to the result.
        if (!f) break;
        std::ostringstream ligne;
        ligne << nom << " " << d << ";";
        lus += ligne.str();
    }
    EXPECT_EQ(lus,
              "L\xC3\xA9"
              "a 14/07/2010;Hugo 03/03/2011;");
    EXPECT_EQ(out.str(), "");
}

// Three kinds of message are provoked in turn: a word that is no integer, an empty file and an
// absent one.
TEST(MessagesVers, EveryLineGoesThereAndNothingToStandardOutput) {
    test::TempDir dir;
    const std::string vide = dir.write("vide", "");
    const std::string notes = dir.write("notes", "abc\n");
    test::StdoutCapture out;
    // Declared before the reader, this stream is destroyed after it.
    std::ostringstream ailleurs;
    fichier f(notes);
    f.messagesVers(ailleurs);
    int n = 0;
    f >> n;
    f.fermer();
    EXPECT_FALSE(f.messagesVers(ailleurs).ouvrir(vide));
    // The stream is not named again here: the choice must outlast the failed ouvrir() just before.
    EXPECT_FALSE(f.ouvrir(dir.path("absent")));
    EXPECT_EQ(ailleurs.str(), "erreur 1 attendu entier\nle fichier \"" + vide + "\" est vide\nle fichier \"" +
                                  dir.path("absent") + "\" est absent\n");
    EXPECT_EQ(out.str(), "");
}

}  // namespace
