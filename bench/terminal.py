#!/usr/bin/python3
"""A line prompt at a pseudo-terminal, timed as a person meets it.

    /usr/bin/python3 bench/terminal.py build-bench/bench/pupitre-bench-saisies [LENGTH]

- paste: LENGTH characters written at once, then Enter; the time from the
  paste to the next prompt on screen.
- typed: a line of LENGTH characters pasted, then 100 more typed one at a
  time, each once the one before it is on screen; the mean time a key, at
  the end of the line, against the same at a line of 10 characters.

The program is pupitre-bench-saisies ligne, which asks "Nom : " until the
input ends. Wall time: run it on a quiet machine, and more than once.
"""

import os
import sys
import time

import pexpect

PROMPT = "Nom : "
TIMEOUT = 120


def start(program):
    env = dict(os.environ, TERM="xterm", LANG="C.UTF-8")
    child = pexpect.spawn(program, ["ligne"], env=env, encoding="utf-8", timeout=TIMEOUT,
                          dimensions=(24, 80))
    child.delaybeforesend = None
    child.expect_exact(PROMPT)
    answer_column(child)
    return child


def answer_column(child):
    """The editor asks where the cursor stands, as a terminal would answer:
    on the first row, after the message."""
    child.expect_exact("\x1b[6n")
    child.send(f"\x1b[1;{len(PROMPT) + 1}R")


def drain(child):
    """Reads what the program writes until it has been quiet for a second."""
    while True:
        try:
            child.read_nonblocking(1 << 20, timeout=1)
        except pexpect.TIMEOUT:
            return


def paste(program, length):
    child = start(program)
    line = ("é" * (length - 1)) + "x"
    begun = time.monotonic()
    child.send(line + "\r")
    child.expect_exact(PROMPT)
    spent = time.monotonic() - begun
    child.sendeof()
    child.expect(pexpect.EOF)
    return spent


def typed(program, length, keys=100):
    child = start(program)
    child.send("a" * length)
    drain(child)
    begun = time.monotonic()
    for i in range(keys):
        key = "bc"[i % 2]
        child.send(key)
        child.expect_exact(key)
    spent = (time.monotonic() - begun) / keys
    child.send("\r")
    child.expect_exact(PROMPT)
    child.sendeof()
    child.expect(pexpect.EOF)
    return spent


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = sys.argv[1]
    length = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
    print(f"paste of {length} characters to the next prompt: {paste(program, length):.3f} s")
    short, long = typed(program, 10), typed(program, length)
    print(f"a key typed at the end of 10 characters: {short * 1000:.2f} ms; of {length}: {long * 1000:.2f} ms "
          f"({long / short:.2f} times)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
