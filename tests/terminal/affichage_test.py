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


CASES = {"colours_at_a_terminal": colours_at_a_terminal, "colours_through_a_pipe": colours_through_a_pipe}

if __name__ == "__main__":
    run(CASES)
