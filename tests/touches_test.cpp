// The key decoder on its own: the bytes terminals send, and the keys they
// stand for, written as names so that a failing row reads plainly.

#include "src/terminal/touches.h"

#include <gtest/gtest.h>

#include <string>

#include "cas.h"

namespace {

using pupitre::terminal::decodeurDeTouches;
using pupitre::terminal::frappe;
using pupitre::terminal::touche;

// Checks the decoder one table row at a time by reducing every key to a word. decoder() feeds a
// row's bytes singly to one decodeurDeTouches, then plays a pause, and appends what nom() gives
// for each key in the order it came out. The test compares that single string with the row's, so a
// missing key, an extra one or two keys swapped all fail alike.
std::string nom(const frappe& f) {
    switch (f.quoi) {
        case touche::caractere:
            return "[" + f.texte + "]";
        case touche::entree:
            return f.lettre == '\r' ? "Entree(CR)" : "Entree(LF)";
        case touche::tabulation:
            return "Tab";
        case touche::effacement:
            return "Backspace";
        case touche::suppression:
            return "Delete";
        case touche::gauche:
            return "Left";
        case touche::droite:
            return "Right";
        case touche::haut:
            return "Up";
        case touche::bas:
            return "Down";
        case touche::debut:
            return "Home";
        case touche::fin:
            return "End";
        case touche::motGauche:
            return "WordLeft";
        case touche::motDroite:
            return "WordRight";
        case touche::controle:
            return std::string("Ctrl-") + f.lettre;
        case touche::echap:
            return "Escape";
    }
    // The switch has no default, so a kind of key without a case lands here and shows as a
    // question mark in the result instead of vanishing from it.
    return "?";
}

// Every key the bytes end, then what a pause after them gives.
std::string decoder(const std::string& octets) {
    // A new decoder for each call, so bytes left unfinished by one row cannot leak into the next.
    decodeurDeTouches d;
    std::string keys;
    // Two places, because one byte can end two keys: with "\xc3\x01", 0xc3 is held, then 0x01
    // gives both the cut character and Ctrl-A.
    frappe f[2];
    // Where char is signed, 0xc3 would be a negative number; the cast hands it over as 195.
    for (char c : octets)
        for (std::size_t i = 0, n = d.recevoir(static_cast<unsigned char>(c), f); i < n; ++i) keys += nom(f[i]) + " ";
    // Asked before delaiEcoule() settles what is held, so the mark appears only in rows that end
    // with bytes waiting: a lone ESC gives "(pause) Escape ", while ESC and x leave nothing and
    // give an empty string.
    if (d.enSuspens()) keys += "(pause) ";
    for (std::size_t i = 0, n = d.delaiEcoule(f); i < n; ++i) keys += nom(f[i]) + " ";
    return keys;
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    // Each name is followed by a space, the last one too, so the expected text ends with a space
    // unless no key comes out.
    std::string keys;
};

class TouchesDecodees : public testing::TestWithParam<DecodeCase> {};

TEST_P(TouchesDecodees, GivesTheKeysTheBytesStandFor) { EXPECT_EQ(decoder(GetParam().bytes), GetParam().keys); }

// Some literals are split because a hexadecimal escape takes all the hexadecimal digits after it:
// "\x1b" then "b" is two bytes, where "\x1bb" would be a single escape too large for a char.
INSTANTIATE_TEST_SUITE_P(
    Touches, TouchesDecodees,
    testing::Values(DecodeCase{"letters_and_an_accented_letter_are_characters", "a\u00e9", "[a] [\u00e9] "},
                    DecodeCase{"the_arrows_of_xterm", "\x1b[A\x1b[B\x1b[C\x1b[D", "Up Down Right Left "},
                    DecodeCase{"the_arrows_in_application_mode", "\x1bOA\x1bOD", "Up Left "},
                    DecodeCase{"home_and_end_in_every_encoding", "\x1b[H\x1b[F\x1b[1~\x1b[4~\x1b[7~\x1b[8~\x1bOH\x1bOF",
                               "Home End Home End Home End Home End "},
                    DecodeCase{"ctrl_and_alt_with_the_arrows_and_alt_b_f",
                               "\x1b[1;5D\x1b[1;3C\x1b[5D\x1b[3C\x1b"
                               "b\x1b"
                               "f",
                               "WordLeft WordRight WordLeft WordRight WordLeft WordRight "},
                    DecodeCase{"delete_and_both_backspaces", "\x1b[3~\x7f\x08", "Delete Backspace Backspace "},
                    DecodeCase{"enter_tab_and_ctrl_letters", "\r\n\t\x01\x04\x17",
                               "Entree(CR) Entree(LF) Tab Ctrl-A Ctrl-D Ctrl-W "},
                    DecodeCase{"an_unknown_sequence_is_dropped_whole", "\x1b[15~\x1b[1;5A\x1bOP\x1b[200~x", "[x] "},
                    DecodeCase{"alt_and_a_letter_is_dropped", "\x1bx", ""},
                    DecodeCase{"a_broken_sequence_gives_the_byte_that_broke_it", "\x1b[\x01", "Ctrl-A "},
                    DecodeCase{"alt_and_a_control_key_is_that_key", "\x1b\x7f", "Backspace "},
                    DecodeCase{"a_lone_escape_is_the_escape_key_after_a_pause", "\x1b", "(pause) Escape "},
                    DecodeCase{"a_cut_character_is_its_bytes_then_the_next_key", "\xc3\x01", "[\xc3] Ctrl-A "},
                    DecodeCase{"a_character_begun_is_its_bytes_after_a_pause", "\xe2\x82", "(pause) [\xe2\x82] "},
                    DecodeCase{"a_byte_that_starts_nothing_is_a_character", "\x80", "[\x80] "}),
    test::CaseName());

}  // namespace
