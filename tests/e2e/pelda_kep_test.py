#!/usr/bin/env python3
"""A sample picture that the README shows is what the picture program makes now: the
picture of the sample files, or (with --generated) the large sample, drawn from the data
that suru_adatok.py generates with its fixed seeds.

  pelda_kep_test.py --program PATH --examples DIR --picture FILE
  pelda_kep_test.py --program PATH --generated --picture FILE
"""

import argparse
import os
import subprocess
import sys
import tempfile

import suru_adatok


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    source = parser.add_mutually_exclusive_group(required=True)
    source.add_argument("--examples")
    source.add_argument("--generated", action="store_true")
    parser.add_argument("--picture", required=True)
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    with tempfile.TemporaryDirectory(prefix="korok_pelda_") as scratch:
        if args.generated:
            suru_adatok.sample(scratch)
            folder, files = scratch, ["suru_p.txt", "suru_k.txt"]
            how = ("tests/e2e/suru_adatok.py DIR, then in DIR: korok-rajz -o %s suru_p.txt "
                   "suru_k.txt" % os.path.abspath(args.picture))
        else:
            folder, files = args.examples, ["p.txt", "k.txt"]
            how = "in %s: korok-rajz -o %s p.txt k.txt" % (args.examples, args.picture)
        made = subprocess.run([program, *files], cwd=folder, capture_output=True, check=True,
                              timeout=60).stdout
    with open(args.picture, "rb") as f:
        committed = f.read()
    if made != committed:
        print("%s is stale; make it again with %s" % (args.picture, how))
        return 1
    print("the committed picture is current (%d bytes)" % len(made))
    return 0


if __name__ == "__main__":
    sys.exit(main())
