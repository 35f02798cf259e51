// Where text lands on a terminal of a given width, and the bytes that move
// the cursor there: the layout the editor and the list share.

#include "src/terminal/disposition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cas.h"

namespace {

namespace disposition = pupitre::terminal::disposition;

// Where the cursor is after each character of `ligne`, written from column
// `depart` of a screen `colonnes` wide: "rang,colonne" a character.
std::string places(const std::string& ligne, std::size_t depart, std::size_t colonnes) {
    std::string vu;
    // An element can cover several bytes: "e" and its combining accent give one place, not two.
    for (const auto& m : disposition::decouper(ligne, depart, colonnes))
        vu += std::to_string(m.apres.rang) + "," + std::to_string(m.apres.colonne) + " ";
    return vu;
}

struct LayoutCase {
    const char* name;
    std::string ligne;
    std::size_t depart, colonnes;
    std::string places;
};

class DispositionPlaces : public testing::TestWithParam<LayoutCase> {};

TEST_P(DispositionPlaces, FollowTheTerminalsWrapping) {
    const auto& c = GetParam();
    EXPECT_EQ(places(c.ligne, c.depart, c.colonnes), c.places);
}

// A full row does not wrap at once. On 4 columns the fourth character leaves the cursor at 0,4,
// and only the fifth moves on, to 1,1. A wide character is never split: after "ab" on 3 columns
// one cell is left, so it takes the first two of the next row and ends at 1,2. The four cells of a
// broken byte do wrap, three on the first row and one on the next.
INSTANTIATE_TEST_SUITE_P(
    Lignes, DispositionPlaces,
    testing::Values(LayoutCase{"ascii", "abc", 0, 80, "0,1 0,2 0,3 "},
                    LayoutCase{"filling_the_row_leaves_the_cursor_past_it", "abcd", 0, 4, "0,1 0,2 0,3 0,4 "},
                    LayoutCase{"the_next_character_starts_the_next_row", "abcde", 0, 4, "0,1 0,2 0,3 0,4 1,1 "},
                    LayoutCase{"after_the_message", "ab", 3, 4, "0,4 1,1 "},
                    LayoutCase{"an_accent_is_one_column", "\xc3\xa9t\xc3\xa9", 0, 80, "0,1 0,2 0,3 "},
                    LayoutCase{"a_mark_goes_with_its_letter", "e\xcc\x81t", 0, 80, "0,1 0,2 "},
                    LayoutCase{"a_wide_character_that_does_not_fit_goes_down", "ab\xe6\x97\xa5", 0, 3, "0,1 0,2 1,2 "},
                    LayoutCase{"a_tab_is_two_cells", "\tb", 0, 80, "0,2 0,3 "},
                    LayoutCase{"a_broken_byte_is_four_cells", "\xff", 0, 3, "1,1 "}),
    test::CaseName());

struct MoveCase {
    const char* name;
    disposition::place de, vers;
    std::string octets;
};

class DispositionDeplacements : public testing::TestWithParam<MoveCase> {};

TEST_P(DispositionDeplacements, WriteNoCharacter) {
    const auto& c = GetParam();
    // The screen is 10 columns wide in every case, so column 10 is the place past the last one.
    EXPECT_EQ(disposition::deplacement(c.de, c.vers, 10), c.octets);
}

// Going up keeps the column, so {2,4} to {0,4} needs no sideways move. Going down uses line feeds,
// which scroll at the bottom of the screen where a cursor movement would stop, then a carriage
// return to count the column from 0. From column 10 the move also restarts at the left: the
// terminal holds its cursor on the last cell, and going 7 left from there would land on 2, not 3.
INSTANTIATE_TEST_SUITE_P(Curseur, DispositionDeplacements,
                         testing::Values(MoveCase{"nowhere", {0, 3}, {0, 3}, ""},
                                         MoveCase{"left", {0, 5}, {0, 2}, "\x1b[3D"},
                                         MoveCase{"right", {0, 2}, {0, 5}, "\x1b[3C"},
                                         MoveCase{"up", {2, 4}, {0, 4}, "\x1b[2A"},
                                         MoveCase{"down_by_line_feeds", {0, 4}, {2, 1}, "\n\n\r\x1b[1C"},
                                         MoveCase{"from_past_the_last_column", {0, 10}, {0, 3}, "\r\x1b[3C"},
                                         MoveCase{"to_past_the_last_column_is_the_next_row", {0, 3}, {0, 10}, "\n\r"}),
                         test::CaseName());

// The same late wrapping as in the places above: "abcd" on 4 columns gives 4 and not 0, and one
// more letter gives 1 on the next row.
TEST(Disposition, TheColumnAfterAMessageThatFillsItsRowIsTheWidth) {
    EXPECT_EQ(disposition::colonneApres("Nom : ", 80), 6u);
    EXPECT_EQ(disposition::colonneApres("abcd", 4), 4u);
    EXPECT_EQ(disposition::colonneApres("abcde", 4), 1u);
}

}  // namespace
