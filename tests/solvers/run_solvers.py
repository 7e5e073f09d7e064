#!/usr/bin/env python3
"""End-to-end solver test: every benchmark of the extended language in this folder
(one subfolder per logic, NAME.smt with its expected answer in a :status attribute) goes
through tarnwick-solve, which runs tarnwick, then smt1to2, then z3 and cvc5 with a time limit;
with --target cvc5 tarnwick --target cvc5 and then cvc5 alone (its cvc5-native solver);
with --target cvc5-modes the same script and cvc5's modes for quantified scripts
(cvc5-native-mbqi and cvc5-native-mbqi-fmf), each where its scope takes the benchmark.

Fails when a stage rejects its input (tarnwick or smt1to2 reports an error, or a solver
does not accept the script) or when a solver answers the opposite of the expected status.
An unknown answer or a timeout is no failure. Prints one line per benchmark and solver and
a summary per solver; --markdown prints the summary as the table kept in bench/RESULTS.md.

Exits with 77 (skipped) when a solver is missing (scripts/install-deps.sh installs both).
"""
import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import solvers  # noqa: E402
import tarnwick_solve  # noqa: E402

SKIPPED = 77


class Outcome:
    def __init__(self, path, expected):
        self.path = path
        self.expected = expected
        self.failure = None  # why a stage before the solvers failed
        self.answers = {}


# The tarnwick-solve solvers of each target, and the names their answers are kept under;
# cvc5-modes: the modes of cvc5 on the cvc5 target's script that run only where it has
# quantifiers (a benchmark their scopes leave out has no answer of theirs).
TARGET_SOLVERS = {"auflia": {"z3": "z3", "cvc5": "cvc5"}, "cvc5": {"cvc5-native": "cvc5"},
                  "cvc5-modes": {"cvc5-native-mbqi": "cvc5-mbqi",
                                 "cvc5-native-mbqi-fmf": "cvc5-mbqi-fmf"}}


def outcome_of(path, result, target):
    outcome = Outcome(path, solvers.expected_status(path))
    answers = {name: result.answers[solver] for solver, name in TARGET_SOLVERS[target].items()
               if solver in result.answers}
    failed = [a.text for a in answers.values() if a.stage]
    if failed:
        outcome.failure = failed[0]  # names the stage
    else:
        outcome.answers = answers
    return outcome


def run_targets(paths, bin_dir, seconds, targets=("auflia",), jobs=1):
    """For each path, target -> Outcome, from `jobs` solver runs at once."""
    names = [solver for target in targets for solver in TARGET_SOLVERS[target]]
    results = tarnwick_solve.run_each(bin_dir, paths, seconds, names, jobs)
    return [{target: outcome_of(path, result, target) for target in targets}
            for path, result in zip(paths, results)]


def summary_rows(outcomes):
    rows = []
    known = list(solvers.SOLVERS)
    for solver in sorted({s for o in outcomes for s in o.answers},
                         key=lambda s: (known.index(s) if s in known else len(known), s)):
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
    ap.add_argument("--bin-dir", required=True,
                    help="folder with tarnwick-solve, tarnwick and smt1to2")
    ap.add_argument("--timeout", type=float, default=10,
                    help="seconds per solver run, translation included")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1,
                    help="solver runs at once (each solver run is single-threaded)")
    ap.add_argument("--markdown", action="store_true")
    ap.add_argument("--target", choices=sorted(TARGET_SOLVERS), default="auflia",
                    help="the output tarnwick writes: auflia (through smt1to2) or cvc5, "
                         "read by cvc5 alone or (cvc5-modes) by its modes for quantifiers")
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
    try:
        outcomes = [o[args.target] for o in run_targets(paths, args.bin_dir, args.timeout,
                                                         (args.target,), args.jobs)]
    except tarnwick_solve.SolveError as e:
        print(f"solvers: {e}")
        return 1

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
