#!/usr/bin/env python3
"""The runner under the emulator: pupitre-essai.exe starting the report
example and the test programs as Windows processes, with their answers on a
pipe and the journal of their questions.

    essai_test.py CASE EMULATOR ESSAI BULLETIN PLANTE BOUCLE
"""

import os
import subprocess
import sys
import tempfile

TIMEOUT = 120


def windows(path):
    """A path of the host as the emulated system names it (Z: is /)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def run(emulator, essai, args):
    done = subprocess.run([emulator, essai, *args], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, timeout=TIMEOUT)
    return done.returncode, done.stdout.decode("utf-8", "replace").replace("\r\n", "\n")


def main():
    case, emulator, essai, bulletin, plante, boucle = sys.argv[1:7]
    with tempfile.TemporaryDirectory(prefix="pupitre-wine-") as folder:
        def file(name, content):
            path = os.path.join(folder, name)
            with open(path, "wb") as out:
                out.write(content.encode())
            return windows(path)

        if case == "matches":
            status, out = run(emulator, essai, [
                "--reponses", file("r.txt", "25\n15\n12,5\n"), "--attendu",
                file("a.txt", "Note (0 a 20) : Note (0 a 20) : Prix du livre : Note : 15/20\nPrix : 12.5 euros\n"),
                "--", windows(bulletin)])
            wanted = (0, ["Note (0 a 20) : 25 \u2192 refus\u00e9e", "Note (0 a 20) : 15 \u2192 accept\u00e9e",
                          "le programme a fini avec le code 0"])
        elif case == "asks_once_too_often":
            status, out = run(emulator, essai, ["--reponses", file("r.txt", "15\n"), "--", windows(bulletin)])
            wanted = (1, ["le programme attendait encore une r\u00e9ponse \u00e0 \u00ab Prix du livre : \u00bb "
                          "apr\u00e8s la derni\u00e8re"])
        elif case == "crashes":
            status, out = run(emulator, essai, ["--reponses", file("r.txt", "L\u00e9a\n"), "--", windows(plante)])
            wanted = (1, ["Nom : L\u00e9a \u2192 accept\u00e9e",
                          "le programme s'est arr\u00eat\u00e9 avec le code 0xC0000005"])
        else:
            status, out = run(emulator, essai, ["--reponses", file("r.txt", "L\u00e9a\n"), "--delai", "2", "--",
                                                windows(boucle)])
            wanted = (1, ["le programme n'a pas fini en 2 s"])
    missing = [line for line in wanted[1] if line not in out.split("\n")]
    if status != wanted[0] or missing:
        print(f"{case}: status {status} (wanted {wanted[0]}), missing {missing!r} in\n{out}")
        print("0 passed, 1 failed")
        sys.exit(1)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
