// The line editor's engine, fed keys in process on every system. After each
// key the bytes it wrote go to a model of the screen, which must then look
// as if the message and the line had been written in one go, with the
// cursor where the text before it ends.

#include "src/terminal/editeur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cas.h"
#include "ecran.h"

namespace {

using pupitre::terminal::editeur;
using resultat = editeur::resultat;

// What a run of type() leaves to check: line and cursor from the editor, rows from the screen
// model, and the faults as text, so that one run can report several.
struct Typed {
    std::string line;
    std::size_t cursor = 0;
    resultat last = resultat::enCours;
    std::vector<std::string> rows;
    std::string failures;  // the keys after which the screen was wrong
};

// Types `keys` a byte at a time after `message`, on a screen `width` wide,
// and checks the screen after each byte that completes a key.
Typed type(editeur& e, std::size_t width, const std::string& message, const std::string& keys) {
    test::Screen screen(width);
    screen.write(message);
    // The editor is told only the part of the message on its last line: after "a\nNom : " that is
    // "Nom : ". Without a newline rfind gives npos, and the substring starts at 0.
    e.annoncer(message.substr(message.rfind('\n') == std::string::npos ? 0 : message.rfind('\n') + 1));
    // The column the message ends in. A message that fills its row leaves the wrap pending, and
    // the start is then given as the width itself: "0123456789" on 10 columns starts the line at
    // 10, not at 9 or 0.
    e.commencer(width, screen.pending() ? width : screen.raw_col());
    Typed t;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        t.last = e.recevoir(keys[i]);
        screen.write(e.prendreSortie());
        // In the middle of a key, such as after the escape of an arrow or the first byte of an
        // accented letter, the line and the screen need not agree yet, so nothing is compared
        // until the key is whole.
        if (e.enSuspens()) continue;
        std::string where = "after byte " + std::to_string(i) + "; ";
        // A tab or a stray 0xE9 in the line has to be shown in some drawn form; sent as it is, it
        // could move a real terminal's cursor in a way the layout does not count.
        if (screen.unknown_sequence() || screen.raw_bytes())
            t.failures += where + "a raw sequence reached the screen\n";
        if (t.last != resultat::enCours) {
            auto whole = test::drawn(width, e.message(), e.ligne());
            // With the wrap pending, row() already counts the row after a full one, so nothing is
            // added: "Nom : abcd" on 10 columns expects row 1, the same as the shorter "Nom : ab"
            // gets by adding one to row 0.
            std::size_t after = whole.row() + (whole.pending() ? 0 : 1);
            if (screen.row() != after || screen.col() != 0)
                t.failures += where + "the cursor is not on the row after\n";
            break;
        }
        // Ctrl-L empties the screen, and what is drawn again can only be the part of the message
        // the editor was given, hence e.message() in the expected screens for this key.
        bool cleared = keys[i] == '\x0c';
        auto whole = test::drawn(width, cleared ? e.message() : message, e.ligne());
        // The cursor is expected where the text before it ends, even if the next letter went to
        // the row below. "Nom : abc" takes 9 of 10 columns and a two-column letter after it wraps,
        // yet the cursor before that letter stays on row 0, column 9.
        auto before = test::drawn(width, cleared ? e.message() : message, e.ligne().substr(0, e.curseur()));
        if (screen.rows() != whole.rows()) t.failures += where + "the screen differs\n";
        if (screen.row() != before.row() || screen.col() != before.col())
            t.failures += where + "the cursor is at row " + std::to_string(screen.row()) + " column " +
                          std::to_string(screen.col()) + " instead of " + std::to_string(before.row()) + ", " +
                          std::to_string(before.col()) + "\n";
    }
    t.line = e.ligne();
    t.cursor = e.curseur();
    t.rows = screen.rows();
    return t;
}

struct KeyCase {
    const char* name;
    std::size_t width;
    std::string message;
    std::string keys;
    std::string line;
    std::size_t cursor;
};

class EditeurTouches : public testing::TestWithParam<KeyCase> {};

TEST_P(EditeurTouches, EditTheLineAndKeepTheScreenTrue) {
    const auto& c = GetParam();
    editeur e;
    auto t = type(e, c.width, c.message, c.keys);
    EXPECT_EQ(t.line, c.line);
    EXPECT_EQ(t.cursor, c.cursor);
    EXPECT_EQ(t.failures, "");
}

// Thirty-six characters: after the 6 columns of "Nom : " on a width of 10, they fill 4 columns,
// then three rows of 10, then 2 columns of a fifth row.
const std::string longText = "abcdefghijklmnopqrstuvwxyz0123456789";

// Where a literal is cut in two, as "\x1b" then "b", the cut ends the hexadecimal escape, which
// would otherwise take in the next hex digits. The word moves, traced: in "un deux trois" two
// Ctrl-Left go from 13 to 8, then to 3; X makes it 4; Ctrl-Right stops after "deux" at 8, and Y
// gives 9.
INSTANTIATE_TEST_SUITE_P(
    Editeur, EditeurTouches,
    testing::Values(
        KeyCase{"typing_adds_at_the_cursor", 40, "Nom : ", "Jean", "Jean", 4},
        KeyCase{"left_then_a_letter_mends_an_accented_word", 40, "Pr\u00e9nom : ", "H\u00e9l\u00e8e\x1b[Dn",
                "H\u00e9l\u00e8ne", 7},
        KeyCase{"ctrl_b_and_ctrl_f_move_by_a_letter", 40, "> ", "abc\x02\x02\x06X", "abXc", 3},
        KeyCase{"right_stops_at_the_end", 40, "> ", "ab\x1b[C\x1b[CX", "abX", 3},
        KeyCase{"left_stops_at_the_start", 40, "> ", "ab\x1b[D\x1b[D\x1b[DX", "Xab", 1},
        KeyCase{"home_csi_h", 40, "> ", "abc\x1b[HX", "Xabc", 1},
        KeyCase{"end_csi_f", 40, "> ", "abc\x1b[H\x1b[FX", "abcX", 4},
        KeyCase{"home_csi_1_tilde", 40, "> ", "abc\x1b[1~X", "Xabc", 1},
        KeyCase{"end_csi_4_tilde", 40, "> ", "abc\x01\x1b[4~X", "abcX", 4},
        KeyCase{"home_csi_7_tilde", 40, "> ", "abc\x1b[7~X", "Xabc", 1},
        KeyCase{"end_csi_8_tilde", 40, "> ", "abc\x01\x1b[8~X", "abcX", 4},
        KeyCase{"home_ss3_h", 40, "> ", "abc\x1bOHX", "Xabc", 1},
        KeyCase{"end_ss3_f", 40, "> ", "abc\x01\x1bOFX", "abcX", 4},
        KeyCase{"ctrl_a_and_ctrl_e", 40, "> ", "abc\x01X\x05Y", "XabcY", 5},
        KeyCase{"delete_takes_the_letter_under_the_cursor", 40, "> ", "abc\x01\x1b[3~", "bc", 0},
        KeyCase{"delete_at_the_end_does_nothing", 40, "> ", "abc\x1b[3~", "abc", 3},
        KeyCase{"backspace_takes_the_letter_before", 40, "> ", "abc\x7f", "ab", 2},
        KeyCase{"ctrl_h_is_backspace", 40, "> ", "abc\x08\x08", "a", 1},
        KeyCase{"backspace_at_the_start_does_nothing", 40, "> ", "abc\x01\x7f", "abc", 0},
        KeyCase{"backspace_takes_a_whole_accented_letter", 40, "> ", "caf\u00e9\x7f", "caf", 3},
        KeyCase{"ctrl_k_cuts_to_the_end", 40, "> ", "un deux\x1b[D\x1b[D\x1b[D\x1b[D\x0b", "un ", 3},
        KeyCase{"ctrl_u_cuts_to_the_start", 40, "> ", "un deux\x1b[D\x1b[D\x15", "ux", 0},
        KeyCase{"ctrl_w_cuts_the_word_before", 40, "> ", "un deux  \x17", "un ", 3},
        KeyCase{"ctrl_w_at_the_start_does_nothing", 40, "> ", "un\x01\x17", "un", 0},
        KeyCase{"ctrl_w_cuts_back_to_the_blank_over_punctuation_and_accents", 40, "> ", "rue de l'\u00e9glise\x17",
                "rue de ", 7},
        KeyCase{"ctrl_left_keeps_to_letters_and_stops_after_the_apostrophe", 40, "> ", "rue de l'\u00e9glise\x1b[1;5DX",
                "rue de l'X\u00e9glise", 10},
        KeyCase{"ctrl_y_puts_back_what_was_cut", 40, "> ", "un deux\x17\x01\x19", "deuxun ", 4},
        KeyCase{"ctrl_k_cuts_what_ctrl_y_puts_back", 40, "> ", "un deux\x01\x0b\x19", "un deux", 7},
        KeyCase{"ctrl_y_twice_pastes_twice", 40, "> ", "ab\x17\x19\x19", "abab", 4},
        KeyCase{"an_empty_cut_keeps_the_last_one", 40, "> ", "un deux\x17\x0b\x19", "un deux", 7},
        KeyCase{"delete_on_an_empty_line_deletes_nothing_and_goes_on", 40, "> ", "\x1b[3~a", "a", 1},
        KeyCase{"ctrl_d_deletes_under_the_cursor", 40, "> ", "abc\x01\x04", "bc", 0},
        KeyCase{"ctrl_d_at_the_end_of_a_line_does_nothing", 40, "> ", "abc\x04", "abc", 3},
        KeyCase{"ctrl_z_on_a_line_with_text_does_nothing", 40, "> ", "abc\x01\x1a", "abc", 0},
        KeyCase{"ctrl_left_and_right_move_by_words", 40, "> ", "un deux trois\x1b[1;5D\x1b[1;5DX\x1b[1;5CY",
                "un XdeuxY trois", 9},
        KeyCase{"alt_b_and_alt_f_move_by_words", 40, "> ",
                "un deux\x1b"
                "bX\x1b"
                "fY",
                "un XdeuxY", 9},
        KeyCase{"an_unknown_csi_sequence_is_dropped_whole", 40, "> ", "a\x1b[15~\x1b[1;5A\x1b[200~b", "ab", 2},
        KeyCase{"an_unknown_ss3_sequence_is_dropped_whole", 40, "> ", "a\x1bOPb", "ab", 2},
        KeyCase{"alt_and_a_letter_is_dropped", 40, "> ", "a\x1bxb", "ab", 2},
        KeyCase{"a_broken_sequence_gives_the_next_key_back", 40, "> ", "a\x1b[\x01X", "Xa", 1},
        KeyCase{"a_late_cursor_report_is_dropped", 40, "> ", "a\x1b[12;40Rb", "ab", 2},
        KeyCase{"other_control_keys_do_nothing", 40, "> ",
                "a\x07\x12\x14\x1c"
                "b",
                "ab", 2},
        KeyCase{"a_combining_mark_goes_with_its_letter", 40, "> ",
                "e\xcc\x81"
                "a\x1b[D\x1b[DX",
                "Xe\xcc\x81"
                "a",
                1},
        KeyCase{"wide_letters_take_two_columns", 40, "> ", "\xe6\x97\xa5\xe6\x9c\xac\x1b[DX",
                "\xe6\x97\xa5X\xe6\x9c\xac", 4},
        KeyCase{"an_invalid_byte_is_kept_and_shown", 40, "> ",
                "a\xe9"
                "b\x1b[D\x1b[DX",
                "aX\xe9"
                "b",
                2},
        KeyCase{"a_cut_character_is_kept_as_its_bytes", 40, "> ",
                "a\xc3"
                "b",
                "a\xc3"
                "b",
                3},
        KeyCase{"a_tab_is_kept_and_shown", 40, "> ", "a\tb\x1b[D\x1b[DX", "aX\tb", 2},
        KeyCase{"a_long_line_wraps", 10, "Nom : ", longText, longText, 36},
        KeyCase{"a_long_line_is_edited_before_the_wrap", 10, "Nom : ", longText + "\x01\x1b[C\x1b[CX",
                "abX" + longText.substr(2), 3},
        KeyCase{"left_moves_back_over_the_wrap", 10, "Nom : ", "abcdefg\x1b[D\x1b[D\x1b[D\x1b[D\x7f", "abdefg", 2},
        KeyCase{"the_last_column_leaves_the_cursor_on_the_next_row", 10, "Nom : ", "abcd", "abcd", 4},
        KeyCase{"the_last_column_then_backspace", 10, "Nom : ", "abcde\x7f\x7f", "abc", 3},
        KeyCase{"a_wide_letter_that_does_not_fit_goes_to_the_next_row", 10,
                "Nom : ", "abc\xe6\x97\xa5\xe6\x9c\xac\x01\x7f\x1b[3~", "bc\xe6\x97\xa5\xe6\x9c\xac", 0},
        KeyCase{"a_message_longer_than_the_screen", 10, "Votre nom complet : ", "abcdefghijk\x01X", "Xabcdefghijk", 1},
        KeyCase{"a_message_that_fills_its_row", 10, "0123456789", "abc\x1b[DX\x01Y", "YabXc", 1},
        KeyCase{"bytes_that_make_a_character_with_a_stray_byte", 40, "> ",
                "\xac\x01\xe4\xa4"
                "3",
                "\xe4\xa4\xac"
                "3",
                4},
        KeyCase{"ctrl_k_where_a_row_ends", 10, "mmmmmm",
                "\x80"
                "bc\x01\x06\x0b",
                "\x80", 1},
        KeyCase{"the_cursor_before_a_wide_letter_that_wrapped", 10, "Nom : ", "abc\xe6\x97\xa5\x1b[D",
                "abc\xe6\x97\xa5", 3},
        KeyCase{"a_mark_at_the_start_is_shown_on_a_dotted_circle", 40, "> ",
                "\xcc\x81"
                "a\x01"
                "e",
                "e\xcc\x81"
                "a",
                3},
        KeyCase{"ctrl_l_redraws_the_message_and_the_line", 40, "Nom : ", "abc\x1b[D\x0cX", "abXc", 3},
        // The layout kept between keys, laid out again from the change.
        KeyCase{"an_edit_in_the_middle_of_a_wrapped_line", 10, "> ",
                "abcdefghijklmnop\x1b[D\x1b[D\x1b[D\x1b[D\x1b[D\x1b[D\x1b[D\x1b[DXY\x7f", "abcdefghXijklmnop", 9},
        KeyCase{"a_wide_character_across_the_edge", 10, "> ", "abcdefg\u65e5h\x1b[D\x1b[DZ\x7fZZ", "abcdefgZZ\u65e5h",
                9},
        KeyCase{"ctrl_a_then_typing_on_a_three_row_line", 10, "> ", longText.substr(0, 25) + "\x01XYZ\x1b[3~",
                "XYZ" + longText.substr(1, 24), 3},
        KeyCase{"backspace_over_a_combining_mark_at_a_row_s_start", 10, "> ", "abcdefgh\xcc\x81i\x7f\x7fj", "abcdefgj",
                8},
        KeyCase{"a_mark_typed_after_a_character_cut_short", 10, "> ", "abcdefg\xe2\x82\xac\x1b[D\x1b[C\xcc\x81",
                "abcdefg\xe2\x82\xac\xcc\x81", 12}),
    test::CaseName());

TEST(Editeur, EnterEndsTheLineAndCtrlDOnAnEmptyLineIsTheEnd) {
    editeur e;
    auto t = type(e, 20, "Nom : ", "Jean\r");
    EXPECT_EQ(t.last, resultat::ligneFinie);
    EXPECT_EQ(t.line, "Jean");
    EXPECT_EQ(t.failures, "");
    // Ctrl-D with text in the line is a delete, as the key cases show; only with nothing typed
    // does it end the input.
    t = type(e, 20, "Nom : ", "\x04");
    EXPECT_EQ(t.last, resultat::finDEntree);
    EXPECT_EQ(t.failures, "");
    t = type(e, 20, "Nom : ", "ab\n");
    EXPECT_EQ(t.last, resultat::ligneFinie);
    EXPECT_EQ(t.line, "ab");
    // The Windows console's key for the end of input.
    t = type(e, 20, "Nom : ", "\x1a");
    EXPECT_EQ(t.last, resultat::finDEntree);
    EXPECT_EQ(t.failures, "");
}

// Six columns of message and four letters fill the 10 exactly. Enter must then not go down twice,
// which would leave an empty row: one row is expected, with the cursor at the start of the next.
TEST(Editeur, ALineThatFillsItsRowEndsOnTheRowAfter) {
    editeur e;
    auto t = type(e, 10, "Nom : ", "abcd\r");
    EXPECT_EQ(t.failures, "");
    EXPECT_EQ(t.rows, (std::vector<std::string>{"Nom : abcd"}));
}

// The editor remembers across commencer() that a carriage return ended the last line, and takes a
// line feed that comes first as its second half. Without that memory the second run would stop at
// its first byte with an empty line, and "deux" would not be read.
TEST(Editeur, CarriageReturnThenLineFeedIsOneLine) {
    editeur e;
    type(e, 20, "> ", "un\r");
    auto t = type(e, 20, "> ", "\ndeux\n");
    EXPECT_EQ(t.last, resultat::ligneFinie);
    EXPECT_EQ(t.line, "deux");
    // A line feed after a line that a line feed ended is an empty line.
    t = type(e, 20, "> ", "\n");
    EXPECT_EQ(t.last, resultat::ligneFinie);
    EXPECT_EQ(t.line, "");
}

TEST(Editeur, UpAndDownWalkTheHistoryWithTheTypedLineAtTheBottom) {
    editeur e;
    // Five lines are entered and three kept: the second "deux" repeats the one before it and the
    // fourth line is empty, so neither is stored.
    for (const char* line : {"un\r", "deux\r", "deux\r", "\r", "trois\r"}) type(e, 40, "> ", line);
    EXPECT_EQ(e.lignesEntrees(), (std::vector<std::string>{"un", "deux", "trois"}));

    // A run without Enter leaves the history as it was, so the runs that follow start from the
    // same three lines.
    auto t = type(e, 40, "> ", "qu\x1b[A");
    EXPECT_EQ(t.line, "trois");
    EXPECT_EQ(t.failures, "");
    t = type(e, 40, "> ", "qu\x1b[A\x1b[A\x1b[A\x1b[A");
    EXPECT_EQ(t.line, "un");
    // Two up, then two down: "trois", "deux", "trois", then "qu" again, so the typed text was set
    // aside at the first Up and not lost.
    t = type(e, 40, "> ", "qu\x1b[A\x1b[A\x1b[B\x1b[B");
    EXPECT_EQ(t.line, "qu");
    EXPECT_EQ(t.failures, "");
    t = type(e, 40, "> ", "\x10\x10\x0e");  // Ctrl-P, Ctrl-P, Ctrl-N
    EXPECT_EQ(t.line, "trois");
    // The arrows in their other form, ESC O A. Enter on a recalled line stores it again at the
    // end, since "deux" differs from the last one, "trois".
    t = type(e, 40, "> ", "\x1bOA\x1bOA\r");
    EXPECT_EQ(t.line, "deux");
    EXPECT_EQ(e.lignesEntrees().back(), "deux");
}

// The history keeps the last lines only: the oldest goes once it is full.
TEST(Editeur, TheHistoryKeepsItsLastLines) {
    editeur e;
    // The bound is included, so one line more than the limit is entered, numbered from 0, and
    // "ligne 0" is the one dropped.
    for (std::size_t i = 0; i <= editeur::historiqueMax; ++i) type(e, 40, "> ", "ligne " + std::to_string(i) + "\r");
    ASSERT_EQ(e.lignesEntrees().size(), editeur::historiqueMax);
    EXPECT_EQ(e.lignesEntrees().front(), "ligne 1");
    EXPECT_EQ(e.lignesEntrees().back(), "ligne " + std::to_string(editeur::historiqueMax));
}

TEST(Editeur, ALineNotToRememberStaysOutOfTheHistory) {
    editeur e;
    e.commencer(40, 0, false);
    // Made a std::string first: a range-for over the literal itself would also send its closing
    // zero byte.
    for (char c : std::string("secret\r")) e.recevoir(c);
    EXPECT_TRUE(e.lignesEntrees().empty());
}

TEST(Editeur, ALoneEscapeIsDroppedOnceNothingFollows) {
    editeur e;
    e.commencer(40, 2);
    e.recevoir('a');
    // An escape may be the start of an arrow or an Alt key, so it is held until more bytes or the
    // delay decide.
    e.recevoir('\x1b');
    EXPECT_TRUE(e.enSuspens());
    e.delaiEcoule();
    EXPECT_FALSE(e.enSuspens());
    // If the escape were still held, this b would be Alt-B, a move by a word, and the line would
    // stay "a".
    e.recevoir('b');
    EXPECT_EQ(e.ligne(), "ab");
}

TEST(Editeur, TheStartOfACharacterWithNoRestIsKeptAsItsByte) {
    editeur e;
    e.commencer(40, 2);
    e.recevoir('\xc3');
    EXPECT_TRUE(e.enSuspens());
    e.delaiEcoule();
    EXPECT_EQ(e.ligne(), "\xc3");
}

// A character's first bytes kept alone once the wait ran out, then its
// last ones: the line holds the character whole, and the screen shows it
// as one, redrawn from its first byte, not the stray bytes.
TEST(Editeur, ACharacterCompletedByLaterBytesShowsWhole) {
    for (const std::string& premiers : {std::string("\xF0"), std::string("\xF0\x9F"), std::string("\xF0\x9F\x98")}) {
        const std::string emoji = "\xF0\x9F\x98\x80";
        editeur e;
        test::Screen screen(40);
        screen.write("Nom : ");
        e.annoncer("Nom : ");
        e.commencer(40, 6);
        for (char c : "L" + premiers) {
            e.recevoir(c);
            screen.write(e.prendreSortie());
        }
        // The wait runs out here, which turns the held bytes into stray bytes of the line, drawn
        // as such; the bytes typed next must undo that drawing.
        e.delaiEcoule();
        screen.write(e.prendreSortie());
        for (char c : emoji.substr(premiers.size()) + "a") {
            e.recevoir(c);
            screen.write(e.prendreSortie());
        }
        EXPECT_EQ(e.ligne(), "L" + emoji + "a");
        EXPECT_EQ(screen.rows(), test::drawn(40, "Nom : ", e.ligne()).rows()) << premiers.size();
        // The message's 6 columns, 1 for L, 2 for the emoji, 1 for a: 10. A stray byte's drawing
        // left behind could put the cursor elsewhere.
        EXPECT_EQ(screen.col(), 6u + 1 + 2 + 1) << premiers.size();
    }
}

TEST(Editeur, AWiderScreenLaysTheLineOutAgain) {
    editeur e;
    test::Screen screen(10);
    screen.write("> ");
    e.commencer(10, 2);
    for (char c : longText) e.recevoir(c);
    e.changerLargeur(40);
    e.prendreSortie();
    e.recevoir('\x01');
    // From the end of a 40-column layout, Home stays on the row.
    EXPECT_EQ(e.curseur(), 0u);
    // Two columns of "> " and 36 letters put the cursor at column 38; the line starts at column 2,
    // so the move is 36 to the left. Laid out for 10 columns, it would have had to go up rows as
    // well.
    EXPECT_NE(e.prendreSortie().find("\x1b[36D"), std::string::npos);
}

// A resize between two keys: what is typed after it is laid out for the
// new width.
// The line wraps at 20 columns, then the window is 12 wide: the redraw
// starts on a fresh screen's first row, as at the line's first row.
TEST(Editeur, AResizeBetweenTwoKeysLaysOutWhatFollowsForTheNewWidth) {
    editeur e;
    e.annoncer("Nom : ");
    e.commencer(20, 6);
    for (char c : std::string("abcdefghijklmnop")) e.recevoir(c);
    // What was drawn for 20 columns is dropped; the new model must be filled by the redraw that
    // redimensionner() writes.
    e.prendreSortie();
    e.redimensionner(12);
    test::Screen screen(12);
    screen.write(e.prendreSortie());
    // Typing at the end, then two moves back and an insertion: X lands before q, at byte 16,
    // leaving the cursor at 17. With the 6 columns of the message that makes 23, so row 1, column
    // 11 on a width of 12.
    for (char c : std::string("qr\x1b[D\x1b[DX")) e.recevoir(c);
    screen.write(e.prendreSortie());
    EXPECT_EQ(e.ligne(), "abcdefghijklmnopXqr");
    auto whole = test::drawn(12, "Nom : ", e.ligne());
    auto before = test::drawn(12, "Nom : ", e.ligne().substr(0, e.curseur()));
    EXPECT_EQ(screen.rows(), whole.rows());
    EXPECT_EQ(screen.row(), before.row());
    EXPECT_EQ(screen.col(), before.col());
}

TEST(Editeur, ARedrawAfterAStopShowsTheMessageAndTheLine) {
    editeur e;
    auto t = type(e, 20, "Nom : ", "Jean\x1b[D");
    test::Screen screen(20);
    // What the terminal holds once a shell has stopped the program and written below the line: the
    // model is filled by hand, and the editor is not told of these rows.
    screen.write("Nom : Jean\r\n[1]+ Stopped\r\n");
    e.redessiner("Nom : ", false);
    screen.write(e.prendreSortie());
    EXPECT_EQ(screen.rows(), (std::vector<std::string>{"Nom : Jean", "[1]+ Stopped", "Nom : Jean"}));
    EXPECT_EQ(screen.row(), 2u);
    EXPECT_EQ(screen.col(), 9u);
}

// A hidden line as stars: one a character, whatever its bytes or its
// combining accent, wrapped as narrow characters are; Backspace takes one
// away, Ctrl-U the rest, and the screen shows nothing of the line itself.
struct StarCase {
    const char* name;
    std::size_t width;
    std::string keys;
    std::string line;
    std::vector<std::string> rows;
};

class EditeurEtoiles : public testing::TestWithParam<StarCase> {};

TEST_P(EditeurEtoiles, ShowOneStarACharacter) {
    const auto& c = GetParam();
    editeur e;
    test::Screen screen(c.width);
    screen.write("Mot : ");
    e.annoncer("Mot : ");
    e.commencer(c.width, 6, false, pupitre::terminal::disposition::vue::etoiles);
    for (char k : c.keys) {
        e.recevoir(k);
        screen.write(e.prendreSortie());
    }
    EXPECT_EQ(e.ligne(), c.line);
    EXPECT_EQ(screen.rows(), c.rows);
    EXPECT_FALSE(screen.unknown_sequence() || screen.raw_bytes());
    EXPECT_TRUE(e.lignesEntrees().empty());
}

// In the last case five characters give five stars, the tab and the wide letters taking one column
// each: four fill the 10 columns after "Mot : " and one wraps. The three Ctrl-B only move, so the
// rows stay the same.
INSTANTIATE_TEST_SUITE_P(
    Cache, EditeurEtoiles,
    testing::Values(StarCase{"ascii", 40, "abc", "abc", {"Mot : ***"}},
                    StarCase{"an_accented_letter_is_one", 40, "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9", {"Mot : ***"}},
                    StarCase{"a_letter_and_its_combining_accent_are_one",
                             40,
                             "e\xCC\x81"
                             "a",
                             "e\xCC\x81"
                             "a",
                             {"Mot : **"}},
                    StarCase{"a_wide_character_is_one", 40, "\xE6\xBC\xA2x", "\xE6\xBC\xA2x", {"Mot : **"}},
                    StarCase{"backspace_takes_one_away", 40, "ab\xC3\xA9\x7f", "ab", {"Mot : **"}},
                    StarCase{"backspace_takes_a_letter_with_its_accent", 40, "ae\xCC\x81\x7f", "a", {"Mot : *"}},
                    StarCase{"ctrl_u_takes_them_all", 40, "abcd\x15", "", {"Mot :"}},
                    StarCase{"stars_wrap_past_the_width", 10, "abcdef", "abcdef", {"Mot : ****", "**"}},
                    StarCase{"wide_characters_and_tabs_wrap_as_one_star_each",
                             10,
                             "\xE6\xBC\xA2\xE6\xBC\xA2\t\xE6\xBC\xA2\xE6\xBC\xA2\x02\x02\x02",
                             "\xE6\xBC\xA2\xE6\xBC\xA2\t\xE6\xBC\xA2\xE6\xBC\xA2",
                             {"Mot : ****", "*"}}),
    test::CaseName());

}  // namespace
