#!/usr/bin/env python3
"""The web build against its bounds: what the browser loads, and the programs under node
against the native ones.

Sizes: the page (build/web/index.html, the one file the browser loads) raw and gzipped,
and the pieces it holds. Times: the console program and the picture program, under node
and native, on 10^5 points and 10^4 circles in the easy and the adversarial shape of
bench/scaling, taken in turns on the same files, best of --repeat wall times each; the
node program's time includes node's start and the module's compilation, and the last
column shows it less node's own start (`node -e ''`).

  bench/web_bench.py [--web build/web] [--native build/release] [--repeat 5]

Bounds: the page at most 300 KB gzipped; under node at most twice the native time. The
exit status is 1 when a bound does not hold.
"""

import argparse
import gzip
import importlib.machinery
import os
import random
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
scaling = importlib.machinery.SourceFileLoader(
    "scaling", os.path.join(HERE, "scaling")).load_module()

PAGE_BOUND = 300 * 1000  # bytes, gzipped
TIME_BOUND = 2.0  # node over native
POINTS, CIRCLES = 10**5, 10**4


def gzipped(data):
    return len(gzip.compress(data, compresslevel=9))


def sizes(web):
    print("| file | raw KB | gzipped KB |")
    print("|---|---:|---:|")
    files = [("index.html (what the browser loads)", os.path.join(web, "index.html"))]
    for name in sorted(os.listdir(os.path.join(web, "lap"))):
        files.append(("lap/" + name, os.path.join(web, "lap", name)))
    for label, path in files:
        with open(path, "rb") as f:
            data = f.read()
        print("| %s | %.1f | %.1f |" % (label, len(data) / 1000, gzipped(data) / 1000))
    with open(os.path.join(web, "index.html"), "rb") as f:
        return gzipped(f.read())


def wall(command, folder, stdin=None):
    start = time.perf_counter()
    subprocess.run(command, cwd=folder, input=stdin, stdout=subprocess.DEVNULL, check=True)
    return time.perf_counter() - start


def times(web, native, repeat, folder):
    start = min(wall(["node", "-e", ""], folder) for _ in range(repeat))
    print("node's own start (`node -e ''`): %.3f s" % start)
    print()
    print("| program | shape | points | circles | native s | node s | ratio | ratio less node's start |")
    print("|---|---|---:|---:|---:|---:|---:|---:|")
    worst = 0.0
    for shape in ("easy", "adversarial"):
        generator = random.Random(1)
        scaling.write_points(os.path.join(folder, "p.txt"), POINTS, shape, generator)
        scaling.write_circles(os.path.join(folder, "k.txt"), CIRCLES, shape, generator)
        programs = [
            ("korok", [os.path.join(native, "korok")],
             ["node", os.path.join(web, "korok.js")], b"p.txt\nk.txt\n"),
            ("korok-rajz", [os.path.join(native, "rajz", "korok-rajz"), "p.txt", "k.txt"],
             ["node", os.path.join(web, "korok-rajz.js"), "p.txt", "k.txt"], None),
        ]
        for name, native_command, node_command, stdin in programs:
            best_native, best_node = float("inf"), float("inf")
            for _ in range(repeat):
                best_native = min(best_native, wall(native_command, folder, stdin))
                best_node = min(best_node, wall(node_command, folder, stdin))
            ratio = best_node / best_native
            worst = max(worst, ratio)
            print("| %s | %s | %d | %d | %.3f | %.3f | %.2f | %.2f |"
                  % (name, shape, POINTS, CIRCLES, best_native, best_node, ratio,
                     (best_node - start) / best_native))
    return worst


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--web", default="build/web")
    parser.add_argument("--native", default="build/release")
    parser.add_argument("--repeat", type=int, default=5)
    args = parser.parse_args()
    page = sizes(args.web)
    print()
    with tempfile.TemporaryDirectory(prefix="korok_web_bench_") as folder:
        worst = times(os.path.abspath(args.web), os.path.abspath(args.native), args.repeat,
                      folder)
    print()
    failed = False
    for what, value, bound, unit in (("page gzipped", page / 1000, PAGE_BOUND / 1000, "KB"),
                                     ("node over native, worst", worst, TIME_BOUND, "x")):
        holds = value <= bound
        failed |= not holds
        print("%s: %.2f %s, bound %.2f %s: %s" % (what, value, unit, bound, unit,
                                                 "holds" if holds else "BROKEN"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
