#!/usr/bin/env python3
"""The console program under a pseudo-terminal, driven as a person drives it.

Each prompt must be on the screen while the program waits, before anything is typed; the
typed name is echoed after the prompt on the same line; and the whole screen must equal the
expected transcript, with the terminal's own line ends (\\r\\n). A pipe cannot show this:
a prompt that is not flushed before the program waits still looks right in a pipe.

  terminal_test.py --program PATH [--case NAME]
"""

import os
import select
import subprocess
import sys
import tempfile
import time

import e2e_kozos as e2e

QUIET_SECONDS = 0.3  # how long the screen must stay still while the program waits
TIMEOUT_SECONDS = 20


class Screen:
    """What the program has written to its terminal so far."""

    def __init__(self, fd):
        self.fd = fd
        self.text = b""

    def _read(self, seconds):
        ready, _, _ = select.select([self.fd], [], [], seconds)
        if not ready:
            return None
        try:
            return os.read(self.fd, 65536)
        except OSError:  # the program has ended and closed its side
            return b""

    def wait_for(self, ending):
        deadline = time.monotonic() + TIMEOUT_SECONDS
        while not self.text.endswith(ending):
            chunk = self._read(max(0.0, deadline - time.monotonic()))
            if not chunk:
                raise AssertionError("screen never ended with %r; it shows:\n%r"
                                     % (ending, self.text[-300:]))
            self.text += chunk

    def stays_still(self):
        return self._read(QUIET_SECONDS) is None

    def read_to_end(self):
        deadline = time.monotonic() + TIMEOUT_SECONDS
        while time.monotonic() < deadline:
            chunk = self._read(deadline - time.monotonic())
            if not chunk:
                return
            self.text += chunk
        raise AssertionError("the program did not end")


SESSIONS = {
    "worked-example": (
        e2e.WORKED, ["p.txt", "k.txt"],
        e2e.POINTS_PROMPT + "p.txt\n" + e2e.P_LISTING + e2e.CIRCLES_PROMPT + "k.txt\n"
        + e2e.K_LISTING + e2e.WORKED_ANSWER),
    # The last text has no line break: it must still reach the screen when the program ends.
    "no-circle-holds-all": (
        e2e.both(e2e.P_TXT, "0 0 2\n"), ["p.txt", "k.txt"],
        e2e.POINTS_PROMPT + "p.txt\n" + e2e.P_LISTING + e2e.CIRCLES_PROMPT + "k.txt\n"
        + "A beolvasott korok (1 darab):\n1. kor adatai: kp=(0,0) r=2\n\n" + e2e.NO_CIRCLE),
    "points-file-missing": (
        e2e.WORKED, ["x.txt", "k.txt"],
        e2e.POINTS_PROMPT + "x.txt\nNem sikerult x.txt bemeneti fajl megnyitasa!\n"
        + e2e.CIRCLES_PROMPT + "k.txt\n" + e2e.K_LISTING),
}

PROMPTS = [e2e.POINTS_PROMPT, e2e.CIRCLES_PROMPT]


def run_session(program, wrapper, files, names, expected):
    with tempfile.TemporaryDirectory(prefix="korok_tty_") as folder:
        e2e.lay_files(folder, files)
        controller, terminal = os.openpty()
        process = subprocess.Popen([*wrapper, program], cwd=folder, stdin=terminal,
                                   stdout=terminal, stderr=terminal, close_fds=True)
        os.close(terminal)
        screen = Screen(controller)
        try:
            for prompt, name in zip(PROMPTS, names):
                screen.wait_for(prompt.encode())
                if not screen.stays_still():
                    raise AssertionError("output went on after %r before any typing" % prompt)
                os.write(controller, (name + "\n").encode())
            screen.read_to_end()
            status = process.wait(timeout=TIMEOUT_SECONDS)
        finally:
            if process.poll() is None:
                process.kill()
            os.close(controller)
    want = (e2e.TITLE_AND_SELF_TEST + expected).replace("\n", "\r\n").encode()
    if screen.text != want:
        raise AssertionError("screen differs:\nexpected %r\nactual   %r"
                             % (want[-400:], screen.text[-400:]))
    if status != 0:
        raise AssertionError("exit status %d" % status)


def run_case(session, args, wrapper):
    try:
        run_session(args.program, wrapper, *session)
    except AssertionError as error:
        return [str(error)]
    return []


if __name__ == "__main__":
    sys.exit(e2e.main(SESSIONS, run_case))
