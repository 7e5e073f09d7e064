#!/usr/bin/env python3
"""tarnwick-solve with the real solvers on a few test benchmarks: the bundled examples and, from
each logic folder of tests/corpus and tests/solvers, the first two whose :status is unsat, run
with --all and --check-status; then one satisfiable benchmark with a short time limit, and each
solver under a memory limit too small for it.

Fails on any error, conflict or wrong answer, on an unsat benchmark that is not answered unsat,
and on an exit status other than the documented one. Exits with 77 (skipped) when z3 or cvc5 is
not installed (scripts/install-deps.sh installs both).

Usage: corpus.py --bin-dir DIR
"""
import argparse
import os
import shutil
import subprocess
import sys

SKIPPED = 77
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SAT_BENCHMARK = "tests/corpus/sets/sat_empty_sets.smt"


def status_of(path):
    with open(path) as f:
        text = f.read()
    for status in ("unsat", "sat"):
        if f":status {status}" in text:
            return status
    return None


def chosen_benchmarks():
    chosen = sorted(os.path.join("examples", f) for f in os.listdir(os.path.join(ROOT, "examples"))
                    if f.endswith(".smt"))
    for top in ("tests/corpus", "tests/solvers"):
        for logic in sorted(os.listdir(os.path.join(ROOT, top))):
            folder = os.path.join(top, logic)
            if not os.path.isdir(os.path.join(ROOT, folder)):
                continue
            unsat = [os.path.join(folder, f) for f in sorted(os.listdir(os.path.join(ROOT, folder)))
                     if f.endswith(".smt") and status_of(os.path.join(ROOT, folder, f)) == "unsat"]
            chosen += unsat[:2]
    return chosen


def solve(bin_dir, args):
    run = subprocess.run([os.path.join(bin_dir, "tarnwick-solve"), "--format", "tsv",
                          "--check-status"] + args, cwd=ROOT, capture_output=True, text=True,
                         stdin=subprocess.DEVNULL, timeout=600)
    rows = [line.split("\t") for line in run.stdout.splitlines()]
    return run.returncode, rows, run.stderr


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--bin-dir", required=True)
    args = ap.parse_args()
    bin_dir = os.path.abspath(args.bin_dir)
    missing = [s for s in ("z3", "cvc5") if shutil.which(s) is None]
    if missing:
        print("skipped, not installed: " + ", ".join(missing))
        return SKIPPED

    failures = []
    benchmarks = chosen_benchmarks()
    status, rows, err = solve(bin_dir, ["--all", "--timeout", "20"] + benchmarks)
    print(err, end="")
    for row in rows:
        print("  ".join(row))
    if len(rows) != len(benchmarks):
        failures.append(f"{len(rows)} lines for {len(benchmarks)} benchmarks")
    for row in rows:
        file, answer, check = row[0], row[1], row[5]
        expected = status_of(os.path.join(ROOT, file))
        if answer in ("error", "conflict") or check == "wrong":
            failures.append(f"{file}: {answer} {check} {row[7]}")
        elif expected == "unsat" and answer != "unsat":
            failures.append(f"{file}: {answer} where unsat was expected")
    if status != 0:
        failures.append(f"exit status {status} where every benchmark was answered")

    status, rows, err = solve(bin_dir, ["--timeout", "2", SAT_BENCHMARK])
    print("  ".join(rows[0]) if rows else err)
    if not rows or rows[0][1] not in ("sat", "unknown", "timeout") or rows[0][5] == "wrong" \
            or status != {"sat": 0}.get(rows[0][1], 2):
        failures.append(f"{SAT_BENCHMARK}: status {status}, {rows}")

    # A memory limit that a solver cannot even start in: it ran out of memory, however it ends.
    for solver in ("z3", "cvc5"):
        status, rows, err = solve(bin_dir, ["--memory", "10", "--solvers", solver, "examples/sets.smt"])
        print("  ".join(rows[0]) if rows else err)
        if status != 2 or not rows or rows[0][1] != "unknown" \
                or not rows[0][7].startswith(solver + ": out of memory"):
            failures.append(f"{solver} with --memory 10: status {status}, {rows}")

    for failure in failures:
        print("FAIL " + failure)
    print(f"{len(benchmarks) + 3} runs, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
