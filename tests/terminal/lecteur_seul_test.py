#!/usr/bin/env python3
"""A program that links only the reader, on a pseudo-terminal: std::cin is
the standard library's, read as the terminal's own line discipline gives
it, and nothing is written before the program's own output.

    lecteur_seul_test.py CASE LECTEUR_PROGRAM
"""

import os
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from edition_test import LEFT, Terminal, check, run  # noqa: E402


def reader_leaves_stdin(program, mode):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "valeurs.txt")
        with open(path, "w") as values:
            values.write("4 5\n")
        term = Terminal(program, [path])
        term.expect("mot ? ")
        check(term.raw.startswith(b"lu : 4"), f"written before the program's output: {term.raw!r}")
        term.type("sa" + LEFT + "x\r")
        term.expect("] ")
        status, _ = term.finish()
        line = [row for row in term.rows() if row.startswith("[")]
        check(line and line[0].startswith("[saESC[Dx] "), "not read as the terminal gives it\n" + "\n".join(term.rows()))
        check("pupitre" not in line[0], "std::cin's buffer is pupitre's: " + line[0])
        check(status == 0, f"exit status {status}")


CASES = {"reader_leaves_stdin": reader_leaves_stdin}

if __name__ == "__main__":
    run(CASES)
