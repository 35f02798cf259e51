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


def progress(program):
    """The progress program, built beside the colours one."""
    return os.path.join(os.path.dirname(program), "pupitre-test-progression")


def progress_at_a_terminal(program, mode):
    """One row drawn again and again, the program's lines above it, the row
    finished at 100 % on the last line, the terminal's flags unchanged."""
    term = Terminal(progress(program), ["400", "lignes"], columns=60, lines=60, env=without())
    before = term.flags()
    status, _ = term.finish()
    check(status == 0, f"exit status {status}")
    rows = [r for r in term.rows() if r]
    check(rows[:40] == [f"\u00e9l\u00e8ve {i}" for i in range(0, 400, 10)], "the lines\n" + "\n".join(rows))
    check(len(rows) == 41 and rows[-1].startswith("L\u00e9cture [###") and rows[-1].endswith("100 % 400/400"),
          "the row\n" + "\n".join(rows))
    check(len(rows[-1]) < 60, "the row is as wide as the terminal")
    check(term.raw.count(b"\r") >= 3, "drawn once only")
    check(term.flags() == before, "the terminal's flags changed")


def progress_through_a_pipe(program, mode):
    """Nothing on standard error; with journal(), a line each tenth."""
    done = subprocess.run([progress(program), "200", "lignes"], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          env=without(), timeout=TIMEOUT)
    check(done.returncode == 0 and done.stderr == b"", f"standard error: {done.stderr!r}")
    check(done.stdout.decode().splitlines() == [f"\u00e9l\u00e8ve {i}" for i in range(0, 200, 10)],
          f"standard output: {done.stdout!r}")
    done = subprocess.run([progress(program), "10000", "journal"], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          env=without(), timeout=TIMEOUT)
    expected = "".join(f"L\u00e9cture : {p} % ({p * 100 // 1000} {p * 100 % 1000:03d}/10 000)\n" if p * 100 >= 1000
                       else f"L\u00e9cture : {p} % ({p * 100}/10 000)\n" for p in range(10, 101, 10))
    check(done.stderr.decode() == expected, f"journal {done.stderr.decode()!r}\nexpected {expected!r}")


CASES = {"progress_at_a_terminal": progress_at_a_terminal, "progress_through_a_pipe": progress_through_a_pipe,
         "colours_at_a_terminal": colours_at_a_terminal, "colours_through_a_pipe": colours_through_a_pipe,
         "table_at_a_terminal": table_at_a_terminal, "table_through_a_pipe": table_through_a_pipe}

if __name__ == "__main__":
    run(CASES)
