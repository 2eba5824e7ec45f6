#!/usr/bin/env python3
"""End-to-end cases of the program.

Each case places a few files in a fresh working folder, runs the built program there as a
separate process with the case's standard input (a pipe, so nothing is echoed), and compares
the whole standard output byte for byte, and the exit status.

  run_e2e.py --list                       names of the cases, one a line
  run_e2e.py --program PATH --case NAME   run one case
  run_e2e.py --program PATH               run them all
"""

import argparse
import difflib
import os
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field

# What every run writes before its first prompt: the title and the fixed self-test.
TITLE_AND_SELF_TEST = (
    "Tipus megvalositas I.\n"
    "***** Pont teszteles\n"
    "p1=(0,0)\n"
    "p2=(1.2,-3.5)\n"
    "p1=(-1,0)\n"
    "p3=(0.1,0)\n"
    "\n"
    "***** Kor teszteles\n"
    "k1 (0,0) 1\n"
    "k2 kor adatai: kp=(1,1) r=5\n"
    "\n"
    "k3 kor adatai: kp=(1.2,-3.5) r=1\n"
    "\n"
    "Rajta van\n"
    "Nincs rajta\n"
    "\n"
    "Operatorok tesztelese:\n"
    "k1=k2*2\n"
    "k1 kor adatai: kp=(1,1) r=10\n"
    "\n"
    "k2*=0.5\n"
    "k2 kor adatai: kp=(1,1) r=2.5\n"
    "\n"
    "k1=3*k2\n"
    "k1 kor adatai: kp=(1,1) r=7.5\n"
    "\n"
)

DIRECTORY = object()  # marks an entry of Case.files that is made as a folder


@dataclass
class Case:
    stdin: str
    stdout: str  # what follows the self-test
    files: dict = field(default_factory=dict)


CASES = {
    "selftest-only": Case(stdin="", stdout=""),
}


def run_case(program, case):
    """Returns a list of failure messages, empty when the case passes."""
    with tempfile.TemporaryDirectory(prefix="korok_e2e_") as folder:
        for name, content in case.files.items():
            path = os.path.join(folder, name)
            if content is DIRECTORY:
                os.mkdir(path)
            else:
                with open(path, "wb") as f:
                    f.write(content.encode() if isinstance(content, str) else content)
        result = subprocess.run([program], input=case.stdin.encode(), cwd=folder,
                                capture_output=True, timeout=60)
    failures = []
    expected = (TITLE_AND_SELF_TEST + case.stdout).encode()
    if result.stdout != expected:
        diff = difflib.unified_diff(
            expected.decode(errors="replace").splitlines(keepends=True),
            result.stdout.decode(errors="replace").splitlines(keepends=True),
            "expected", "actual")
        failures.append("standard output differs:\n" + "".join(diff)
                        + "\nexpected bytes: %r\nactual bytes:   %r"
                        % (expected[len(TITLE_AND_SELF_TEST):],
                           result.stdout[len(TITLE_AND_SELF_TEST):]))
    if result.returncode != 0:
        failures.append("exit status %d, expected 0" % result.returncode)
    if result.stderr:
        failures.append("standard error not empty:\n" + result.stderr.decode(errors="replace"))
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--program")
    parser.add_argument("--case", action="append")
    args = parser.parse_args()
    if args.list:
        print("\n".join(CASES))
        return 0
    if not args.program:
        parser.error("--program is required")
    names = args.case or list(CASES)
    failed = 0
    for name in names:
        failures = run_case(os.path.abspath(args.program), CASES[name])
        print("%s: %s" % (name, "FAILED" if failures else "ok"))
        for message in failures:
            print(message)
        failed += bool(failures)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
