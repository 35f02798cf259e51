#!/usr/bin/env python3
"""Lines edited at a terminal, as a person types them.

The program runs on a pseudo-terminal the test makes, its screen kept by a
terminal emulator (pyte) that also answers the question of the cursor's
column. Each key is typed once the message is on screen, and the screen is
read back. Needs the distribution's python3-pexpect and python3-pyte.

    edition_test.py CASE EDITION_PROGRAM
"""

import os
import signal
import subprocess
import sys
import termios
import time

import pexpect
import pyte

sys.dont_write_bytecode = True  # nothing written beside the sources

TIMEOUT = 20
HERE = os.path.dirname(os.path.abspath(__file__))
ENV = dict(os.environ, TERM="xterm", LANG="C.UTF-8", LC_ALL="C.UTF-8")

LEFT, RIGHT, UP, DOWN = "\x1b[D", "\x1b[C", "\x1b[A", "\x1b[B"
DELETE, BACKSPACE = "\x1b[3~", "\x7f"


class Screen(pyte.Screen):
    """A screen that answers the program's questions through the terminal."""

    def __init__(self, columns, lines):
        super().__init__(columns, lines)
        self.answer = None

    def write_process_input(self, data):
        if self.answer:
            self.answer(data)


class Terminal:
    """A program on a pseudo-terminal of `columns` by `lines`."""

    def __init__(self, program, args, columns=80, lines=24, env=ENV):
        self.screen = Screen(columns, lines)
        self.stream = pyte.ByteStream(self.screen)
        self.raw = b""
        self.child = pexpect.spawn(program, args, env=env, dimensions=(lines, columns))
        self.screen.answer = lambda data: self.child.send(data.encode())

    def pump(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            try:
                data = self.child.read_nonblocking(4096, timeout=0.05)
            except pexpect.TIMEOUT:
                continue
            except pexpect.EOF:
                return False
            self.raw += data
            try:
                self.stream.feed(data)
            except TypeError as error:  # a raw key sequence echoed back
                raise AssertionError(f"a raw sequence reached the screen: {data!r}") from error
        return True

    def text(self):
        """The screen, each row with its trailing blanks: a message ends with one."""
        return "\n".join(self.screen.display)

    def rows(self):
        return [row.rstrip() for row in self.screen.display]

    def resize(self, columns, lines=24):
        """The window made `columns` wide, as a person drags its edge: the
        screen keeps its rows, cut at the new width."""
        self.screen.resize(lines, columns)
        self.child.setwinsize(lines, columns)

    def expect_rows(self, wanted, top=0):
        """Waits until the rows from `top` are `wanted`."""
        deadline = time.monotonic() + TIMEOUT
        while self.rows()[top:top + len(wanted)] != wanted:
            if time.monotonic() > deadline or not self.pump(0.1):
                raise AssertionError(f"never shown: {wanted!r}\n" + "\n".join(self.rows()).rstrip())

    def expect(self, text, count=1):
        """Waits until `text` shows `count` times on screen."""
        deadline = time.monotonic() + TIMEOUT
        while self.text().count(text) < count:
            alive = self.pump(0.1)
            if time.monotonic() > deadline or (not alive and self.text().count(text) < count):
                raise AssertionError(f"never shown: {text!r}\n" + "\n".join(self.rows()).rstrip())

    def expect_answer(self, text):
        """Waits until the program prints its answer line for `text`."""
        line = answer_line(text).encode()
        deadline = time.monotonic() + TIMEOUT
        while line not in self.raw:
            alive = self.pump(0.1)
            if time.monotonic() > deadline or (not alive and line not in self.raw):
                raise AssertionError(f"never answered: {text!r}\n" + "\n".join(self.rows()).rstrip())

    def type(self, keys):
        self.child.send(keys.encode("utf-8") if isinstance(keys, str) else keys)

    def finish(self):
        """Waits for the end; gives (exit status, signal)."""
        deadline = time.monotonic() + TIMEOUT
        while self.pump(0.1):
            if time.monotonic() > deadline:
                self.child.kill(signal.SIGKILL)
                raise AssertionError("the program did not end\n" + self.text())
        self.child.wait()
        return self.child.exitstatus, self.child.signalstatus

    def flags(self):
        return termios.tcgetattr(self.child.child_fd)

    def expect_raw(self):
        """Waits until the editor has the terminal in its raw mode. Before
        that, what is typed is echoed by the terminal itself, and a Ctrl-Z
        or a Ctrl-C would drop it from the terminal's queue unread: on a
        loaded machine the message can show well before the mode is set."""
        deadline = time.monotonic() + TIMEOUT
        while self.flags()[3] & (termios.ICANON | termios.ECHO):
            if time.monotonic() > deadline or not self.pump(0.05):
                raise AssertionError("the terminal never went into raw mode\n" + "\n".join(self.rows()).rstrip())


def clearing(program):
    """The clearing program, built beside the editing one."""
    return os.path.join(os.path.dirname(program), "pupitre-test-effacement")


def hiding(program):
    """The password program, built beside the editing one."""
    return os.path.join(os.path.dirname(program), "pupitre-test-secret")


def secret_line(text):
    data = text.encode()
    return f"lu : [{len(data)} octets]" + "".join(f" {b:02x}" for b in data)


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def answer_line(text):
    """The program's line for an answer: its text and its bytes."""
    return "lu : [" + text + "]" + "".join(f" {b:02x}" for b in text.encode())


# Keys typed at a line prompt, and the answer they give.
KEYS = [
    ("left then a letter mends an accented word", "H\u00e9l\u00e8e" + LEFT + "n", "H\u00e9l\u00e8ne"),
    ("home and end as xterm sends them", "bc\x1b[Ha\x1b[Fd", "abcd"),
    ("home and end as the Linux console sends them", "bc\x1b[1~a\x1b[4~d", "abcd"),
    ("home and end as rxvt and tmux send them", "bc\x1b[7~a\x1b[8~d", "abcd"),
    ("home and end in application mode", "bc\x1bOHa\x1bOFd", "abcd"),
    ("ctrl-a, ctrl-e, ctrl-b and ctrl-f", "bd\x01a\x05e\x02\x02c\x06\x06\x06f", "abcdef"),
    ("delete and backspace", "abxc\x02\x02" + DELETE + BACKSPACE + "B", "aBc"),
    ("ctrl-h is backspace", "abc\x08", "ab"),
    ("ctrl-k, ctrl-u and ctrl-w", "un deux trois\x17\x02\x02\x0b\x01\x06\x06\x06\x15", "deu"),
    ("ctrl-d deletes under the cursor", "abc\x01\x04\x05\x04", "bc"),
    ("an unknown sequence is dropped whole", "a\x1b[15~\x1b[1;5A\x1bOPb", "ab"),
    ("an accented word edited in its middle", "\u00e9t\u00e9" + LEFT + LEFT + "\x7f\u00c9", "\u00c9t\u00e9"),
    ("ctrl-l clears the screen and redraws the line", "ab\x0cc", "abc"),
]


def fresh_flags():
    """A new pseudo-terminal's flags, as every test's terminal starts."""
    reference = Terminal("/bin/sleep", ["5"])
    reference.pump(0.3)
    flags = reference.flags()
    reference.child.kill(signal.SIGKILL)
    return flags


def keys(program, mode):
    before = fresh_flags()
    term = Terminal(program, [mode, "lignes", str(len(KEYS))])
    for number, (name, typed, expected) in enumerate(KEYS, 1):
        message = f"Ligne {number} : "
        term.expect(message)
        term.type(typed)
        term.expect(message + expected)
        term.type("\r")
        try:
            term.expect_answer(expected)
        except AssertionError as error:
            raise AssertionError(f"{name}: {error}") from error
        check("^[" not in term.text(), f"{name}: the screen shows an escape\n{term.text()}")
    check(term.finish()[0] == 0, "the program failed")
    check(term.flags() == before, "the terminal's flags changed")


def history(program, mode):
    term = Terminal(program, [mode, "lignes", "5"])
    steps = [("un", "un"), ("deux", "deux"), (UP + UP, "un"), ("", ""), ("tr" + UP + DOWN + "ois", "trois")]
    for number, (typed, expected) in enumerate(steps, 1):
        term.expect(f"Ligne {number} : ")
        term.type(typed)
        if number == 4:  # an empty line is refused: up gives the last line entered
            term.type("\r")
            term.expect(f"Ligne {number} : ", 2)
            term.type(UP + UP + "\r")
            term.expect_answer("deux")
            continue
        term.type("\r")
        term.expect_answer(expected)
    check(term.finish()[0] == 0, "the program failed")


def long_line(program, mode):
    term = Terminal(program, [mode, "lignes", "1"], columns=30)
    text = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHI"
    term.expect("Ligne 1 : ")
    term.type(text)
    term.expect("ABCDEFGHI")
    rows = term.rows()
    check(rows[0] == "Ligne 1 : abcdefghijklmnopqrst", f"first row: {rows[0]!r}")
    check(rows[1] == "uvwxyz0123456789ABCDEFGHI", f"second row: {rows[1]!r}")
    # Back over the wrap, an edit before it, and one after it.
    term.type(LEFT * 26 + "X" + "\x05" + LEFT * 3 + "Y")
    term.expect("Ligne 1 : abcdefghijklmnopqrsX")
    term.expect("tuvwxyz0123456789ABCDEFYGHI")
    term.type("\r")
    term.expect_answer("abcdefghijklmnopqrsXtuvwxyz0123456789ABCDEFYGHI")
    check(term.finish()[0] == 0, "the program failed")


def long_message(program, mode):
    term = Terminal(program, [mode, "long"], columns=40)
    message = "Votre nom de famille, tel qu'il est \u00e9crit sur la carte : "
    term.expect("carte : ")
    term.type("Dupont" + LEFT + LEFT + "X")
    term.expect("carte : DupoXnt")
    term.type("\r")
    term.expect_answer("DupoXnt")
    check(message[:40] in term.text(), "the message is not as it was written\n" + term.text())
    check(term.finish()[0] == 0, "the program failed")


def mixed(program, mode):
    """The prompts, a word read by the program with std::cin, and the pause."""
    term = Terminal(program, [mode, "melange"])
    term.expect("Nom : ")
    term.type("Dupon" + "\x01" + "M. " + "\x05t\r")
    term.expect_answer("M. Dupont")
    term.expect("Mot : ")
    term.type("bonjour" + LEFT * 4 + "X\r")
    term.expect_answer("bonXjour")
    term.expect("\u00c2ge : ")
    term.type("4" + LEFT + "2" + "\x05" + BACKSPACE + "1\r")
    term.expect("\u00e2ge 21")
    term.expect("Entr\u00e9e pour finir")
    term.type("\r")
    term.expect("fin")
    check(term.finish()[0] == 0, "the program failed")


def ctrl_c(program, mode):
    before = fresh_flags()
    term = Terminal(program, [mode, "lignes", "2"])
    term.expect("Ligne 1 : ")
    term.type("abc")
    term.expect("Ligne 1 : abc")
    term.type("\x03")
    status, sig = term.finish()
    check(sig == signal.SIGINT, f"ended with status {status}, signal {sig}")
    check(term.flags() == before, f"the terminal's flags changed:\n{term.flags()}\n{before}")


def ctrl_c_handled(program, mode):
    term = Terminal(program, [mode, "signal"])
    term.expect("Ligne : ")
    term.expect_raw()
    term.type("abc")
    term.expect("Ligne : abc")
    term.type("\x03")
    term.expect("Ligne : ", 2)
    term.type("de" + LEFT + "X\r")
    term.expect("[interrompu]")
    term.expect_answer("dXe")
    check(term.finish()[0] == 0, "the program failed")


def ctrl_z(program, mode):
    """Ctrl-Z under a parent that acts as the shell, then fg."""
    term = Terminal(sys.executable, [os.path.join(HERE, "coquille.py"), program, mode, "lignes", "1"])
    term.expect("Ligne 1 : ")
    term.expect_raw()
    term.type("Mar")
    term.expect("Ligne 1 : Mar")
    term.type("\x1a")
    term.expect("[arr\u00eat\u00e9]")
    term.expect("Ligne 1 : Mar", 2)
    lflag = term.flags()[3]
    check(not lflag & (termios.ICANON | termios.ECHO), "the terminal is not in raw mode again after fg")
    term.type("ie\r")
    term.expect_answer("Marie")
    check(term.rows().count("Ligne 1 : Marie") == 1, "the line after fg is not as typed\n" + term.text())
    status, _ = term.finish()
    check(status == 0, f"ended with {status}\n{term.text()}")


def resize_a_line(program, mode):
    """From 80 columns to 40 with a line on screen: the line is drawn again
    for the new width, and editing it writes over nothing."""
    term = Terminal(program, [mode, "lignes", "1"])
    term.expect("Ligne 1 : ")
    typed = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ"
    term.type(typed)
    term.expect("Ligne 1 : " + typed)
    term.resize(40)
    term.expect_rows(["Ligne 1 : abcdefghijklmnopqrstuvwxyz0123", "456789ABCDEFGHIJ", ""])
    term.type("\x01X")
    term.expect_rows(["Ligne 1 : Xabcdefghijklmnopqrstuvwxyz012", "3456789ABCDEFGHIJ", ""])
    term.type("\r")
    term.expect_answer("X" + typed)


def pause_at_a_key(program, mode):
    """Any key ends the pause, a letter or an arrow's whole sequence; none of
    it shows or answers the line prompt after."""
    term = Terminal(program, [mode, "touche"])
    term.expect("Une touche pour continuer")
    term.type("x")
    term.expect("suite")
    term.expect("Encore une")
    term.type(UP)
    term.expect("suite", 2)
    term.expect("Ligne 1 : ")
    # A message's line end leaves the cursor at a row's start: the key adds
    # no empty row.
    term.expect_rows(["Une touche pour continuer", "suite", "Encore une", "suite", "Ligne 1 :"])
    term.type("ok\r")
    term.expect_answer("ok")
    check("x" not in term.text().replace("\n", " "), "the key shows\n" + term.text())
    check(term.finish()[0] == 0, "the program failed")


def pause_at_a_key_through_a_pipe(program, mode):
    out = subprocess.run([program, mode, "touche"], input=b"x\n\nok\n", stdout=subprocess.PIPE, env=ENV,
                         timeout=TIMEOUT).stdout.decode()
    expected = "Une touche pour continuer\nsuite\nEncore une\nsuite\nLigne 1 : " + answer_line("ok") + "\n"
    check(out == expected, f"wrote {out!r}")


def after_an_extraction(program, mode):
    """std::cin >> n leaves its newline: the line prompt after it asks once,
    and its message shows once."""
    term = Terminal(program, [mode, "extraction"])
    term.expect("Combien : ")
    term.type("3\r")
    term.expect("n = 3")
    term.expect("Nom du premier : ")
    term.pump(0.3)
    check(term.text().count("Nom du premier : ") == 1, "asked twice\n" + term.text())
    term.type("L\u00e9a\r")
    term.expect_answer("L\u00e9a")
    term.expect("Classe : ")
    term.type("\r")
    term.expect_answer("3A")


def after_an_extraction_through_a_pipe(program, mode):
    """A bare line end left by std::cin >> n is passed over; what else is
    left answers the first prompt, and the empty line after it gives the
    second one's default."""
    for given, first in (("3\nL\u00e9a", "L\u00e9a"), ("3 L\u00e9a", " L\u00e9a")):
        out = subprocess.run([program, mode, "extraction"], input=(given + "\n\nautre\n").encode(),
                             stdout=subprocess.PIPE, env=ENV, timeout=TIMEOUT).stdout.decode()
        check(out.count("Nom du premier : ") == 1 and answer_line(first) + "\nClasse : " + answer_line("3A") in out,
              f"wrote {out!r}")


def secret_ctrl_z(program, mode):
    """Ctrl-Z at the hidden prompt, then fg: the message is drawn again, what
    was typed is kept and never shown."""
    term = Terminal(sys.executable, [os.path.join(HERE, "coquille.py"), program, mode, "cache"])
    term.expect("Mot de passe : ")
    term.type("abc")
    term.pump(0.3)
    term.type("\x1a")
    term.expect("[arr\u00eat\u00e9]")
    term.expect("Mot de passe : ", 2)
    term.type("d\r")
    term.expect("secret de 4 octets")
    check("abc" not in term.text(), "the password shows\n" + term.text())
    term.expect("Ligne 1 : ")
    term.type("ok\r")
    term.expect_answer("ok")


def ctrl_l_whole_message(program, mode, scenario, message_rows, typed, shown):
    """Ctrl-L clears the screen and draws the whole message at the top, then
    the line."""
    term = Terminal(program, [mode, scenario])
    term.expect(message_rows[-1] if message_rows[-1] else message_rows[0])
    term.type(typed)
    term.pump(0.3)
    term.type("\x0c")
    wanted = message_rows[:-1] + [message_rows[-1] + shown]
    deadline = time.monotonic() + TIMEOUT
    while term.rows()[:len(wanted)] != wanted:
        if time.monotonic() > deadline or not term.pump(0.1):
            raise AssertionError("not at the top:\n" + "\n".join(term.rows()).rstrip())
    return term


def secret_ctrl_l(program, mode):
    term = ctrl_l_whole_message(program, mode, "cache", ["Mot de passe :"], "abc", "")
    term.type("\r")
    term.expect("secret de 3 octets")
    check("abc" not in term.text(), "the password shows\n" + term.text())


def ctrl_l_two_rows(program, mode):
    term = ctrl_l_whole_message(program, mode, "deux-rangs", ["Nom de l'\u00e9l\u00e8ve :", ""], "L\u00e9a",
                                "L\u00e9a")
    term.type("\r")
    term.expect_answer("L\u00e9a")


def stop_that_does_not_stop(term, prompt):
    """Ctrl-Z that leaves the program running: the line typed stays, and is
    drawn again on the row below, with what comes after it."""
    term.expect(prompt)
    term.expect_raw()
    term.type("Mar")
    term.expect(prompt + "Mar")
    term.type("\x1a")
    term.expect(prompt + "Mar", 2)
    term.type("ie\r")
    term.expect_answer("Marie")
    check(term.rows().count(prompt + "Marie") == 1, "the line is not drawn again as typed\n" + term.text())
    status, _ = term.finish()
    check(status == 0, f"ended with {status}\n{term.text()}")


def ctrl_z_handled(program, mode):
    """The program's own SIGTSTP handler, which does not stop it, under a
    parent that acts as the shell."""
    term = Terminal(sys.executable, [os.path.join(HERE, "coquille.py"), program, mode, "arret"])
    stop_that_does_not_stop(term, "Ligne : ")
    check("[arr\u00eat demand\u00e9]" in term.text(), "the program's handler did not run\n" + term.text())
    check("[arr\u00eat\u00e9]" not in term.text(), "the program was stopped\n" + term.text())


def ctrl_z_orphaned(program, mode):
    """A session of its own, with no shell: its process group is orphaned, and
    the system does not stop it."""
    stop_that_does_not_stop(Terminal(program, [mode, "lignes", "1"]), "Ligne 1 : ")


def type_ahead(program, mode):
    term = Terminal(program, [mode, "lent"])
    term.expect("Calcul...")
    term.type("abc" + LEFT + "d")
    term.expect("Ligne 1 : abdc")
    term.type("\r")
    term.expect_answer("abdc")
    check(term.finish()[0] == 0, "the program failed")


def paste(program, mode):
    term = Terminal(program, [mode, "lignes", "3"])
    term.expect("Ligne 1 : ")
    term.type("un\rdeux\r\ntrois\r")
    for text in ("un", "deux", "trois"):
        term.expect_answer(text)
    check(term.finish()[0] == 0, "the program failed")
    for number, text in enumerate(("un", "deux", "trois"), 1):
        check(f"Ligne {number} : {text}" in term.text(), term.text())


def ctrl_d(program, mode):
    term = Terminal(program, [mode, "lignes", "2"])
    term.expect("Ligne 1 : ")
    term.type("\x04")
    term.expect_answer("")
    term.expect("Ligne 2 : ")
    term.type("x\r")
    term.expect_answer("x")
    check(term.finish()[0] == 0, "the program failed")


def clear(program, mode):
    term = Terminal(clearing(program), [])
    term.expect("Entr\u00e9e : ")
    rows = [row for row in term.rows() if row]
    check(rows == ["apr\u00e8s", "Entr\u00e9e :"], f"the screen holds {rows}")
    term.type("\r")
    check(term.finish()[0] == 0, "the program failed")


def clear_through_a_pipe(program, mode):
    out = subprocess.run([clearing(program)], input=b"\n", stdout=subprocess.PIPE, env=ENV,
                         timeout=TIMEOUT).stdout
    check(out == "avant 1\navant 2\napr\u00e8s\nEntr\u00e9e : ".encode(), f"wrote {out!r}")


def editing_off(program, mode):
    term = Terminal(program, [mode, "sans-edition"])
    term.expect("Ligne 1 : ")
    term.type("ab" + LEFT + "c\r")
    term.expect("lu : [")
    check("1b 5b 44" in term.text(), "the arrow did not reach the program as typed\n" + term.text())
    check(term.finish()[0] == 0, "the program failed")


def editing_cut_after_a_paste(program, mode):
    """Two lines pasted at once, editing turned off after the first: the
    second, read from the terminal with the first, still answers."""
    term = Terminal(program, [mode, "coupee"])
    term.expect("Ligne 1 : ")
    term.type("un\rdeux\r")
    term.expect_answer("un")
    term.expect_answer("deux")
    check(term.finish()[0] == 0, "the program failed")


def output_not_a_terminal(program, mode):
    """A terminal on the input side only: the line is read as typed."""
    term = Terminal("/bin/sh", ["-c", f"'{program}' {mode} lignes 1 | cat"])
    term.pump(0.5)
    term.type("ab" + LEFT + "c\r")
    term.expect("lu : [")
    check("1b 5b 44" in term.text(), "the line was edited\n" + term.text())
    check(term.finish()[0] == 0, "the program failed")


def escape_through_a_pipe(program, mode):
    out = subprocess.run([program, mode, "lignes", "1"], input=b"a\x1b[Db\n", stdout=subprocess.PIPE, env=ENV,
                         timeout=TIMEOUT).stdout
    check(out == b"Ligne 1 : lu : [a\x1b[Db] 61 1b 5b 44 62\n", f"wrote {out!r}")


def typed_password(term):
    """Types a password with a typo mended, twice, the first pair not matching."""
    term.expect("Mot de passe : ")
    term.type("s3cr\u00e9" + BACKSPACE + "\u00e8t\r")
    term.expect("Encore une fois : ")
    term.type("autre\r")
    term.expect("Les deux ne vont pas.")
    term.expect("Mot de passe : ", 2)
    term.type("s3cr\u00e8t\r")
    term.expect("Encore une fois : ", 2)
    term.type("s3cr\u00e8t\r")


def check_hidden(term, before, up=False, stars=False):
    """With `up`, Up is pressed at the next prompt first: the hidden line is in
    no history, so it brings nothing back."""
    term.expect("Nom : ")
    if up:
        term.type(UP + UP)
        time.sleep(0.3)
    term.type("Marie\r")
    term.expect(secret_line("Marie"))
    check(term.finish()[0] == 0, "the program failed")
    screen = term.text()
    for hidden in ("s3cr", "autre", "\u00e8t") + (() if stars else ("*",)):
        check(hidden not in screen, f"{hidden!r} shows\n{screen}")
    check(secret_line("s3cr\u00e8t") in screen, "the password read is not right\n" + screen)
    check("Nom : Marie" in screen, "the name does not show as typed\n" + screen)
    check(term.flags() == before, "the terminal's echo is not back")


def secret(program, mode, env=ENV):
    before = fresh_flags()
    term = Terminal(hiding(program), [], env=env)
    typed_password(term)
    check_hidden(term, before, up=env is ENV)


def secret_stars(program, mode):
    """With etoiles(), a star for each character typed, an accented letter
    and a letter with a combining accent one each; Backspace takes one away,
    Ctrl-U them all. The password itself never shows, nor goes to the history."""
    before = fresh_flags()
    term = Terminal(hiding(program), ["etoiles"])
    term.expect("Mot de passe : ")
    term.type("s3cr\u00e8")
    term.expect("Mot de passe : *****")
    term.type("e\u0301")
    term.expect("Mot de passe : ******")
    term.type(BACKSPACE + BACKSPACE)
    term.pump(0.3)
    check("Mot de passe : **** " in term.text() + " ", "Backspace did not take two stars away\n" + term.text())
    term.type("\x15")
    term.pump(0.3)
    check("*" not in term.text(), "Ctrl-U left stars\n" + term.text())
    term.type("s3cr\u00e8t\r")
    term.expect("Encore une fois : ")
    term.type("s3cr\u00e8t")
    term.expect("Encore une fois : ******")
    term.type("\r")
    check_hidden(term, before, up=True, stars=True)


def secret_dumb_terminal(program, mode):
    """Without editing, the terminal's own echo is cut for the line."""
    secret(program, mode, dict(ENV, TERM="dumb"))


def secret_ctrl_c(program, mode):
    before = fresh_flags()
    for env in (ENV, dict(ENV, TERM="dumb")):
        term = Terminal(hiding(program), [], env=env)
        term.expect("Mot de passe : ")
        term.type("abc")
        term.pump(0.3)
        term.type("\x03")
        status, sig = term.finish()
        check(sig == signal.SIGINT, f"ended with status {status}, signal {sig}")
        check("abc" not in term.text(), "the password shows")
        check(term.flags() == before, f"the terminal's echo is not back with TERM={env['TERM']}")


def secret_through_a_pipe(program, mode):
    out = subprocess.run([hiding(program)], input="mot\nmot\nNom\n".encode(), stdout=subprocess.PIPE, env=ENV,
                         timeout=TIMEOUT).stdout.decode()
    expected = ("Mot de passe : Encore une fois : " + secret_line("mot") + "\nNom : " + secret_line("Nom") + "\n")
    check(out == expected, f"wrote {out!r}")


CASES = {
    "keys": keys,
    "history": history,
    "long_line": long_line,
    "long_message": long_message,
    "mixed": mixed,
    "ctrl_c": ctrl_c,
    "ctrl_c_handled": ctrl_c_handled,
    "ctrl_z": ctrl_z,
    "ctrl_z_handled": ctrl_z_handled,
    "ctrl_z_orphaned": ctrl_z_orphaned,
    "type_ahead": type_ahead,
    "paste": paste,
    "ctrl_d": ctrl_d,
    "clear": clear,
    "clear_through_a_pipe": clear_through_a_pipe,
    "editing_off": editing_off,
    "editing_cut_after_a_paste": editing_cut_after_a_paste,
    "output_not_a_terminal": output_not_a_terminal,
    "escape_through_a_pipe": escape_through_a_pipe,
    "secret": secret,
    "secret_stars": secret_stars,
    "secret_dumb_terminal": secret_dumb_terminal,
    "secret_ctrl_c": secret_ctrl_c,
    "secret_through_a_pipe": secret_through_a_pipe,
    "secret_ctrl_z": secret_ctrl_z,
    "after_an_extraction": after_an_extraction,
    "pause_at_a_key": pause_at_a_key,
    "resize_a_line": resize_a_line,
    "pause_at_a_key_through_a_pipe": pause_at_a_key_through_a_pipe,
    "after_an_extraction_through_a_pipe": after_an_extraction_through_a_pipe,
    "secret_ctrl_l": secret_ctrl_l,
    "ctrl_l_two_rows": ctrl_l_two_rows,
}


def run(cases):
    """Runs the case the command line names, CASE or CASE:MODE, on PROGRAM."""
    case, program = sys.argv[1], sys.argv[2]
    name, _, mode = case.partition(":")
    cases[name](program, mode or "normal")
    print(f"{case}: passed")


if __name__ == "__main__":
    run(CASES)
