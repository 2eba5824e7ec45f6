#!/usr/bin/env python3
"""Pictures as a real browser draws them.

Headless Chromium takes a screenshot of each picture at its own size: the committed sample
picture, and pictures that the program makes in a scratch folder of awkward cases (no
circle holds every point; a circle far larger than the points; a large offset with a small
span and negative values; a single point on the answer's outline) and of pictures at scale
from generated data (suru_adatok.py): clustered and uniform points above the dot limit,
drawn as a density, a million points about the origin and one far from them, and 1e4
points with 50 circles of which none holds them all. The
pixels are checked at places that the picture's own geometry gives: the answer's outline
in its colour, the key's answer line too, every point as a black dot above every outline,
nothing in a circle's colour outside the plot area (the clip), and no text or mark
touching the canvas's edges (labels and caption inside it), and none far from the
right edge (the canvas no wider than what it holds). At scale: at least four
density shades on the clustered set with the cluster cores darker than their
surroundings and the darkest shade only at cores, the answer's outline unbroken across
the densest cells; uniform data neither one shade nor blank; the lone point a black dot
above the density; every ring and dashed line of the evidence visible above the points. Needs Debian's chromium and python3-pil (run
with /usr/bin/python3). Without them the test is skipped on a person's machine, and fails
under CI.

  bongeszo_test.py --picture FILE [--program KOROK-RAJZ]
"""

import argparse
import html
import json
import math
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from statistics import median

import e2e_kozos as e2e
import suru_adatok

SVG = "{http://www.w3.org/2000/svg}"
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)

# Awkward cases the program draws here: (name, points file, circles file).
CASES = [
    ("no-circle", "0 0\n3 4\n-1 2.5\n2 2\n-3 1\n0.5 -4\n6 0\n", "0 0 4\n2 -1 5\n1.5 0.5 4.5\n"),
    ("circle-past-the-frame", "-1.7e308 -1.7e308\n1.7e308 1.7e308\n",
     "1.7e308 1.7e308 1.7e308\n-1e308 0 1e300\n"),
    ("offset-negative", "1000000000 -1000000000\n1000000000.05 -1000000000.05\n",
     "1000000000.02 -1000000000.02 0.1\n"),
    # Dots a pixel to three apart, which cover each other's centres.
    ("dots-a-few-pixels-apart",
     "0 0\n100 100\n50 50\n50.15 50\n50.4 50\n50.4 50.3\n60 60\n60.13 60.13\n", "50 50 1\n"),
    # A single point on the answer's outline: its dot is drawn above the thick line.
    ("point-on-the-answer", "3 4\n", "0 0 5\n"),
    # The circles before the answer each fail at a point of their own.
    ("failing-before-the-answer", "1 2\n3 1\n-2 0\n0 -3\n2 -2\n-1 3\n4 3\n-3 -2\n1 0\n0 4.5\n",
     "0 0 3\n1 1 4\n2 0 5\n0.5 0.5 5.2\n0 0 6\n"),
    # 199 failing circles about a cluster of 30 points: lines, rings and numbers everywhere.
    ("failing-circles-about-a-cluster",
     "".join("%.3f %.3f\n" % p for p in suru_adatok.uniform(30, 3, 1.5)),
     "".join("%.3f %.3f %.3f\n" % (x, y, 0.5 + abs(x + y) / 4) for x, y in
             suru_adatok.uniform(199, 4, 3))),
    # Points on a line, circles along it failing at their neighbours.
    ("points-on-a-line", "".join("%d 0\n" % i for i in range(30)),
     "".join("%d 0 3\n" % (2 * i) for i in range(10))),
    # Twenty circles in every colour among their lines: each number readable.
    ("twenty-circles", "".join("%d %d\n" % (i % 7 - 3, i // 7 - 3) for i in range(49)),
     "".join("%.1f %.1f %.1f\n" % ((i * 37 % 11 - 5) / 2, (i * 23 % 9 - 4) / 2, 1 + i % 6)
             for i in range(20)), lambda root, px: outline_colours(root, px)),
]


def chromium(width, height, *arguments):
    """Headless Chromium on a fresh profile with a window of the picture's size; gives its
    standard output."""
    with tempfile.TemporaryDirectory(prefix="korok_chromium_") as profile:
        command = [shutil.which("chromium"), "--headless", "--disable-gpu", "--hide-scrollbars",
                   "--force-device-scale-factor=1", "--disable-background-networking",
                   "--disable-component-update", "--disable-sync", "--no-first-run",
                   "--user-data-dir=" + profile,
                   "--window-size=%d,%d" % (width, height), *arguments]
        if os.geteuid() == 0:
            command.insert(2, "--no-sandbox")
        return subprocess.run(command, capture_output=True, check=True, timeout=120).stdout


def screenshot(picture, width, height, png):
    chromium(width, height, "--screenshot=" + png, "file://" + os.path.abspath(picture))


# Asks the browser which element it gives the pointer at each dot's centre: the dot itself
# or its hit area, another point's dot or hit area, or what else (its tag, class and the id
# of its group).
HIT_TEST = """<pre id="osztas"></pre><script>
const dots = [...document.querySelectorAll("#pontok circle")];
const areas = [...document.querySelectorAll("#talalatok circle")];
const hover = e => e.querySelector("title").textContent;
const hits = dots.map(dot => {
  const box = dot.getBoundingClientRect();
  const e = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
  if (e === dot || (areas.includes(e) && hover(e) === hover(dot))) return "self";
  if (dots.includes(e) || areas.includes(e)) return "another point's: " + hover(e);
  if (!e) return "nothing";
  const g = e.closest("g[id]");
  return e.tagName + "." + (e.getAttribute("class") || "") + " in #" + (g ? g.id : "");
});
document.getElementById("osztas").textContent = JSON.stringify(hits);
</script>"""


def hit_test(picture, width, height, folder):
    """Nothing drawn above a dot takes the pointer from it, nor another dot where the dots
    are full size: at each dot's centre the browser finds that dot or its hit area, and so
    its own hover."""
    with open(picture, encoding="utf-8") as f:
        document = f.read()
    page = os.path.join(folder, "talalat.html")
    with open(page, "w", encoding="utf-8") as f:
        f.write('<!DOCTYPE html><html><body style="margin:0">'
                + document[document.index("<svg"):] + HIT_TEST + "</body></html>")
    dom = chromium(width, height, "--dump-dom", "file://" + page).decode()
    start = dom.index('<pre id="osztas">') + len('<pre id="osztas">')
    hits = json.loads(html.unescape(dom[start:dom.index("</pre>", start)]))
    # Above sokPont (500) dots they are small and may cover a centre a pixel away: there
    # another point's dot will do.
    taken = [h for h in hits if h != "self" and not (len(hits) > 500 and
                                                    h.startswith("another point's"))]
    if taken:
        return ["%d of %d dots' centres give the pointer to another element: %r"
                % (len(taken), len(hits), sorted(set(taken)))]
    return []


def near(pixel, colour, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(pixel, colour))


def saturated(pixel):
    return max(pixel) - min(pixel) > 80


def distance_to_segment(x, y, x1, y1, x2, y2):
    dx, dy = x2 - x1, y2 - y1
    length = dx * dx + dy * dy
    t = 0 if length == 0 else max(0, min(1, ((x - x1) * dx + (y - y1) * dy) / length))
    return math.hypot(x - x1 - t * dx, y - y1 - t * dy)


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
        return ["screenshot is %r, the picture %r" % (image.size, (width, height))], root, None
    px = image.load()

    # The plot area is the frame's inside; the drawing is clipped to it.
    frame = next(r for r in root.iter(SVG + "rect") if r.get("class") == "keret")
    x0, y0, w, h = numbers(frame, "x", "y", "width", "height")
    x1, y1 = x0 + w, y0 + h
    if next(root.iter(SVG + "clipPath"), None) is None:
        failures.append("no clip path")

    # The answer's outline in its colour where it lies inside the plot, away from points.
    answer_rgb = answer_colour(root)
    answer = next((c for c in root.iter(SVG + "circle") if c.get("class") == "valasz"), None)
    points = group(root, "pontok")  # none when the points are a density
    dots = ([numbers(c, "cx", "cy") for c in points.iter(SVG + "circle")]
            if points is not None else [])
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
            if not near(px[int(x), int(y)], answer_rgb, 40):
                failures.append("answer outline at (%d,%d) is %r" % (x, y, px[int(x), int(y)]))
        if seen == 0:
            failures.append("no place of the answer's outline could be checked")

    # Points are drawn above every outline and centre: each is black (above 500 points a
    # little transparent: (102, 102, 102) on white, darker on a line) where no number, nor
    # the evidence's dashed line or ring around another point, is drawn over it.
    labels = [numbers(t, "x", "y") for t in root.iter(SVG + "text") if t.get("x")]
    marks = [numbers(c, "cx", "cy", "r") for c in root.iter(SVG + "circle")
             if c.get("class") == "jel"]
    lines = [numbers(g, "x1", "y1", "x2", "y2") for g in root.iter(SVG + "line")
             if g.get("class") == "kivul"]
    for dx, dy in dots:
        if any(abs(math.hypot(dx - cx, dy - cy) - r) < 3 for cx, cy, r in marks):
            continue
        if any(tx - 4 <= dx <= tx + 34 and ty - 16 <= dy <= ty + 4 for tx, ty in labels):
            continue
        if any(distance_to_segment(dx, dy, *line) < 4 for line in lines):
            continue
        if not near(px[int(dx), int(dy)], BLACK, 110):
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
                if not near(pixel, answer_rgb, 40):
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
    # And the canvas is no wider than what it holds.
    drawn = max((x for x in range(width) for y in range(0, height, 2) if px[x, y] != WHITE),
                default=0)
    if drawn < width - 40:
        failures.append("the canvas is %d px wide, its content ends at %d" % (width, drawn))
    failures += text_contrast(root, px, width, height)
    failures += hit_test(picture, width, height, os.path.dirname(png))
    return failures, root, px


def luminance(pixel):
    """WCAG 2's relative luminance of an sRGB pixel."""
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in pixel[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def text_contrast(root, px, width, height):
    """Every text is at least 4.5:1 against white where it is drawn: the darkest pixel of
    its box, a glyph's full stroke, is checked."""
    failures = []
    for text in root.iter(SVG + "text"):
        if not text.get("x"):
            continue
        content = "".join(text.itertext())
        x, y = numbers(text, "x", "y")
        w = len(content) * (10 if text.get("class") == "cimke" else 8)
        x -= {"middle": w / 2, "end": w}.get(text.get("text-anchor"), 0)
        box = [(i, j) for i in range(max(0, int(x)), min(width, int(x + w) + 1))
               for j in range(max(0, int(y) - 11), min(height, int(y) + 2))]
        if not box:
            continue
        darkest = min((px[i, j] for i, j in box), key=luminance)
        ratio = 1.05 / (luminance(darkest) + 0.05)
        if ratio < 4.5:
            failures.append("text %r at (%d,%d) is %r, %.2f:1 on white"
                            % (content, x, y, darkest, ratio))
    return failures


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


# Colour-vision deficiencies simulated on linear sRGB (Machado, Oliveira and Fernandes 2009,
# severity 1), as the palette's unit test does.
READERS = {
    "normal": ((1, 0, 0), (0, 1, 0), (0, 0, 1)),
    "protanopia": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779), (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.303900)),
}


def lab(pixel, matrix):
    """CIELAB (D65) of an sRGB pixel as a reader of that matrix sees it."""
    c = [v / 255 for v in pixel[:3]]
    c = [v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4 for v in c]
    c = [min(1, max(0, sum(m * v for m, v in zip(row, c)))) for row in matrix]
    x = (0.4124564 * c[0] + 0.3575761 * c[1] + 0.1804375 * c[2]) / 0.95047
    y = 0.2126729 * c[0] + 0.7151522 * c[1] + 0.0721750 * c[2]
    z = (0.0193339 * c[0] + 0.1191920 * c[1] + 0.9503041 * c[2]) / 1.08883
    d = 6 / 29
    f = [t ** (1 / 3) if t > d ** 3 else t / (3 * d * d) + 4 / 29 for t in (x, y, z)]
    return 116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])


def ciede2000(lab1, lab2):
    (l1, a1, b1), (l2, a2, b2) = lab1, lab2
    c7 = ((math.hypot(a1, b1) + math.hypot(a2, b2)) / 2) ** 7
    g = 0.5 * (1 - math.sqrt(c7 / (c7 + 25 ** 7)))
    a1, a2 = (1 + g) * a1, (1 + g) * a2
    c1, c2 = math.hypot(a1, b1), math.hypot(a2, b2)
    h1 = math.degrees(math.atan2(b1, a1)) % 360 if c1 else 0
    h2 = math.degrees(math.atan2(b2, a2)) % 360 if c2 else 0
    dh = 0 if c1 * c2 == 0 else (h2 - h1 + 180) % 360 - 180
    dl, dc = l2 - l1, c2 - c1
    dhh = 2 * math.sqrt(c1 * c2) * math.sin(math.radians(dh / 2))
    lm, cm = (l1 + l2) / 2, (c1 + c2) / 2
    hm = h1 + h2
    if c1 * c2 != 0:
        hm = (h1 + h2) / 2 if abs(h1 - h2) <= 180 else (
            (h1 + h2 + 360) / 2 if h1 + h2 < 360 else (h1 + h2 - 360) / 2)
    t = (1 - 0.17 * math.cos(math.radians(hm - 30)) + 0.24 * math.cos(math.radians(2 * hm))
         + 0.32 * math.cos(math.radians(3 * hm + 6)) - 0.20 * math.cos(math.radians(4 * hm - 63)))
    theta = 30 * math.exp(-((hm - 275) / 25) ** 2)
    rc = 2 * math.sqrt(cm ** 7 / (cm ** 7 + 25 ** 7))
    sl = 1 + 0.015 * (lm - 50) ** 2 / math.sqrt(20 + (lm - 50) ** 2)
    sc, sh = 1 + 0.045 * cm, 1 + 0.015 * cm * t
    rt = -math.sin(math.radians(2 * theta)) * rc
    return math.sqrt((dl / sl) ** 2 + (dc / sc) ** 2 + (dhh / sh) ** 2
                     + rt * (dc / sc) * (dhh / sh))


def colour(code):
    return tuple(int(code[i:i + 2], 16) for i in (1, 3, 5))


def answer_colour(root):
    """The answer's colour as the picture's style sheet gives it."""
    style = "".join("".join(e.itertext()) for e in root.iter(SVG + "style"))
    return colour(re.search(r"\.valasz\{[^}]*stroke:(#[0-9a-f]{6})", style).group(1))


def outlines(root):
    """The circles' outlines in vector: (number, cx, cy, r, colour) each."""
    found = []
    for mark in group(root, "korok").findall(SVG + "g"):
        circle = mark.find(SVG + "circle")
        if circle is not None and circle.get("class") == "k":
            title = "".join(circle.find(SVG + "title").itertext())
            found.append((int(title.split(".")[0]), *numbers(circle, "cx", "cy", "r"),
                          colour(mark.get("stroke"))))
    return found


def places_on(outline, others, avoid, frame, step):
    """Places on an outline every `step` degrees within the plot and at least 8 px from
    any other outline and from the marks and texts to avoid: (x, y, normal x, normal y)."""
    _, cx, cy, r, _ = outline
    x0, y0, x1, y1 = frame
    for degree in range(0, 360, step):
        nx, ny = math.cos(math.radians(degree)), -math.sin(math.radians(degree))
        x, y = cx + r * nx, cy + r * ny
        if not (x0 + 10 < x < x1 - 10 and y0 + 10 < y < y1 - 10):
            continue
        if any(abs(math.hypot(x - a, y - b) - c) < 8 for a, b, c in others):
            continue
        if any(math.hypot(x - a, y - b) < 12 for a, b in avoid):
            continue
        yield x, y, nx, ny


def marks_to_avoid(root):
    """Centres of dots, rings, crosses and numbers, which lie over or beside outlines."""
    avoid = [tuple(numbers(c, "cx", "cy")) for c in root.iter(SVG + "circle") if c.get("cx")]
    avoid += [(x + 8 * k, y - 5) for t in root.iter(SVG + "text") if t.get("x")
              for x, y in [numbers(t, "x", "y")] for k in range(len("".join(t.itertext())))]
    return avoid


def plot_frame(root):
    frame = next(r for r in root.iter(SVG + "rect") if r.get("class") == "keret")
    x0, y0, w, h = numbers(frame, "x", "y", "width", "height")
    return x0, y0, x0 + w, y0 + h


def all_circles(root):
    return [numbers(c, "cx", "cy", "r") for c in root.iter(SVG + "circle")
            if c.get("class") in ("k", "valasz", "legkisebb")]


def outline_colours(root, px):
    """Every outline on white reaches 3:1, as drawn; and circles next to each other in the
    file differ in colour for readers of every kind, as the screenshot shows them, by 17
    in CIEDE2000, any two of the five colours by 10."""
    failures = []
    frame, avoid, circles = plot_frame(root), marks_to_avoid(root), all_circles(root)
    drawn = {}
    for outline in outlines(root):
        others = [c for c in circles if c != list(outline[1:4])]
        darkest = []
        for x, y, _, _ in places_on(outline, others, avoid, frame, 10):
            darkest.append(min((px[int(x) + i, int(y) + j] for i in (-1, 0, 1)
                                for j in (-1, 0, 1)), key=luminance))
        if len(darkest) < 5:
            continue
        typical = tuple(median(p[k] for p in darkest) for k in range(3))
        drawn[outline[0]] = typical
        if contrast(typical, WHITE) < 3:
            failures.append("outline of circle %d drawn in %r, %.2f:1 on white"
                            % (outline[0], typical, contrast(typical, WHITE)))
    # The colours as drawn, by their place in turn: circles 1, 6, 11 share the first.
    turns = {}
    for n in sorted(drawn):
        turns.setdefault((n - 1) % 5, drawn[n])
    if len(turns) < 5:
        return failures + ["outlines of every colour not measured: %r" % sorted(drawn)]
    for reader, matrix in READERS.items():
        for n, m in ((n, m) for n in range(5) for m in range(n + 1, 5)):
            difference = ciede2000(lab(turns[n], matrix), lab(turns[m], matrix))
            # Circle 5 is followed by circle 6, in the first colour again.
            least = 17 if m == n + 1 or (n, m) == (0, 4) else 10
            if difference < least:
                failures.append("colours %d and %d drawn as %r and %r differ by %.1f for %s"
                                % (n + 1, m + 1, turns[n], turns[m], difference, reader))
    return failures


def outline_casing(root, px):
    """Outlines over the density keep their contrast: just beside the line on either side
    the picture is light enough for 3:1 with the line's colour, where the density lies
    around it (away from other outlines, marks and the evidence's lines)."""
    frame, avoid, circles = plot_frame(root), marks_to_avoid(root), all_circles(root)
    evidence = [numbers(g, "x1", "y1", "x2", "y2") for g in root.iter(SVG + "line")
                if g.get("class") == "kivul"]
    ratios = []
    for outline in outlines(root):
        others = [c for c in circles if c != list(outline[1:4])]
        for x, y, nx, ny in places_on(outline, others, avoid, frame, 3):
            around = [px[int(x + 7 * k * nx), int(y + 7 * k * ny)] for k in (-1, 1)]
            if any(lightness(p) > 235 for p in around) or any(
                    distance_to_segment(x, y, *line) < 5 for line in evidence):
                continue  # not over the density, or crossed by a line
            sides = [max((px[int(x + k * t * nx), int(y + k * t * ny)]
                          for t in (1.25, 1.5, 1.75, 2)), key=luminance) for k in (-1, 1)]
            ratios.append(min(contrast(outline[4], side) for side in sides))
    if len(ratios) < 50:
        return ["%d places of outlines over the density measured" % len(ratios)]
    low = [r for r in ratios if r < 2.5]
    if median(ratios) < 3 or len(low) > 0.1 * len(ratios):
        return ["outlines over the density: median contrast %.2f:1 beside the line, %d of %d "
                "places under 2.5:1" % (median(ratios), len(low), len(ratios))]
    return []


def lightness(pixel):
    return 0.2126 * pixel[0] + 0.7152 * pixel[1] + 0.0722 * pixel[2]


def mean_lightness(px, x, y):
    """Of the 5 x 5 pixels around (x, y): cells are 2 px, and a core's may be speckled."""
    return sum(lightness(px[x + dx, y + dy]) for dx in range(-2, 3) for dy in range(-2, 3)) / 25


def density_shades(root, px):
    """The density's classes from the key's swatches, light to dark, and the pixels of the
    density image's area in each: {index: [(x, y), ...]}."""
    key = group(root, "jelmagyarazat")
    swatches = [r.get("fill") for r in key.iter(SVG + "rect") if r.get("width") == "10"]
    colours = [tuple(int(f[i:i + 2], 16) for i in (1, 3, 5)) for f in swatches]
    image = next(i for i in root.iter(SVG + "image") if i.get("id") == "suruseg")
    x0, y0, w, h = numbers(image, "x", "y", "width", "height")
    frame = next(r for r in root.iter(SVG + "rect") if r.get("class") == "keret")
    fx, fy, fw, fh = numbers(frame, "x", "y", "width", "height")
    found = {k: [] for k in range(len(colours))}
    shade_of = {}  # each colour seen, once: its class or None
    for y in range(int(max(y0, fy + 1)), int(min(y0 + h, fy + fh - 1))):
        for x in range(int(max(x0, fx + 1)), int(min(x0 + w, fx + fw - 1))):
            pixel = px[x, y]
            if pixel not in shade_of:
                shade_of[pixel] = next((k for k, c in enumerate(colours) if near(pixel, c, 3)),
                                       None)
            if shade_of[pixel] is not None:
                found[shade_of[pixel]].append((x, y))
    return colours, found


def plane_to_page(root, radius):
    """The mapping from the plane to the page, from the answer: a circle of `radius`
    around the origin."""
    answer = next(c for c in root.iter(SVG + "circle") if c.get("class") == "valasz")
    cx, cy, r = numbers(answer, "cx", "cy", "r")
    scale = r / radius
    return lambda x, y: (cx + x * scale, cy - y * scale), scale, (cx, cy, r)


def clustered_density(root, px):
    failures = []
    colours, found = density_shades(root, px)
    shades = [k for k, where in found.items() if len(where) >= 20]
    if len(shades) < 4:
        failures.append("%d density shades in the plot area, not four: %r"
                        % (len(shades), {k: len(v) for k, v in found.items()}))
    page, scale, (cx, cy, r) = plane_to_page(root, suru_adatok.RADIUS)
    cores = []
    for x, y, spread, _ in suru_adatok.CLUSTERS:
        px_x, px_y = page(x, y)
        cores.append((px_x, px_y, spread * scale))
        if abs(math.hypot(px_x - cx, px_y - cy) - r) < 8 or spread > 10:
            continue  # under the answer's outline, or too wide to have a core
        around = [int(px_x + 3 * spread * scale * math.cos(a)) for a in
                  [k * math.pi / 4 for k in range(8)]], \
                 [int(px_y + 3 * spread * scale * math.sin(a)) for a in
                  [k * math.pi / 4 for k in range(8)]]
        core = mean_lightness(px, int(px_x), int(px_y))
        ring = min(mean_lightness(px, x, y) for x, y in zip(*around))
        if not core < ring:
            failures.append("cluster core at (%d,%d) is %.0f light, not darker than %.0f"
                            % (px_x, px_y, core, ring))
    darkest = found[max(shades)] if shades else []
    strays = [(x, y) for x, y in darkest
              if not any(math.hypot(x - a, y - b) <= 3 * s + 4 for a, b, s in cores)]
    if not darkest or strays:
        failures.append("the darkest shade lies away from the cluster cores: %d of %d pixels"
                        % (len(strays), len(darkest)))
    # The answer's outline runs across the edge cluster's core, the densest cells.
    edge_x, edge_y = page(*suru_adatok.CLUSTERS[-1][:2])
    if lightness(px[int(edge_x), int(edge_y) - 4]) > lightness(colours[len(colours) // 2]):
        failures.append("no dense cells beside the answer's outline at the edge cluster")
    dots = [numbers(c, "cx", "cy", "r") for c in group(root, "pontok").iter(SVG + "circle")]
    answer_rgb = answer_colour(root)
    for tenth in range(-60, 61):
        angle = math.radians(-90 + tenth / 10)
        x, y = cx + r * math.cos(angle), cy - r * math.sin(angle)
        if any(math.hypot(x - a, y - b) < c + 3 for a, b, c in dots):
            continue  # a point kept above the density, drawn over the outline
        if not near(px[int(x), int(y)], answer_rgb, 40):
            failures.append("answer outline across the dense cells at (%d,%d) is %r"
                            % (x, y, px[int(x), int(y)]))
            break
    return failures


def uniform_density(root, px):
    _, found = density_shades(root, px)
    page, _, _ = plane_to_page(root, 150)
    (left, top), (right, bottom) = page(-95, 95), page(95, -95)
    inside = {k: [p for p in where if left <= p[0] <= right and top <= p[1] <= bottom]
              for k, where in found.items()}
    area = (right - left) * (bottom - top)
    shaded = sum(len(v) for v in inside.values())
    failures = []
    if shaded < 0.8 * area:
        failures.append("uniform points shade only %d of %d pixels" % (shaded, area))
    if sorted(len(v) for v in inside.values())[-2] < 0.05 * area:
        failures.append("uniform points are one solid shade: %r"
                        % {k: len(v) for k, v in inside.items()})
    return failures


def palette_near(px, x, y, colours, tolerance=60):
    return any(near(px[x + dx, y + dy], c, tolerance)
               for dx in (-1, 0, 1) for dy in (-1, 0, 1) for c in colours)


def evidence_visible(root, px):
    """Every ring and every dashed line of the evidence shows its colours over the dots."""
    failures = []
    colours = set()
    rings = set()
    lines = []
    marks = group(root, "kivul").findall(SVG + "g") + group(root, "gyuruk").findall(SVG + "g")
    for mark in marks:
        colour = tuple(int(mark.get("stroke")[i:i + 2], 16) for i in (1, 3, 5))
        colours.add(colour)
        for ring in mark.iter(SVG + "circle"):
            rings.add(tuple(numbers(ring, "cx", "cy", "r")))
        lines += [numbers(line, "x1", "y1", "x2", "y2") for line in mark.iter(SVG + "line")]
    dots = len(list(group(root, "pontok").iter(SVG + "circle")))
    if dots < 9000 or len(rings) == 0 or len(lines) < 40:
        return ["%d dots, %d rings, %d lines drawn" % (dots, len(rings), len(lines))]
    for cx, cy, r in rings:
        seen = sum(palette_near(px, int(cx + r * math.cos(a)), int(cy + r * math.sin(a)),
                                colours)
                   for a in [k * math.pi / 8 for k in range(16)])
        if seen < 14:
            failures.append("ring at (%d,%d) shows in %d of 16 places" % (cx, cy, seen))
    for x1, y1, x2, y2 in lines:
        length = math.hypot(x2 - x1, y2 - y1)
        places = [(x1 + (x2 - x1) * t / length, y1 + (y2 - y1) * t / length)
                  for t in range(8, int(length) - 8, 2)]
        if len(places) < 10:
            continue
        seen = sum(palette_near(px, int(x), int(y), colours) for x, y in places)
        if seen < 0.5 * len(places):
            failures.append("dashed line from (%d,%d) shows in %d of %d places"
                            % (x1, y1, seen, len(places)))
    return failures


def lone_point_visible(root, px):
    """The one point far from a million others is a black dot with a light edge, not a
    light cell lost among the rest."""
    dot = next((c for c in group(root, "pontok").iter(SVG + "circle")
                if "".join(c.find(SVG + "title").itertext()) == "(90,-70)"), None)
    if dot is None:
        return ["the lone point (90,-70) is not a dot above the density"]
    x, y, r = numbers(dot, "cx", "cy", "r")
    core = [px[int(x) + dx, int(y) + dy] for dx in (-1, 0) for dy in (-1, 0)]
    edge = [px[int(x + (r + 1) * math.cos(a)), int(y + (r + 1) * math.sin(a))]
            for a in [k * math.pi / 4 for k in range(8)]]
    if not all(near(p, BLACK, 60) for p in core) or min(lightness(p) for p in edge) < 150:
        return ["the lone point at (%d,%d) shows %r inside, %r around it" % (x, y, core, edge)]
    return []


def lines_of(values, form):
    return "".join(form % v for v in values)


def scale_cases(folder):
    """Pictures at scale: (name, points text, circles text, check of root and pixels)."""
    uniform = suru_adatok.uniform(200000, 5)
    evidence_points = suru_adatok.uniform(10000, 6)
    clustered = suru_adatok.clustered(200000, 16)
    generator = random.Random(2)
    crowd = [(generator.gauss(0, 10), generator.gauss(0, 10)) for _ in range(999999)]
    return [
        ("lone-point-among-a-million", lines_of(crowd, "%.6f %.6f\n") + "90 -70\n",
         "0 0 150\n", lone_point_visible),
        # The answer first: the other circles, never examined, are the haze.
        ("clustered-density", lines_of(clustered, "%.4f %.4f\n"),
         lines_of([(0, 0, suru_adatok.RADIUS)] + suru_adatok.circles(2999, 17, clustered),
                  "%.4f %.4f %.4f\n"), clustered_density),
        # Sixty circles that fail before the answer, their outlines over the density.
        ("outlines-over-the-density", lines_of(clustered, "%.4f %.4f\n"),
         lines_of(suru_adatok.circles(60, 18, clustered) + [(0, 0, suru_adatok.RADIUS)],
                  "%.4f %.4f %.4f\n"), outline_casing),
        ("uniform-density", lines_of(uniform, "%.4f %.4f\n"), "0 0 150\n", uniform_density),
        ("no-answer-evidence", lines_of(evidence_points, "%.4f %.4f\n"),
         lines_of(suru_adatok.circles(50, 7, evidence_points), "%.4f %.4f %.4f\n"),
         evidence_visible),
    ]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--picture", required=True)
    parser.add_argument("--program")
    args = parser.parse_args()
    if not shutil.which("chromium"):
        return e2e.unavailable("browser test",
                               "chromium is not installed (apt-get install chromium)")
    try:
        from PIL import Image
    except ImportError:
        return e2e.unavailable("browser test",
                               "PIL is missing (apt-get install python3-pil; run /usr/bin/python3)")

    failed = False
    with tempfile.TemporaryDirectory(prefix="korok_kep_") as folder:
        pictures = [("sample", os.path.abspath(args.picture), None)]
        cases = [c if len(c) == 4 else c + (None,) for c in CASES] + scale_cases(folder)
        for name, points, circles, extra in cases if args.program else []:
            for file_name, content in (("p.txt", points), ("k.txt", circles)):
                with open(os.path.join(folder, file_name), "w") as f:
                    f.write(content)
            path = os.path.join(folder, name + ".svg")
            subprocess.run([os.path.abspath(args.program), "-o", path, "p.txt", "k.txt"],
                           cwd=folder, check=True, timeout=60)
            pictures.append((name, path, extra))
        for name, path, extra in pictures:
            failures, root, px = check(path, os.path.join(folder, name + ".png"), Image)
            if extra and px is not None:
                failures += extra(root, px)
            print("%s: %s" % (name, "FAILED" if failures else "ok"))
            for message in failures:
                print("  " + message)
            failed = failed or bool(failures)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
