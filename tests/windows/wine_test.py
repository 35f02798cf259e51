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
MESSAGES = ["Votre nom : ", "Votre age : ", "Couleur preferee (r, v, b) : ", "Confirmer (o/n) ? "]
ANSWERED = "".join(MESSAGES) + "Nom : Marie\nAge : 42\nCouleur : v\nConfirme : oui\n"
NEUTRAL = "".join(MESSAGES) + "Nom : \nAge : 0\nCouleur : aucune\nConfirme : non\n"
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


def main():
    case, emulator, demo, questionnaire, lecture = sys.argv[1:6]
    with tempfile.TemporaryDirectory(prefix="pupitre-wine-") as folder:
        def write(name, content):
            path = os.path.join(folder, name)
            with open(path, "wb") as out:
                out.write(content)
            return path

        if case == "demo_file":
            with open(write("in", b"x\ny\n\nz"), "rb") as stdin:
                got = run(emulator, demo, stdin=stdin)
            expected = (0, DEMO_OUT)
        elif case == "demo_empty_file":
            with open(write("in", b""), "rb") as stdin:
                got = run(emulator, demo, stdin=stdin)
            expected = (0, DEMO_OUT)
        elif case == "demo_pipe":
            got = run(emulator, demo, data=b"\n")
            expected = (0, DEMO_OUT)
        elif case == "session_pipe_at_once":
            got = run(emulator, questionnaire, data=b"Marie\n42\nv\no\n")
            expected = (0, ANSWERED)
        elif case == "session_pipe_answer_by_answer":
            got = answer_by_answer(emulator, questionnaire, [b"Marie\n", b"42\n", b"v\n", b"o\n"])
            expected = (0, ANSWERED)
        elif case == "session_file":
            with open(write("in", b"Marie\n42\nv\no\n"), "rb") as stdin:
                got = run(emulator, questionnaire, stdin=stdin)
            expected = (0, NEUTRAL)
        elif case == "lecture_folder":
            os.mkdir(os.path.join(folder, "notes"))
            got = run(emulator, lecture, ["notes"], stdin=subprocess.DEVNULL, cwd=folder)
            expected = (0, 'le fichier "notes" est absent\n0 fiche(s) lue(s)\n')
        elif case == "lecture_crlf":
            write("notes.txt", b"Alice 15 12.5\r\nBruno 9 14\r\n\r\nChloe 18 17.25\r\n")
            got = run(emulator, lecture, ["notes.txt"], stdin=subprocess.DEVNULL, cwd=folder)
            expected = (0, "Alice, 15 ans : 12.5\nBruno, 9 ans : 14\nChloe, 18 ans : 17.25\n3 fiche(s) lue(s)\n")
        else:
            sys.exit(f"unknown case {case}")

    if got != expected:
        print(f"{case}: expected {expected!r}\n{' ' * len(case)}  got      {got!r}")
        print("0 passed, 1 failed")
        sys.exit(1)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
