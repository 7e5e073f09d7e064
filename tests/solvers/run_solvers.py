#!/usr/bin/env python3
"""End-to-end solver test: every benchmark of the extended language in this folder
(one subfolder per logic, NAME.smt with its expected answer in a :status attribute) goes
through tarnwick, then smt1to2, then z3 and cvc5 with a time limit; with --target cvc5
through tarnwick --target cvc5 and then cvc5 alone.

Fails when a stage rejects its input (tarnwick or smt1to2 reports an error, or a solver
does not accept the script) or when a solver answers the opposite of the expected status.
An unknown answer or a timeout is no failure. Prints one line per benchmark and solver and
a summary per solver; --markdown prints the summary as the table kept in bench/RESULTS.md.

Exits with 77 (skipped) while tarnwick writes no output for any benchmark, and when a
solver is missing (scripts/install-deps.sh installs both).
"""
import argparse
import concurrent.futures
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import solvers  # noqa: E402

SKIPPED = 77


class Outcome:
    def __init__(self, path, expected):
        self.path = path
        self.expected = expected
        self.failure = None  # why a stage before the solvers failed
        self.empty = False  # tarnwick succeeded but wrote nothing
        self.answers = {}


def translate(path, bin_dir, target="auflia"):
    """tarnwick then smt1to2, or tarnwick alone for the cvc5 target; returns
    (script, failure, empty)."""
    tarnwick = subprocess.run([os.path.join(bin_dir, "tarnwick"), "--target", target, path],
                              capture_output=True, stdin=subprocess.DEVNULL, timeout=120)
    if tarnwick.returncode != 0:
        return None, "tarnwick: " + tarnwick.stderr.decode(errors="replace").strip(), False
    if not tarnwick.stdout.strip():
        return None, "tarnwick wrote no output", True
    if target == "cvc5":
        return tarnwick.stdout, None, False
    convert = subprocess.run([os.path.join(bin_dir, "smt1to2")], input=tarnwick.stdout,
                             capture_output=True, timeout=120)
    if convert.returncode != 0:
        return None, convert.stderr.decode(errors="replace").strip(), False
    return convert.stdout, None, False


# The solvers run on each target's output.
TARGET_SOLVERS = {"auflia": solvers.SOLVERS, "cvc5": ("cvc5",)}


def run_one(path, bin_dir, seconds, target="auflia"):
    outcome = Outcome(path, solvers.expected_status(path))
    script, outcome.failure, outcome.empty = translate(path, bin_dir, target)
    if script is not None:
        for solver in TARGET_SOLVERS[target]:
            outcome.answers[solver] = solvers.run_solver(solver, script, seconds)
    return outcome


def summary_rows(outcomes):
    rows = []
    for solver in sorted({s for o in outcomes for s in o.answers}, key=solvers.SOLVERS.index):
        answers = [(o.expected, o.answers[solver]) for o in outcomes if solver in o.answers]
        proved_runs = [a for e, a in answers if a.verdict == e and e in ("sat", "unsat")]
        proved = len(proved_runs)
        unknown = sum(1 for _, a in answers if a.verdict == "unknown")
        timeout = sum(1 for _, a in answers if a.verdict == "timeout")
        wrong = sum(1 for e, a in answers if solvers.opposite(a.verdict, e))
        error = sum(1 for _, a in answers if a.verdict == "error")
        seconds = sum(a.seconds for _, a in answers)
        proved_seconds = sum(a.seconds for a in proved_runs)
        rows.append((solver, len(answers), proved, unknown, timeout, wrong, error, seconds,
                     proved_seconds))
    return rows


def print_summary(outcomes, markdown, seconds):
    rows = summary_rows(outcomes)
    if markdown:
        print(f"| solver | benchmarks | proved | time of the proofs | unknown | "
              f"timeout ({seconds:g} s) | wrong | not accepted | total time |")
        print("|---|---|---|---|---|---|---|---|---|")
        for solver, n, proved, unknown, timeout, wrong, error, t, tp in rows:
            print(f"| {solver} | {n} | {proved} | {tp:.1f} s | {unknown} | {timeout} | {wrong} | "
                  f"{error} | {t:.1f} s |")
        return
    for solver, n, proved, unknown, timeout, wrong, error, t, tp in rows:
        print(f"{solver}: {n} benchmarks, {proved} proved in {tp:.1f} s, {unknown} unknown, "
              f"{timeout} timeout, {wrong} wrong, {error} not accepted, {t:.1f} s in all")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--bin-dir", required=True, help="folder with tarnwick and smt1to2")
    ap.add_argument("--timeout", type=float, default=10, help="seconds per solver run")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1,
                    help="benchmarks run at once (each solver run is single-threaded)")
    ap.add_argument("--markdown", action="store_true")
    ap.add_argument("--target", choices=sorted(TARGET_SOLVERS), default="auflia",
                    help="the output tarnwick writes: auflia (through smt1to2) or cvc5")
    ap.add_argument("folder", nargs="?", default=here)
    args = ap.parse_args()

    missing = solvers.missing_solvers()
    if missing:
        print("solvers: skipped, not installed: " + ", ".join(missing)
              + " (scripts/install-deps.sh installs them)")
        return SKIPPED
    paths = solvers.find_files(args.folder, ".smt")
    if not paths:
        print("solvers: no benchmark found in " + args.folder)
        return 1

    start = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        outcomes = list(pool.map(lambda p: run_one(p, args.bin_dir, args.timeout, args.target),
                                 paths))
    if all(o.empty for o in outcomes):
        print("solvers: skipped, tarnwick writes no output yet")
        return SKIPPED

    # One check per benchmark and solver; a benchmark that never reaches the solvers fails once.
    passed = failures = 0
    for o in outcomes:
        name = os.path.relpath(o.path, args.folder)
        if o.failure:
            failures += 1
            print(f"FAIL {name}: {o.failure}")
            continue
        for solver, a in o.answers.items():
            bad = a.verdict == "error" or solvers.opposite(a.verdict, o.expected)
            failures += bad
            passed += not bad
            print(f"{'FAIL' if bad else 'ok  '} {name} [{o.expected}] {solver}: {a.verdict} "
                  f"({a.seconds:.2f} s)")
            if bad:
                print("    " + a.text.replace("\n", "\n    ")[:2000])
    print_summary(outcomes, args.markdown, args.timeout)
    print(f"solvers: {len(paths)} benchmarks in {time.monotonic() - start:.1f} s")
    print(f"{passed} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
