#!/usr/bin/env python3
"""A plain install into a prefix of one's own, as the README gives it.

Installs the build into a scratch prefix with `cmake --install` and checks what a user gets
there: the two programs, their manual pages and the README compressed as Debian has them
(gzip -n: no name, no time stamp), the sample files; not the Debian changelog and copyright,
which belong to the package. Every relative link of the installed README must reach an
installed file, it must tell how to run the installed programs and say nothing of the source
tree, and the manual pages must name the program and its version in their header
and footer. The build folder's install manifest is left as it was found.

  telepites_test.py --cmake PATH --build DIR --version VERSION
"""

import argparse
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile

EXPECTED = {
    "bin/korok", "bin/korok-rajz",
    "share/man/man1/korok.1.gz", "share/man/man1/korok-rajz.1.gz",
    "share/doc/korok/README.md.gz",
    "share/doc/korok/examples/p.txt", "share/doc/korok/examples/k.txt",
    "share/doc/korok/examples/p2.txt", "share/doc/korok/examples/k2.txt",
    "share/doc/korok/examples/pelda.svg",
    "share/doc/korok/examples/suru_pelda.svg",
}
GZIP_FNAME = 0x08


def install(cmake, build, prefix):
    """cmake --install, keeping the build folder's manifest as it was."""
    manifest = os.path.join(build, "install_manifest.txt")
    saved = open(manifest, "rb").read() if os.path.exists(manifest) else None
    try:
        subprocess.run([cmake, "--install", build, "--prefix", prefix], check=True,
                       capture_output=True, timeout=120)
    finally:
        if saved is None:
            if os.path.exists(manifest):
                os.remove(manifest)
        else:
            with open(manifest, "wb") as f:
                f.write(saved)


def installed_files(prefix):
    found = set()
    for folder, _, names in os.walk(prefix):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), prefix))
    return found


def gzip_failures(path):
    """gzip -n leaves the header's time at zero and stores no file name."""
    with open(path, "rb") as f:
        header = f.read(10)
    failures = []
    if header[3] & GZIP_FNAME:
        failures.append("%s stores a file name" % path)
    if header[4:8] != b"\0\0\0\0":
        failures.append("%s stores a time" % path)
    return failures


def readme_link_failures(prefix):
    readme = os.path.join(prefix, "share/doc/korok/README.md.gz")
    text = gzip.open(readme, "rt", encoding="utf-8").read()
    links = re.findall(r"\]\(([^)\s]+)\)", text)
    failures = [] if links else ["the installed README has no links, not even its picture"]
    for link in links:
        if re.match(r"[a-z]+:", link):
            continue
        if not os.path.isfile(os.path.join(os.path.dirname(readme), link)):
            failures.append("the installed README links %r, which is not installed" % link)
    return failures


def readme_source_tree_failures(prefix):
    """The installed README tells how to run the installed programs, and nothing of the
    source tree: no build folder, no build or install command."""
    text = gzip.open(os.path.join(prefix, "share/doc/korok/README.md.gz"), "rt",
                     encoding="utf-8").read()
    failures = ["the installed README still says %r" % word
                for word in ["build/", "cmake ", "apt-get install", "<!--"] if word in text]
    for command in ["&& korok\n", "korok-rajz -o "]:
        if command not in text:
            failures.append("the installed README does not show %r" % command)
    return failures


def manual_page_failures(prefix, version):
    """The installed pages name the program and its version for groff's mdoc package, in
    the header's volume name and in the footer, and leave .Os empty as the sources do. Where
    groff is installed, its rendering shows them in the first and the last line."""
    failures = []
    system = "korok " + version
    groff = shutil.which("groff")
    for page in ["korok.1.gz", "korok-rajz.1.gz"]:
        text = gzip.open(os.path.join(prefix, "share/man/man1", page), "rt").read()
        lines = text.split("\n")
        for wanted in [".Os", ".ds doc-volume-operating-system " + system,
                       ".ds doc-default-operating-system " + system]:
            if wanted not in lines:
                failures.append("%s lacks the line %r" % (page, wanted))
        if groff:
            shown = subprocess.run([groff, "-mdoc", "-Tascii", "-P-c"], input=text,
                                   capture_output=True, text=True, check=True).stdout
            shown = shown.strip("\n").split("\n")
            for where, line in [("header", shown[0]), ("footer", shown[-1])]:
                if system not in line:
                    failures.append("%s's %s does not name %r: %r" % (page, where, system, line))
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--version", required=True)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="korok_install_") as prefix:
        install(args.cmake, os.path.abspath(args.build), prefix)
        found = installed_files(prefix)
        failures = ["not installed: " + name for name in sorted(EXPECTED - found)]
        failures += ["installed but not for a user: " + name for name in sorted(found - EXPECTED)]
        if not failures:
            for name in sorted(n for n in found if n.endswith(".gz")):
                failures += gzip_failures(os.path.join(prefix, name))
            failures += readme_link_failures(prefix)
            failures += readme_source_tree_failures(prefix)
            failures += manual_page_failures(prefix, args.version)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
