// The rules of a date: written in the French order or the international
// one, the days that exist, and a date written with its zeros.

#include "src/texte/date.h"

#include <gtest/gtest.h>

#include <string>

#include "cas.h"

namespace {

// The flag `iso` picks the reader, so one text can be listed under both orders: 2024-09-12 is a
// date for one and none for the other.
struct DateCase {
    const char* name;
    std::string texte;
    bool iso;
    std::string lue;  // jj/mm/aaaa, or "" when it is no date
};

// The fields read are written back by ecrireDate(), so a row compares one settled form whatever
// the text looked like: "1/9/2024" gives 1, 9 and 2024, then "01/09/2024".
std::string lire(const std::string& texte, bool iso) {
    int j = 0, m = 0, a = 0;
    const char* fin = texte.data() + texte.size();
    const char* lu = iso ? pupitre::texte::lireDateIso(texte.data(), fin, j, m, a)
                         : pupitre::texte::lireDate(texte.data(), fin, j, m, a);
    // The readers return where they stopped. Anything but the end of the text gives "", so a date
    // followed by other characters would not pass for a date.
    if (lu != fin) return "";
    std::string ecrite;
    pupitre::texte::ecrireDate(j, m, a, ecrite);
    return ecrite;
}

class DateFormes : public testing::TestWithParam<DateCase> {};

TEST_P(DateFormes, AreReadWholeOrNotAtAll) { EXPECT_EQ(lire(GetParam().texte, GetParam().iso), GetParam().lue); }

// The leap years are tried on both sides: 2024 is divisible by 4 and has its 29 February, while
// 1900 is divisible by 100 but not by 400 and has none. Both separators of a date must be the
// same, and the year needs its four digits.
INSTANTIATE_TEST_SUITE_P(Textes, DateFormes,
                         testing::Values(DateCase{"french_with_slashes", "14/07/2024", false, "14/07/2024"},
                                         DateCase{"french_one_digit_each", "1/9/2024", false, "01/09/2024"},
                                         DateCase{"french_with_points", "14.07.2024", false, "14/07/2024"},
                                         DateCase{"french_mixed_separators", "14/07-2024", false, ""},
                                         DateCase{"french_two_digit_year", "14/07/24", false, ""},
                                         DateCase{"french_is_no_iso_date", "14-07-2024", true, ""},
                                         DateCase{"iso", "2024-09-12", true, "12/09/2024"},
                                         DateCase{"iso_one_digit_each", "2024-9-1", true, "01/09/2024"},
                                         DateCase{"iso_two_digit_year", "24-01-05", true, ""},
                                         DateCase{"iso_with_slashes", "2024/09/12", true, ""},
                                         DateCase{"iso_is_no_french_date", "2024-09-12", false, ""},
                                         DateCase{"a_day_february_has_not", "30/02/2024", false, ""},
                                         DateCase{"the_29th_of_a_leap_year", "2024-02-29", true, "29/02/2024"},
                                         DateCase{"a_century_not_divisible_by_400", "29/02/1900", false, ""},
                                         DateCase{"year_zero", "0000-01-01", true, ""}),
                         test::CaseName());

TEST(Date, IsWrittenWithItsZeros) {
    std::string ecrite;
    // The year 987 needs a zero to fill four places, which no year in the table above does.
    pupitre::texte::ecrireDate(5, 3, 987, ecrite);
    EXPECT_EQ(ecrite, "05/03/0987");
}

}  // namespace
