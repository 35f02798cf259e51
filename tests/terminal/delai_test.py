#!/usr/bin/env python3
"""Prompts with a time limit of 2 s, timed from outside: at a pseudo-terminal
(the screen read through pyte, the keys typed once the message shows) and
through a pipe fed slowly. Each bound is the issue's own: the answer within
2.0 +/- 0.3 s of the message, the terminal's flags as they were.

    delai_test.py CASE DELAI_PROGRAM
"""

import os
import re
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing written beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from edition_test import ENV, Terminal, check, fresh_flags, run  # noqa: E402


def answer(text):
    """The program's line for an answer: what it read, whether the time ran
    out, and how long the ask took, in ms."""
    found = re.search(r"lu (\[[^\]]*\]|\(vide\)) delai (oui|non) en (\d+) ms", text)
    check(found is not None, "no answer line\n" + text)
    return found.group(1), found.group(2) == "oui", int(found.group(3))


def within(ms, low=1700, high=2300):
    check(low <= ms <= high, f"the ask took {ms} ms")


def at_a_terminal(program, mode, scenario, message, wanted, typed=""):
    """No key (or `typed` and no Enter) while the time runs: the default,
    or nothing, within the bound, and the terminal's flags as they were."""
    before = fresh_flags()
    term = Terminal(program, [mode, scenario])
    term.expect(message)
    start = time.monotonic()
    if typed:
        term.expect_raw()
        term.type(typed)
    term.expect(" ms")
    seen = time.monotonic() - start
    read, ran_out, ms = answer(term.text())
    check(read == wanted and ran_out, f"read {read}, ran out {ran_out}\n" + term.text())
    within(ms)
    check(seen < 2.6, f"the answer showed after {seen:.2f} s")
    if scenario != "pause":
        term.expect("Suite : ")
        term.type("ok\r")
        term.expect("suite [ok]")
        for hidden in typed.split():
            check(f"[{hidden}" not in term.text(), "the line typed was kept\n" + term.text())
    check(term.finish()[0] == 0, "the program failed")
    check(term.flags() == before, "the terminal's flags changed")
    return term


def terminal_number(program, mode):
    at_a_terminal(program, mode, "nombre", "Note : ", "[10]")


def terminal_number_typed(program, mode):
    """A line typed but not entered goes; the row it was on ends."""
    term = at_a_terminal(program, mode, "nombre", "Note : ", "[10]", typed="12")
    rows = term.rows()
    check(any(r.startswith("Note : 12") for r in rows) and any(r.startswith("lu [10]") for r in rows),
          "the row did not end after the line typed\n" + term.text())


def terminal_line(program, mode):
    at_a_terminal(program, mode, "ligne", "Nom : ", "(vide)")


def terminal_list(program, mode):
    """Whatever row was moved to, the default once the time is out; the list goes."""
    term = at_a_terminal(program, mode, "liste", "> Quitter", "[Quitter]", typed="\x1b[A")
    check(not any(r.strip() in ("Ajouter", "> Supprimer") for r in term.rows()), "the list stayed\n" + term.text())


def terminal_secret(program, mode):
    term = at_a_terminal(program, mode, "secret", "Code : ", "(vide)", typed="abc")
    check("abc" not in term.text(), "the hidden line shows\n" + term.text())


def terminal_yes_no(program, mode):
    at_a_terminal(program, mode, "oui", "Encore (o/n) ? ", "[oui]")


def terminal_pause(program, mode):
    at_a_terminal(program, mode, "pause", "Une touche...", "[pause]")


def through_a_pipe(program, mode, feed, wanted, ran_out, low, high, rest, scenario="nombre"):
    """The program's standard input a pipe that `feed` writes to slowly."""
    child = subprocess.Popen([program, mode, scenario], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             env=ENV)
    feed(child.stdin)
    out = child.stdout.read().decode()
    child.wait(timeout=20)
    read, out_of_time, ms = answer(out)
    check(read == wanted and out_of_time == ran_out, f"read {read}, ran out {out_of_time}\n{out}")
    within(ms, low, high)
    check(f"suite {rest}" in out, "what was left is not the next answer\n" + out)
    check(child.returncode == 0, "the program failed")
    return out


def pipe_silent(program, mode):
    """`sleep 5 | prog`: the default once the time is out."""
    def feed(pipe):
        time.sleep(5)
        pipe.close()
    through_a_pipe(program, mode, feed, "[10]", True, 1700, 2300, "(fin)")


def pipe_line_after_a_second(program, mode):
    def feed(pipe):
        time.sleep(1)
        pipe.write(b"12\nreste\n")
        pipe.close()
    through_a_pipe(program, mode, feed, "[12]", False, 800, 1500, "[reste]")


def pipe_half_line_kept(program, mode):
    """Half a line when the time runs out stays for the next prompt."""
    def feed(pipe):
        time.sleep(0.5)
        pipe.write(b"1")
        pipe.flush()
        time.sleep(2.5)
        pipe.write(b"2\n")
        pipe.close()
    through_a_pipe(program, mode, feed, "[10]", True, 1700, 2300, "[12]")


def pipe_line_already_there(program, mode):
    """A line in the pipe before the ask answers at once."""
    def feed(pipe):
        pipe.write(b"7\nencore\n")
        pipe.close()
    through_a_pipe(program, mode, feed, "[7]", False, 0, 300, "[encore]")


def pipe_transcript(program, mode):
    """With montrerReponses(), the time run out shows in place of the line."""
    def feed(pipe):
        time.sleep(3)
        pipe.write(b"fin\n")
        pipe.close()
    out = through_a_pipe(program, mode, feed, "[10]", True, 1700, 2300, "[fin]", "montre")
    check(out.startswith("Note : (temps \u00e9coul\u00e9)\nlu [10]"), "no transcript of the time run out\n" + out)


def pipe_row_ends(program, mode):
    """Without a transcript, the message's row still ends."""
    def feed(pipe):
        time.sleep(2.5)
        pipe.close()
    out = through_a_pipe(program, mode, feed, "[10]", True, 1700, 2300, "(fin)")
    check(out.startswith("Note : \nlu [10]"), "the row did not end\n" + out)


CASES = {
    "pipe_transcript": pipe_transcript,
    "pipe_row_ends": pipe_row_ends,
    "terminal_number": terminal_number,
    "terminal_number_typed": terminal_number_typed,
    "terminal_line": terminal_line,
    "terminal_list": terminal_list,
    "terminal_secret": terminal_secret,
    "terminal_yes_no": terminal_yes_no,
    "terminal_pause": terminal_pause,
    "pipe_silent": pipe_silent,
    "pipe_line_after_a_second": pipe_line_after_a_second,
    "pipe_half_line_kept": pipe_half_line_kept,
    "pipe_line_already_there": pipe_line_already_there,
}

if __name__ == "__main__":
    run(CASES)
