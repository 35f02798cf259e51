// The reader's dates and times and the stream its lines go to: a date or a
// time is a word in the prompt's forms, read in a ">> nom >> d" loop over a
// CRLF file;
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

// Writes one word, followed by " suite", to a temporary file, extracts it as a date or a time, and
// compares what operator<< prints with the expected text. A refused word must leave the target
// zeroed and print exactly one error line; an accepted one must print nothing. A last test runs
// the usual loop over several records, where skipping blanks, extracting and testing the reader
// have to work together.
struct DateWord {
    const char* name;
    std::string word;
    std::string read;  // the date printed, or "échec"
};

class FichierDatesMots : public testing::TestWithParam<DateWord> {};

TEST_P(FichierDatesMots, AreWordsInTheFormsOfTheDatePrompt) {
    test::TempDir dir;
    test::StdoutCapture out;
    fichier f(dir.write("d", GetParam().word + " suite\r\n"));
    // Starts as a real date, so that the zeroing expected after a failure can be seen.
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
        // Compares the whole captured output, before the next extraction is tried.
        EXPECT_EQ(out.str(), "erreur 1 attendu date\n");
        std::string next;
        f >> next;
        // "suite" would be readable as a word, so only the earlier failure can make this
        // extraction fail.
        EXPECT_FALSE(f) << "the failure sticks";
    } else {
        EXPECT_EQ(out.str(), "");
    }
}

// The expected text is the normalised form: 1/9/2024 comes back as 01/09/2024 whatever the
// separator was. 1900 has no 29 February because it divides by 100 but not by 400, while 2000
// divides by 400.
INSTANTIATE_TEST_SUITE_P(Fichier, FichierDatesMots,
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

struct HeureWord {
    const char* name;
    std::string word;
    std::string read;  // the time printed, or "échec"
};

class FichierHeuresMots : public testing::TestWithParam<HeureWord> {};

TEST_P(FichierHeuresMots, AreWordsInTheFormsOfTheTimePrompt) {
    test::TempDir dir;
    test::StdoutCapture out;
    fichier f(dir.write("h", GetParam().word + " suite\r\n"));
    // Not zero, for the same reason as the date above.
    pupitre::heure h{7, 7};
    f >> h;
    std::ostringstream shown;
    if (f)
        shown << h;
    else
        shown << "échec";
    EXPECT_EQ(shown.str(), GetParam().read);
    if (!f) {
        EXPECT_EQ(h, (pupitre::heure{0, 0})) << "the target is zeroed";
        EXPECT_EQ(out.str(), "erreur 1 attendu heure\n");
    } else {
        std::string next;
        f >> next;
        // Shows that the time took its own word and no more, and that the carriage return of the
        // CRLF does not stick to the following word.
        EXPECT_EQ(next, "suite");
        EXPECT_EQ(out.str(), "");
    }
}

// Hours print without a leading zero and minutes with two digits, so "09:05" gives 9h05 and "14h"
// gives 14h00. A point separates dates but not times.
INSTANTIATE_TEST_SUITE_P(
    Fichier, FichierHeuresMots,
    testing::Values(HeureWord{"hours_and_minutes", "14h30", "14h30"}, HeureWord{"hours_alone", "14h", "14h00"},
                    HeureWord{"a_colon", "09:05", "9h05"}, HeureWord{"twenty_four_hours", "24h00", "échec"},
                    HeureWord{"sixty_minutes", "14h60", "échec"}, HeureWord{"one_digit_minutes", "14h5", "échec"},
                    HeureWord{"a_point", "14.30", "échec"}, HeureWord{"a_date", "14/07/2010", "échec"}),
    test::CaseName());

TEST(FichierDates, ANameThenADateLoopOverACrlfFile) {
    test::TempDir dir;
    test::StdoutCapture out;
    fichier f(dir.write("naissances",
                        "\xEF\xBB\xBFL\xC3\xA9"
                        "a 14/07/2010\r\nHugo 3-3-2011\r\n"));
    std::string nom, lus;
    date d;
    // The last date leaves its "\r\n" unread. Skipping blanks before testing the reader lets the
    // loop end there instead of starting a third record.
    while (f.sauterBlancs() && f) {
        f >> nom >> d;
        // Without this, a record whose date was refused would still be added, with a zeroed date.
        if (!f) break;
        std::ostringstream ligne;
        ligne << nom << " " << d << ";";
        lus += ligne.str();
    }
    // The name starts directly with its own letter, so the byte order mark at the head of the file
    // must not reach the first word.
    EXPECT_EQ(lus,
              "L\xC3\xA9"
              "a 14/07/2010;Hugo 03/03/2011;");
    EXPECT_EQ(out.str(), "");
}

}  // namespace
