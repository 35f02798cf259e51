#!/usr/bin/env python3
"""The Windows programs as processes, run under an emulator from the host:
standard input from a file, an empty file and a pipe, answers sent at once
and one by one, and the reader on a folder and on a file with CRLF lines.

    wine_test.py CASE EMULATOR DEMO QUESTIONNAIRE LECTURE

Windows writes "\\r\\n" for each newline on standard output; the outputs are
compared with those folded back to "\\n".
"""

import os
import subprocess
import sys
import tempfile
import threading
import time

DEMO_OUT = "".join(f"{n}\n" for n in range(10)) + "appuyer sur une fucking touche pour continuer\n"
# The output is compared byte for byte, its UTF-8 read as Latin-1.
def _octets(texte):
    return texte.encode().decode("latin-1")


MESSAGES = [_octets(m) for m in ["Votre nom : ", "Votre \u00e2ge : ", "Couleur pr\u00e9f\u00e9r\u00e9e (r, v, b) : ",
                                  "Confirmer (o/n) ? "]]
ANSWERED = "".join(MESSAGES) + _octets("Nom : Marie\n\u00c2ge : 42\nCouleur : v\nConfirme : oui\n")
NEUTRAL = "".join(MESSAGES) + _octets("Nom : \n\u00c2ge : 0\nCouleur : aucune\nConfirme : non\n")
TIMEOUT = 120


def folded(data):
    return data.decode("latin-1").replace("\r\n", "\n")


def run(emulator, program, args=(), stdin=None, data=None, cwd=None):
    """Runs `program` with `stdin` (a file object) or `data` sent down a pipe."""
    process = subprocess.run([emulator, program, *args], stdin=stdin if data is None else None,
                             input=data, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                             timeout=TIMEOUT, cwd=cwd)
    return process.returncode, folded(process.stdout)


def answer_by_answer(emulator, program, answers):
    """Sends each answer only once the message before it is on standard output."""
    child = subprocess.Popen([emulator, program], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL)
    seen = bytearray()
    lock = threading.Lock()

    def collect():
        while True:
            chunk = child.stdout.read1(4096)
            if not chunk:
                return
            with lock:
                seen.extend(chunk)

    reader = threading.Thread(target=collect, daemon=True)
    reader.start()
    deadline = time.monotonic() + TIMEOUT
    for message, answer in zip(MESSAGES, answers):
        while True:
            with lock:
                shown = folded(bytes(seen))
            if shown.count(message) >= 1:
                break
            if time.monotonic() > deadline:
                child.kill()
                raise AssertionError(f"never shown: {message!r}; output so far {shown!r}")
            time.sleep(0.05)
        child.stdin.write(answer)
        child.stdin.flush()
    child.stdin.close()
    status = child.wait(timeout=TIMEOUT)
    reader.join(timeout=TIMEOUT)
    return status, folded(bytes(seen))


# Each case: the program, its standard input (a file's content, a pipe's
# content, answers sent one by one, or nothing), its arguments, a folder to
# make beside it, and the output expected.
CRLF_NOTES = b"Alice 15 12.5\r\nBruno 9 14\r\n\r\nChloe 18 17.25\r\n"
CASES = {
    "demo_file": ("demo", ("file", b"x\ny\n\nz"), [], None, DEMO_OUT),
    "demo_empty_file": ("demo", ("file", b""), [], None, DEMO_OUT),
    "demo_pipe": ("demo", ("pipe", b"\n"), [], None, DEMO_OUT),
    "session_pipe_at_once": ("questionnaire", ("pipe", b"Marie\n42\nv\no\n"), [], None, ANSWERED),
    "session_pipe_answer_by_answer": ("questionnaire", ("answers", [b"Marie\n", b"42\n", b"v\n", b"o\n"]), [],
                                      None, ANSWERED),
    "session_file": ("questionnaire", ("file", b"Marie\n42\nv\no\n"), [], None, NEUTRAL),
    "lecture_folder": ("lecture", ("none", None), ["notes"], "notes",
                       'le fichier "notes" est absent\n0 fiche(s) lue(s)\n'),
    "lecture_crlf": ("lecture", ("none", None), ["notes.txt"], None,
                     "Alice, 15 ans : 12.5\nBruno, 9 ans : 14\nChloe, 18 ans : 17.25\n3 fiche(s) lue(s)\n"),
}


def main():
    case, emulator = sys.argv[1:3]
    programs = dict(zip(["demo", "questionnaire", "lecture"], sys.argv[3:6]))
    program, (kind, content), args, folder_name, expected_out = CASES[case]
    with tempfile.TemporaryDirectory(prefix="pupitre-wine-") as folder:
        with open(os.path.join(folder, "notes.txt"), "wb") as notes:
            notes.write(CRLF_NOTES)
        if folder_name:
            os.mkdir(os.path.join(folder, folder_name))
        path = programs[program]
        if kind == "file":
            stdin_path = os.path.join(folder, "in")
            with open(stdin_path, "wb") as out:
                out.write(content)
            with open(stdin_path, "rb") as stdin:
                got = run(emulator, path, args, stdin=stdin, cwd=folder)
        elif kind == "pipe":
            got = run(emulator, path, args, data=content, cwd=folder)
        elif kind == "answers":
            got = answer_by_answer(emulator, path, content)
        else:
            got = run(emulator, path, args, stdin=subprocess.DEVNULL, cwd=folder)

    expected = (0, expected_out)
    if got != expected:
        print(f"{case}: expected {expected!r}\n{' ' * len(case)}  got      {got!r}")
        print("0 passed, 1 failed")
        sys.exit(1)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
