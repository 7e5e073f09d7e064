#!/usr/bin/env python3
"""Whether two builds of tarnwick write the same on the same inputs.

Runs both programs on every .smt file under tests/ and examples/ (each as
the file argument, from the repository root, so that messages name it alike)
and on one generated benchmark of each family of bench/gen.py, once per
target, and compares standard output, standard error and exit status byte
for byte. Prints one line per input and target that differs, saying which
of the three differ, and a count; exits with status 1 when any differs.

A speed change must leave every output as it was: compare the new build
with the commit it started from. Against an older commit, the differences
are the output changes made since, which git log tells apart.

Usage:
  bench/same_outputs.py --a NEW_BIN --b OLD_BIN [--size-mb 10] [--data-dir DIR]
"""
import argparse
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FAMILIES = ("sets", "lrm", "flat", "lets", "deep")
TARGETS = ((), ("--target", "cvc5"))


def test_inputs():
    found = []
    for top in ("tests", "examples"):
        for folder, _, files in os.walk(os.path.join(ROOT, top)):
            found += [os.path.relpath(os.path.join(folder, name), ROOT)
                      for name in files if name.endswith(".smt")]
    return sorted(found)


def generated_inputs(size_mb, data_dir):
    made = []
    for family in FAMILIES:
        path = os.path.join(data_dir, "%s-%gMB.ext.smt" % (family, size_mb))
        if not os.path.isfile(path):
            subprocess.run([sys.executable, os.path.join(ROOT, "bench", "gen.py"), family,
                            str(size_mb), path], check=True)
        made.append(path)
    return made


def run(program, options, path):
    done = subprocess.run([program] + list(options) + [path], cwd=ROOT, stdin=subprocess.DEVNULL,
                          capture_output=True)
    return done.stdout, done.stderr, done.returncode


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--a", required=True, help="one build's tarnwick")
    ap.add_argument("--b", required=True, help="the other build's tarnwick")
    ap.add_argument("--size-mb", type=float, default=10, help="size of each generated benchmark")
    ap.add_argument("--data-dir", help="where generated benchmarks are kept (default: a temporary folder)")
    args = ap.parse_args()
    programs = [os.path.abspath(args.a), os.path.abspath(args.b)]

    with tempfile.TemporaryDirectory() as scratch:
        inputs = test_inputs() + generated_inputs(args.size_mb, args.data_dir or scratch)
        differing = 0
        for path in inputs:
            for options in TARGETS:
                a, b = (run(program, options, path) for program in programs)
                parts = [name for name, x, y in zip(("stdout", "stderr", "status"), a, b) if x != y]
                if parts:
                    differing += 1
                    print("%s %s: %s differ" % (" ".join(options) or "default", path, ", ".join(parts)))
    print("%d inputs, %d targets: %d runs differ" % (len(inputs), len(TARGETS), differing))
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
