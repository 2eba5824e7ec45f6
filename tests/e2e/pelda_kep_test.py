#!/usr/bin/env python3
"""The picture of the sample files that the README shows is what the picture program makes now.

  pelda_kep_test.py --program PATH --examples DIR --picture FILE
"""

import argparse
import os
import subprocess
import sys


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--examples", required=True)
    parser.add_argument("--picture", required=True)
    args = parser.parse_args()
    made = subprocess.run([os.path.abspath(args.program), "p.txt", "k.txt"], cwd=args.examples,
                          capture_output=True, check=True, timeout=60).stdout
    with open(args.picture, "rb") as f:
        committed = f.read()
    if made != committed:
        print("%s is stale; make it again in %s with: korok-rajz -o %s p.txt k.txt"
              % (args.picture, args.examples, args.picture))
        return 1
    print("the committed picture is current (%d bytes)" % len(made))
    return 0


if __name__ == "__main__":
    sys.exit(main())
