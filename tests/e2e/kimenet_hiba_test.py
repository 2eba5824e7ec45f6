#!/usr/bin/env python3
"""Both programs when their standard output cannot be written.

On a full device (a node made like the system's full device, in a scratch folder of the
test's own, when the test runs as root) or a closed descriptor each program ends with
status 1 and one line on standard error that names the cause; the console program still
writes what it can before (nothing, here) and reads its input as usual. A pipe read to
the end gives status 0, and a reader that goes away ends the console program by SIGPIPE,
as any filter.

Each failure on a full device comes twice: with the sample files, whose output is written
out at the end (the node programs gather it and write it as they end), and with a points
file whose listing fills more than one of the node programs' gatherings, so that the
failure comes during the run.

Under node (--wrapper node, on the web build's programs) node opens the null device in
place of a closed standard descriptor, so that case is left out, and node takes no SIGPIPE:
a reader that goes away is a failed write, reported as the program reports one.

  kimenet_hiba_test.py --korok PATH --rajz PATH --examples DIR [--wrapper CMD]
"""

import argparse
import os
import shlex
import shutil
import signal
import stat
import subprocess
import sys
import tempfile

import e2e_kozos as e2e

NAMES = b"p.txt\nk.txt\n"


def run(command, folder, stdout, close_stdout=False):
    return subprocess.run(command, input=NAMES, cwd=folder, stdout=stdout,
                          stderr=subprocess.PIPE, timeout=120,
                          preexec_fn=(lambda: os.close(1)) if close_stdout else None)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--korok", required=True)
    parser.add_argument("--rajz", required=True)
    parser.add_argument("--examples", required=True)
    parser.add_argument("--wrapper", default="", help="run the programs under CMD (node)")
    args = parser.parse_args()
    wrapper = shlex.split(args.wrapper)
    node = bool(wrapper) and os.path.basename(wrapper[0]) == "node"
    korok = wrapper + [os.path.abspath(args.korok)]
    rajz = wrapper + [os.path.abspath(args.rajz), "p.txt", "k.txt"]
    failures = []

    def expect(name, result, status, stderr):
        if result.returncode != status or result.stderr != stderr:
            failures.append("%s: status %d, standard error %r; expected %d, %r"
                            % (name, result.returncode, result.stderr, status, stderr))

    scratch = tempfile.TemporaryDirectory(prefix="korok_kimenet_hiba_")
    # The sample files, and beside them a points file listed in some 200 KB.
    folder = os.path.join(scratch.name, "minta")
    shutil.copytree(args.examples, folder)
    large = os.path.join(scratch.name, "nagy")
    os.mkdir(large)
    with open(os.path.join(large, "p.txt"), "w") as f:
        for i in range(10000):
            f.write("%d.125 -%d.5\n" % (i, i))
    shutil.copy(os.path.join(folder, "k.txt"), large)
    full_node = None
    if os.geteuid() == 0:
        full_node = os.path.join(scratch.name, "full")
        os.mknod(full_node, stat.S_IFCHR | 0o666, os.makedev(1, 7))
    else:
        print("not root: the full device case is skipped")
    for program, prefix in ((korok, b"korok"), (rajz, b"korok-rajz")):
        label = prefix.decode()
        if full_node:
            for where, what in ((folder, ""), (large, ", a long output")):
                with open(full_node, "wb") as full:
                    expect(label + " on a full device" + what, run(program, where, full), 1,
                           prefix + b": Nem sikerult a kimenet irasa: No space left on device\n")
        if not node:
            expect(label + " with standard output closed", run(program, folder, None, True), 1,
                   prefix + b": Nem sikerult a kimenet irasa: Bad file descriptor\n")
        piped = run(program, folder, subprocess.PIPE)
        expect(label + " into a pipe read to the end", piped, 0, b"")
        if not piped.stdout:
            failures.append(label + ": nothing came through the pipe")

    # A missing file is reported on standard output and is no write failure.
    missing = subprocess.run(korok, input=b"x.txt\ny.txt\n", cwd=folder, capture_output=True,
                             timeout=120)
    expect("korok with missing files", missing, 0, b"")

    # A reader that stops after the first line: the next write raises SIGPIPE (under node,
    # fails with EPIPE).
    reader = subprocess.Popen(korok, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, cwd=folder)
    reader.stdout.readline()
    reader.stdout.close()
    _, err = reader.communicate(NAMES, timeout=120)
    if node:
        expect("korok with a reader that went away",
               subprocess.CompletedProcess(korok, reader.returncode, None, err), 1,
               b"korok: Nem sikerult a kimenet irasa: Broken pipe\n")
    elif reader.returncode != -signal.SIGPIPE or err:
        failures.append("korok with a reader that went away: status %d, standard error %r"
                        % (reader.returncode, err))

    scratch.cleanup()
    return e2e.report(failures)


if __name__ == "__main__":
    sys.exit(main())
