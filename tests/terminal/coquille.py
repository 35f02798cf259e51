#!/usr/bin/env python3
"""A parent that acts as the shell for one program: job control on the terminal.

The program runs in its own process group, in the foreground. When it stops
(Ctrl-Z), the shell takes the terminal back, says so, then puts the program
in the foreground again and continues it, as `fg` does. Its exit status is
the program's.

    coquille.py PROGRAM [ARGS...]
"""

import os
import signal
import sys
import time


def main():
    signal.signal(signal.SIGTTOU, signal.SIG_IGN)
    shell = os.getpgrp()
    pid = os.fork()
    if pid == 0:
        os.setpgid(0, 0)
        os.tcsetpgrp(0, os.getpgrp())
        signal.signal(signal.SIGTTOU, signal.SIG_DFL)
        os.execv(sys.argv[1], sys.argv[1:])
    os.setpgid(pid, pid)
    os.tcsetpgrp(0, pid)
    while True:
        _, status = os.waitpid(pid, os.WUNTRACED)
        if os.WIFSTOPPED(status):
            os.tcsetpgrp(0, shell)
            os.write(1, "[arr\u00eat\u00e9]\r\n".encode())
            time.sleep(0.3)
            os.tcsetpgrp(0, pid)
            os.killpg(pid, signal.SIGCONT)
            continue
        sys.exit(os.WEXITSTATUS(status) if os.WIFEXITED(status) else 128 + os.WTERMSIG(status))


if __name__ == "__main__":
    main()
