#!/usr/bin/env python3
"""Every program at the machine's pace: the web build's programs against the native ones,
the console program's search against a plain loop, and its output against the floor of
writing it, each row against its bound.

Files of bench/scaling's generator: 1e6 points and 1e5 circles in the easy shape, 1e5 and
1e4 in the adversarial one. Each pair of runs is taken in turns on the same files, best of
--repeat wall times each, standard output to a file, and the two outputs compared byte for
byte (a difference fails the row).

  node console, easy       node korok.js against the native korok, node's start included
  node console, adversarial
  node picture, easy       node korok-rajz.js against the native korok-rajz (standard output)
  page                     both files picked on the page (headless Chromium, from its file)
                           until the answer and the picture are shown, against the native
                           console and picture programs' times added; skipped without
                           chromium, chromedriver and selenium (run with /usr/bin/python3)
  console search           the benchmark program's search of 1e4 points and 1e5 circles
                           (1e9 tests) against a plain loop of sqrt tests over arrays
                           (nagyKereses*, median of --repeat)
  console, floor           the native korok on the easy files against sorpadlo writing the
                           same output with one write a line

  bench/pace.py [--bench build/bench] [--web build/web] [--repeat 3] [--no-page]

The exit status is 1 when a bound does not hold or two outputs differ.
"""

import argparse
import filecmp
import importlib.machinery
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
scaling = importlib.machinery.SourceFileLoader(
    "scaling", os.path.join(HERE, "scaling")).load_module()

EASY = ("easy", 10**6, 10**5)
ADVERSARIAL = ("adversarial", 10**5, 10**4)
NAMES = b"p.txt\nk.txt\n"


def files(folder, shape, points, circles):
    where = os.path.join(folder, "%s_%d_%d" % (shape, points, circles))
    if not os.path.isdir(where):
        os.mkdir(where)
        generator = random.Random(points * 7 + circles)
        scaling.write_points(os.path.join(where, "p.txt"), points, shape, generator)
        scaling.write_circles(os.path.join(where, "k.txt"), circles, shape, generator)
    return where


def wall(command, folder, stdin, output):
    with open(output, "wb") as out:
        start = time.perf_counter()
        subprocess.run(command, cwd=folder, input=stdin, stdout=out, check=True)
        return time.perf_counter() - start


def in_turns(repeat, folder, first, second, stdin):
    """Best wall times of two commands taken in turns, and whether their outputs agree."""
    a, b = os.path.join(folder, "a.out"), os.path.join(folder, "b.out")
    best_a = best_b = float("inf")
    for _ in range(repeat):
        best_a = min(best_a, wall(first, folder, stdin, a))
        best_b = min(best_b, wall(second, folder, stdin, b))
    return best_a, best_b, filecmp.cmp(a, b, shallow=False)


def search(bench, repeat):
    report = subprocess.run(
        [os.path.join(bench, "bench", "korok_bench"), "--benchmark_filter=^nagyKereses",
         "--benchmark_format=json", "--benchmark_repetitions=%d" % repeat,
         "--benchmark_report_aggregates_only=true"],
        capture_output=True, check=True, text=True).stdout
    medians = {b["run_name"]: b["real_time"] / 1000 for b in json.loads(report)["benchmarks"]
               if b.get("aggregate_name") == "median"}
    return medians["nagyKeresesAProgrammal"], medians["nagyKeresesSimaCiklussal"]


def floor(bench, folder, repeat):
    """The native console program and sorpadlo writing its output, in turns."""
    output = os.path.join(folder, "korok.out")
    best_korok = best_floor = float("inf")
    for _ in range(repeat):
        best_korok = min(best_korok, wall([os.path.join(bench, "korok")], folder, NAMES, output))
        best_floor = min(best_floor, wall([os.path.join(bench, "bench", "sorpadlo"), output],
                                          folder, None, os.path.join(folder, "floor.out")))
    return best_korok, best_floor, filecmp.cmp(output, os.path.join(folder, "floor.out"),
                                               shallow=False)


def page_run(web, folder, repeat):
    """Best seconds from picking the points file to the answer and picture shown, and the
    page's status line of that run, which gives the worker's time of each program."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    best, status = float("inf"), ""
    with tempfile.TemporaryDirectory(prefix="korok_pace_chromium_") as profile:
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium")
        for flag in ("--headless", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--window-size=1400,1700", "--user-data-dir=" + profile):
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)
        # The page's own thread may be busy for long with a large file.
        driver.set_script_timeout(600)
        driver.set_page_load_timeout(600)
        try:
            for _ in range(repeat):
                driver.get("file://" + os.path.abspath(os.path.join(web, "index.html")))
                shown = "return document.body.dataset.futas || ''"
                deadline = time.monotonic() + 600
                while not driver.execute_script(shown) and time.monotonic() < deadline:
                    time.sleep(0.02)  # the sample files' first run
                first = driver.execute_script(shown)
                start = time.perf_counter()
                driver.find_element(By.ID, "pontok-valaszt").send_keys(
                    os.path.join(folder, "p.txt"))
                driver.find_element(By.ID, "korok-valaszt").send_keys(
                    os.path.join(folder, "k.txt"))
                done = ("return document.body.dataset.futas === String(sorszam)"
                        " && document.body.dataset.futas !== arguments[0]"
                        " && document.getElementById('korok-nev').value === 'k.txt'"
                        " && document.querySelector('#kep svg') !== null")
                while not driver.execute_script(done, first):
                    if time.monotonic() > deadline:
                        raise TimeoutError("the page showed no answer within 600 s")
                    time.sleep(0.01)
                seconds = time.perf_counter() - start
                if seconds < best:
                    best = seconds
                    status = driver.execute_script(
                        "return document.getElementById('allapot').textContent")
        finally:
            driver.quit()
    return best, status


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bench", default="build/bench")
    parser.add_argument("--web", default="build/web")
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--no-page", action="store_true")
    args = parser.parse_args()
    bench, web = os.path.abspath(args.bench), os.path.abspath(args.web)
    print("| what | s | against s | ratio | bound | outputs |")
    print("|---|---:|---:|---:|---:|---|", flush=True)
    holds = []

    def row(label, mine, theirs, bound, same):
        ratio = mine / theirs
        holds.append(ratio <= bound and same)
        print("| %s | %.3f | %.3f | %.2f | %s %g | %s |"
              % (label, mine, theirs, ratio, "<=" if ratio <= bound else "OVER", bound,
                 "same" if same else "DIFFER"), flush=True)

    with tempfile.TemporaryDirectory(prefix="korok_pace_") as folder:
        easy = files(folder, *EASY)
        adversarial = files(folder, *ADVERSARIAL)
        for label, where in (("node console, 1e6 x 1e5 easy", easy),
                             ("node console, 1e5 x 1e4 adversarial", adversarial)):
            native, node, same = in_turns(args.repeat, where, [os.path.join(bench, "korok")],
                                          ["node", os.path.join(web, "korok.js")], NAMES)
            row(label, node, native, 0.8 if where == easy else 1.3, same)
        native, node, same = in_turns(
            args.repeat, easy, [os.path.join(bench, "rajz", "korok-rajz"), "p.txt", "k.txt"],
            ["node", os.path.join(web, "korok-rajz.js"), "p.txt", "k.txt"], None)
        row("node picture, 1e6 x 1e5 easy", node, native, 2.2, same)
        page_tools = all(shutil.which(t) for t in ("chromium", "chromedriver"))
        try:
            import selenium  # noqa: F401
        except ImportError:
            page_tools = False
        if args.no_page or not page_tools:
            print("page: skipped (%s)" % ("--no-page" if args.no_page else
                                          "needs chromium, chromedriver and python3-selenium"))
        else:
            out = os.path.join(easy, "a.out")
            korok = min(wall([os.path.join(bench, "korok")], easy, NAMES, out)
                        for _ in range(args.repeat))
            rajz = min(wall([os.path.join(bench, "rajz", "korok-rajz"), "p.txt", "k.txt"], easy,
                            None, out) for _ in range(args.repeat))
            on_page, status = page_run(web, easy, args.repeat)
            # The worker's own times of the two programs, as the page states them.
            print("page, the worker's times (%r); native: console %.3f s, picture %.3f s"
                  % (status, korok, rajz), flush=True)
            row("page, 1e6 x 1e5 easy, picked to answer and picture", on_page, korok + rajz,
                1.5, True)
        program, plain = search(bench, args.repeat)
        row("console search, 1e4 x 1e5 adversarial (1e9 tests)", program, plain, 0.12, True)
        korok, write_floor, same = floor(bench, easy, args.repeat)
        row("console program, 1e6 x 1e5 easy, against the write floor", korok, write_floor,
            1.25, same)
    return 0 if all(holds) else 1


if __name__ == "__main__":
    sys.exit(main())
