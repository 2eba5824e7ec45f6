#!/usr/bin/env python3
"""Memory running out while a name or a number is read, against a genuine read error.

Under an address-space limit that a normal run stays well inside, each program is given a
file name, or a data file holding one number, longer than the limit allows, without white
space. The stream must not take that for an input that cannot be read: the program ends
abnormally (by a signal, or with a status other than 0 and 1) and writes no could-not-open
message. A folder given as a data file, or as standard input, still gives the message.

  memoria_test.py --korok PATH --rajz PATH

Exits with 77 when the programs cannot run under the limit at all (AddressSanitizer
reserves more address space than any limit that would catch the case).
"""

import argparse
import os
import resource
import subprocess
import sys
import tempfile
import threading

import e2e_kozos as e2e

LIMIT = 256 << 20          # bytes of address space
ENDLESS = 4 * LIMIT        # what a writer gives at most, so a wrong program cannot hang
CHUNK = b"1" * (1 << 20)
P_TXT = b"0 0\n3 4\n"
K_TXT = b"0 0 5\n"
OPEN_MESSAGE = b"bemeneti fajl megnyitasa!"
SKIP = 77


def limited():
    resource.setrlimit(resource.RLIMIT_AS, (LIMIT, LIMIT))


def feed(stream, endless=False, tail=b""):
    """Writes (when endless) digits up to ENDLESS bytes, then tail, and closes; stops when
    the reader has gone."""
    try:
        for _ in range(ENDLESS // len(CHUNK) if endless else 0):
            stream.write(CHUNK)
        stream.write(tail)
        stream.close()
    except BrokenPipeError:
        pass


def run(command, folder, stdin=b"", endless_name=False, fifo=None):
    """Runs command in folder under the limit, with stdin on standard input; endless_name
    puts an endless name before it; fifo names a FIFO in folder that gives an endless
    number. Returns the status, standard output and standard error."""
    process = subprocess.Popen(command, cwd=folder, stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               preexec_fn=limited)
    writers = [lambda: feed(process.stdin, endless_name, stdin)]
    if fifo is not None:
        def fill():
            # Unbuffered, so that nothing is left to flush once the reader has gone.
            with open(os.path.join(folder, fifo), "wb", buffering=0) as f:
                feed(f, True)
        writers.append(fill)
    err = []
    writers.append(lambda: err.append(process.stderr.read()))
    # Daemons: a writer whose FIFO the program never opens must not hold the test.
    threads = [threading.Thread(target=w, daemon=True) for w in writers]
    for t in threads:
        t.start()
    out = process.stdout.read()
    process.wait(timeout=600)
    threads[-1].join(timeout=600)
    return process.returncode, out, err[0]


def abnormal(status):
    return status < 0 or status not in (0, 1)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--korok", required=True)
    parser.add_argument("--rajz", required=True)
    args = parser.parse_args()
    korok = [os.path.abspath(args.korok)]
    rajz = os.path.abspath(args.rajz)
    failures = []

    with tempfile.TemporaryDirectory(prefix="korok_memoria_") as folder:
        for name, content in (("p.txt", P_TXT), ("k.txt", K_TXT)):
            with open(os.path.join(folder, name), "wb") as f:
                f.write(content)
        os.mkdir(os.path.join(folder, "d"))
        os.mkfifo(os.path.join(folder, "szam"))

        # The limit leaves room for an ordinary run of both programs.
        status, out, _ = run(korok, folder, b"p.txt\nk.txt\n")
        rajz_status, _, _ = run([rajz, "p.txt", "k.txt"], folder)
        if status != 0 or b"1. kor tartalmazza" not in out or rajz_status != 0:
            print("the programs do not run under a %d MiB address-space limit "
                  "(status %d and %d): skipped" % (LIMIT >> 20, status, rajz_status))
            return SKIP

        cases = [
            ("korok, a name longer than memory", korok, dict(endless_name=True, stdin=b"\nk.txt\n")),
            ("korok, a number longer than memory", korok,
             dict(stdin=b"szam\nk.txt\n", fifo="szam")),
            ("korok-rajz, a number longer than memory", [rajz, "p.txt", "szam"],
             dict(fifo="szam")),
        ]
        for label, command, how in cases:
            status, out, err = run(command, folder, **how)
            if not abnormal(status) or OPEN_MESSAGE in out + err:
                failures.append("%s: status %d, last output %r, standard error %r; expected "
                                "an abnormal end without the open message"
                                % (label, status, out[-120:], err[-200:]))

        # Read errors, unlike memory running out, are the could-not-open message.
        status, out, _ = run(korok, folder, b"d\nk.txt\n")
        if status != 0 or b"Nem sikerult d bemeneti fajl megnyitasa!\n" not in out:
            failures.append("korok, a folder as the points file: status %d, %r"
                            % (status, out[-200:]))
        fd = os.open(os.path.join(folder, "d"), os.O_RDONLY)
        try:
            result = subprocess.run(korok, cwd=folder, stdin=fd, capture_output=True,
                                    preexec_fn=limited, timeout=600)
        finally:
            os.close(fd)
        if result.returncode != 0 or not result.stdout.endswith(
                b"Nem sikerult  bemeneti fajl megnyitasa!\n"
                b"Adja meg a koroket tartalmazo fajl nevet:"
                b"Nem sikerult  bemeneti fajl megnyitasa!\n"):
            failures.append("korok, a folder as standard input: status %d, %r"
                            % (result.returncode, result.stdout[-200:]))

    return e2e.report(failures)


if __name__ == "__main__":
    sys.exit(main())
