#!/usr/bin/env python3
"""The page's marks take the picture's colours: its first circle's blue and its answer's
vermillion, written once in the page's style sheet, are the picture's palette's, and no
other copy of them stands in the page's style sheet or scripts.

  lap_szinek_test.py --paletta rajz/rajzolo/paletta.h --lap web/lap
"""

import argparse
import os
import re
import sys

import e2e_kozos as e2e


def palette(text):
    """The palette's answer and its first circle's colour."""
    answer = re.search(r'\bvalasz = "(#[0-9a-f]{6})"', text).group(1)
    first = re.search(r'\bkorok\[\] = \{"(#[0-9a-f]{6})"', text).group(1)
    return answer, first


def rgb(code):
    return tuple(int(code[i:i + 2], 16) for i in (1, 3, 5))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--paletta", required=True)
    parser.add_argument("--lap", required=True, help="the page's source folder")
    args = parser.parse_args()
    with open(args.paletta, encoding="utf-8") as f:
        answer, first = palette(f.read())
    sources = {}
    for name in sorted(os.listdir(args.lap)):
        if name.endswith((".html", ".js")):
            with open(os.path.join(args.lap, name), encoding="utf-8") as f:
                sources[name] = f.read()
    failures = []
    page = sources["index.html"]
    for variable, expected in (("--kor", first), ("--valasz", answer)):
        found = re.findall(r"%s: (#[0-9a-fA-F]{6});" % variable, page)
        if found != [expected]:
            failures.append("%s is %r in the page, %s in the picture" % (variable, found, expected))
    marked = re.search(r"--jeloles: rgba\((\d+), (\d+), (\d+), [\d.]+\)", page)
    if not marked or tuple(map(int, marked.groups())) != rgb(answer):
        failures.append("the marked line's colour is not the answer's %s" % answer)
    for name, text in sources.items():
        for code in (answer, first):
            rest = text.replace("--kor: " + first, "").replace("--valasz: " + answer, "")
            if code.lower() in rest.lower():
                failures.append("%s writes %s again: var(--kor) or var(--valasz) says it"
                                % (name, code))
    return e2e.report(failures)


if __name__ == "__main__":
    sys.exit(main())
