#!/usr/bin/env python3
"""The picture program's palette PNGs read back by another decoder, Pillow.

png_minta writes a fixed pattern at several palette sizes (so at every bit depth); each
file must open, be a palette image of the right size, and give every pixel's colour and
opacity as the pattern says. Needs Debian's python3-pil (run with /usr/bin/python3);
without it the test is skipped on a person's machine, and fails under CI.

  png_pil_test.py --minta PROGRAM
"""

import argparse
import os
import subprocess
import sys
import tempfile

SKIP = 77
SIZES = (1, 2, 3, 4, 9, 16, 17, 256)
WIDTH, HEIGHT = 23, 11


def expected(colours, x, y):
    i = (7 * x + 3 * y) % colours
    return (37 * i % 256, 91 * i % 256, 13 * i % 256, 255 if i % 2 == 0 else 5 * i % 256)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--minta", required=True)
    args = parser.parse_args()
    try:
        from PIL import Image
    except ImportError:
        print("PIL is missing (apt-get install python3-pil; run /usr/bin/python3)")
        return 1 if os.environ.get("CI") else SKIP
    failures = []
    with tempfile.TemporaryDirectory(prefix="korok_png_") as folder:
        subprocess.run([args.minta, folder] + [str(n) for n in SIZES], check=True)
        for colours in SIZES:
            with Image.open(os.path.join(folder, "minta_%d.png" % colours)) as image:
                image.load()
                if image.mode != "P" or image.size != (WIDTH, HEIGHT):
                    failures.append("%d colours: mode %s, size %r" % (colours, image.mode, image.size))
                    continue
                rgba = image.convert("RGBA")
                wrong = [(x, y) for y in range(HEIGHT) for x in range(WIDTH)
                         if rgba.getpixel((x, y)) != expected(colours, x, y)]
                if wrong:
                    x, y = wrong[0]
                    failures.append("%d colours: %d pixels differ, first (%d,%d) is %r, not %r"
                                    % (colours, len(wrong), x, y, rgba.getpixel((x, y)),
                                       expected(colours, x, y)))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
