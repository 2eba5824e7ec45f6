#!/usr/bin/env python3
"""A sanitizer or fuzzing build whose compiler lacks the runtime stops at the configure.

clang on Debian keeps the sanitizers' and libFuzzer's runtime in a package of its own, which
`clang` does not pull in. The runtime is hidden here by pointing clang at an empty resource
folder, as on a machine without that package: configuring the clang preset's settings must
then fail, naming the package, instead of failing later at the first link. With the runtime
where clang looks for it, the same settings configure.

  futtatokornyezet_test.py --cmake PATH --source DIR

Exit status 77 (a skip) where clang++ is not installed.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

SANITIZERS = "-g -fsanitize=address,undefined -fno-sanitize-recover=all"


def configure(cmake, source, build, sanitize_flags, flags):
    return subprocess.run(
        [cmake, "-S", source, "-B", build, "-G", "Ninja",
         "-DCMAKE_CXX_COMPILER=clang++", "-DCMAKE_BUILD_TYPE=Sanitize",
         f"-DCMAKE_CXX_FLAGS_SANITIZE={sanitize_flags}", f"-DCMAKE_CXX_FLAGS={flags}",
         "-DKOROK_BUILD_TESTS=OFF", "-DKOROK_FUZZ=ON"],
        capture_output=True, text=True, timeout=300)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--source", required=True)
    args = parser.parse_args()
    if shutil.which("clang++") is None:
        print("skipped: clang++ is not installed")
        return 77

    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        empty = f"{scratch}/no-runtime"
        cases = [
            ("sanitizers without their runtime", f"{SANITIZERS} -resource-dir={empty}", ""),
            ("libFuzzer without its runtime", SANITIZERS, f"-resource-dir={empty}"),
        ]
        os.mkdir(empty)
        for index, (name, sanitize_flags, flags) in enumerate(cases):
            result = configure(args.cmake, args.source, f"{scratch}/b{index}", sanitize_flags,
                               flags)
            message = " ".join(result.stderr.split())
            if result.returncode == 0:
                failures.append(f"{name}: the configure succeeded")
            elif "apt-get install libclang-rt-" not in message:
                failures.append(f"{name}: no package named in:\n{result.stderr}")
        result = configure(args.cmake, args.source, f"{scratch}/ok", SANITIZERS, "")
        if result.returncode != 0:
            failures.append(f"with the runtime: the configure failed:\n{result.stderr}")

    for failure in failures:
        print(f"FAIL: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
