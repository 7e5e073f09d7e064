#!/usr/bin/env python3
"""Paired whole-process comparison of two programs on one input.

Runs A and B alternately (A B A B ...), RUNS times each, every run a separate
process reading the input file given as its argument, output to /dev/null.
Prints the median wall time, CPU time (user + system) and peak resident set of
each, and the median (min-max) of the pair-by-pair ratios A/B. Pairing keeps a
change of the machine's load from landing on one side only; on a shared
machine the ratios are the figures to go by, not the absolute times.

B may read another file (--b-input), for instance a solver reading the
SMT-LIB 2.6 twin of the benchmark A translates. Differing exit statuses are
reported: a comparison of programs that do not do the same work means nothing.

Usage:
  bench/paired.py --a NEW_BIN --b OLD_BIN --input FILE [--runs 5] [--cpu 3]
  bench/paired.py --a build/release/tarnwick --input X.ext.smt --b z3 --b-input X.smt2
"""
import argparse
import os
import shutil
import statistics
import sys

sys.dont_write_bytecode = True  # keep the bench folder free of generated files
from measure import measure, peak_source  # noqa: E402

MIB = 1024 * 1024


def program(path):
    found = shutil.which(path) if os.sep not in path else path
    if not found or not os.access(found, os.X_OK):
        sys.exit("paired: not an executable: %s" % path)
    return os.path.abspath(found)


def spread(values):
    return "%.3f (%.3f-%.3f)" % (statistics.median(values), min(values), max(values))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--a", required=True, help="first program (the numerator of the ratios)")
    ap.add_argument("--b", required=True, help="second program")
    ap.add_argument("--input", required=True, help="the file A reads (and B, without --b-input)")
    ap.add_argument("--b-input", help="the file B reads")
    ap.add_argument("--runs", type=int, default=5, help="runs of each program (default 5)")
    ap.add_argument("--cpu", type=int, help="pin both programs to this core")
    ap.add_argument("--a-option", action="append", default=[],
                    help="an option for A before the input (repeatable), e.g. --a-option=--target=cvc5")
    ap.add_argument("--b-option", action="append", default=[], help="the same for B")
    args = ap.parse_args()
    if args.runs < 1:
        ap.error("--runs must be at least 1")
    if args.cpu is not None:
        os.sched_setaffinity(0, {args.cpu})  # inherited by every child
    sides = {"A": [program(args.a)] + args.a_option + [os.path.abspath(args.input)],
             "B": [program(args.b)] + args.b_option + [os.path.abspath(args.b_input or args.input)]}
    for command in sides.values():
        if not os.path.isfile(command[-1]):
            sys.exit("paired: no such input: %s" % command[-1])

    runs = {"A": [], "B": []}
    for i in range(args.runs):
        for side in ("A", "B"):
            run = measure(sides[side])
            runs[side].append(run)
            print("run %d %s: wall %.2f s, CPU %.2f s, peak %.0f MiB, status %d" % (
                i + 1, side, run.wall, run.cpu, run.peak / MIB, run.status), file=sys.stderr)

    print("%d runs each, alternating A B; %s" % (args.runs, peak_source()))
    for side in ("A", "B"):
        given = " ".join([args.a] + args.a_option if side == "A" else [args.b] + args.b_option)
        print("%s: %s %s" % (side, given, args.input if side == "A" else args.b_input or args.input))
    print()
    print("| program | median wall s | median CPU s | median peak MiB |")
    print("|---|---:|---:|---:|")
    for side in ("A", "B"):
        r = runs[side]
        print("| %s | %.2f | %.2f | %.0f |" % (side, statistics.median(x.wall for x in r),
                                              statistics.median(x.cpu for x in r),
                                              statistics.median(x.peak for x in r) / MIB))
    print()
    pairs = list(zip(runs["A"], runs["B"]))
    print("A/B, median (min-max) of %d pairs: wall %s, CPU %s, peak %s" % (
        len(pairs), spread([a.wall / b.wall for a, b in pairs]),
        spread([a.cpu / max(b.cpu, 1e-3) for a, b in pairs]),
        spread([a.peak / max(b.peak, 1) for a, b in pairs])))
    statuses = {side: sorted({x.status for x in runs[side]}) for side in runs}
    if statuses["A"] != statuses["B"] or len(statuses["A"]) != 1:
        print("exit statuses differ: A %s, B %s; last stderr of A: %r, of B: %r" % (
            statuses["A"], statuses["B"], runs["A"][-1].stderr, runs["B"][-1].stderr))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
