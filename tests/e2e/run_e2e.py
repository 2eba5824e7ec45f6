#!/usr/bin/env python3
"""End-to-end cases of the console program.

Each case places a few files in a fresh working folder, runs the built program there as a
separate process with the case's standard input (a pipe, so nothing is echoed), and compares
the whole standard output byte for byte, and the exit status.

  run_e2e.py --list                       names of the cases, one a line
  run_e2e.py --program PATH --case NAME   run one case
  run_e2e.py --program PATH               run them all
  run_e2e.py --program PATH --wrapper CMD  run them under CMD, such as valgrind
  run_e2e.py ... --files-from DIR         take the case's files from DIR, such as the
                                          sample files of an installed package
"""

import difflib
import random
import re
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field

import e2e_kozos as e2e
from e2e_kozos import (CIRCLES_PROMPT, DIRECTORY, K_LISTING, K_TXT, NO_CIRCLE, P_LISTING,
                       POINTS_PROMPT, P_TXT, TITLE_AND_SELF_TEST, WORKED, WORKED_SESSION,
                       as_bytes, both)


@dataclass
class Case:
    stdin: object  # str or bytes
    # What follows the self-test: str or bytes compared exactly, or a function that is
    # given the bytes and returns a list of failure messages.
    stdout: object
    # File name (str or bytes) to content: str, bytes, a function that makes the bytes, or
    # DIRECTORY.
    files: dict = field(default_factory=dict)


# A circles file whose radius is a subnormal number, the last bytes of the file.
TINY_CIRCLE_LISTING = "A beolvasott korok (1 darab):\n1. kor adatai: kp=(0,0) r=9.99989e-321\n\n"


def after_points_listing(points_listing, rest):
    """The whole task's output for a run on p.txt and k.txt."""
    return POINTS_PROMPT + points_listing + CIRCLES_PROMPT + rest


CASES = {
    # Empty input: both names are empty, so both loads fail with a double blank.
    "no-input": Case(
        stdin="",
        stdout=POINTS_PROMPT + "Nem sikerult  bemeneti fajl megnyitasa!\n"
        + CIRCLES_PROMPT + "Nem sikerult  bemeneti fajl megnyitasa!\n"),

    # The worked example: the second circle holds (3,4) on its boundary.
    "worked-example": Case(
        stdin="p.txt\nk.txt\n", files=WORKED,
        stdout=WORKED_SESSION),
    "second-circle-just-too-small": Case(
        stdin="p.txt\nk.txt\n", files=both(P_TXT, "0 0 2\n0 0 4.9\n1 1 7.5\n"),
        stdout=after_points_listing(
            P_LISTING, "A beolvasott korok (3 darab):\n1. kor adatai: kp=(0,0) r=2\n"
            "2. kor adatai: kp=(0,0) r=4.9\n3. kor adatai: kp=(1,1) r=7.5\n\n"
            "3. kor tartalmazza valamennyi pontot.\nkor adatai: kp=(1,1) r=7.5\n\n")),
    "no-circle-holds-all": Case(
        stdin="p.txt\nk.txt\n", files=both(P_TXT, "0 0 2\n0 0 4.9\n1 1 3\n"),
        stdout=after_points_listing(
            P_LISTING, "A beolvasott korok (3 darab):\n1. kor adatai: kp=(0,0) r=2\n"
            "2. kor adatai: kp=(0,0) r=4.9\n3. kor adatai: kp=(1,1) r=3\n\n" + NO_CIRCLE)),
    "names-on-one-line-and-spread-by-blanks": Case(
        stdin="  p.txt \t k.txt", files=WORKED,
        stdout=WORKED_SESSION),

    # Failed loads: each is reported once, right after its prompt.
    "points-file-missing": Case(
        stdin="x.txt\nk.txt\n", files=WORKED,
        stdout=POINTS_PROMPT + "Nem sikerult x.txt bemeneti fajl megnyitasa!\n"
        + CIRCLES_PROMPT + K_LISTING),
    "circles-file-missing": Case(
        stdin="p.txt\ny.txt\n", files=WORKED,
        stdout=after_points_listing(P_LISTING, "Nem sikerult y.txt bemeneti fajl megnyitasa!\n")),
    "both-files-missing": Case(
        stdin="x.txt\ny.txt\n",
        stdout=POINTS_PROMPT + "Nem sikerult x.txt bemeneti fajl megnyitasa!\n"
        + CIRCLES_PROMPT + "Nem sikerult y.txt bemeneti fajl megnyitasa!\n"),
    "points-missing-and-negative-radius": Case(
        stdin="x.txt\nk.txt\n", files=both(P_TXT, "1 1 -1\n"),
        stdout=POINTS_PROMPT + "Nem sikerult x.txt bemeneti fajl megnyitasa!\n"
        + CIRCLES_PROMPT + "k.txt fajlban negativ sugaru kort talaltam!\n"),
    # Input ends after the first name: the second name is empty, not the points file's.
    "input-ends-after-first-name": Case(
        stdin="p.txt", files=WORKED,
        stdout=after_points_listing(P_LISTING, "Nem sikerult  bemeneti fajl megnyitasa!\n")),
    # A folder opens as a stream but cannot be read: it is no empty file.
    "points-name-is-a-folder": Case(
        stdin="d\nk.txt\n", files={"d": DIRECTORY, "k.txt": K_TXT},
        stdout=POINTS_PROMPT + "Nem sikerult d bemeneti fajl megnyitasa!\n"
        + CIRCLES_PROMPT + K_LISTING),
    "circles-name-is-a-folder": Case(
        stdin="p.txt\nd\n", files={"p.txt": P_TXT, "d": DIRECTORY},
        stdout=after_points_listing(P_LISTING, "Nem sikerult d bemeneti fajl megnyitasa!\n")),

    # The radius error: zero, negative, or not a number; nothing of the circles is listed.
    "negative-first-radius": Case(
        stdin="p.txt\nk.txt\n", files=both(P_TXT, "0 0 -2\n0 0 5\n1 1 7.5\n"),
        stdout=after_points_listing(P_LISTING, "k.txt fajlban negativ sugaru kort talaltam!\n")),
    "zero-second-radius": Case(
        stdin="p.txt\nk.txt\n", files=both(P_TXT, "0 0 2\n0 0 0\n1 1 7.5\n"),
        stdout=after_points_listing(P_LISTING, "k.txt fajlban negativ sugaru kort talaltam!\n")),
    "word-as-radius": Case(
        stdin="p.txt\nk.txt\n", files=both(P_TXT, "0 0 abc\n"),
        stdout=after_points_listing(P_LISTING, "k.txt fajlban negativ sugaru kort talaltam!\n")),
    "huge-negative-radius": Case(
        stdin="p.txt\nk.txt\n", files=both(P_TXT, "0 0 5 1 1 -1e999\n"),
        stdout=after_points_listing(P_LISTING, "k.txt fajlban negativ sugaru kort talaltam!\n")),

    # What ends the circle data quietly; the search runs on what was read.
    "word-as-centre-ends-circles": Case(
        stdin="p.txt\nk.txt\n", files=both(P_TXT, "0 0 5\n1 abc 3\n"),
        stdout=after_points_listing(
            P_LISTING, "A beolvasott korok (1 darab):\n1. kor adatai: kp=(0,0) r=5\n\n"
            "1. kor tartalmazza valamennyi pontot.\nkor adatai: kp=(0,0) r=5\n\n")),
    "circle-leftovers-ignored": Case(
        stdin="p.txt\nk.txt\n", files=both(P_TXT, "0 0 1 9 9 1 0 0"),
        stdout=after_points_listing(
            P_LISTING, "A beolvasott korok (2 darab):\n1. kor adatai: kp=(0,0) r=1\n"
            "2. kor adatai: kp=(9,9) r=1\n\n" + NO_CIRCLE)),
    "first-circle-token-a-word": Case(
        stdin="p.txt\nk.txt\n", files=both(P_TXT, "kor 0 0 5\n"),
        stdout=after_points_listing(P_LISTING, "A beolvasott korok (0 darab):\n\n" + NO_CIRCLE)),
    "empty-circles-file": Case(
        stdin="p.txt\nk.txt\n", files=both(P_TXT, ""),
        stdout=after_points_listing(P_LISTING, "A beolvasott korok (0 darab):\n\n" + NO_CIRCLE)),

    # What ends the point data quietly.
    "empty-points-file-first-circle-wins": Case(
        stdin="p.txt\nk.txt\n", files=both(" \n\t\n", K_TXT),
        stdout=after_points_listing(
            "A beolvasott pontok (0 darab):\n", K_LISTING
            + "1. kor tartalmazza valamennyi pontot.\nkor adatai: kp=(0,0) r=2\n\n")),
    "points-odd-number-and-spread-over-lines": Case(
        stdin="p.txt\nk.txt\n", files=both("0\n0 3\n4\n\n-1 2.5 7", K_TXT),
        stdout=WORKED_SESSION),
    "points-word-ends-reading": Case(
        stdin="p.txt\nk.txt\n", files=both("1 1 x 2 40 40", K_TXT),
        stdout=after_points_listing(
            "A beolvasott pontok (1 darab):\n(1,1)\n", K_LISTING
            + "1. kor tartalmazza valamennyi pontot.\nkor adatai: kp=(0,0) r=2\n\n")),
    "points-comma-ends-reading": Case(
        stdin="p.txt\nk.txt\n", files=both("1,2 3 4\n", K_TXT),
        stdout=after_points_listing(
            "A beolvasott pontok (0 darab):\n", K_LISTING
            + "1. kor tartalmazza valamennyi pontot.\nkor adatai: kp=(0,0) r=2\n\n")),
    "points-out-of-range-ends-reading": Case(
        stdin="p.txt\nk.txt\n", files=both("1 1 1e999 0", K_TXT),
        stdout=after_points_listing(
            "A beolvasott pontok (1 darab):\n(1,1)\n", K_LISTING
            + "1. kor tartalmazza valamennyi pontot.\nkor adatai: kp=(0,0) r=2\n\n")),
    "numbers-in-default-format": Case(
        stdin="p.txt\nk.txt\n",
        files=both("1234567 0.000012345\n-0 1e-320\n", "1e6 -2.5e-7 1234567.5\n"),
        stdout=after_points_listing(
            "A beolvasott pontok (2 darab):\n(1.23457e+06,1.2345e-05)\n(-0,9.99989e-321)\n",
            "A beolvasott korok (1 darab):\n1. kor adatai: kp=(1e+06,-2.5e-07) r=1.23457e+06\n\n"
            "1. kor tartalmazza valamennyi pontot.\n"
            "kor adatai: kp=(1e+06,-2.5e-07) r=1.23457e+06\n\n")),
    # Awkward numbers, each also as the last bytes of its file, where the reader has no more
    # text to look at: a subnormal result is a number, an overflow ends the data, a hex
    # prefix reads as its 0, infinities and NaNs are words, and a zero keeps its sign.
    "subnormals-at-the-end-of-both-files": Case(
        stdin="p.txt\nk.txt\n", files=both("1 2 3 1e-320", "0 0 1e-320"),
        stdout=after_points_listing(
            "A beolvasott pontok (2 darab):\n(1,2)\n(3,9.99989e-321)\n",
            TINY_CIRCLE_LISTING + NO_CIRCLE)),
    "overflow-at-the-end-ends-reading": Case(
        stdin="p.txt\nk.txt\n", files=both("1 1 2 1e400", "0 0 1e-320"),
        stdout=after_points_listing(
            "A beolvasott pontok (1 darab):\n(1,1)\n", TINY_CIRCLE_LISTING + NO_CIRCLE)),
    "hex-prefix-reads-as-its-zero": Case(
        stdin="p.txt\nk.txt\n", files=both("1 0x10 2 3", "0 0 1e-320"),
        stdout=after_points_listing(
            "A beolvasott pontok (1 darab):\n(1,0)\n", TINY_CIRCLE_LISTING + NO_CIRCLE)),
    "infinity-and-nan-are-words": Case(
        stdin="p.txt\nk.txt\n", files=both("1 2 inf 3 nan 4", "0 0 1e-320"),
        stdout=after_points_listing(
            "A beolvasott pontok (1 darab):\n(1,2)\n", TINY_CIRCLE_LISTING + NO_CIRCLE)),
    "negative-zeros-keep-their-sign": Case(
        stdin="p.txt\nk.txt\n", files=both("-0.0 0 -0 -0.0", "0 0 1e-320"),
        stdout=after_points_listing(
            "A beolvasott pontok (2 darab):\n(-0,0)\n(-0,-0)\n", TINY_CIRCLE_LISTING
            + "1. kor tartalmazza valamennyi pontot.\nkor adatai: kp=(0,0) r=9.99989e-321\n\n")),
    "smallest-subnormal-and-halfway-below-it": Case(
        stdin="p.txt\nk.txt\n",
        files=both("4.9406564584124654e-324 2.4703282292062328e-324 "
                   "2.4703282292062327e-324 -1e-400", "0 0 1e-320"),
        stdout=after_points_listing(
            "A beolvasott pontok (2 darab):\n(4.94066e-324,4.94066e-324)\n(0,-0)\n",
            TINY_CIRCLE_LISTING
            + "1. kor tartalmazza valamennyi pontot.\nkor adatai: kp=(0,0) r=9.99989e-321\n\n")),
    # Input nobody planned for: each run still ends with status 0 and writes its listing or
    # its one-line message.
    "random-bytes-as-points": Case(
        stdin="p.txt\nk.txt\n", files={"p.txt": lambda: random_bytes(1), "k.txt": K_TXT},
        stdout=lambda out: consistent_run(out, circles_listing=K_LISTING)),
    "random-bytes-as-circles": Case(
        stdin="p.txt\nk.txt\n", files={"p.txt": P_TXT, "k.txt": lambda: random_bytes(2)},
        stdout=lambda out: consistent_run(out, points_listing=P_LISTING)),
    "noisy-numbers-as-both": Case(
        stdin="p.txt\nk.txt\n",
        files={"p.txt": lambda: numbers_with_noise(3), "k.txt": lambda: numbers_with_noise(13)},
        stdout=lambda out: consistent_run(out)),
    "nul-bytes-inside-numbers": Case(
        stdin="p.txt\nk.txt\n", files=both("1\0002 3 4\n", "0 0 5\0 1 1 1\n"),
        stdout=after_points_listing(
            "A beolvasott pontok (0 darab):\n", "A beolvasott korok (1 darab):\n"
            "1. kor adatai: kp=(0,0) r=5\n\n1. kor tartalmazza valamennyi pontot.\n"
            "kor adatai: kp=(0,0) r=5\n\n")),
    "fifty-megabytes-of-digits": Case(
        stdin="p.txt\nk.txt\n", files={"p.txt": lambda: b"7" * 50_000_000, "k.txt": K_TXT},
        stdout=after_points_listing(
            "A beolvasott pontok (0 darab):\n", K_LISTING
            + "1. kor tartalmazza valamennyi pontot.\nkor adatai: kp=(0,0) r=2\n\n")),
    "one-very-long-line": Case(
        stdin="p.txt\nk.txt\n", files=both("1 2 " * 20000, K_TXT),
        stdout=after_points_listing(
            "A beolvasott pontok (20000 darab):\n" + "(1,2)\n" * 20000, K_LISTING
            + "2. kor tartalmazza valamennyi pontot.\nkor adatai: kp=(0,0) r=5\n\n")),
    "crlf-line-ends": Case(
        stdin="p.txt\r\nk.txt\r\n",
        files=both(P_TXT.replace("\n", "\r\n"), K_TXT.replace("\n", "\r\n")),
        stdout=WORKED_SESSION),
    "file-name-thousands-of-characters-long": Case(
        stdin="n" * 5000 + "\nk.txt\n", files=WORKED,
        stdout=POINTS_PROMPT + "Nem sikerult " + "n" * 5000 + " bemeneti fajl megnyitasa!\n"
        + CIRCLES_PROMPT + K_LISTING),
    "non-ascii-file-names": Case(
        stdin=b"pont\xc3\xa9\xff.txt\n\xfe\xc3\xa1.txt\n",
        files={b"pont\xc3\xa9\xff.txt": P_TXT},
        stdout=(POINTS_PROMPT + P_LISTING + CIRCLES_PROMPT).encode()
        + b"Nem sikerult \xfe\xc3\xa1.txt bemeneti fajl megnyitasa!\n"),
    "special-file-empty-at-once": Case(
        stdin="/dev/null\n/dev/null\n",
        stdout=POINTS_PROMPT + "A beolvasott pontok (0 darab):\n" + CIRCLES_PROMPT
        + "A beolvasott korok (0 darab):\n\n" + NO_CIRCLE),
}


def random_bytes(seed):
    return random.Random(seed).randbytes(64 * 1024)


def numbers_with_noise(seed):
    """About 64 KiB of numbers in assorted notations and white space, one byte in a few
    thousand replaced by a random one, so that reading gets some way before the noise."""
    generator = random.Random(seed)
    notations = ["%d", "%.3f", "%g", "%.2e", "+%d", "-%g", "%.0f."]
    text = bytearray()
    while len(text) < 64 * 1024:
        notation = generator.choice(notations)
        number = generator.uniform(0, 10 ** generator.randint(0, 8))
        text += (notation % number).encode() + generator.choice([b" ", b"\n", b"\t", b"  \r\n"])
        if generator.random() < 0.002:
            text[generator.randrange(len(text))] = generator.randrange(256)
    return bytes(text)


POINTS_LISTING_RE = rb"A beolvasott pontok \((\d+) darab\):\n((?:\([^\n]*\)\n)*)"
CIRCLES_LISTING_RE = rb"A beolvasott korok \((\d+) darab\):\n((?:\d+\. kor adatai: [^\n]*\n)*)\n"
RESULT_RE = (rb"(?:\d+\. kor tartalmazza valamennyi pontot\.\nkor adatai: [^\n]*\n\n|"
             + NO_CIRCLE.encode() + rb")")


def consistent_run(out, points_listing=None, circles_listing=None):
    """For input whose exact reading is not worth spelling out: the run has the shape of a
    successful one, or ends with the radius message, and each count line matches the
    number of lines listed under it."""
    def part(listing, pattern):
        return re.escape(listing.encode()) if listing else pattern
    radius_message = rb"k\.txt fajlban negativ sugaru kort talaltam!\n"
    shape = (re.escape(POINTS_PROMPT.encode()) + part(points_listing, POINTS_LISTING_RE)
             + re.escape(CIRCLES_PROMPT.encode())
             + rb"(?:" + part(circles_listing, CIRCLES_LISTING_RE) + RESULT_RE + rb"|"
             + radius_message + rb")")
    match = re.fullmatch(shape, out)
    if not match:
        return ["output has not the shape of a run: %r" % out[:300]]
    failures = []
    for pattern in (POINTS_LISTING_RE, CIRCLES_LISTING_RE):
        for listed in re.finditer(pattern, out):
            count, lines = int(listed.group(1)), listed.group(2).count(b"\n")
            if count != lines:
                failures.append("count line says %d, %d lines listed" % (count, lines))
    return failures


def run_case(case, args, wrapper):
    """Returns a list of failure messages, empty when the case passes."""
    with tempfile.TemporaryDirectory(prefix="korok_e2e_") as folder:
        e2e.lay_files(folder, case.files, args.files_from)
        result = subprocess.run([*wrapper, args.program], input=as_bytes(case.stdin), cwd=folder,
                                capture_output=True, timeout=900)
    failures = []
    prefix = TITLE_AND_SELF_TEST.encode()
    if not result.stdout.startswith(prefix):
        failures.append("the title and self-test differ: %r" % result.stdout[:len(prefix)])
    elif callable(case.stdout):
        failures += case.stdout(result.stdout[len(prefix):])
    elif result.stdout != prefix + as_bytes(case.stdout):
        expected = prefix + as_bytes(case.stdout)
        diff = difflib.unified_diff(
            expected.decode(errors="replace").splitlines(keepends=True)[-60:],
            result.stdout.decode(errors="replace").splitlines(keepends=True)[-60:],
            "expected", "actual")
        failures.append("standard output differs:\n" + "".join(diff)
                        + "\nexpected bytes: %r\nactual bytes:   %r"
                        % (expected[len(prefix):][-500:], result.stdout[len(prefix):][-500:]))
    if result.returncode != 0:
        failures.append("exit status %d, expected 0" % result.returncode)
    stderr = e2e.program_stderr(result.stderr)
    if stderr:
        failures.append("standard error not empty:\n" + stderr.decode(errors="replace"))
    return failures


def add_arguments(parser):
    parser.add_argument("--files-from", help="folder to take the case's files from")


if __name__ == "__main__":
    sys.exit(e2e.main(CASES, run_case, add_arguments=add_arguments))
