#!/usr/bin/env python3
"""A file named on the command line with letters beyond Latin-1: the program
gets its name whole in UTF-8 through pupitre::arguments, and the reader
opens it; run as it is, or under an emulator.

    arguments_test.py PROGRAM [EMULATOR]
"""

import os
import subprocess
import sys
import tempfile

NAME = "\u00e9l\u00e8ves 3\u1d49.txt"


def main():
    program = sys.argv[1]
    command = [sys.argv[2], program] if len(sys.argv) > 2 and sys.argv[2] else [program]
    with tempfile.TemporaryDirectory(prefix="pupitre-arguments-") as folder:
        with open(os.path.join(folder, NAME), "wb") as eleves:
            eleves.write(b"bonjour\r\n")
        done = subprocess.run(command + [NAME], cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              stdin=subprocess.DEVNULL, timeout=120)
    out = done.stdout.decode("utf-8", "replace").replace("\r\n", "\n")
    expected = "argument : " + " ".join(f"{b:02x}" for b in NAME.encode()) + "\nlu : bonjour\n"
    if done.returncode != 0 or out != expected:
        print(f"status {done.returncode}, wrote {out!r}\nexpected {expected!r}")
        print("0 passed, 1 failed")
        sys.exit(1)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
