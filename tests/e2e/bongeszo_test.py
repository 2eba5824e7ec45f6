#!/usr/bin/env python3
"""The sample picture as a real browser draws it.

Headless Chromium takes a screenshot of the picture at its own size, and the pixels are
checked at places that the picture's own mapping puts things: the answer circle's colour
on its outline, a point's dot colour at the point, and the background away from
everything. Needs Debian's chromium and python3-pil (run with /usr/bin/python3). Without
them the test is skipped on a person's machine, and fails under CI.

  bongeszo_test.py --picture FILE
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


def unavailable(reason):
    if os.environ.get("CI"):
        print("browser test cannot run under CI: " + reason)
        return 1
    print("browser test skipped: " + reason)
    return SKIP


def screenshot(picture, width, height, png):
    with tempfile.TemporaryDirectory(prefix="korok_chromium_") as profile:
        command = [shutil.which("chromium"), "--headless", "--disable-gpu", "--hide-scrollbars",
                   "--force-device-scale-factor=1", "--user-data-dir=" + profile,
                   "--window-size=%d,%d" % (width, height), "--screenshot=" + png,
                   "file://" + os.path.abspath(picture)]
        if os.geteuid() == 0:
            command.insert(2, "--no-sandbox")
        subprocess.run(command, capture_output=True, check=True, timeout=120)


def near(pixel, colour, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(pixel, colour))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--picture", required=True)
    args = parser.parse_args()
    if not shutil.which("chromium"):
        return unavailable("chromium is not installed (apt-get install chromium)")
    try:
        from PIL import Image
    except ImportError:
        return unavailable("PIL is missing (apt-get install python3-pil; run /usr/bin/python3)")

    root = ET.parse(args.picture).getroot()
    width, height = int(float(root.get("width"))), int(float(root.get("height")))
    answer = next(c for c in root.iter(SVG + "circle") if c.get("class") == "valasz")
    cx, cy, r = (float(answer.get(a)) for a in ("cx", "cy", "r"))
    dots = [c for c in root.iter(SVG + "circle") if c.get("class") == "p"]

    with tempfile.TemporaryDirectory(prefix="korok_kep_") as folder:
        png = os.path.join(folder, "kep.png")
        screenshot(args.picture, width, height, png)
        image = Image.open(png).convert("RGB")
        failures = []
        if image.size != (width, height):
            failures.append("screenshot is %r, the picture %r" % (image.size, (width, height)))
        red, black, white = (214, 39, 40), (0, 0, 0), (255, 255, 255)
        # Left, right and bottom of the answer circle: no point lies there.
        for angle in (0, 180, 270):
            x = cx + r * math.cos(math.radians(angle))
            y = cy - r * math.sin(math.radians(angle))
            pixel = image.getpixel((int(x), int(y)))
            if not near(pixel, red, 60):
                failures.append("answer outline at (%d,%d) is %r" % (x, y, pixel))
        for dot in dots:
            x, y = float(dot.get("cx")), float(dot.get("cy"))
            pixel = image.getpixel((int(x), int(y)))
            if not near(pixel, black, 80):
                failures.append("point dot at (%d,%d) is %r" % (x, y, pixel))
        for x, y in ((width - 3, 3), (width - 3, height - 3), (3, height - 3)):
            pixel = image.getpixel((x, y))
            if pixel != white:
                failures.append("background at (%d,%d) is %r" % (x, y, pixel))
        # The answer's centre holds a dot in the sample; halfway to the outline is empty.
        inside = image.getpixel((int(cx + r / 2), int(cy + r / 2)))
        if inside != white:
            failures.append("inside the answer circle at its lower right is %r" % (inside,))
    for message in failures:
        print(message)
    print("%d dots and the answer circle checked in a %dx%d screenshot"
          % (len(dots), width, height))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
