#!/usr/bin/env python3
"""End-to-end cases of the picture program.

Each case places a few files in a fresh working folder, runs korok-rajz there as a separate
process with the case's arguments, and checks its exit status, standard error and the
picture. Every picture it writes must parse as XML. Where the case says so, the console
program runs on the same files and the picture's caption must give its answer.

  rajz_e2e.py --list
  rajz_e2e.py --program PATH --korok PATH [--case NAME] [--wrapper CMD]
  rajz_e2e.py ... --native PATH [--standard-output-only]

With --native, each case also runs the native program and compares every byte: the web
build's program under node (--wrapper node) must write what the native one writes. Its
build writes to standard output only, so --standard-output-only leaves out the cases that
name a file with -o.
"""

import math
import os
import re
import stat
import subprocess
import sys
import tempfile
import threading
import xml.etree.ElementTree as ET
from dataclasses import dataclass, field

import e2e_kozos as e2e
from e2e_kozos import (DIRECTORY, K_LISTING, K_TXT, NO_CIRCLE, P_LISTING, P_TXT,
                       WORKED, WORKED_ANSWER_LINE, as_bytes, listed)

SVG = "{http://www.w3.org/2000/svg}"
USAGE = "Hasznalat: korok-rajz [-o FAJL] [--view XMIN,YMIN,XMAX,YMAX] PONTFAJL KORFAJL"
HELP = re.compile(re.escape((USAGE + "\n").encode()) + rb"(?s:.*)\n  -h, --help  ez a leiras\n(?s:.*)")


@dataclass
class Case:
    args: list
    files: dict = field(default_factory=dict)
    status: int = 0
    stderr: object = b""      # bytes compared exactly, or a compiled pattern to match
    check: object = None      # function(picture root, picture bytes) -> list of failures
    same_answer: bool = False  # the caption's answer is the console program's
    output_file: str = None    # the picture is expected in this file, not on stdout
    leaves: object = None      # the exact set of names left in the folder afterwards
    # Standard output as bytes, or a compiled pattern to match; by default the picture
    # when the run succeeds and writes no file, else nothing.
    stdout: object = None
    # A second run, another process with its own address layout, gives the same picture.
    repeatable: bool = False
    # Files given through a FIFO of that name, which a writer fills with the file's text
    # in two parts, so that nothing can be read twice or sought.
    fifos: tuple = ()


def texts(root, tag):
    return ["".join(e.itertext()) for e in root.iter(SVG + tag)]


def group(root, name):
    return next(g for g in root.iter(SVG + "g") if g.get("id") == name)


def caption(root):
    return texts(group(root, "felirat"), "text")


def usage_error(reason):
    line = "korok-rajz: " + reason + ". " + USAGE + " (reszletek: --help)\n"
    return re.compile(re.escape(line.encode()))


def worked_picture(root, _):
    failures = []
    titles = texts(root, "title")
    # Each point and circle is shown as the console program lists it: a circle's hover
    # text starts with its line, and a failing circle's tells the radius it would need.
    first_lines = [t.split("\n")[0] for t in titles]
    for expected in listed(P_LISTING) + listed(K_LISTING):
        if expected not in first_lines:
            failures.append("no hover text %r among %r" % (expected, titles))
    answer = [c for c in group(root, "valasz").iter(SVG + "circle")
              if c.get("class") != "kpalap"]  # a centre on an axis stands on a white disc
    if len(answer) != 1 or answer[0].get("class") != "valasz":
        failures.append("the answer circle is not drawn once, emphasised")
    if texts(group(root, "valasz"), "text") != ["2."]:
        failures.append("the answer circle is not labelled with its number")
    if caption(root) != [WORKED_ANSWER_LINE,
                         "Pontok: p.txt (3 darab), korok: k.txt (3 darab)",
                         "Legkisebb kor, amelyik minden pontot tartalmaz: "
                         "kp=(1.4565217391304346,2.032608695652174) r=2.5005906674624656",
                         "Ezt es a szukseges sugarakat a rajz szamolja, lebegopontosan; a valasz "
                         "a korok program sajat vizsgalata.",
                         "Elso kulso pont vonallal jelolve: 1 kor"]:
        failures.append("caption: %r" % caption(root))
    return failures


def no_circle_picture(root, _):
    marks = group(root, "kivul").findall(SVG + "g")
    expected = ["1. kor: kivul esik (3,4)", "2. kor: kivul esik (3,4)",
                "3. kor: kivul esik (3,4)"]
    found = sorted("".join(g.find(SVG + "title").itertext()).split("\n")[0] for g in marks)
    if found != expected:
        return ["first points outside: %r" % found]
    if caption(root)[0] != NO_CIRCLE:
        return ["caption: %r" % caption(root)]
    return []


def coincident_circles(root, _):
    """Circles 1 and 2 drawn as one outline: numbered together, both listed on hover, their
    evidence in the outline's colour; one ring names all three failing circles."""
    failures = []
    outlines = {c.get("stroke"): "".join(c.find(SVG + "circle").find(SVG + "title").itertext())
                for c in group(root, "korok").findall(SVG + "g")}
    if not any(t.startswith("1. kor adatai: kp=(0,0) r=0.5\n") and
               "\n2. kor adatai: kp=(0,0) r=0.5\n" in t for t in outlines.values()):
        failures.append("outline hovers %r" % outlines)
    if sorted(texts(group(root, "korszamok"), "text")) != ["1., 2.", "3."]:
        failures.append("numbers %r" % texts(group(root, "korszamok"), "text"))
    lines = {"".join(g.find(SVG + "title").itertext()).split("\n")[0]: g.get("stroke")
             for g in group(root, "kivul").findall(SVG + "g")}
    if sorted(lines) != ["1., 2. kor: kivul esik (2,0)", "3. kor: kivul esik (2,0)"] or \
            not set(lines.values()) <= set(outlines):
        failures.append("evidence %r, outlines in %r" % (lines, sorted(outlines)))
    rings = texts(group(root, "gyuruk"), "title")
    if rings != ["1., 2., 3. kor: kivul esik (2,0)"]:
        failures.append("rings %r" % rings)
    return failures


def sub_pixel_circles(root, _):
    """Circles under a pixel are dots with their numbers beside them and a row of the key."""
    failures = []
    key = texts(group(root, "jelmagyarazat"), "text")
    if "kis korong: egy keppontnal kisebb kor, mellette a sorszama" not in key:
        failures.append("key %r" % key)
    numbers = texts(group(root, "korszamok"), "text")
    if not {"1.", "2."} <= set(numbers):
        failures.append("numbers %r" % numbers)
    return failures + caption_lines("Tul kicsi, pontkent rajzolva: 2 kor")(root, _)


def near_a_billion(root, _):
    """25 points within 5 of (1e9, 1e9): each hover's first line is the console program's,
    the second tells the points apart; so for the circle, and the caption's smallest circle."""
    failures = []
    hovers = [t.split("\n") for t in texts(group(root, "pontok"), "title")]
    if len(hovers) != 25 or {h[0] for h in hovers} != {"(1e+09,1e+09)"} or \
            len({h[1] for h in hovers if len(h) == 2}) != 25:
        failures.append("point hovers %r" % hovers)
    for first, second in (h for h in hovers if len(h) == 2):
        x, y = (float(v) for v in second.strip("()").split(","))
        if abs(x - 1e9) > 5 or abs(y - 1e9) > 5:
            failures.append("second line %r" % second)
    circle = texts(group(root, "korok"), "title")
    if not circle or circle[0].split("\n")[:2] != ["1. kor adatai: kp=(1e+09,1e+09) r=3",
                                                    "kp=(1000000000.25,999999999.5) r=3"]:
        failures.append("circle hover %r" % circle)
    smallest = [line for line in caption(root) if line.startswith("Legkisebb kor")]
    if not smallest or "e+09" in smallest[0]:
        failures.append("caption's smallest circle %r" % smallest)
    return failures


def within_the_plot(root, _):
    """Every dot and tick label lies within the plot, and every text on the canvas."""
    frame = next(r for r in root.iter(SVG + "rect") if r.get("class") == "keret")
    x0, y0 = float(frame.get("x")), float(frame.get("y"))
    x1, y1 = x0 + float(frame.get("width")), y0 + float(frame.get("height"))
    failures = ["dot at (%s,%s) outside the plot" % (c.get("cx"), c.get("cy"))
                for c in group(root, "pontok").iter(SVG + "circle")
                if not (x0 <= float(c.get("cx")) <= x1 and y0 <= float(c.get("cy")) <= y1)]
    ticks = [t for t in group(root, "osztasok").iter(SVG + "text") if t.get("class") is None]
    failures += ["tick %r at y %s outside the plot" % ("".join(t.itertext()), t.get("y"))
                 for t in ticks if not y0 - 2 <= float(t.get("y")) <= y1 + 20]
    height = float(root.get("height"))
    failures += ["text %r at y %s off the canvas" % ("".join(t.itertext()), t.get("y"))
                 for t in root.iter(SVG + "text") if not 0 < float(t.get("y")) <= height]
    return failures


def beyond_the_doubles(root, picture):
    """The smallest circle of (-1.7e308, -1.7e308) and (1.7e308, 1.7e308) has a radius
    beyond the doubles: the caption says so, and no circle of doubles is drawn for it."""
    failures = caption_lines("Legkisebb kor, amelyik minden pontot tartalmaz: a sugara a "
                             "doublek tartomanyan tul van (nagyobb, mint "
                             "1.7976931348623157e+308), nem rajzolhato")(root, picture)
    if any(c.get("class") == "legkisebb" for c in root.iter(SVG + "circle")):
        failures.append("a smallest circle is drawn")
    if b"inf" in picture:
        failures.append("an infinite radius is written")
    return failures + within_the_plot(root, picture)


def crosses_above_the_axes(root, _):
    """The crosses of the centres on an axis, and only they, stand on a white disc that
    clears the axis around them; one at the origin, on both."""
    discs = sorted((float(c.get("cx")), float(c.get("cy"))) for c in root.iter(SVG + "circle")
                   if c.get("class") == "kpalap")
    axes = [line for line in root.iter(SVG + "line") if line.get("class") == "tengely"]
    x_axis = [float(a.get("x1")) for a in axes if a.get("x1") == a.get("x2")]
    y_axis = [float(a.get("y1")) for a in axes if a.get("y1") == a.get("y2")]
    circles = {"".join(c.find(SVG + "title").itertext()).split("\n")[0]:
               (float(c.get("cx")), float(c.get("cy"))) for c in root.iter(SVG + "circle")
               if c.get("class") == "k"}
    on_axis = sorted((int(x) + 0.5, int(y) + 0.5) for x, y in circles.values()
                     if int(x) + 0.5 in x_axis or int(y) + 0.5 in y_axis)
    if len(on_axis) != 3 or discs != on_axis:
        return ["discs %r, centres on an axis %r (axes %r %r)" % (discs, on_axis, x_axis, y_axis)]
    return []


LONG_P = "meresi_pontok_a_masodik_felev_harmadik_orajarol.txt"
LONG_K = "korok_a_tanari_peldatarbol_kilencedik_fejezet_2026.txt"


def caption_wrapped(root, _):
    """The files line of two long names and stops is broken into rows of one text within
    the plot's width, and the canvas is no wider than the plot and its margin."""
    failures = []
    frame = next(r for r in root.iter(SVG + "rect") if r.get("class") == "keret")
    right = float(frame.get("x")) + float(frame.get("width"))
    if float(root.get("width")) > right + 30:
        failures.append("canvas %s wide, the plot ends at %s" % (root.get("width"), right))
    line = next((t for t in group(root, "felirat").iter(SVG + "text")
                 if "".join(t.itertext()).startswith("Pontok:")), None)
    rows = [] if line is None else list(line.iter(SVG + "tspan"))
    expected = ("Pontok: meresi_pontok_a_mas\u2026armadik_orajarol.txt (3 darab, a beolvasas "
                "megallt: 3. sor), korok: korok_a_tanari_peld\u2026dik_fejezet_2026.txt (3 darab, "
                "a beolvasas megallt: 4. sor)")
    if len(rows) != 2 or "".join(line.itertext()) != expected:
        failures.append("files line %r in %d rows" % (line is not None and "".join(
            line.itertext()), len(rows)))
    return failures


def needed_radius(line):
    """The line that the hovers of circle 1's outline and number must hold."""
    def check(root, _):
        failures = []
        for name in ("korok", "korszamok"):
            hovers = texts(group(root, name), "title")
            if not any(line in h.split("\n") for h in hovers):
                failures.append("%s hovers %r" % (name, hovers))
        return failures
    return check


def needed_text(kor, sugar):
    return ("%d. kor: a kozeppontja korul r=%s sugarral tartalmazna minden pontot (a rajz "
            "szamitasa)" % (kor, sugar))


def teacher_needed_radius(root, _):
    """Circle 3's needed radius, 5.3851648..., is written as 5.38517: the console program
    given 5.38516 finds no circle holding every point, given 5.38517 it does."""
    hovers = texts(group(root, "korok"), "title") + texts(group(root, "kivul"), "title")
    line = needed_text(3, "5.38517")
    return [] if any(line in h.split("\n") for h in hovers) else ["hovers %r" % hovers]


TEACHER_P = "1 2\n3 1\n-2 0\n0 -3\n2 -2\n-1 3\n4 3\n-3 -2\n1 0\n0 4.5\n"
TEACHER_K = "0 0 3\n1 1 4\n2 0 5\n0.5 0.5 5.2\n0 0 6\n"
EVIDENCE = "Elso kulso pont vonallal jelolve: "


def evidence(root):
    """The evidence's lines by their hovers' first lines, with their other lines."""
    found = {}
    for mark in group(root, "kivul").findall(SVG + "g"):
        lines = "".join(mark.find(SVG + "title").itertext()).split("\n")
        found[lines[0]] = lines[1:]
    return found


def failing_before_the_answer(root, _):
    """Circles 1 to 3 fail before the answer, circle 4: each has its line to the point
    the search stopped at, with the radius it would need, and the caption counts them."""
    failures = []
    lines = evidence(root)
    expected = {"1. kor: kivul esik (3,1)": "1. kor: a kozeppontja korul r=",
                "2. kor: kivul esik (0,-3)": "2. kor: a kozeppontja korul r=",
                "3. kor: kivul esik (-3,-2)": "3. kor: a kozeppontja korul r="}
    if sorted(lines) != sorted(expected) or not all(
            len(lines[k]) == 1 and lines[k][0].startswith(v) for k, v in expected.items()):
        failures.append("evidence %r" % lines)
    rings = sorted(texts(group(root, "gyuruk"), "title"))
    if [r.split("\n")[0] for r in rings] != sorted(expected):
        failures.append("rings %r" % rings)
    return failures + caption_lines(EVIDENCE + "3 kor")(root, _)


def many_failing_before_the_answer(root, _):
    """2500 failing circles before the answer: the first ones' evidence in vector, within
    the budget, the rest in the haze; the caption counts both."""
    lines = evidence(root)
    line = [c for c in caption(root) if c.startswith(EVIDENCE)]
    match = line and re.fullmatch(re.escape(EVIDENCE) + r"(\d+) kor, a szurke retegben: (\d+) kor",
                                  line[0])
    if not match or int(match.group(1)) != len(lines) or not 0 < len(lines) <= 100 or \
            int(match.group(1)) + int(match.group(2)) != 2500:
        return ["%d lines drawn, caption %r" % (len(lines), caption(root))]
    if "1. kor: kivul esik (0,0)" not in lines:
        return ["the first circle's evidence is not in vector: %r" % sorted(lines)[:5]]
    return []


def dot_hovers(root):
    return [t.split("\n") for t in texts(group(root, "pontok"), "title")]


def merged_points_told_apart(expected):
    """A dot standing for distinct points lists them, or their count and ranges."""
    def check(root, _):
        hovers = dot_hovers(root)
        return [] if expected in hovers else ["no dot hover %r among %r" % (expected, hovers)]
    return check


def dots_by_marks(root, _):
    """41 marks for 200,040 points: full-size opaque dots, the heavy one larger with its
    count written beside it; the key's dot as large as a single point's."""
    failures = []
    dots = dot_counts(root)
    style = "".join(texts(root, "style"))
    if len(dots) != 41 or sorted(r for r, c in dots if c == 1) != [3.0] * 40:
        failures.append("dots %r" % dots)
    if "fill-opacity" in style.split(".pontszin{")[1].split("}")[0]:
        failures.append("dots transparent: %r" % style)
    counts = texts(group(root, "pontszamok"), "text")
    if counts != ["\u00d7200000"]:
        failures.append("counts beside the dots %r" % counts)
    key = [c for c in group(root, "jelmagyarazat").iter(SVG + "circle") if c.get("class") == "p"]
    if len(key) != 1 or float(key[0].get("r")) != 3:
        failures.append("key's dot %r" % [c.attrib for c in key])
    return failures


def numbers_as_the_key_says(root, _):
    """Every outline carries its number, or the caption says which do not."""
    numbered = set()
    for label in texts(group(root, "korszamok"), "text") + texts(group(root, "valasz"), "text"):
        numbered |= {int(n) for n in re.findall(r"(\d+)\.", label)}
    line = [c for c in caption(root) if c.startswith("Sorszam nelkul")]
    if line:
        numbered |= {int(n) for n in re.findall(r"(\d+)\.", line[0])}
    if numbered != set(range(1, 26)):
        return ["numbered %r, caption %r" % (sorted(numbered), line)]
    return []


def smallest_under_the_answer(root, _):
    """The smallest circle is the answer: not drawn beneath it, no row in the key, and the
    caption says where it is."""
    failures = []
    if any(c.get("class") == "legkisebb" for c in root.iter(SVG + "circle")):
        failures.append("the smallest circle is drawn under the answer")
    if any("legkisebb kor" in t for t in texts(group(root, "jelmagyarazat"), "text")):
        failures.append("key %r" % texts(group(root, "jelmagyarazat"), "text"))
    return failures + caption_lines("Legkisebb kor, amelyik minden pontot tartalmaz: kp=(0,0) "
                                    "r=1; a rajzon a valasz korvonala alatt")(root, _)


def crosses_clear_of_dots(root, _):
    """A centre's cross on a point reaches at least 2 px beyond the dot and its white edge
    of 1.5 px."""
    dots = [numbers_of(c, "cx", "cy", "r") for c in group(root, "pontok").iter(SVG + "circle")]
    failures = []
    for path in root.iter(SVG + "path"):
        if path.get("class") != "kp":
            continue
        # Four arms: "M x y h a M x y v a" twice, to the left and up, then right and down.
        arms = re.findall(r"M([-\d.]+) ([-\d.]+)[hv]([-\d.]+)", path.get("d"))
        (x0, y0, a0), (x1, _, _) = [tuple(float(v) for v in arm) for arm in arms[0:3:2]]
        cx, reach = (x0 + x1) / 2, (x1 - x0) / 2 + abs(a0)
        for dx, dy, r in dots:
            if math.hypot(dx - cx, dy - y0) < 1 and reach < r + 1.5 + 2:
                failures.append("cross %r ends within the dot of r %s" % (path.get("d"), r))
    return failures or ([] if dots else ["no dots"])


def numbers_of(element, *names):
    return [float(element.get(n)) for n in names]


def tiny_answer(root, _):
    """An answer under a pixel is a thick ring around the dot it holds, as the key says."""
    ring = next(c for c in group(root, "valasz").iter(SVG + "circle") if c.get("class") == "valasz")
    dot = next(group(root, "pontok").iter(SVG + "circle"))
    failures = []
    if not float(ring.get("r")) >= float(dot.get("r")) + 1.5 + 1.5:
        failures.append("answer ring of r %s within the dot of r %s" % (ring.get("r"), dot.get("r")))
    key = texts(group(root, "jelmagyarazat"), "text")
    if not any(k.startswith("valasz:") and "gyuru" in k for k in key):
        failures.append("key %r" % key)
    return failures


def stop_warning(place, found):
    return ("korok-rajz: " + place + ": figyelmeztetes: itt megallt a beolvasas, a fajl tobbi "
            "resze kimaradt: " + found + "\n").encode()


def worked_picture_but_caption(files_line):
    """The worked example's picture, whose caption's files line is files_line."""
    def check(root, picture):
        failures = [f for f in worked_picture(root, picture) if not f.startswith("caption")]
        if caption(root)[:2] != [WORKED_ANSWER_LINE, files_line]:
            failures.append("caption: %r" % caption(root))
        return failures
    return check


def caption_lines(*lines):
    def check(root, _):
        return [] if all(line in caption(root) for line in lines) else [
            "not all of %r in the caption %r" % (lines, caption(root))]
    return check


MERGED = (" jellel rajzolva: az egy keppontra esok egy jel, annal nagyobb, minel tobbet "
          "jelol, a szamuk a jelre mutatva")


def dot_counts(root):
    """Each dot's radius and the count its hover ends with (1 when it names none)."""
    found = []
    for dot in group(root, "pontok").iter(SVG + "circle"):
        hover = "".join(dot.find(SVG + "title").itertext())
        match = re.search(r"\n(\d+) pont egy jelben", hover) or re.search(r" \u00d7(\d+)$", hover)
        found.append((float(dot.get("r")), int(match.group(1)) if match else 1))
    return found


def merged_points(root, _):
    """Points on one pixel are one dot, larger by its count, which its hover gives."""
    dots = dot_counts(root)
    lines = [line for line in caption(root) if line.endswith(MERGED)]
    match = lines and re.fullmatch(r"(\d+) pont (\d+)" + re.escape(MERGED), lines[0])
    if not match:
        return ["no merge line in %r" % caption(root)]
    if (int(match.group(1)), int(match.group(2))) != (20000, len(dots)) or len(dots) > 2000:
        return ["%s points as %s dots, %d drawn" % (match.group(1), match.group(2), len(dots))]
    if sum(count for _, count in dots) != 20000:
        return ["the dots' hovers count %d points" % sum(count for _, count in dots)]
    radius = {count: r for r, count in dots}
    if not radius[max(radius)] > radius[1]:
        return ["a dot of %d points is not larger than one of 1: %r" % (max(radius), radius)]
    return []


def million_on_one_pixel(root, _):
    """999,999 points on one pixel and one apart: two dots, the first larger, its hover
    ending with its count, and the caption saying so."""
    dots = dot_counts(root)
    titles = [t.split("\n") for t in texts(group(root, "pontok"), "title")]
    failures = []
    if titles != [["(1,1)", "(1,1) \u00d7999999"], ["(50,-30)"]]:
        failures.append("hovers %r" % titles)
    if len(dots) != 2 or not dots[0][0] > 2 * dots[1][0]:
        failures.append("dots %r" % dots)
    if "1000000 pont 2" + MERGED not in caption(root):
        failures.append("caption: %r" % caption(root))
    return failures


def density_picture(root, _):
    """20000 points, each on a pixel of its own: a density, whose hover cells count them all."""
    failures = []
    # Above the density only the hull's corners are dots: the points stand 2 cells apart,
    # none alone.
    corners = sorted("".join(c.find(SVG + "title").itertext())
                     for c in group(root, "pontok").iter(SVG + "circle"))
    if corners != ["(0,0)", "(0,99)", "(199,0)", "(199,99)"]:
        failures.append("dots above the density: %r" % corners)
    if not any(i.get("id") == "suruseg" for i in root.iter(SVG + "image")):
        failures.append("no density image")
    cells = next((g for g in root.iter(SVG + "g") if g.get("id") == "racscellak"), None)
    titles = texts(cells, "title") if cells is not None else []
    counts = [int(t.split(" ")[0]) for t in titles]
    if sum(counts) != 20000:
        failures.append("hover cells count %d points" % sum(counts))
    # Each says the size of its cell, the key the density's own.
    if not titles or not all(re.match(r"\d+ pont a \d+ x \d+ keppontos cellaban: x: ", t)
                             for t in titles):
        failures.append("hover cells %r" % titles[:3])
    if "Osszesitve rajzolva: 20000 pont surusegkent" not in caption(root) or (
            "A suruseg folott pontkent: 4 pont (az elso kulso pontok, a legkisebb kor pontjai, "
            "a burok csucsai es a maganyos pontok)" not in caption(root)):
        failures.append("caption: %r" % caption(root))
    return failures


def first_lines(root, name):
    """The first lines of a layer's hovers; none where the layer is left out."""
    layer = next((g for g in root.iter(SVG + "g") if g.get("id") == name), None)
    return [] if layer is None else [t.split("\n")[0] for t in texts(layer, "title")]


def view_picture(view_line, x_ticks, y_ticks, dots=(), circles=(), lines=(), rings=(),
                 notes=()):
    """A picture of a view: the caption's view line with what lies outside it, round ticks
    over its range (with the axes' notes), and exactly the dots, outlines, lines to the
    first points outside and rings that fall within it, by their hovers' first lines;
    every dot within the plot, and no figure beyond the doubles written."""
    def check(root, picture):
        failures = caption_lines(view_line)(root, picture)
        ticks = [t for t in group(root, "osztasok").iter(SVG + "text")
                 if t.get("class") in (None, "megjegyzes")]
        found = ["".join(t.itertext()) for t in ticks]
        if found != list(x_ticks) + list(y_ticks) + list(notes):
            failures.append("ticks %r" % found)
        for name, expected in (("pontok", dots), ("korok", circles), ("kivul", lines),
                               ("gyuruk", rings)):
            if sorted(first_lines(root, name)) != sorted(expected):
                failures.append("%s %r" % (name, first_lines(root, name)))
        if b"inf" in picture or b"nan" in picture:
            failures.append("a figure beyond the doubles is written")
        return failures + (within_the_plot(root, picture) if dots else [])
    return check


def halves(first, last, step=0.5):
    return ["%.1f" % (first + i * step) for i in range(int(round((last - first) / step)) + 1)]


def grid_of_200000():
    """200000 points, each on a pixel of its own: a density unless a view holds few."""
    return "".join("%d %d\n" % (i % 500, i // 500) for i in range(200000))


def zoomed_into_the_grid(root, picture):
    """Zoomed into 400 of 200000 points: dots with their hovers, no density."""
    expected = ["(%d,%d)" % (x, y) for y in range(10, 30) for x in range(10, 30)]
    failures = view_picture(
        "Nezet: x: 10 .. 29.5, y: 10 .. 29.5; kivule esik, nem rajzolva: 199600 pont, 2 kor",
        [str(v) for v in range(10, 30, 2)], [str(v) for v in range(10, 30, 2)],
        dots=expected, circles=["2. kor adatai: kp=(20,20) r=5"],
        lines=["1. kor: kivul esik (0,0)", "2. kor: kivul esik (0,0)"])(root, picture)
    if any(i.get("id") == "suruseg" for i in root.iter(SVG + "image")):
        failures.append("a density image")
    return failures


def dots_found_at_their_centres(expected_areas):
    """Dots 1 to 3 pixels apart: with the pointer at each dot's centre, the last circle
    drawn that meets the pixel-sized square about it (as a browser finds what the pointer
    is on, an edge that touches it counting), among the dots and the hit areas above them,
    is that point's own, by its hover; the hit areas are those of the dots whose squares
    later dots meet."""
    def check(root, _):
        def circles(name):
            layer = next((g for g in root.iter(SVG + "g") if g.get("id") == name), None)
            return [] if layer is None else [
                (float(c.get("cx")), float(c.get("cy")), float(c.get("r")),
                 "".join(c.find(SVG + "title").itertext()).split("\n")[0])
                for c in layer.iter(SVG + "circle")]
        dots = circles("pontok")
        areas = circles("talalatok")
        failures = []
        if sorted(a[3] for a in areas) != sorted(expected_areas):
            failures.append("hit areas %r" % areas)
        for x, y, _, hover in dots:
            found = [c[3] for c in dots + areas
                     if math.hypot(max(abs(c[0] - x) - 0.5, 0), max(abs(c[1] - y) - 0.5, 0))
                     <= c[2]]
            if found[-1] != hover:
                failures.append("at the centre of %s the pointer finds %s" % (hover, found[-1]))
        return failures
    return check


VIEW_USAGE = "a nezet teglalapja ures, XMIN < XMAX es YMIN < YMAX kell: "
VIEW_FORM = "a nezet negy veges szam vesszovel elvalasztva, XMIN,YMIN,XMAX,YMAX, nem: "
TEACHER_VIEW_K = "0 0 3\n1 1 4\n2 0 5\n0.5 0.5 5.2\n0 0 6\n"
TEN_TICKS = ["-1.0", "-0.8", "-0.6", "-0.4", "-0.2", "0.0", "0.2", "0.4", "0.6", "0.8", "1.0"]


def many_points():
    return " ".join("%d %d" % (i % 200, i // 200) for i in range(20000))


def grid_points():
    # 20000 points in a 0.01-wide square beside one far point: most share a pixel.
    return "".join("%.6f %.6f\n" % (i % 141 * 1e-4, i // 141 * 1e-4) for i in range(19999)) + "100 100\n"


CASES = {
    "worked-example-on-stdout": Case(["p.txt", "k.txt"], WORKED, check=worked_picture,
                                     same_answer=True, repeatable=True),
    "worked-example-to-file": Case(["-o", "kep.svg", "p.txt", "k.txt"], WORKED,
                                   check=worked_picture, output_file="kep.svg",
                                   leaves={"p.txt", "k.txt", "kep.svg"}),
    "output-file-replaced-whole": Case(["p.txt", "k.txt", "-o", "kep.svg"],
                                       {**WORKED, "kep.svg": "old"}, check=worked_picture,
                                       output_file="kep.svg",
                                       leaves={"p.txt", "k.txt", "kep.svg"}),
    "options-end-at-double-dash": Case(["--", "-p.txt", "k.txt"],
                                       {"-p.txt": P_TXT, "k.txt": K_TXT},
                                       check=caption_lines("Pontok: -p.txt (3 darab), korok: "
                                                          "k.txt (3 darab)")),
    "no-circle-marks-first-point-outside": Case(
        ["p.txt", "k.txt"], {"p.txt": P_TXT, "k.txt": "0 0 2\n0 0 4.9\n1 1 3\n"},
        check=no_circle_picture, same_answer=True),
    "coincident-circles-keep-their-numbers-and-colours": Case(
        ["p.txt", "k.txt"], {"p.txt": "0 0\n2 0\n", "k.txt": "0 0 0.5\n0 0 0.5\n0.2 0 1\n"},
        check=coincident_circles, same_answer=True),
    "circles-under-a-pixel-are-numbered-dots": Case(
        ["p.txt", "k.txt"], {"p.txt": "0 0\n10 10\n-10 5\n",
                             "k.txt": "3 3 1e-9\n-4 2 1e-9\n0 0 4\n0 0 20\n"},
        check=sub_pixel_circles, same_answer=True),
    "points-near-a-billion-told-apart": Case(
        ["p.txt", "k.txt"],
        {"p.txt": "".join("%.2f %.2f\n" % (1e9 - 4.8 + 0.4 * i, 1e9 + 4.8 - 0.4 * (i * 7 % 25))
                          for i in range(25)),
         "k.txt": "1000000000.25 999999999.5 3\n"},
        check=near_a_billion, same_answer=True),
    "two-points-one-unit-in-the-last-place-apart": Case(
        ["p.txt", "k.txt"], {"p.txt": "5 5\n5 5.000000000000001\n", "k.txt": ""},
        check=within_the_plot, same_answer=True),
    "centre-crosses-stand-above-the-axes": Case(
        ["p.txt", "k.txt"], {"p.txt": "-3 -3\n4 4\n", "k.txt": "0 0 2\n0 2 1\n3 0 1\n1 1 1\n"},
        check=crosses_above_the_axes, same_answer=True),
    "long-caption-wrapped-within-the-canvas": Case(
        [LONG_P, LONG_K], {LONG_P: "0 0\n3 4\n-1 2,5\n", LONG_K: "0 0 2\n0 0 4.9\n1 1 3\n1,5 0 2\n"},
        stderr=re.compile(rb"(.*figyelmeztetes.*\n){2}"), check=caption_wrapped,
        same_answer=True),
    "answer-after-failing-circles": Case(
        ["p.txt", "k.txt"], {"p.txt": P_TXT, "k.txt": "0 0 2\n0 0 4.9\n1 1 7.5\n9 9 100\n"},
        check=caption_lines("3. kor tartalmazza valamennyi pontot."), same_answer=True),
    # A view of the plane: only what lies in it is drawn, at round ticks for its range;
    # the answer and the evidence are those of every point and circle. Circle 1's outline
    # crosses the view's corner, the others hold it whole; the three lines to the first
    # points outside cross it, their points and rings lie beyond it.
    "view-of-the-worked-example": Case(
        ["--view", "-1,-1,2.5,2", "p.txt", "k.txt"], {"p.txt": TEACHER_P, "k.txt": TEACHER_VIEW_K},
        check=view_picture(
            "Nezet: x: -1 .. 2.5, y: -1 .. 2; kivule esik, nem rajzolva: 8 pont, 4 kor",
            halves(-1, 2.5), halves(-1, 2), dots=["(1,2)", "(1,0)"],
            circles=["1. kor adatai: kp=(0,0) r=3"],
            lines=["1. kor: kivul esik (3,1)", "2. kor: kivul esik (0,-3)",
                   "3. kor: kivul esik (-3,-2)"]),
        same_answer=True, repeatable=True),
    "view-holding-no-point": Case(
        ["--view=100,100,101,101", "p.txt", "k.txt"], {"p.txt": TEACHER_P, "k.txt": TEACHER_VIEW_K},
        check=view_picture(
            "Nezet: x: 100 .. 101, y: 100 .. 101; kivule esik, nem rajzolva: 10 pont, 5 kor",
            ["%.1f" % (100 + i / 10) for i in range(11)],
            ["%.1f" % (100 + i / 10) for i in range(11)]),
        same_answer=True),
    # Far from the data, a span of a millionth of its place: the ticks count from a note.
    "view-far-outside-the-data": Case(
        ["--view", "1e12,-1e12,1.000001e12,-0.999999e12", "p.txt", "k.txt"],
        {"p.txt": TEACHER_P, "k.txt": TEACHER_VIEW_K},
        check=view_picture(
            "Nezet: x: 1e+12 .. 1.000001e+12, y: -1e+12 .. -9.99999e+11; kivule esik, nem "
            "rajzolva: 10 pont, 5 kor", [str(i * 100000) for i in range(11)],
            [str(i * 100000) for i in range(11)], notes=["x: +1e12", "y: -1e12"]),
        same_answer=True),
    # A span of 2e-10 about the point (1,0): its dot alone.
    "view-of-a-tiny-span": Case(
        ["--view", "0.9999999999,-1e-10,1.0000000001,1e-10", "p.txt", "k.txt"],
        {"p.txt": TEACHER_P, "k.txt": TEACHER_VIEW_K},
        check=view_picture(
            "Nezet: x: 0.9999999999 .. 1.0000000001, y: -1e-10 .. 1e-10; kivule esik, nem "
            "rajzolva: 9 pont, 5 kor", TEN_TICKS, TEN_TICKS, dots=["(1,0)"],
            notes=["x: \u00d71e-10 +1", "y: \u00d71e-10"]),
        same_answer=True),
    # A span of 2e300: every point on one dot, the circles on one pixel.
    "view-of-a-huge-span": Case(
        ["--view", "-1e300,-1e300,1e300,1e300", "p.txt", "k.txt"],
        {"p.txt": TEACHER_P, "k.txt": TEACHER_VIEW_K},
        check=view_picture(
            "Nezet: x: -1e+300 .. 1e+300, y: -1e+300 .. 1e+300; kivule esik, nem rajzolva: "
            "0 pont, 0 kor", TEN_TICKS, TEN_TICKS, dots=["(1,2)"],
            circles=["1. kor adatai: kp=(0,0) r=3"],
            lines=["1., 2., 3. kor: kivul esik (3,1)"], rings=["1., 2., 3. kor: kivul esik (3,1)"],
            notes=["x: \u00d71e300", "y: \u00d71e300"]),
        same_answer=True),
    # A view about the origin far smaller than any circle: the first circle's line from its
    # centre, and nothing else.
    "view-of-a-subnormal-span": Case(
        ["--view", "-1e-300,-1e-300,1e-300,1e-300", "p.txt", "k.txt"],
        {"p.txt": TEACHER_P, "k.txt": TEACHER_VIEW_K},
        check=view_picture(
            "Nezet: x: -1e-300 .. 1e-300, y: -1e-300 .. 1e-300; kivule esik, nem rajzolva: "
            "10 pont, 5 kor", TEN_TICKS, TEN_TICKS, lines=["1. kor: kivul esik (3,1)"],
            notes=["x: \u00d71e-300", "y: \u00d71e-300"]),
        same_answer=True),
    # Deep into two outlines a thousandth apart, whose centres lie millions of pixels
    # off the page: each drawn, neither merged into the other.
    "view-deep-into-two-outlines": Case(
        ["--view", "99.99,-0.01,100.01,0.01", "p.txt", "k.txt"],
        {"p.txt": "300 0\n", "k.txt": "0 0 100\n0.001 0 100\n0 0 400\n"},
        check=view_picture(
            "Nezet: x: 99.99 .. 100.01, y: -0.01 .. 0.01; kivule esik, nem rajzolva: 1 pont, "
            "1 kor", ["%.3f" % (99.99 + i * 0.002) for i in range(11)],
            ["%.3f" % (-0.01 + i * 0.002) if i != 5 else "0.000" for i in range(11)],
            circles=["1. kor adatai: kp=(0,0) r=100", "2. kor adatai: kp=(0.001,0) r=100"],
            lines=["1. kor: kivul esik (300,0)", "2. kor: kivul esik (300,0)"]),
        same_answer=True),
    "view-into-200000-points-draws-dots": Case(
        ["--view", "10,10,29.5,29.5", "p.txt", "k.txt"],
        {"p.txt": grid_of_200000, "k.txt": "250 200 100\n20 20 5\n250 200 400\n"},
        check=zoomed_into_the_grid, same_answer=True),
    "view-of-zero-width-refused": Case(
        ["--view", "1,0,1,5", "p.txt", "k.txt"], WORKED, status=2,
        stderr=usage_error(VIEW_USAGE + "1,0,1,5")),
    "view-of-negative-height-refused": Case(
        ["--view=0,5,1,-5", "p.txt", "k.txt"], WORKED, status=2,
        stderr=usage_error(VIEW_USAGE + "0,5,1,-5")),
    "view-of-three-numbers-refused": Case(
        ["--view", "0,0,1", "p.txt", "k.txt"], WORKED, status=2,
        stderr=usage_error(VIEW_FORM + "0,0,1")),
    "view-beyond-the-doubles-refused": Case(
        ["--view", "0,0,1e999,1", "p.txt", "k.txt"], WORKED, status=2,
        stderr=usage_error(VIEW_FORM + "0,0,1e999,1")),
    "view-without-its-value": Case(
        ["p.txt", "k.txt", "--view"], WORKED, status=2,
        stderr=usage_error("a --view utan a nezet kell: XMIN,YMIN,XMAX,YMAX")),
    # Dots a pixel or three apart: each found at its centre, by its hit area where a
    # later dot covers it.
    "dots-a-few-pixels-apart-found-at-their-centres": Case(
        ["p.txt", "k.txt"],
        {"p.txt": "0 0\n100 100\n50 50\n50.15 50\n50.4 50\n50.4 50.3\n60 60\n60.13 60.13\n",
         "k.txt": "50 50 1\n"},
        check=dots_found_at_their_centres(["(50,50)", "(50.15,50)", "(50.4,50)", "(60,60)"]),
        same_answer=True),
    # Six digits rounded up would write the circle's own radius: the needed one's own
    # digits tell them apart.
    "needed-radius-that-rounds-to-the-radius": Case(
        ["p.txt", "k.txt"], {"p.txt": "0.2900007 0\n0 0.1\n", "k.txt": "0 0 0.2900006\n"},
        check=needed_radius(needed_text(1, "0.2900007")), same_answer=True),
    # A needed radius a rounding above the circle's own: six digits up, not the nearest.
    "needed-radius-just-above-the-radius": Case(
        ["p.txt", "k.txt"], {"p.txt": "0.2 0.21\n0 0.1\n", "k.txt": "0 0 0.29\n"},
        check=needed_radius(needed_text(1, "0.290001")), same_answer=True),
    # Two circles on one outline, a thousandth apart: each needs its own radius around its
    # own centre, 5 and 5.001, the second's holding (-5,0), which 5 would leave outside.
    "needed-radius-of-each-merged-circle": Case(
        ["p.txt", "k.txt"], {"p.txt": "5 0\n-5 0\n0 5\n", "k.txt": "0 0 1\n0.001 0 1\n"},
        check=needed_radius(needed_text(2, "5.001")), same_answer=True),
    # The nearest six digits, 5.38516, would leave (-3,-2) outside.
    "needed-radius-holds-at-six-digits": Case(
        ["p.txt", "k.txt"], {"p.txt": TEACHER_P, "k.txt": "0 0 3\n1 1 4\n2 0 5\n"},
        check=teacher_needed_radius, same_answer=True),
    "failing-circles-before-the-answer-explained": Case(
        ["p.txt", "k.txt"], {"p.txt": TEACHER_P, "k.txt": TEACHER_K},
        check=failing_before_the_answer, same_answer=True),
    "many-failing-circles-before-the-answer": Case(
        ["p.txt", "k.txt"], {"p.txt": "".join("%d %d\n" % (i % 5, i // 5) for i in range(20)),
                             "k.txt": "".join("%d %d 0.5\n" % (i % 50 * 2 + 10, i // 50 * 2)
                                              for i in range(2500)) + "2 1.5 3\n"},
        check=many_failing_before_the_answer, same_answer=True),
    "merged-dot-lists-its-points": Case(
        ["p.txt", "k.txt"], {"p.txt": "0 0\n100 100\n50 50\n50 50.001\n50.002 50\n",
                             "k.txt": "50 50 80\n"},
        check=merged_points_told_apart(["(50,50)", "3 pont egy jelben:", "(50,50)",
                                        "(50,50.001)", "(50.002,50)"]), same_answer=True),
    "merged-dot-tells-close-points-apart": Case(
        ["p.txt", "k.txt"], {"p.txt": "5 5\n5 5.0001\n5 5.0001\n", "k.txt": "5 5 1\n"},
        check=merged_points_told_apart(["(5,5)", "3 pont egy jelben:", "(5,5)",
                                        "(5,5.0001) \u00d72"]), same_answer=True),
    "merged-dot-of-many-points-gives-their-ranges": Case(
        ["p.txt", "k.txt"], {"p.txt": "".join("1 1.%07d\n" % i for i in range(30)) + "9 9\n",
                             "k.txt": "5 5 10\n"},
        check=merged_points_told_apart(["(1,1)", "30 pont egy jelben, x: 1 .. 1, y: 1 .. "
                                        "1.0000029"]), same_answer=True),
    "dots-sized-by-the-marks": Case(
        ["p.txt", "k.txt"], {"p.txt": "1 1\n" * 200000 + "".join(
            "%d %d\n" % (i % 8 * 3 - 10, i // 8 * 3 - 10) for i in range(40)),
            "k.txt": "0 0 30\n"}, check=dots_by_marks, same_answer=True),
    "every-circle-the-key-numbers-is-numbered": Case(
        ["p.txt", "k.txt"], {"p.txt": "".join("%d %d\n" % (i % 5 - 2, i // 5 - 2) for i in range(25)),
                             "k.txt": "".join("%.1f %.1f 1\n" % (i % 6 - 2.5, i // 6 - 2)
                                              for i in range(24)) + "0 0 10\n"},
        check=numbers_as_the_key_says, same_answer=True),
    "smallest-circle-under-the-answer": Case(
        ["p.txt", "k.txt"], {"p.txt": "1 0\n-1 0\n", "k.txt": "0 0 1\n"},
        check=smallest_under_the_answer, same_answer=True),
    "centre-crosses-clear-of-the-dots": Case(
        ["p.txt", "k.txt"], {"p.txt": "0 0\n2 0\n1 1\n", "k.txt": "0 0 1\n1 1 0.5\n0 0 3\n"},
        check=crosses_clear_of_dots, same_answer=True),
    "answer-under-a-pixel-rings-its-dot": Case(
        ["p.txt", "k.txt"], {"p.txt": "5 5\n5 5\n", "k.txt": "5 5 1e-9\n0 0 100\n"},
        check=tiny_answer, same_answer=True),
    "empty-files": Case(["p.txt", "k.txt"], {"p.txt": "", "k.txt": ""},
                        check=caption_lines(NO_CIRCLE), same_answer=True),
    "empty-points-first-circle-wins": Case(
        ["p.txt", "k.txt"], {"p.txt": " \n", "k.txt": K_TXT},
        check=caption_lines("1. kor tartalmazza valamennyi pontot."), same_answer=True),
    "one-point-no-circle": Case(["p.txt", "k.txt"], {"p.txt": "5 5", "k.txt": ""},
                                check=caption_lines(NO_CIRCLE), same_answer=True),
    "all-points-at-one-place": Case(
        ["p.txt", "k.txt"], {"p.txt": "2 2 2 2 2 2", "k.txt": "5 5 1e-300 2 2 1"},
        check=caption_lines("2. kor tartalmazza valamennyi pontot.", "3 pont 1" + MERGED,
                            "Tul kicsi, pontkent rajzolva: 1 kor"),
        same_answer=True),
    "coordinates-near-the-largest-doubles": Case(
        ["p.txt", "k.txt"],
        {"p.txt": "-1.7e308 -1.7e308 1.7e308 1.7e308",
         "k.txt": "1.7e308 1.7e308 1.7e308\n-1e308 0 1e300\n"},
        check=beyond_the_doubles, same_answer=True),
    "points-on-one-pixel-drawn-once": Case(["p.txt", "k.txt"],
                                           {"p.txt": grid_points(), "k.txt": "0 0 1"},
                                           check=merged_points, same_answer=True,
                                           repeatable=True),
    "a-million-points-on-one-pixel-one-apart": Case(
        ["p.txt", "k.txt"], {"p.txt": "1 1\n" * 999999 + "50 -30\n", "k.txt": "0 0 100\n"},
        check=million_on_one_pixel, same_answer=True),
    "many-points-and-leftovers": Case(["p.txt", "k.txt"],
                                      {"p.txt": many_points() + " 7", "k.txt": "100 50 300 1 1"},
                                      check=density_picture, same_answer=True,
                                      repeatable=True),
    "names-with-markup-and-bytes-not-utf8": Case(
        [b"<p&\"q'>.txt", b"k\xff\x01.txt"], {b"<p&\"q'>.txt": P_TXT, b"k\xff\x01.txt": K_TXT},
        check=caption_lines("Pontok: <p&\"q'>.txt (3 darab), korok: k\ufffd\ufffd.txt (3 darab)")),

    # Reading that stops before a file's end: the picture as before, one warning line per
    # file, and a note in the caption.
    "decimal-comma-warns": Case(
        ["p.txt", "k.txt"], {"p.txt": "0 0\n3 4\n-1 2,5\n", "k.txt": K_TXT},
        stderr=stop_warning("p.txt:3:5", '",5" (a "2" meg beolvasva); a tizedesjel pont, '
                            "nem vesszo"),
        check=caption_lines("Pontok: p.txt (3 darab, a beolvasas megallt: 3. sor), korok: "
                            "k.txt (3 darab)"), same_answer=True),
    "fifo-input-warns-read-once": Case(
        ["p.txt", "k.txt"], {"p.txt": "1 2\n3 4 junk\n", "k.txt": K_TXT}, fifos=("p.txt",),
        stderr=stop_warning("p.txt:2:5", '"junk"'),
        check=caption_lines("Pontok: p.txt (2 darab, a beolvasas megallt: 2. sor), korok: "
                            "k.txt (3 darab)")),
    "overflowing-number-warns-at-its-own-line": Case(
        ["p.txt", "k.txt"], {"p.txt": P_TXT, "k.txt": "0 0 1\n0 0 1e99999\n5 5 5\n"},
        stderr=stop_warning("k.txt:2:5", '"1e99999"'),
        check=caption_lines("Pontok: p.txt (3 darab), korok: k.txt (1 darab, a beolvasas "
                            "megallt: 2. sor)"), same_answer=True),
    "overflowing-number-at-the-end-warns": Case(
        ["p.txt", "k.txt"], {"p.txt": "0 0\n3 4 1e99999", "k.txt": K_TXT},
        stderr=stop_warning("p.txt:2:5", '"1e99999"'),
        check=caption_lines("Pontok: p.txt (2 darab, a beolvasas megallt: 2. sor), korok: "
                            "k.txt (3 darab)"), same_answer=True),
    # A subnormal number as the last bytes of both files, and a negative zero: read as the
    # console program reads them, shown as it lists them, the caption's circle in the
    # shortest form.
    "subnormals-and-negative-zero-at-the-ends-of-files": Case(
        ["p.txt", "k.txt"], {"p.txt": "-0.0 0 3 1e-320", "k.txt": "0 0 5 1 1 1e-320"},
        check=caption_lines("Pontok: p.txt (2 darab), korok: k.txt (2 darab)",
                            "Legkisebb kor, amelyik minden pontot tartalmaz: "
                            "kp=(1.5,5e-321) r=1.5"), same_answer=True),
    "byte-order-mark-warns": Case(
        ["p.txt", "k.txt"], {"p.txt": P_TXT, "k.txt": "\ufeff" + K_TXT},
        stderr=stop_warning("k.txt:1:1", '"\\xef\\xbb\\xbf0"; a fajl UTF-8 bajtsorrend-jellel '
                            "(BOM) kezdodik, mentse el anelkul"),
        check=caption_lines(NO_CIRCLE, "Pontok: p.txt (3 darab), korok: k.txt (0 darab, a "
                            "beolvasas megallt: 1. sor)"), same_answer=True),
    "stray-word-cut-and-escaped-warns": Case(
        [b"p\x1b.txt", "k.txt"],
        {b"p\x1b.txt": "0 0\n3 4\n\n  tovabbi\x01\x1b[31m\"szoveg\\ami_hosszu 5 5\n",
         "k.txt": K_TXT},
        stderr=stop_warning("p\\x1b.txt:4:3",
                            '"tovabbi\\x01\\x1b[31m"szoveg\\ami..."'),
        same_answer=True),
    "both-files-warn-in-order-picture-to-file": Case(
        ["-o", "kep.svg", "p.txt", "k.txt"], {"p.txt": P_TXT + "x\n", "k.txt": K_TXT + "0,5 0 2"},
        stderr=stop_warning("p.txt:4:1", '"x"') + stop_warning(
            "k.txt:4:2", '",5" (a "0" meg beolvasva); a tizedesjel pont, nem vesszo'),
        check=worked_picture_but_caption("Pontok: p.txt (3 darab, a beolvasas megallt: 4. sor), "
                                         "korok: k.txt (3 darab, a beolvasas megallt: 4. sor)"),
        output_file="kep.svg", leaves={"p.txt", "k.txt", "kep.svg"}),
    "white-space-after-a-cut-record-does-not-warn": Case(
        ["p.txt", "k.txt"], {"p.txt": P_TXT + "5\n \t\n", "k.txt": K_TXT + "1 2\n\n"},
        check=worked_picture),
    "warning-then-radius-error": Case(
        ["-o", "kep.svg", "p.txt", "k.txt"], {"p.txt": "0 0 1,5 2", "k.txt": "0 0 1 1 1 -2"},
        status=1, stderr=stop_warning("p.txt:1:6", '",5" (a "1" meg beolvasva); a tizedesjel '
                                      "pont, nem vesszo")
        + b"korok-rajz: k.txt fajlban negativ sugaru kort talaltam!\n",
        leaves={"p.txt", "k.txt"}),

    # Usage errors: status 2 and a one-line hint.
    "no-arguments": Case([], status=2, stderr=usage_error("ket fajlnev kell, a pontoke es a koroke")),
    "one-file": Case(["p.txt"], WORKED, status=2,
                     stderr=usage_error("ket fajlnev kell, a pontoke es a koroke")),
    "three-files": Case(["p.txt", "k.txt", "k.txt"], WORKED, status=2,
                        stderr=usage_error("ket fajlnev kell, a pontoke es a koroke")),
    "output-option-without-name": Case(["p.txt", "k.txt", "-o"], WORKED, status=2,
                                       stderr=usage_error("a -o utan a kimeneti fajl neve kell")),
    "unknown-option": Case(["-x", "p.txt", "k.txt"], WORKED, status=2,
                           stderr=usage_error("ismeretlen kapcsolo: -x")),
    # Help starts with the usage line and names both its spellings; -h is --help, as many
    # users type it.
    **{name: Case([option], stdout=HELP) for name, option in (("help", "--help"),
                                                               ("help-short", "-h"))},
    "version": Case(["--version"], stdout=b"korok-rajz 1.0\n"),

    # Input errors: status 1, the console program's messages with the system's reason,
    # nothing written.
    "points-file-missing": Case(
        ["x.txt", "k.txt", "-o", "kep.svg"], WORKED, status=1,
        stderr=b"korok-rajz: Nem sikerult x.txt bemeneti fajl megnyitasa! "
        b"(No such file or directory)\n",
        leaves={"p.txt", "k.txt"}),
    "both-files-missing": Case(
        ["x.txt", "y.txt"], status=1,
        stderr=b"korok-rajz: Nem sikerult x.txt bemeneti fajl megnyitasa! "
        b"(No such file or directory)\n"
        b"korok-rajz: Nem sikerult y.txt bemeneti fajl megnyitasa! "
        b"(No such file or directory)\n"),
    "circles-name-is-a-folder": Case(
        ["p.txt", "d"], {"p.txt": P_TXT, "d": DIRECTORY}, status=1,
        stderr=b"korok-rajz: Nem sikerult d bemeneti fajl megnyitasa! (Is a directory)\n"),
    "bad-radius-keeps-old-picture": Case(
        ["-o", "kep.svg", "p.txt", "k.txt"], {"p.txt": P_TXT, "k.txt": "0 0 1 1 1 abc", "kep.svg": "old"},
        status=1, stderr=b"korok-rajz: k.txt fajlban negativ sugaru kort talaltam!\n",
        leaves={"p.txt", "k.txt", "kep.svg"}),
    "output-folder-missing-leaves-nothing": Case(
        ["-o", "nincs/kep.svg", "p.txt", "k.txt"], WORKED, status=1,
        stderr=b"korok-rajz: Nem sikerult a(z) nincs/kep.svg fajl irasa: "
        b"No such file or directory\n", leaves={"p.txt", "k.txt"}),
    "output-name-is-a-folder-leaves-no-temporary": Case(
        ["-o", "d", "p.txt", "k.txt"], {**WORKED, "d": DIRECTORY}, status=1,
        stderr=re.compile(rb"korok-rajz: Nem sikerult a\(z\) d fajl irasa: .+\n"),
        leaves={"p.txt", "k.txt", "d"}),
}


def answer_of_console_program(korok, folder, points, circles, wrapper):
    stdin = as_bytes(points) + b"\n" + as_bytes(circles) + b"\n"
    out = subprocess.run([*wrapper, korok], input=stdin, cwd=folder, capture_output=True,
                         timeout=600).stdout
    match = re.search(rb"(\d+\. kor tartalmazza valamennyi pontot\.)\nkor adatai: [^\n]*\n\n\Z",
                      out)
    if match:
        return match.group(1).decode()
    return NO_CIRCLE if out.endswith(NO_CIRCLE.encode()) else None


def fifo_writer(folder, name):
    """Turns the laid file into a FIFO and starts a thread that writes its bytes there,
    in two parts, once the program opens it."""
    path = os.path.join(folder, name)
    with open(path, "rb") as f:
        content = f.read()
    os.unlink(path)
    os.mkfifo(path)

    def write():
        with open(path, "wb") as fifo:
            half = len(content) // 2
            fifo.write(content[:half])
            fifo.flush()
            fifo.write(content[half:])
    writer = threading.Thread(target=write)
    writer.start()
    return writer


def names_output_file(case):
    """Whether the case gives -o a file name (and not only -o at the end, a usage error)."""
    return any(a == "-o" for a in case.args[:-1])


def run_alone(program, case, wrapper):
    """The program's run on the case's files in a scratch folder of its own: the exit
    status, standard output and standard error."""
    with tempfile.TemporaryDirectory(prefix="korok_rajz_e2e_") as folder:
        os.umask(0o022)
        e2e.lay_files(folder, case.files)
        writers = [fifo_writer(folder, name) for name in case.fifos]
        result = subprocess.run([*wrapper, program, *[as_bytes(a) for a in case.args]],
                                cwd=folder, capture_output=True, timeout=600)
        for writer in writers:
            writer.join(timeout=600)
    return result.returncode, result.stdout, e2e.program_stderr(result.stderr)


def same_as_native(case, args, wrapper):
    """With --native: the program under test writes what the native program writes, byte
    for byte, and ends with its status."""
    if not args.native:
        return []
    tested = run_alone(args.program, case, wrapper)
    native = run_alone(os.path.abspath(args.native), case, [])
    failures = []
    for what, mine, theirs in zip(("exit status", "standard output", "standard error"),
                                  tested, native):
        if mine != theirs:
            failures.append("%s differs from the native program's: %r, native %r"
                            % (what, mine[:300] if isinstance(mine, bytes) else mine,
                               theirs[:300] if isinstance(theirs, bytes) else theirs))
    return failures


def run_case(case, args, wrapper):
    if args.standard_output_only and names_output_file(case):
        return None
    failures = same_as_native(case, args, wrapper)
    with tempfile.TemporaryDirectory(prefix="korok_rajz_e2e_") as folder:
        # Before the files: a replaced file keeps its mode, which is then 644 too.
        os.umask(0o022)
        e2e.lay_files(folder, case.files)
        writers = [fifo_writer(folder, name) for name in case.fifos]
        result = subprocess.run([*wrapper, args.program, *[as_bytes(a) for a in case.args]],
                                cwd=folder, capture_output=True, timeout=600)
        for writer in writers:
            writer.join(timeout=600)
        if result.returncode != case.status:
            failures.append("exit status %d, expected %d" % (result.returncode, case.status))
        stderr = e2e.program_stderr(result.stderr)
        if not e2e.matches(case.stderr, stderr):
            failures.append("standard error %r, expected %r" % (stderr, case.stderr))
        if case.leaves is not None:
            left = {os.fsdecode(n) for n in os.listdir(folder)}
            if left != case.leaves:
                failures.append("folder holds %r, expected %r" % (sorted(left), sorted(case.leaves)))

        picture = None
        if case.output_file:
            path = os.path.join(folder, case.output_file)
            if result.stdout:
                failures.append("standard output not empty with -o")
            if stat.S_IMODE(os.stat(path).st_mode) != 0o644:
                failures.append("picture file mode %o, expected 644" % os.stat(path).st_mode)
            with open(path, "rb") as f:
                picture = f.read()
        elif case.stdout is not None:
            if not e2e.matches(case.stdout, result.stdout):
                failures.append("standard output %r, expected %r" % (result.stdout[:200],
                                                                      case.stdout))
        elif case.status == 0:
            picture = result.stdout
            if case.repeatable:
                again = subprocess.run([*wrapper, args.program, *[as_bytes(a) for a in case.args]],
                                       cwd=folder, capture_output=True, timeout=600).stdout
                if again != picture:
                    failures.append("a second run gave other bytes")
        elif result.stdout:
            failures.append("standard output not empty on failure: %r" % result.stdout[:80])

        if picture is not None:
            try:
                root = ET.fromstring(picture)
            except ET.ParseError as error:
                return failures + ["the picture is not XML: %s" % error]
            if root.tag != SVG + "svg":
                failures.append("the root element is %s" % root.tag)
            if case.check:
                failures += case.check(root, picture)
            if case.same_answer:
                files = [a for n, a in enumerate(case.args)
                         if a not in ("-o", "--", case.output_file) and
                         not str(a).startswith("--view=") and a != "--view" and
                         case.args[n - 1:n] != ["--view"]]
                expected = answer_of_console_program(args.korok, folder, *files, wrapper)
                if caption(root)[0] != expected:
                    failures.append("caption answer %r, the console program's %r"
                                    % (caption(root)[0], expected))
    return failures


def add_arguments(parser):
    parser.add_argument("--native", help="the native picture program, whose every byte the "
                        "program must write too (such as the web build's under node)")
    parser.add_argument("--standard-output-only", action="store_true",
                        help="leave out the cases that write the picture to a named file "
                        "(a build without the -o writer)")


if __name__ == "__main__":
    sys.exit(e2e.main(CASES, run_case, programs=("program", "korok"),
                      add_arguments=add_arguments))
