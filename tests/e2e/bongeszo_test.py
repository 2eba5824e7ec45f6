#!/usr/bin/env python3
"""Pictures as a real browser draws them.

Headless Chromium takes a screenshot of each picture at its own size: the committed sample
picture, and pictures that the program makes in a scratch folder of awkward cases (no
circle holds every point; a circle far larger than the points; a large offset with a small
span and negative values). The pixels are checked at places that the picture's own
geometry gives: the answer's outline in its colour, the key's answer line too, points as
black dots where nothing is drawn over them, nothing in a circle's colour outside the plot
area (the clip), and no text or mark touching the canvas's edges (labels and caption
inside it). Needs Debian's chromium and python3-pil (run with /usr/bin/python3). Without
them the test is skipped on a person's machine, and fails under CI.

  bongeszo_test.py --picture FILE [--program KOROK-RAJZ]
"""

import argparse
import math
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SKIP = 77  # CTest's SKIP_RETURN_CODE for this test
SVG = "{http://www.w3.org/2000/svg}"
ANSWER = (213, 94, 0)  # #d55e00
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)

# Awkward cases the program draws here: (name, points file, circles file).
CASES = [
    ("no-circle", "0 0\n3 4\n-1 2.5\n2 2\n-3 1\n0.5 -4\n6 0\n", "0 0 4\n2 -1 5\n1.5 0.5 4.5\n"),
    ("circle-past-the-frame", "-1.7e308 -1.7e308\n1.7e308 1.7e308\n",
     "1.7e308 1.7e308 1.7e308\n-1e308 0 1e300\n"),
    ("offset-negative", "1000000000 -1000000000\n1000000000.05 -1000000000.05\n",
     "1000000000.02 -1000000000.02 0.1\n"),
]


def unavailable(reason):
    if os.environ.get("CI"):
        print("browser test cannot run under CI: " + reason)
        return 1
    print("browser test skipped: " + reason)
    return SKIP


def screenshot(picture, width, height, png):
    with tempfile.TemporaryDirectory(prefix="korok_chromium_") as profile:
        command = [shutil.which("chromium"), "--headless", "--disable-gpu", "--hide-scrollbars",
                   "--force-device-scale-factor=1", "--disable-background-networking",
                   "--disable-component-update", "--disable-sync", "--no-first-run",
                   "--user-data-dir=" + profile,
                   "--window-size=%d,%d" % (width, height), "--screenshot=" + png,
                   "file://" + os.path.abspath(picture)]
        if os.geteuid() == 0:
            command.insert(2, "--no-sandbox")
        subprocess.run(command, capture_output=True, check=True, timeout=120)


def near(pixel, colour, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(pixel, colour))


def saturated(pixel):
    return max(pixel) - min(pixel) > 80


def group(root, name):
    return next((g for g in root.iter(SVG + "g") if g.get("id") == name), None)


def numbers(element, *names):
    return [float(element.get(n)) for n in names]


def check(picture, png, Image):
    root = ET.parse(picture).getroot()
    width, height = int(float(root.get("width"))), int(float(root.get("height")))
    screenshot(picture, width, height, png)
    image = Image.open(png).convert("RGB")
    failures = []
    if image.size != (width, height):
        return ["screenshot is %r, the picture %r" % (image.size, (width, height))]
    px = image.load()

    # The plot area is the frame's inside; the drawing is clipped to it.
    frame = next(r for r in root.iter(SVG + "rect") if r.get("class") == "keret")
    x0, y0, w, h = numbers(frame, "x", "y", "width", "height")
    x1, y1 = x0 + w, y0 + h
    if next(root.iter(SVG + "clipPath"), None) is None:
        failures.append("no clip path")
    outlines = [numbers(c, "cx", "cy", "r") for c in root.iter(SVG + "circle")
                if c.get("class") in ("k", "valasz", "legkisebb", "jel")]

    # The answer's outline in its colour where it lies inside the plot, away from points.
    answer = next((c for c in root.iter(SVG + "circle") if c.get("class") == "valasz"), None)
    dots = [numbers(c, "cx", "cy") for c in group(root, "pontok").iter(SVG + "circle")]
    if answer is not None:
        cx, cy, r = numbers(answer, "cx", "cy", "r")
        seen = 0
        for angle in range(0, 360, 15):
            x = cx + r * math.cos(math.radians(angle))
            y = cy - r * math.sin(math.radians(angle))
            if not (x0 + 3 < x < x1 - 3 and y0 + 3 < y < y1 - 3):
                continue
            if any(math.hypot(x - dx, y - dy) < 8 for dx, dy in dots):
                continue
            seen += 1
            if not near(px[int(x), int(y)], ANSWER, 40):
                failures.append("answer outline at (%d,%d) is %r" % (x, y, px[int(x), int(y)]))
        if seen == 0:
            failures.append("no place of the answer's outline could be checked")

    # Points are black where no outline, centre or number is drawn over them.
    labels = [numbers(t, "x", "y") for t in root.iter(SVG + "text") if t.get("x")]
    for dx, dy in dots:
        if any(abs(math.hypot(dx - cx, dy - cy) - r) < 5 or math.hypot(dx - cx, dy - cy) < 6
               for cx, cy, r in outlines + [numbers(c, "cx", "cy", "r") for c in
                                            root.iter(SVG + "circle")
                                            if c.get("class") != "p"]):
            continue
        if any(tx - 4 <= dx <= tx + 34 and ty - 16 <= dy <= ty + 4 for tx, ty in labels):
            continue
        if not near(px[int(dx), int(dy)], BLACK, 90):
            failures.append("point dot at (%d,%d) is %r" % (dx, dy, px[int(dx), int(dy)]))

    # The key is there, and its answer line has the answer's colour.
    key = group(root, "jelmagyarazat")
    key_top = height
    if key is None or not list(key.iter(SVG + "text")):
        failures.append("no key")
    else:
        for line in key.iter(SVG + "line"):
            if line.get("class") == "valasz":
                lx0, ly, lx1 = numbers(line, "x1", "y1", "x2")
                pixel = px[int((lx0 + lx1) / 2), int(ly)]
                if not near(pixel, ANSWER, 40):
                    failures.append("key's answer line is %r" % (pixel,))
        key_top = min(float(t.get("y")) for t in key.iter(SVG + "text")) - 14
    # The clip: nothing in a circle's colour outside the plot area above the key.
    strays = [(x, y) for y in range(0, int(key_top)) for x in range(width)
              if not (x0 - 2 <= x <= x1 + 1 and y0 - 2 <= y <= y1 + 1)
              and saturated(px[x, y])]
    if strays:
        failures.append("%d coloured pixels outside the plot area, first at %r"
                        % (len(strays), strays[0]))

    # Labels, key and caption lie inside the canvas: its edges are background.
    edges = [(x, y) for x in range(width) for y in (0, 1, height - 2, height - 1)]
    edges += [(x, y) for y in range(height) for x in (0, 1, width - 2, width - 1)]
    touched = [(x, y) for x, y in edges if px[x, y] != WHITE]
    if touched:
        failures.append("%d pixels at the canvas's edges drawn, first at %r"
                        % (len(touched), touched[0]))
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--picture", required=True)
    parser.add_argument("--program")
    args = parser.parse_args()
    if not shutil.which("chromium"):
        return unavailable("chromium is not installed (apt-get install chromium)")
    try:
        from PIL import Image
    except ImportError:
        return unavailable("PIL is missing (apt-get install python3-pil; run /usr/bin/python3)")

    failed = False
    with tempfile.TemporaryDirectory(prefix="korok_kep_") as folder:
        pictures = [("sample", os.path.abspath(args.picture))]
        for name, points, circles in CASES if args.program else []:
            for file_name, content in (("p.txt", points), ("k.txt", circles)):
                with open(os.path.join(folder, file_name), "w") as f:
                    f.write(content)
            path = os.path.join(folder, name + ".svg")
            subprocess.run([os.path.abspath(args.program), "-o", path, "p.txt", "k.txt"],
                           cwd=folder, check=True, timeout=60)
            pictures.append((name, path))
        for name, path in pictures:
            failures = check(path, os.path.join(folder, name + ".png"), Image)
            print("%s: %s" % (name, "FAILED" if failures else "ok"))
            for message in failures:
                print("  " + message)
            failed = failed or bool(failures)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
