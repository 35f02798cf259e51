/*
 * Exercises an array of ten integers that is read and written through a single cursor. Writing and
 * reading both act on the cell under the cursor and leave it in place; moving on is a separate
 * step. Past the tenth cell the cursor stays put, writes are dropped and reads give -1 until a
 * rewind. One set of cases checks where the cursor ends after a few steps, and a last test makes a
 * full pass of writes and reads it back.
 */
#include "demo/rangee.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "cas.h"

namespace {

using pupitre::rangee;

void avancer(rangee& r, int fois) {
    for (int i = 0; i < fois; ++i) r.suivant();
}

// Both results are needed: a read of -1 alone may be a stored value or the end, and only fin tells
// them apart.
struct CursorCase {
    const char* name;
    std::function<void(rangee&)> steps;
    bool fin;
    std::int32_t lire;
};

class RangeeCurseur : public testing::TestWithParam<CursorCase> {};

TEST_P(RangeeCurseur, EndsWhereExpected) {
    rangee r;
    GetParam().steps(r);
    EXPECT_EQ(r.fin(), GetParam().fin);
    EXPECT_EQ(r.lire(), GetParam().lire);
}

INSTANTIATE_TEST_SUITE_P(
    Rangee, RangeeCurseur,
    testing::Values(CursorCase{"a_fresh_array_stands_on_a_zeroed_first_cell", [](rangee&) {}, false, 0},
                    CursorCase{"nine_steps_stand_on_the_last_cell",
                               [](rangee& r) {
                                   // The cursor starts on cell 0, so nine steps reach cell 9, the
                                   // last one; the tenth step is the one that makes fin() true.
                                   avancer(r, 9);
                                   r.ecrire(7);
                               },
                               false, 7},
                    CursorCase{"ten_steps_go_past_the_end", [](rangee& r) { avancer(r, 10); }, true, -1},
                    CursorCase{"an_eleventh_step_stays_past_the_end", [](rangee& r) { avancer(r, 11); }, true, -1},
                    // A write landing just past the cells would move the cursor back.
                    CursorCase{"a_write_past_the_end_leaves_the_cursor_there",
                               [](rangee& r) {
                                   avancer(r, 10);
                                   r.ecrire(0);
                               },
                               true, -1},
                    CursorCase{"a_stored_minus_one_reads_like_the_end", [](rangee& r) { r.ecrire(-1); }, false, -1},
                    CursorCase{"debut_rewinds_from_past_the_end",
                               [](rangee& r) {
                                   // Reading 5 again after the rewind shows two things: the cursor
                                   // is back on the first cell, and the steps past the end left
                                   // that cell's value alone.
                                   r.ecrire(5);
                                   avancer(r, 11);
                                   r.debut();
                               },
                               false, 5}),
    test::CaseName());

TEST(Rangee, WritesAPassThenReadsItBackAndIgnoresWritesPastTheEnd) {
    rangee r;
    // The loop stops on the array's own end, after the values 0 to 9 have gone into the ten cells.
    for (std::int32_t v = 0; !r.fin(); ++v) {
        r.ecrire(v);
        r.suivant();
    }
    // The cursor is past the end here, so neither 99 nor the extra step may show in the values
    // read back.
    r.ecrire(99);
    r.suivant();
    r.debut();

    std::vector<std::int32_t> lu;
    while (!r.fin()) {
        lu.push_back(r.lire());
        r.suivant();
    }
    EXPECT_EQ(lu, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
