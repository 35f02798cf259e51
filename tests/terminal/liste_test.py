#!/usr/bin/env python3
"""Words chosen at a terminal, as a person chooses them: the list moved with
the keys, several words ticked, Tab completion; and the numbered menu the
same list gives through a pipe and at a dumb terminal.

Each key is typed once the screen shows what it answers, and the screen is
read back through pyte. Needs the distribution's python3-pexpect and
python3-pyte.

    liste_test.py CASE EDITION_PROGRAM
"""

import os
import signal
import subprocess
import sys
import termios

sys.dont_write_bytecode = True  # nothing written beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from edition_test import ENV, HERE, TIMEOUT, UP, DOWN, Terminal, answer_line, check, fresh_flags, run  # noqa: E402

HOME, END = "\x1b[H", "\x1b[F"
WORDS = ["Ajouter", "Supprimer", "\u00c9diter", "Quitter"]
MESSAGE = "Votre choix : "


def rows_of(current, words=WORDS, ticked=None):
    """The list's rows, the current word marked, each ticked word with [x]."""
    rows = []
    for i, word in enumerate(words):
        box = "" if ticked is None else ("[x] " if word in ticked else "[ ] ")
        rows.append(("> " if word == current else "  ") + box + word)
    return rows


def expect_rows(term, wanted):
    """Waits until the screen holds `wanted`, row after row; where they start."""
    deadline = __import__("time").monotonic() + TIMEOUT
    while True:
        rows = term.rows()
        for top in range(len(rows) - len(wanted) + 1):
            if rows[top:top + len(wanted)] == wanted:
                return top
        if __import__("time").monotonic() > deadline or not term.pump(0.1):
            raise AssertionError(f"never shown: {wanted!r}\n" + "\n".join(rows).rstrip())


def expect_list(term, current, words=WORDS, ticked=None, message=MESSAGE):
    """Waits until the message's row and the list below it are as expected."""
    return expect_rows(term, [message.rstrip()] + rows_of(current, words, ticked))


def then_a_line(term, typed, before=None):
    """The line prompt the program asks after the list reads as usual; the
    program then ends well, and with `before`, the terminal's flags are
    those."""
    term.expect("Ligne 1 : ")
    term.type(typed + "\r")
    term.expect_answer(typed)
    check(term.finish()[0] == 0, "the program failed")
    if before is not None:
        check(term.flags() == before, "the terminal's flags changed")


def chosen_row(term, text):
    """Once chosen, the list is gone and the message's row reads as typed."""
    term.expect(text)
    rows = [r for r in term.rows() if r]
    check(text in rows, "the row is not as typed\n" + "\n".join(rows))
    for word in WORDS:
        check(f"  {word}" not in rows and f"> {word}" not in rows, "the list is still on screen\n" + "\n".join(rows))


# Keys typed at the list, and the word each makes current.
KEYS = [
    ("down", DOWN, "Supprimer"),
    ("down again", DOWN, "\u00c9diter"),
    ("up", UP, "Supprimer"),
    ("end", END, "Quitter"),
    ("home", HOME, "Ajouter"),
    ("ctrl-n", "\x0e", "Supprimer"),
    ("ctrl-p", "\x10", "Ajouter"),
    ("down past the last stays", END + DOWN, "Quitter"),
]


def list_keys(program, mode):
    before = fresh_flags()
    term = Terminal(program, [mode, "liste"])
    expect_list(term, "Ajouter")
    for name, typed, current in KEYS:
        term.type(typed)
        try:
            expect_list(term, current)
        except AssertionError as error:
            raise AssertionError(f"{name}: {error}") from error
    term.type(UP + "\r")
    chosen_row(term, MESSAGE + "\u00c9diter")
    term.expect_answer("\u00c9diter")
    then_a_line(term, "apr\u00e8s", before)


def list_filter(program, mode):
    """The characters typed filter the list, shown after the message with
    their count; Backspace widens it, Escape empties it, a filter that keeps
    nothing says so and Enter then does nothing."""
    before = fresh_flags()
    term = Terminal(program, [mode, "liste"])
    expect_list(term, "Ajouter")
    term.type("EDI")
    expect_rows(term, [MESSAGE + "EDI  1/4", "> \u00c9diter"])
    term.type("\x7f\x7f\x7f")
    expect_list(term, "\u00c9diter")
    term.type("xyz")
    expect_rows(term, [MESSAGE + "xyz  0/4", "aucun mot ne contient \u00ab xyz \u00bb"])
    term.type("\r")
    term.pump(0.3)
    check("aucun mot ne contient \u00ab xyz \u00bb" in term.text(), "Enter chose a word kept by none\n" + term.text())
    term.type("\x1b")
    expect_list(term, "\u00c9diter")
    term.type("it")
    expect_rows(term, [MESSAGE + "it  2/4", "> \u00c9diter", "  Quitter"])
    term.type(DOWN + "\r")
    chosen_row(term, MESSAGE + "Quitter")
    term.expect_answer("Quitter")
    then_a_line(term, "fin", before)


def several_filtered(program, mode):
    """A word ticked stays ticked while the filter hides it, and is in the
    answer; Space still ticks."""
    words = ["rouge", "vert", "bleu"]
    term = Terminal(program, [mode, "plusieurs"])
    expect_list(term, "rouge", words, set(), "Options : ")
    term.type(" ")
    expect_list(term, "rouge", words, {"rouge"}, "Options : ")
    term.type("bl")
    expect_rows(term, ["Options : bl  1/3", "> [ ] bleu"])
    term.type(" \r")
    term.expect("Options : rouge, bleu")
    term.expect_answer("rouge|bleu")
    then_a_line(term, "ok")


def list_message_fills_its_row(program, mode):
    """At 14 columns "Votre choix : " fills its row: its last character stays,
    the list and then the answer start on the next row."""
    term = Terminal(program, [mode, "liste"], columns=14)
    term.expect("> Ajouter")
    rows = term.rows()
    top = rows.index(MESSAGE.rstrip())
    check(rows[top + 1:top + 3] == ["", "> Ajouter"], "the list is not below the answer's row\n" + "\n".join(rows))
    term.type("\r")
    term.expect_answer("Ajouter")
    rows = term.rows()
    check(rows[top:top + 2] == [MESSAGE.rstrip(), "Ajouter"], "the answer is not below the message\n" + "\n".join(rows))
    then_a_line(term, "fin")


def list_default(program, mode):
    term = Terminal(program, [mode, "liste-defaut"])
    expect_list(term, "Quitter")
    term.type("\r")
    chosen_row(term, MESSAGE + "Quitter")
    term.expect_answer("Quitter")


def list_long(program, mode):
    words = [f"mot {i}" for i in range(1, 41)]
    term = Terminal(program, [mode, "liste-longue"], lines=24)
    expect_list(term, "mot 1", words[:22])
    term.type(END)
    expect_list(term, "mot 40", words[18:])
    term.type(HOME + DOWN * 25)
    expect_list(term, "mot 26", words[4:26])
    term.type("\r")
    term.expect(MESSAGE + "mot 26")
    term.expect_answer("mot 26")


def list_ctrl_d(program, mode):
    term = Terminal(program, [mode, "liste"])
    expect_list(term, "Ajouter")
    term.type(DOWN + "\x04")
    term.expect_answer("(fin)")
    chosen_row(term, MESSAGE.rstrip())
    then_a_line(term, "x")


def list_ctrl_c(program, mode):
    before = fresh_flags()
    term = Terminal(program, [mode, "liste"])
    expect_list(term, "Ajouter")
    term.type(DOWN + "\x03")
    status, sig = term.finish()
    check(sig == signal.SIGINT, f"ended with status {status}, signal {sig}")
    check(term.flags() == before, "the terminal's flags changed")
    check(not any("Supprimer" in r for r in term.rows()), "the list was left on screen\n" + term.text())


def list_ctrl_z(program, mode):
    term = Terminal(sys.executable, [os.path.join(HERE, "coquille.py"), program, mode, "liste"])
    expect_list(term, "Ajouter")
    term.type(DOWN)
    expect_list(term, "Supprimer")
    term.type("\x1a")
    term.expect("[arr\u00eat\u00e9]")
    term.expect(MESSAGE, 2)
    expect_list(term, "Supprimer")
    lflag = term.flags()[3]
    check(not lflag & (termios.ICANON | termios.ECHO), "the terminal is not in raw mode again after fg")
    term.type(DOWN + "\r")
    term.expect_answer("\u00c9diter")
    then_a_line(term, "z")


def several(program, mode):
    before = fresh_flags()
    words = ["rouge", "vert", "bleu"]
    term = Terminal(program, [mode, "plusieurs"])
    expect_list(term, "rouge", words, set(), "Options : ")
    term.type("\r")  # nothing ticked is an empty line: refused, asked again
    term.expect("Options : ", 2)
    expect_list(term, "rouge", words, set(), "Options : ")
    term.type(" ")
    expect_list(term, "rouge", words, {"rouge"}, "Options : ")
    term.type(END + " ")
    expect_list(term, "bleu", words, {"rouge", "bleu"}, "Options : ")
    term.type(UP + " " + " ")
    expect_list(term, "vert", words, {"rouge", "bleu"}, "Options : ")
    term.type("\r")
    term.expect("Options : rouge, bleu")
    term.expect_answer("rouge|bleu")
    then_a_line(term, "ok", before)


def several_unticked(program, mode):
    """The default's word starts ticked; unticked, nothing is ticked at Enter,
    which is refused with its reason; the row left shows the answer."""
    words = ["rouge", "vert", "bleu"]
    term = Terminal(program, [mode, "plusieurs-defaut"])
    expect_list(term, "rouge", words, {"vert"}, "Options : ")
    term.type(DOWN + " ")
    expect_list(term, "vert", words, set(), "Options : ")
    term.type("\r")
    term.expect("Cochez au moins un mot avec Espace.")
    expect_list(term, "rouge", words, {"vert"}, "Options : ")
    term.type(END + " \r")
    term.expect("Options : vert, bleu")
    term.expect_answer("vert|bleu")
    then_a_line(term, "ok")


def several_none_allowed(program, mode):
    """With an empty default, nothing ticked is the answer, and the row says
    nothing more."""
    words = ["rouge", "vert", "bleu"]
    term = Terminal(program, [mode, "plusieurs-aucun"])
    expect_list(term, "rouge", words, set(), "Options : ")
    term.type("\r")
    term.expect_answer("")
    rows = [r for r in term.rows() if r.startswith("Options :")]
    check(rows == ["Options :"], "the row is not the answer\n" + "\n".join(term.rows()))
    then_a_line(term, "ok")


def list_resized(program, mode):
    """From 80 columns to 40 with the list on screen: it is drawn again for
    the new width, each word cut to fit with "…", the same word current,
    and chosen as usual."""
    words = ["Ajouter un \u00e9l\u00e8ve \u00e0 la classe de troisi\u00e8me A",
             "Supprimer un \u00e9l\u00e8ve de la classe de troisi\u00e8me A", "Quitter"]
    term = Terminal(program, [mode, "liste-large"])
    expect_list(term, words[0], words)
    term.type(DOWN)
    expect_list(term, words[1], words)
    term.resize(40)
    cut = [w[:36] + "\u2026" for w in words]
    term.expect_rows([MESSAGE.rstrip(), "  " + cut[0], "> " + cut[1], "  Quitter", ""])
    term.type(DOWN + "\r")
    term.expect_answer("Quitter")


def list_grown_taller(program, mode):
    """The window cut to 5 rows with the list on screen, Down four times,
    then the window back to 20 rows: every word is drawn again, the same one
    current, and chosen as usual."""
    six = ["un", "deux", "trois", "quatre", "cinq", "six"]
    term = Terminal(program, [mode, "liste-six"], lines=5)
    term.expect(MESSAGE)
    for _ in range(4):
        term.type(DOWN)
    term.expect_rows(["  trois", "  quatre", "> cinq"], 1)
    term.resize(80, 20)
    term.expect_rows([MESSAGE.rstrip()] + rows_of("cinq", six))
    term.type("\r")
    term.expect_answer("cinq")


def tab(program, mode):
    term = Terminal(program, [mode, "completer"])
    prompt = "\u00c9l\u00e8ve : "
    term.expect(prompt)
    term.type("l\t")
    term.expect(prompt + "L\u00e9")
    term.type("\t")
    term.expect("L\u00e9a   L\u00e9on")
    term.expect(prompt + "L\u00e9", 2)
    term.type("o\t\r")
    term.expect_answer("L\u00e9on")
    term.expect("Ligne 1 : ")
    term.type("h\t\r")  # Tab is a character at a prompt without words
    term.expect_answer("h\t")


def tab_columns(program, mode):
    """At 40 columns the second Tab lists whole names in columns, down each
    column first; the line is drawn again below them."""
    term = Terminal(program, [mode, "classe"], columns=40)
    prompt = "\u00c9l\u00e8ve : "
    term.expect(prompt)
    term.type("\t\t")
    term.expect(prompt, 2)
    rows = term.rows()
    wanted = ["Hugo Lef\u00e8vre  Hugo Petit    Hugo Moreau",
              "In\u00e8s Benali   Hugo Durand   Ana\u00efs Roux",
              "Hugo Martin   Hugo Leroy"]
    top = rows.index(wanted[0]) if wanted[0] in rows else -1
    check(top >= 0 and rows[top:top + 3] == wanted, "not in columns\n" + "\n".join(rows).rstrip())
    term.type("ana\t\r")
    term.expect_answer("Ana\u00efs Roux")


def tab_words(program, mode):
    term = Terminal(program, [mode, "mots"])
    term.expect(MESSAGE)
    term.type("su\t")
    term.expect(MESSAGE + "Supprimer")
    term.type("\r")
    term.expect_answer("Supprimer")
    term.expect("L\u00e9gumes : ")
    term.type("pomme de terre, ca\t")
    term.expect("L\u00e9gumes : pomme de terre, Carotte")
    term.type("\r")
    term.expect_answer("Pomme de terre|Carotte")


MENU = "1) Ajouter\n2) Supprimer\n3) \u00c9diter\n4) Quitter\n"


def list_through_a_pipe(program, mode):
    out = subprocess.run([program, mode, "liste"], input="x\n2\nabc\n".encode(), stdout=subprocess.PIPE, env=ENV,
                         timeout=TIMEOUT).stdout.decode()
    expected = MENU + MESSAGE + MENU + MESSAGE + answer_line("Supprimer") + "\nLigne 1 : " + answer_line("abc") + "\n"
    check(out == expected, f"wrote {out!r}")


def list_dumb_terminal(program, mode):
    term = Terminal(program, [mode, "liste"], env=dict(ENV, TERM="dumb"))
    term.expect(MESSAGE)
    check(all(f"{i}) " in term.text() for i in range(1, 5)), "no numbered menu\n" + term.text())
    term.type("4\r")
    term.expect_answer("Quitter")


CASES = {
    "list_keys": list_keys,
    "list_filter": list_filter,
    "several_filtered": several_filtered,
    "list_default": list_default,
    "list_message_fills_its_row": list_message_fills_its_row,
    "list_long": list_long,
    "list_ctrl_d": list_ctrl_d,
    "list_ctrl_c": list_ctrl_c,
    "list_ctrl_z": list_ctrl_z,
    "several": several,
    "list_resized": list_resized,
    "list_grown_taller": list_grown_taller,
    "several_unticked": several_unticked,
    "several_none_allowed": several_none_allowed,
    "tab": tab,
    "tab_words": tab_words,
    "tab_columns": tab_columns,
    "list_through_a_pipe": list_through_a_pipe,
    "list_dumb_terminal": list_dumb_terminal,
}


if __name__ == "__main__":
    run(CASES)
