#!/usr/bin/env python3
"""What a signal that ends `korok-rajz -o kep.svg` leaves, sent at a moment of the picture's
making that the test waits for (an event, never a delay).

SIGINT, SIGTERM and SIGHUP are sent at each moment of a picture of 3e5 points: as the new
picture's unnamed file appears among the program's descriptors, while it is written, after
the rename, and, under strace, while the hidden file is written where the file system has
no unnamed files (strace refuses O_TMPFILE), which only the signals' handler can remove.
Every signal whose default action ends a program, the real-time ones among them, is sent
while the new picture's hidden name stands before the rename (strace holds the program
there): the program blocks every signal over that window, so each must end it only once
the rename is done. The program must end by the signal, leave no name behind, and leave
the target holding the old picture or the whole new one with its mode. A SIGHUP that the
program was started to ignore stays ignored. SIGTERM while the picture is written through
a link of the user's own that leads to nothing yet leaves nothing where the link leads.

  kiiras_megszakitas_test.py --list
  kiiras_megszakitas_test.py --program PATH [--case NAME]...

A case that needs strace is skipped with status 77 without it.
"""

import concurrent.futures
import os
import platform
import random
import resource
import signal
import stat
import subprocess
import sys
import tempfile
import time

from kiiras_test import (K_TXT, P_TXT, POLL_REST, can_trace, put, reference_picture,
                         script_main, trace_prefix, traced_program, without_unnamed_files)

POINTS = 3 * 10 ** 5
STATE_NAMES = {"p.txt", "k.txt", "kep.svg"}
OLD_PICTURE = b"the old picture\n"
# How long strace holds the program with its hidden name standing: the test sends its
# signal as soon as it sees the name, so this only bounds how long it may take to look.
HOLD_MICROSECONDS = 500000


def ending_signals():
    """Every signal whose default action ends a program and that anyone may send, but
    SIGXFSZ, which a size limit sends and which the program takes as a write error, and
    the faults that a sanitizer reports itself (SIGSEGV, SIGBUS, SIGFPE, SIGILL)."""
    named = [signal.SIGQUIT, signal.SIGPIPE, signal.SIGALRM, signal.SIGUSR1, signal.SIGUSR2,
             signal.SIGXCPU, signal.SIGVTALRM, signal.SIGPROF, signal.SIGPWR, signal.SIGIO,
             signal.SIGSYS, signal.SIGSTKFLT, signal.SIGABRT, signal.SIGTRAP]
    return named + list(range(signal.SIGRTMIN, signal.SIGRTMAX + 1))


def signal_name(signum):
    try:
        return signal.Signals(signum).name
    except ValueError:
        return "SIGRTMIN+%d" % (signum - signal.SIGRTMIN)


def large_inputs(folder):
    r = random.Random(13)
    put(folder, "p.txt", "".join("%.3f %.3f\n" % (r.uniform(-500, 500), r.uniform(-500, 500))
                                 for _ in range(POINTS)).encode())
    put(folder, "k.txt", b"0 0 100\n0 0 800\n")


def small_inputs(folder):
    put(folder, "p.txt", P_TXT)
    put(folder, "k.txt", K_TXT)


def others(folder):
    return [n for n in os.listdir(folder) if n not in STATE_NAMES]


MOMENTS = {"fallback": "while the hidden file is written, without unnamed files",
           "temporary": "as the new picture's unnamed file appears",
           "writing": "while the unnamed file is written",
           "named": "while the hidden name stands before the rename",
           "renamed": "after the rename"}
TRACED = ("named", "fallback")


def unnamed_file(pid, folder):
    """The size of the program's open file that was made in folder without a name
    (O_TMPFILE: its link reads as the folder, '/#' and its inode, then ' (deleted)'), or
    None while it has none."""
    fds = "/proc/%d/fd" % pid
    try:
        for fd in os.listdir(fds):
            try:
                text = os.readlink(os.path.join(fds, fd))
                if text.startswith(folder + "/#") and text.endswith(" (deleted)"):
                    return os.stat(os.path.join(fds, fd)).st_size
            except OSError:
                pass
    except OSError:
        pass
    return None


def at(process, folder, moment, old_inode):
    """Whether the new picture's unnamed file is open ("temporary"), holds bytes
    ("writing"), a hidden name stands in the folder ("named"), a hidden file holds bytes
    ("fallback"), or the new picture has replaced the target ("renamed")."""
    if moment == "renamed":
        return os.stat(os.path.join(folder, "kep.svg")).st_ino != old_inode
    if moment == "named":
        return bool(others(folder))
    if moment == "fallback":
        for name in others(folder):
            try:
                if os.stat(os.path.join(folder, name)).st_size > 0:
                    return True
            except FileNotFoundError:
                pass
        return False
    size = unnamed_file(process.pid, folder)
    return size is not None and (moment == "temporary" or size > 0)


def wait_for(process, folder, moment, old_inode):
    """Polls until the moment is seen or the process ends. True when the moment was seen
    with the process still running."""
    while process.poll() is None:
        if at(process, folder, moment, old_inode):
            return True
        # A short rest between looks spares the processor for the tests that run beside
        # this one; every moment lasts longer than it.
        time.sleep(POLL_REST)
    return False


def stopped(process):
    """Stops the program, a child of the test's own, and waits until it stands stopped or
    has ended (left to be reaped). True when it stands stopped."""
    try:
        os.kill(process.pid, signal.SIGSTOP)
    except ProcessLookupError:
        return False
    state = os.waitid(os.P_PID, process.pid, os.WEXITED | os.WSTOPPED | os.WNOWAIT)
    return state.si_code == os.CLD_STOPPED


def sent_at(process, folder, moment, old_inode, signum):
    """Sends signum to the program once it stands at the moment, untraced. A moment lasts a
    few milliseconds, less than a busy machine may keep the test from running between its
    look and its kill (the program would have ended meanwhile, and a kill finds it still
    unreaped): so the program is stopped once the moment is seen, looked at again while
    it cannot move on, sent the signal and let go. The signal acts on it there, as soon as
    it runs again. True when it was sent at the moment."""
    while wait_for(process, folder, moment, old_inode):
        if not stopped(process):
            return False
        hit = at(process, folder, moment, old_inode)
        if hit:
            os.kill(process.pid, signum)
        os.kill(process.pid, signal.SIGCONT)
        if hit:
            return True
    return False


def held_before_rename(log):
    """The command prefix that runs the program under strace, held after it gives the new
    picture its hidden name, so that the name stands long enough to be seen."""
    return trace_prefix(log)[:-2] + [
        "-e", "trace=linkat", "-e", "inject=linkat:delay_exit=%d:when=1" % HOLD_MICROSECONDS]


def start(command, folder, ignore=()):
    """Starts command in folder, every signal at its default but those in ignore, with no
    core files (the signals that dump one would leave it in the folder)."""
    def child():
        for s in [signal.SIGINT, signal.SIGTERM, signal.SIGHUP] + ending_signals():
            signal.signal(s, signal.SIG_IGN if s in ignore else signal.SIG_DFL)
        signal.pthread_sigmask(signal.SIG_SETMASK, [])
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
    return subprocess.Popen(command, cwd=folder, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, preexec_fn=child)


def interrupted_run(program, folder, signum, moment, picture, ignore=()):
    """Restores the old picture, runs the program, and sends signum at the moment. Returns
    (hit, status, failures, new): hit is False when the run ended first."""
    put(folder, "kep.svg", OLD_PICTURE, mode=0o640)
    old_inode = os.stat(os.path.join(folder, "kep.svg")).st_ino
    command = [program, "-o", "kep.svg", "p.txt", "k.txt"]
    with tempfile.TemporaryDirectory(prefix="korok_strace_") as log_folder:
        log = os.path.join(log_folder, "calls")
        if moment == "named":
            command = held_before_rename(log) + command
        elif moment == "fallback":
            command = without_unnamed_files(log, folder) + command
        process = start(command, folder, ignore=ignore)
        if moment in TRACED:
            target = traced_program(process, program)
            hit = target is not None and wait_for(process, folder, moment, old_inode)
            if hit:
                try:
                    os.kill(target, signum)
                except ProcessLookupError:  # it ended meanwhile
                    hit = False
        else:
            hit = sent_at(process, folder, moment, old_inode, signum)
        _, err = process.communicate(timeout=600)
    failures = []
    if others(folder):
        failures.append("left in the folder: %r" % others(folder))
        for name in others(folder):  # so that the next moment does not take it for its own
            os.unlink(os.path.join(folder, name))
    content = open(os.path.join(folder, "kep.svg"), "rb").read()
    if content not in (OLD_PICTURE, picture):
        failures.append("the target holds %d bytes, neither the old nor the new picture"
                        % len(content))
    if stat.S_IMODE(os.stat(os.path.join(folder, "kep.svg")).st_mode) != 0o640:
        failures.append("the target lost its mode")
    if err:
        failures.append("standard error %r" % err)
    return hit, process.returncode, failures, content == picture


def at_moment(program, folder, signum, moment, picture, ignored=False):
    """The failures of a run interrupted by signum at the moment, tried again while the run
    outruns the moment."""
    label = "%s %s" % (signal_name(signum), MOMENTS[moment])
    for attempt in range(1, 6):
        hit, status, found, new = interrupted_run(
            program, folder, signum, moment, picture, ignore=(signum,) if ignored else ())
        if hit or found:
            break
    failures = ["%s: %s" % (label, f) for f in found]
    expected = 0 if ignored else -signum
    if not hit:
        failures.append("%s: the run always ended before the moment" % label)
    elif status != expected:
        failures.append("%s: status %d, expected %d" % (label, status, expected))
    elif (ignored or moment in ("named", "renamed")) and not new:
        failures.append("%s: the target does not hold the new picture" % label)
    print("%s: %s, target holds the %s picture (attempt %d)"
          % (label, "ended by it" if status == -signum else "status %d" % status,
             "new" if new else "old", attempt))
    return failures


def moments_case(signum, moments, ignored=False):
    """signum at each of the moments, on a picture of 1e6 points."""
    def run(program):
        if any(m in TRACED for m in moments) and not can_trace(program):
            print("skipped, needs strace")
            return None
        failures = []
        with tempfile.TemporaryDirectory(prefix="korok_megszakitas_") as folder:
            large_inputs(folder)
            picture = reference_picture(program, folder)
            for moment in moments:
                failures += at_moment(program, folder, signum, moment, picture, ignored)
        return failures
    return run


def named_case(signums):
    """Each of the signals while the hidden name stands, each run in a folder of its own
    and four at once (they wait on strace's hold, not on the processor)."""
    def one(program, signum):
        with tempfile.TemporaryDirectory(prefix="korok_megszakitas_") as folder:
            small_inputs(folder)
            picture = reference_picture(program, folder)
            return at_moment(program, folder, signum, "named", picture)

    def run(program):
        if not can_trace(program):
            print("skipped, needs strace")
            return None
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            return sum(pool.map(lambda s: one(program, s), signums), [])
    return run


# The number of write(2), by which /proc/PID/syscall names it, where the test knows it.
WRITE_CALL = {"x86_64": 1, "aarch64": 64}.get(platform.machine())


def at_write(pid):
    """Whether the process stands at a write (as strace holds it before the call)."""
    try:
        with open("/proc/%d/syscall" % pid) as f:
            return f.read().split()[0] == str(WRITE_CALL)
    except (OSError, IndexError):
        return False


def through_a_dangling_link(signum):
    """kep.svg, a link of the user's own to made.svg, where nothing stands: signum sent while
    the program stands at the picture's first write (strace holds it there) ends the
    program by it and leaves nothing at made.svg, the link as it was."""
    def run(program):
        if WRITE_CALL is None or not can_trace(program):
            print("skipped, needs strace on a machine whose write(2) the test knows")
            return None
        with tempfile.TemporaryDirectory(prefix="korok_megszakitas_") as folder, \
                tempfile.TemporaryDirectory(prefix="korok_strace_") as log_folder:
            small_inputs(folder)
            os.symlink("made.svg", os.path.join(folder, "kep.svg"))
            command = trace_prefix(os.path.join(log_folder, "calls"))[:-2] + [
                "-e", "trace=write", "-e",
                "inject=write:delay_enter=%d:when=1" % HOLD_MICROSECONDS,
                program, "-o", "kep.svg", "p.txt", "k.txt"]
            process = start(command, folder)
            pid = traced_program(process, program)
            hit = False
            while pid is not None and process.poll() is None and not hit:
                hit = at_write(pid)
                if hit:
                    os.kill(pid, signum)
                time.sleep(POLL_REST)
            process.communicate(timeout=600)
            failures = []
            if not hit:
                failures.append("the program was never seen at its write")
            elif process.returncode != -signum:
                failures.append("status %d, expected %d" % (process.returncode, -signum))
            if sorted(os.listdir(folder)) != ["k.txt", "kep.svg", "p.txt"]:
                failures.append("the folder holds %r" % sorted(os.listdir(folder)))
            if os.readlink(os.path.join(folder, "kep.svg")) != "made.svg":
                failures.append("kep.svg is no longer the link to made.svg")
            return failures
    return run


UNTRACED = ["temporary", "writing", "renamed"]
NAMED_SIGNALS = [signal.SIGINT, signal.SIGTERM, signal.SIGHUP] + ending_signals()
HALF = len(NAMED_SIGNALS) // 2

CASES = {}
for _signum in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
    _name = "interrupted-by-" + signal_name(_signum).lower()
    CASES[_name] = moments_case(_signum, UNTRACED)
    CASES[_name + "-without-unnamed-files"] = moments_case(_signum, ["fallback"])
CASES["interrupted-while-named-by-every-ending-signal-first-half"] = named_case(
    NAMED_SIGNALS[:HALF])
CASES["interrupted-while-named-by-every-ending-signal-second-half"] = named_case(
    NAMED_SIGNALS[HALF:])
CASES["interrupted-by-sigterm-through-a-dangling-link-leaves-nothing"] = \
    through_a_dangling_link(signal.SIGTERM)
CASES["ignored-sighup-stays-ignored"] = moments_case(signal.SIGHUP, ["temporary"], ignored=True)


def main():
    return script_main(list(CASES), lambda program, name: CASES[name](program))


if __name__ == "__main__":
    sys.exit(main())
