"""What the end-to-end scripts share: the sample files and the console program's worked
session on them, the laying of a case's files in its scratch folder, and the command line
that lists a script's cases and runs them.

Each script keeps its cases in a dict from name to case, and a function that runs one case
and returns its failure messages; every expectation is in the case itself. A script that
gathers its failures in one list instead ends with report.
"""

import argparse
import concurrent.futures
import os
import re
import shlex

# What every run of the console program writes before its first prompt: the title and the
# fixed self-test.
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

POINTS_PROMPT = "Adja meg a pontokat tartalmazo fajl nevet:"
CIRCLES_PROMPT = "Adja meg a koroket tartalmazo fajl nevet:"
NO_CIRCLE = "Nincs olyan kor, amelyik az osszes pontot tartalmazza"

# The worked session: the sample files, and what the console program lists of them and
# answers. The second circle holds (3,4) on its boundary.
P_TXT = "0 0\n3 4\n-1 2.5\n"
K_TXT = "0 0 2\n0 0 5\n1 1 7.5\n"
WORKED = {"p.txt": P_TXT, "k.txt": K_TXT}
P_LISTING = "A beolvasott pontok (3 darab):\n(0,0)\n(3,4)\n(-1,2.5)\n"
K_LISTING = ("A beolvasott korok (3 darab):\n"
             "1. kor adatai: kp=(0,0) r=2\n"
             "2. kor adatai: kp=(0,0) r=5\n"
             "3. kor adatai: kp=(1,1) r=7.5\n"
             "\n")
WORKED_ANSWER_LINE = "2. kor tartalmazza valamennyi pontot."
WORKED_ANSWER = WORKED_ANSWER_LINE + "\nkor adatai: kp=(0,0) r=5\n\n"
WORKED_SESSION = POINTS_PROMPT + P_LISTING + CIRCLES_PROMPT + K_LISTING + WORKED_ANSWER


def both(points, circles):
    return {"p.txt": points, "k.txt": circles}


def listed(listing):
    """The entries of a listing, one a line, without its count line."""
    return [line for line in listing.splitlines()[1:] if line]


DIRECTORY = object()  # marks an entry of a case's files that is made as a folder


def as_bytes(value):
    """str, bytes, or a function that makes them, as bytes."""
    if callable(value):
        value = value()
    return value.encode() if isinstance(value, str) else value


def lay_files(folder, files, files_from=None):
    """Makes a case's files in its folder: name (str or bytes) to content (str, bytes, a
    function that makes them, or DIRECTORY). With files_from, each file's bytes are taken
    from the file of that name there instead, such as the sample files of a package."""
    for name, content in files.items():
        if files_from is not None and content is not DIRECTORY:
            with open(os.path.join(os.fsencode(files_from), as_bytes(name)), "rb") as f:
                content = f.read()
        path = os.path.join(os.fsencode(folder), as_bytes(name))
        if content is DIRECTORY:
            os.mkdir(path)
        else:
            with open(path, "wb") as f:
                f.write(as_bytes(content))


# A line that valgrind writes about itself, such as its warning on a system call it does
# not know (openat2, which the picture program then does without): "--PID-- ...".
WRAPPER_NOTE = re.compile(rb"^--\d+-- .*\n", re.M)


def program_stderr(stderr):
    """The program's own standard error, without the notes a wrapper such as valgrind
    writes about itself; its reports of memory errors stay, and fail the run by its exit
    status."""
    return WRAPPER_NOTE.sub(b"", stderr)


# CTest's SKIP_RETURN_CODE for the tests that can lack a tool.
SKIP = 77


def unavailable(test, reason):
    """A test whose tool is missing: a skip, except under CI, where every test must run."""
    if os.environ.get("CI"):
        print("%s cannot run under CI: %s" % (test, reason))
        return 1
    print("%s skipped: %s" % (test, reason))
    return SKIP


def matches(expected, actual):
    """Whether bytes are as expected: the same bytes (or text), or in full a compiled
    pattern."""
    if hasattr(expected, "fullmatch"):
        return expected.fullmatch(actual) is not None
    return actual == as_bytes(expected)


def main(cases, run_case, programs=("program",), add_arguments=None):
    """The command line of an end-to-end script:

      SCRIPT --list                      names of the cases, one a line
      SCRIPT --program PATH ...          run them all
      SCRIPT ... --case NAME             run one (the option may be repeated)
      SCRIPT ... --wrapper CMD           run the programs under CMD, such as valgrind
      SCRIPT ... --jobs N                run N cases at a time, reported in their order

    programs names the options that give a built program, all required but for --list;
    their paths are made absolute, since each case runs in a folder of its own.
    add_arguments(parser) adds a script's own options. run_case(case, args, wrapper)
    returns the case's failure messages, none when it passes, or None when the options
    leave the case out."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--list", action="store_true")
    for program in programs:
        parser.add_argument("--" + program)
    parser.add_argument("--case", action="append")
    parser.add_argument("--wrapper", default="",
                        help="command to run the programs under, such as valgrind")
    parser.add_argument("--jobs", type=int, default=1, help="cases run at a time")
    if add_arguments:
        add_arguments(parser)
    args = parser.parse_args()
    if args.list:
        print("\n".join(cases))
        return 0
    for program in programs:
        if not getattr(args, program):
            parser.error("--%s is required" % program)
        setattr(args, program, os.path.abspath(getattr(args, program)))
    names = args.case or list(cases)
    wrapper = shlex.split(args.wrapper)
    failed = 0
    # Each case runs its programs as processes of their own in a scratch folder of its own,
    # so threads that wait for them can run several cases at once.
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        outcomes = pool.map(lambda name: run_case(cases[name], args, wrapper), names)
        for name, failures in zip(names, outcomes):
            if failures is None:
                print("%s: left out" % name, flush=True)
                continue
            print("%s: %s" % (name, "FAILED" if failures else "ok"), flush=True)
            for message in failures:
                print(message)
            failed += bool(failures)
    return 1 if failed else 0


def report(failures):
    """The end of a script that gathers its failure messages in one list: prints them and
    their count, and gives the script's exit status."""
    for message in failures:
        print(message)
    print("%d failures" % len(failures))
    return 1 if failures else 0
