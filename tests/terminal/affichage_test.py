#!/usr/bin/env python3
"""Colours as a program writes them: at a terminal, through a pipe, and with
the environment's conventions.

    affichage_test.py CASE COULEURS_PROGRAM
"""

import os
import subprocess
import sys

sys.dont_write_bytecode = True  # nothing written beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from edition_test import ENV, TIMEOUT, Terminal, check, run  # noqa: E402

RED = b"\x1b[31mRefus\xc3\xa9\x1b[0m"
YELLOW = b"\x1b[33mattention\x1b[0m"


def without(*names, **values):
    env = {k: v for k, v in ENV.items() if k not in names and k not in ("NO_COLOR", "CLICOLOR_FORCE", "FORCE_COLOR")}
    env.update(values)
    return env


def at_a_terminal(env):
    term = Terminal(env["PROGRAM"], [], env=env)
    term.finish()
    return term.raw


def colours_at_a_terminal(program, mode):
    # (environment, colours shown)
    for env, shown in ((without(), True), (without(NO_COLOR="1"), False), (without(TERM="dumb"), False),
                       (without(NO_COLOR=""), True)):
        env["PROGRAM"] = program
        raw = at_a_terminal(env)
        check((RED in raw) == shown and (YELLOW in raw) == shown, f"with {env.get('NO_COLOR')!r}, "
              f"TERM={env.get('TERM')}: {raw!r}")
        check(b"Refus\xc3\xa9" in raw, f"the text is missing: {raw!r}")


def colours_through_a_pipe(program, mode):
    for env, shown in ((without(), False), (without(CLICOLOR_FORCE="1"), True), (without(CLICOLOR_FORCE="0"), False),
                       (without(FORCE_COLOR="1"), True), (without(FORCE_COLOR="1", NO_COLOR="1"), False)):
        done = subprocess.run([program], stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env, timeout=TIMEOUT)
        check(done.returncode == 0, f"exit status {done.returncode}")
        expected = RED + b"\n\x1b[1mMoyenne\x1b[0m\n" if shown else b"Refus\xc3\xa9\nMoyenne\n"
        check(done.stdout == expected, f"with {env}: wrote {done.stdout!r}")
        check((YELLOW in done.stderr) == shown, f"standard error: {done.stderr!r}")


def tables(program):
    """The table program, built beside the colours one."""
    return os.path.join(os.path.dirname(program), "pupitre-test-tableau")


BORDERS = set("\u2502\u250c\u252c\u2510\u251c\u253c\u2524\u2514\u2534\u2518")


def border_columns(term, y):
    """The screen columns of row `y` that hold a border."""
    line = term.screen.buffer[y]
    return [x for x in range(term.screen.columns) if line[x].data in BORDERS]


def table_at_a_terminal(program, mode):
    """At 40 and at 120 columns: every border of every row on the same
    screen column; wrapped to fit at 40, one row a record at 120."""
    for columns in (40, 120):
        term = Terminal(tables(program), [], columns=columns, lines=40, env=without())
        status, _ = term.finish()
        check(status == 0, f"exit status {status}")
        rows = [r for r in term.rows() if r]
        check(len(rows) > 6, "no table\n" + "\n".join(rows))
        first = border_columns(term, 0)
        check(len(first) == 4 and first[-1] < columns, "no box border\n" + "\n".join(rows))
        for y in range(len(rows)):
            check(border_columns(term, y) == first, f"at {columns} columns a border moved:\n" + "\n".join(rows))
        wrapped = any("ann\u00e9e" in r and "Tr\u00e8s" not in r for r in rows)
        check(wrapped == (columns == 40), f"at {columns} columns:\n" + "\n".join(rows))
        check(any("14,5" in r for r in rows) and any(" 9,25" in r for r in rows), "numbers\n" + "\n".join(rows))
    term = Terminal(tables(program), [], columns=40, env=without(TERM="dumb"))
    term.finish()
    check(term.rows()[0].startswith("+---"), "not ASCII at a dumb terminal\n" + "\n".join(term.rows()))


def table_through_a_pipe(program, mode):
    """Off a terminal nothing wraps: the same bytes whatever COLUMNS says."""
    outputs = set()
    for columns in ("40", "120"):
        done = subprocess.run([tables(program)], stdout=subprocess.PIPE, env=without(COLUMNS=columns),
                              timeout=TIMEOUT)
        check(done.returncode == 0, f"exit status {done.returncode}")
        outputs.add(done.stdout)
    check(len(outputs) == 1, "the bytes depend on the width")
    out = outputs.pop().decode()
    check("Tr\u00e8s bien, continue ainsi tout au long de l'ann\u00e9e" in out, "wrapped through a pipe:\n" + out)
    check("\x1b" not in out, "escape codes through a pipe")


CASES = {"colours_at_a_terminal": colours_at_a_terminal, "colours_through_a_pipe": colours_through_a_pipe,
         "table_at_a_terminal": table_at_a_terminal, "table_through_a_pipe": table_through_a_pipe}

if __name__ == "__main__":
    run(CASES)
