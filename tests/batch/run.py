#!/usr/bin/env python3
"""Runs scripts/batch.sh the way the README shows it and checks its table:
one line per benchmark, failures marked as such with every line of the
message (also a job whose program dies without a word), the summary line,
and the exit status.

  run.py --bin-dir BUILD_DIR [--solve]
"""
import argparse
import os
import stat
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BATCH = os.path.join(ROOT, "scripts", "batch.sh")


def batch(args, cwd=ROOT):
    run = subprocess.run([BATCH] + args, cwd=cwd, capture_output=True, text=True, timeout=600)
    rows = [line.split("\t") for line in run.stdout.splitlines()]
    summary = run.stderr.strip().splitlines()[-1] if run.stderr.strip() else ""
    return run.returncode, rows, summary


def benchmarks(folder):
    found = []
    for top, _, names in os.walk(os.path.join(ROOT, folder)):
        found += [os.path.relpath(os.path.join(top, n), ROOT) for n in names if n.endswith(".smt")]
    return sorted(found)


def expected_status(benchmark):
    """The golden case's recorded exit status (0 when none is recorded)."""
    path = os.path.join(ROOT, benchmark[: -len(".smt")] + ".status")
    return int(open(path).read()) if os.path.exists(path) else 0


def message_line(bin_dir, benchmark):
    """The batch line's note for a benchmark that fails: the translator's status and every
    line of its message, in order."""
    run = subprocess.run([os.path.join(bin_dir, "tarnwick"), "-q", benchmark], cwd=ROOT,
                         capture_output=True, text=True)
    lines = [line.replace("\t", " ").strip() for line in run.stderr.splitlines()]
    return "status %d: %s" % (run.returncode, " | ".join(line for line in lines if line))


def check(problems, condition, text):
    if not condition:
        problems.append(text)


def translate_cases(bin_dir, problems):
    folder = "tests/golden/frontend"
    expected = benchmarks(folder)
    with tempfile.TemporaryDirectory() as out:
        status, rows, summary = batch(["translate", "--bin", bin_dir, "--out", out, folder])
        files = [row[0] for row in rows]
        check(problems, files == expected, "translate: not one line per benchmark, in order")
        for row in rows:
            failing = expected_status(row[0]) != 0
            check(problems, row[1] == ("error" if failing else "translated"),
                  "translate: %s marked %s" % (row[0], row[1]))
            if failing:
                check(problems, row[3] == message_line(bin_dir, row[0]),
                      "translate: %s noted %s" % (row[0], row[3]))
            kept = os.path.join(out, row[0] + ".smt1")
            check(problems, os.path.exists(kept) == (not failing),
                  "translate: output of %s %s" % (row[0], "missing" if not failing else "kept"))
        errors = sum(1 for row in rows if row[1] == "error")
        check(problems, summary == "%d benchmarks: %d translated, %d failed"
              % (len(expected), len(expected) - errors, errors), "translate: summary " + summary)
        check(problems, status == (1 if errors else 0), "translate: status %d" % status)

    # The whole corpus translates.
    status, rows, summary = batch(["translate", "--bin", bin_dir, "tests/corpus"])
    corpus = benchmarks("tests/corpus")
    check(problems, [row[0] for row in rows] == corpus and all(row[1] == "translated" for row in rows)
          and status == 0, "translate: the corpus did not translate whole")
    check(problems, summary == "%d benchmarks: %d translated, 0 failed" % (len(corpus), len(corpus)),
          "translate: corpus summary " + summary)

    # A translator that dies by a signal on one file still leaves its line.
    with tempfile.TemporaryDirectory() as fake:
        real = os.path.abspath(os.path.join(bin_dir, "tarnwick"))
        script = os.path.join(fake, "tarnwick")
        with open(script, "w") as f:
            f.write('#!/bin/sh\ncase "$2" in *sets.smt) kill -9 $$ ;; esac\nexec "%s" "$@"\n' % real)
        os.chmod(script, os.stat(script).st_mode | stat.S_IXUSR)
        status, rows, summary = batch(["translate", "--bin", fake, "examples"])
        marks = {row[0]: row[1] for row in rows}
        check(problems, marks == {"examples/lists.smt": "translated", "examples/sets.smt": "error"},
              "translate with a dying job: %s" % marks)
        check(problems, status == 1, "translate with a dying job: status %d" % status)


def solve_cases(bin_dir, problems):
    folder = "tests/corpus/sets"
    expected = benchmarks(folder)
    status, rows, summary = batch(["solve", "--bin", bin_dir, folder, "--", "--timeout", "2",
                                   "--check-status"])
    check(problems, [row[0] for row in rows] == expected, "solve: not one line per benchmark")
    for row in rows:
        check(problems, row[1] in ("sat", "unsat", "unknown", "timeout"),
              "solve: %s answered %s" % (row[0], row[1]))
        check(problems, len(row) < 6 or row[5] != "wrong", "solve: wrong answer on " + row[0])
    check(problems, summary.startswith("%d benchmarks: " % len(expected)) and
          summary.endswith(" 0 error, 0 conflict, 0 wrong"), "solve: summary " + summary)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--solve", action="store_true")
    args = parser.parse_args()
    problems = []
    translate_cases(os.path.abspath(args.bin_dir), problems)
    if args.solve:
        solve_cases(os.path.abspath(args.bin_dir), problems)
    for problem in problems:
        print("FAIL " + problem)
    print("batch runs checked: %s" % ("all as expected" if not problems else "%d problems" % len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
