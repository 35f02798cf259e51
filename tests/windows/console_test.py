#!/usr/bin/env python3
"""The Windows programs at a real Windows console, as a person uses them.

Started on a pseudo-terminal, the emulator gives a program a real Windows
console, which it draws on the terminal with escape codes: the screen is
read through a terminal emulator, and each answer is typed only once its
message is on screen. Needs the distribution's python3-pexpect and
python3-pyte.

    console_test.py CASE EMULATOR ACCENTS QUESTIONNAIRE LECTURE EFFACEMENT SECRET INTERRUPTION LISTE COULEURS TABLEAU
                    PROGRESSION LIGNES
"""

import os
import re
import subprocess
import sys
import tempfile
import time

import pexpect
import pyte

sys.dont_write_bytecode = True  # nothing written beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wine_test import folded  # noqa: E402

TIMEOUT = 120
# The emulator decodes what is typed and draws the console in the terminal's
# locale.
ENV = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8")

ANSWER_LINES = ["Bonjour \u00c9mile \u00e0 !", "octets : c3 89 6d 69 6c 65 20 c3 a0", "lu : bonjour",
                "le fichier \"absent\u00e9.txt\" est absent"]
FIRST_LINES = ["D\u00e9but \u2014 \u00e9t\u00e9", "caf\u00e9"]


class Console:
    """A program on a pseudo-terminal, its screen kept by a terminal emulator."""

    def __init__(self, emulator, program, args, cwd):
        self.screen = pyte.Screen(100, 40)
        self.stream = pyte.ByteStream(self.screen)
        self.child = pexpect.spawn(emulator, [program, *args], env=ENV, cwd=cwd, dimensions=(40, 100))

    def pump(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            try:
                self.stream.feed(self.child.read_nonblocking(4096, timeout=0.1))
            except pexpect.TIMEOUT:
                pass
            except pexpect.EOF:
                return False
        return True

    def text(self):
        """The screen, each line with its trailing blanks: a message ends with one."""
        return "\n".join(self.screen.display)

    def lines(self):
        return [line.rstrip() for line in self.screen.display if line.strip()]

    def expect(self, text, count=1):
        """Waits until `text` shows `count` times on screen."""
        deadline = time.monotonic() + TIMEOUT
        while self.text().count(text) < count:
            if time.monotonic() > deadline or not self.pump(0.2) and self.text().count(text) < count:
                raise AssertionError(f"never shown: {text!r}\n" + "\n".join(self.lines()))

    def type(self, keys):
        self.child.send(keys.encode("utf-8"))

    def converse(self, *steps):
        """Each (text, keys): waits for the text on screen, then types the keys."""
        for text, keys in steps:
            self.expect(text)
            self.type(keys)

    def finish(self):
        """Waits for the end and gives the exit status."""
        while self.pump(0.2):
            pass
        self.child.close()
        return self.child.exitstatus


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def accents_at_the_console(emulator, accents, mode, folder):
    console = Console(emulator, accents, [mode], folder)
    console.expect("Pr\u00e9nom : ")
    console.type("\u00c9mile \u00e0\r")
    console.expect("le fichier")
    status = console.finish()
    lines = console.lines()
    if mode == "normal":
        expected = FIRST_LINES + ["Pr\u00e9nom : \u00c9mile \u00e0"] + ANSWER_LINES
    else:
        expected = ["Pr\u00e9nom : \u00c9mile \u00e0"] + FIRST_LINES + ANSWER_LINES
    check(lines == expected, f"screen {lines!r}\nexpected {expected!r}")
    check(console.text().count("Pr\u00e9nom") == 1, "the message shows once")
    check(status == 0, f"exit status {status}")


def questionnaire_at_the_console(emulator, questionnaire, folder, ahead):
    """Each answer once its message shows, or all four typed ahead at the first."""
    console = Console(emulator, questionnaire, [], folder)
    steps = [("Votre nom : ", "Marie"), ("Votre \u00e2ge : ", "42"), ("Couleur pr\u00e9f\u00e9r\u00e9e (r, v, b) : ", "v"),
             ("Confirmer (o/n) ? ", "o")]
    if ahead:
        console.expect(steps[0][0])
        console.type("".join(answer + "\r" for _, answer in steps))
    else:
        for message, answer in steps:
            console.expect(message)
            console.type(answer + "\r")
    console.expect("Confirme : oui")
    status = console.finish()
    for message, answer in steps:
        check(console.text().count(message) == 1, f"{message!r} shows once:\n{console.text()}")
        check(message + answer in console.lines(), f"{message + answer!r} on screen:\n{console.text()}")
    check(console.lines()[-4:] == ["Nom : Marie", "\u00c2ge : 42", "Couleur : v", "Confirme : oui"], console.text())
    check(status == 0, f"exit status {status}")


def reader_alone_at_the_console(emulator, lecture, folder):
    """A program that uses only the reader: accented records and names, its
    argument given by the system in the ANSI code page."""
    with open(os.path.join(folder, "\u00e9l\u00e8ve.txt"), "wb") as notes:
        notes.write("\u00c9mile 15 12.5\r\n".encode("utf-8"))
    for args, expected in ((["\u00e9l\u00e8ve.txt"], ["\u00c9mile, 15 ans : 12.5", "1 fiche(s) lue(s)"]),
                           (["absent\u00e9.txt"], ["le fichier \"absent\u00e9.txt\" est absent", "0 fiche(s) lue(s)"])):
        console = Console(emulator, lecture, args, folder)
        console.expect("fiche(s) lue(s)")
        status = console.finish()
        check(console.lines() == expected, f"screen {console.lines()!r}\nexpected {expected!r}")
        check(status == 0, f"exit status {status}")


def accents_through_a_pipe(emulator, accents, folder):
    """Not a console: the bytes the program wrote come out unchanged."""
    run = subprocess.run([emulator, accents], input="\u00c9mile \u00e0\n".encode("utf-8"), stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, timeout=TIMEOUT, cwd=folder)
    expected = ("D\xc3\xa9but \xe2\x80\x94 \xc3\xa9t\xc3\xa9\ncaf\xe9\nPr\xc3\xa9nom : Bonjour \xc3\x89mile \xc3\xa0 !\n"
                "octets : c3 89 6d 69 6c 65 20 c3 a0\nlu : bonjour\nle fichier \"absent\xc3\xa9.txt\" est absent\n")
    got = folded(run.stdout)
    check(got == expected, f"output {got!r}\nexpected {expected!r}")
    check(run.returncode == 0, f"exit status {run.returncode}")


def clear_at_the_console(emulator, effacement, folder):
    """The screen holds only what was written after the clearing."""
    console = Console(emulator, effacement, [], folder)
    console.expect("Entr\u00e9e : ")
    check(console.lines() == ["apr\u00e8s", "Entr\u00e9e :"], f"screen {console.lines()!r}")
    console.type("\r")
    status = console.finish()
    check(status == 0, f"exit status {status}")


def clear_through_a_pipe(emulator, effacement, folder):
    """Not a console: the clearing writes no byte."""
    run = subprocess.run([emulator, effacement], input=b"\n", stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         timeout=TIMEOUT, cwd=folder)
    got = folded(run.stdout)
    expected = "avant 1\navant 2\napr\xc3\xa8s\nEntr\xc3\xa9e : "
    check(got == expected, f"output {got!r}\nexpected {expected!r}")


def secret_at_the_console(emulator, program, folder):
    """A password typed at the console never shows, and is read right, accents included."""
    console = Console(emulator, program, [], folder)
    console.converse(("Mot de passe : ", "s3cr\u00e8t\r"), ("Encore une fois : ", "s3cr\u00e8t\r"), ("Nom : ", "Marie\r"))
    console.expect("lu : [5 octets]")
    status = console.finish()
    screen = console.text()
    check("s3cr" not in screen and "\u00e8t" not in screen, f"the password shows:\n{screen}")
    check("lu : [7 octets] 73 33 63 72 c3 a8 74" in screen, f"the password read is not right:\n{screen}")
    check("Nom : Marie" in screen, f"the name does not show:\n{screen}")
    check(status == 0, f"exit status {status}")


def secret_stars(emulator, program, folder):
    """With etoiles(), a star for each character at the console, an accented
    letter one; Backspace takes one away; the password itself never shows."""
    console = Console(emulator, program, ["etoiles"], folder)
    console.expect("Mot de passe : ")
    console.type("s3cr\u00e8tx")
    console.expect("Mot de passe : *******")
    console.type("\x7f\r")
    console.expect("Encore une fois : ")
    console.type("s3cr\u00e8t")
    console.expect("Encore une fois : ******")
    console.converse(("Encore une fois : ******", "\r"), ("Nom : ", "Marie\r"))
    console.expect("lu : [5 octets]")
    status = console.finish()
    screen = console.text()
    check("s3cr" not in screen and "\u00e8t" not in screen, f"the password shows:\n{screen}")
    check("lu : [7 octets] 73 33 63 72 c3 a8 74" in screen, f"the password read is not right:\n{screen}")
    check(status == 0, f"exit status {status}")


UP = "\x1b[A"


def secret_not_in_history(emulator, program, folder):
    """Typed with an accented letter and a Backspace, the password never
    shows; Up at the prompt after it brings nothing of it back: the console
    never held it as a line, so its history does not have it."""
    console = Console(emulator, program, [], folder)
    console.expect("Mot de passe : ")
    console.type("Zorglub42\u00e9x\x7f\r")
    console.expect("Encore une fois : ")
    check("Zorglub" not in console.text(), f"the password shows:\n{console.text()}")
    console.type("Zorglub42\u00e9\r")
    console.expect("Nom : ")
    console.type(UP + UP + "\r")
    console.pump(1)
    console.type("Marie\r")
    console.expect("lu : [5 octets]")
    status = console.finish()
    screen = console.text()
    check("Zorglub" not in screen, f"the password shows:\n{screen}")
    check("lu : [11 octets]" in screen, f"the password read is not right:\n{screen}")
    check(screen.count("lu : [") == 2, f"Up gave an answer:\n{screen}")
    check(status == 0, f"exit status {status}")


def secret_ctrl_c(emulator, program, folder):
    """Ctrl-C during the hidden read, in a program that handles it: the
    console's mode is the one the program started with once the line is
    read, and nothing typed shows."""
    console = Console(emulator, program, [], folder)
    console.expect("Mot de passe : ")
    console.type("abc")
    console.pump(0.5)
    console.type("\x03")
    console.pump(0.5)
    console.type("def\r")
    console.expect("mode ")
    status = console.finish()
    screen = console.text()
    check("mode rendu" in screen, f"the console's mode changed:\n{screen}")
    check("interruptions 1" in screen, f"the program did not get its Ctrl-C:\n{screen}")
    check("abc" not in screen and "def" not in screen, f"the answer shows:\n{screen}")
    check(status == 0, f"exit status {status}")


def list_filtered(emulator, program, folder):
    """At the console too, the characters typed filter the list, shown after
    the message with their count; Backspace widens it again."""
    console = Console(emulator, program, [], folder)
    console.expect("> Ajouter")
    console.type("EDI")
    console.expect("EDI  1/4")
    console.expect("> \u00c9diter")
    console.type("\x7f")
    console.expect("ED  1/4")
    console.type("\x7f\x7fit")
    console.expect("it  2/4")
    console.type("\x1b[B\r")
    console.expect("modes ")
    status = console.finish()
    screen = console.text()
    check("choisi Quitter, modes rendus, interruptions 0" in screen, f"screen:\n{screen}")
    check(status == 0, f"exit status {status}")


def list_at_the_console(emulator, program, folder, ctrl_c=False):
    """The list moved with the arrows and chosen with Enter; the console's
    modes are the program's own after it. With `ctrl_c`, in a program that
    handles it, Ctrl-C after the first arrow: the list is drawn again and
    the arrows still move it."""
    console = Console(emulator, program, ["ctrl-c"] if ctrl_c else [], folder)
    console.expect("> Ajouter")
    console.expect("  \u00c9diter")
    console.type("\x1b[B")
    console.expect("> Supprimer")
    if ctrl_c:
        console.type("\x03")
        console.expect("Votre choix :", 2)
        console.expect("> Supprimer")
    console.type("\x1b[B")
    console.expect("> \u00c9diter")
    console.type("\r")
    console.expect("modes ")
    status = console.finish()
    if ctrl_c:
        screen = console.text()
        check("choisi \u00c9diter, modes rendus, interruptions 1" in screen, f"screen:\n{screen}")
    else:
        lines = console.lines()
        check(lines[:2] == ["Votre choix : \u00c9diter", "choisi \u00c9diter, modes rendus, interruptions 0"],
              f"screen {lines!r}")
    check(status == 0, f"exit status {status}")


def colours_at_the_console(emulator, couleurs, folder):
    """Red, bold and yellow as the console shows them, the accent in place."""
    console = Console(emulator, couleurs, [], folder)
    console.expect("attention")
    status = console.finish()
    lines = console.lines()
    check(lines[:3] == ["Refus\u00e9", "Moyenne", "attention"], f"screen {lines!r}")
    rows = {console.screen.display[r].rstrip(): r for r in range(console.screen.lines)}
    red = console.screen.buffer[rows["Refus\u00e9"]][0]
    bold = console.screen.buffer[rows["Moyenne"]][0]
    check(red.fg == "red" and bold.bold, f"attributes: {red!r} {bold!r}")
    yellow = console.screen.buffer[rows["attention"]][0]
    check(yellow.fg in ("brown", "yellow"), f"the warning is not yellow: {yellow!r}")
    check(status == 0, f"exit status {status}")


def table_at_the_console(emulator, tableau, folder):
    """Box characters and accents in place, every border on its column."""
    console = Console(emulator, tableau, [], folder)
    console.expect("\u2518")
    status = console.finish()
    lines = console.lines()
    check(lines[0].startswith("\u250c\u2500") and lines[1].startswith("\u2502 \u00c9l\u00e8ve"), f"screen {lines!r}")
    check(any("\u2502 14,5" in line for line in lines), f"screen {lines!r}")
    borders = set("\u2502\u250c\u252c\u2510\u251c\u253c\u2524\u2514\u2534\u2518")
    columns = {tuple(x for x in range(console.screen.columns) if console.screen.buffer[y][x].data in borders)
               for y in range(len(lines))}
    check(len(columns) == 1, f"a border moved: {lines!r}")
    check(status == 0, f"exit status {status}")


def progress_at_the_console(emulator, progression, folder):
    """The program's lines above the row, the row finished, accents right."""
    console = Console(emulator, progression, ["200", "lignes"], folder)
    console.expect("100 % 200/200")
    status = console.finish()
    lines = console.lines()
    check(lines[:20] == [f"\u00e9l\u00e8ve {i}" for i in range(0, 200, 10)], f"screen {lines!r}")
    check(len(lines) == 21 and lines[-1].startswith("L\u00e9cture [###") and lines[-1].endswith("100 % 200/200"),
          f"screen {lines!r}")
    check(status == 0, f"exit status {status}")


def list_home_end(emulator, program, folder):
    """Home and End go to the first and the last word of the list at the
    console, as at a terminal."""
    console = Console(emulator, program, [], folder)
    console.expect("> Ajouter")
    console.type("\x1b[F")
    console.expect("> Quitter")
    console.type("\x1b[H")
    console.expect("> Ajouter")
    console.type("\x1b[F\r")
    console.expect("modes ")
    status = console.finish()
    check("choisi Quitter, modes rendus" in console.text(), f"screen:\n{console.text()}")
    check(status == 0, f"exit status {status}")


def pause_at_a_key(emulator, program, folder):
    """One key ends the pause at the console; it shows nowhere and the list
    after it starts on its first word."""
    console = Console(emulator, program, ["touche"], folder)
    console.expect("Une touche pour continuer")
    console.type("x")
    console.expect("suite")
    console.expect("> Ajouter")
    console.type("\r")
    console.expect("modes ")
    status = console.finish()
    lines = console.lines()
    check(lines[:4] == ["Une touche pour continuer", "suite", "Votre choix : Ajouter",
                        "choisi Ajouter, modes rendus, interruptions 0"], f"screen {lines!r}")
    check(status == 0, f"exit status {status}")


def edited_lines(emulator, program, folder):
    """The console's keys reach the same editor as a terminal's: Tab
    completes, Ctrl-U empties the line, Up brings back the last answer but
    never the hidden one; the console's modes are the program's after."""
    console = Console(emulator, program, [], folder)
    console.converse(("\u00c9l\u00e8ve : ", "hu\t"), ("\u00c9l\u00e8ve : Hugo", "\r"), ("Appr\u00e9ciation : ", "12.5"),
                     ("Appr\u00e9ciation : 12.5", "\x15Tr\u00e8s bien\r"), ("Mot de passe : ", "Zorglub42\r"),
                     ("Encore : ", UP), ("Encore : Tr\u00e8s bien", UP), ("Encore : Hugo", UP + "\r"))
    console.expect("modes ")
    status = console.finish()
    lines = console.lines()
    expected = ["\u00c9l\u00e8ve : Hugo", "lu : [Hugo]", "Appr\u00e9ciation : Tr\u00e8s bien", "lu : [Tr\u00e8s bien]",
                "Mot de passe :", "secret de 9 octets", "Encore : Hugo", "lu : [Hugo]", "modes rendus"]
    check(lines == expected, f"screen {lines!r}\nexpected {expected!r}")
    check(status == 0, f"exit status {status}")


def edited_end_of_input(emulator, program, folder):
    """Ctrl-D on an empty line ends that answer at once, hidden or not; on a
    line with text it deletes. The next prompt asks again. (Ctrl-Z, the
    console's own key for it, is a signal of the emulator's terminal here:
    the editor's tests hold it.)"""
    console = Console(emulator, program, [], folder)
    console.converse(("\u00c9l\u00e8ve : ", "\x04"), ("Appr\u00e9ciation : ", "biens\x1b[D\x04\r"),
                     ("lu : [bien]", ""), ("Mot de passe : ", "\x04"), ("secret de 0 octets", "\x04"))
    console.expect("modes ")
    status = console.finish()
    lines = console.lines()
    expected = ["\u00c9l\u00e8ve :", "lu : (fin)", "Appr\u00e9ciation : bien", "lu : [bien]", "Mot de passe :",
                "secret de 0 octets", "Encore :", "lu : (fin)", "modes rendus"]
    check(lines == expected, f"screen {lines!r}\nexpected {expected!r}")
    check(status == 0, f"exit status {status}")


def console_width(emulator, program, folder):
    """The console is as wide as the terminal it is drawn on, every column
    of it: the editor, the list, the table and the progress row take that
    width."""
    console = Console(emulator, program, ["largeur"], folder)
    console.expect("largeur ")
    status = console.finish()
    lines = console.lines()
    check(lines[:1] == ["largeur 100 100"], f"screen {lines!r}")
    check(status == 0, f"exit status {status}")


def timed_out_at_the_console(emulator, program, folder, scenario, message, wanted):
    """No key for 2 s at the console: the default (or nothing) within 2.0 +/-
    0.3 s, then the next line read as usual, the console's modes kept."""
    console = Console(emulator, program, ["normal", scenario], folder)
    console.expect(message)
    console.expect(" ms")
    found = re.search(r"lu (\[[^\]]*\]|\(vide\)) delai (oui|non) en (\d+) ms", console.text())
    check(found is not None, f"no answer line:\n{console.text()}")
    check(found.group(1) == wanted and found.group(2) == "oui", f"screen:\n{console.text()}")
    check(1700 <= int(found.group(3)) <= 2300, f"the ask took {found.group(3)} ms")
    console.converse(("Suite : ", "ok\r"))
    console.expect("suite [ok]")
    check(console.finish() == 0, "the program failed")


def main():
    (case, emulator, accents, questionnaire, lecture, effacement, secret, interruption, liste, couleurs, tableau,
     progression, lignes, delai) = sys.argv[1:15]
    with tempfile.TemporaryDirectory(prefix="pupitre-console-") as folder:
        with open(os.path.join(folder, "\u00e9l\u00e8ve.txt"), "wb") as eleve:
            eleve.write(b"bonjour\r\n")
        try:
            if case == "accents_normal":
                accents_at_the_console(emulator, accents, "normal", folder)
            elif case == "accents_sans_sync":
                accents_at_the_console(emulator, accents, "sans-sync", folder)
            elif case == "questionnaire":
                questionnaire_at_the_console(emulator, questionnaire, folder, ahead=False)
            elif case == "questionnaire_typed_ahead":
                questionnaire_at_the_console(emulator, questionnaire, folder, ahead=True)
            elif case == "reader_alone":
                reader_alone_at_the_console(emulator, lecture, folder)
            elif case == "accents_pipe":
                accents_through_a_pipe(emulator, accents, folder)
            elif case == "clear":
                clear_at_the_console(emulator, effacement, folder)
            elif case == "clear_pipe":
                clear_through_a_pipe(emulator, effacement, folder)
            elif case == "secret":
                secret_at_the_console(emulator, secret, folder)
            elif case == "secret_not_in_history":
                secret_not_in_history(emulator, secret, folder)
            elif case == "secret_stars":
                secret_stars(emulator, secret, folder)
            elif case == "secret_ctrl_c":
                secret_ctrl_c(emulator, interruption, folder)
            elif case == "list":
                list_at_the_console(emulator, liste, folder)
            elif case == "delai_number":
                timed_out_at_the_console(emulator, delai, folder, "nombre", "Note : ", "[10]")
            elif case == "delai_list":
                timed_out_at_the_console(emulator, delai, folder, "liste", "> Quitter", "[Quitter]")
            elif case == "delai_secret":
                timed_out_at_the_console(emulator, delai, folder, "secret", "Code : ", "(vide)")
            elif case == "list_filtered":
                list_filtered(emulator, liste, folder)
            elif case == "list_ctrl_c":
                list_at_the_console(emulator, liste, folder, ctrl_c=True)
            elif case == "list_home_end":
                list_home_end(emulator, liste, folder)
            elif case == "pause_at_a_key":
                pause_at_a_key(emulator, liste, folder)
            elif case == "edited_lines":
                edited_lines(emulator, lignes, folder)
            elif case == "edited_end_of_input":
                edited_end_of_input(emulator, lignes, folder)
            elif case == "console_width":
                console_width(emulator, lignes, folder)
            elif case == "colours":
                colours_at_the_console(emulator, couleurs, folder)
            elif case == "table":
                table_at_the_console(emulator, tableau, folder)
            elif case == "progress":
                progress_at_the_console(emulator, progression, folder)
            else:
                raise AssertionError(f"no case {case}")
        except AssertionError as failure:
            print(f"{case}: {failure}")
            print("0 passed, 1 failed")
            sys.exit(1)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
