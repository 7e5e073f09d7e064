#!/usr/bin/env python3
"""Per-logic results of the corpus: every benchmark under this folder (one subfolder per
logic) goes through tarnwick, smt1to2, z3 and cvc5 as in tests/solvers/run_solvers.py
(which is also the test that runs the corpus), and one markdown table per logic is printed:
for each solver the unsat benchmarks proved, the sat ones proved, unknown answers, runs
stopped by the time limit, wrong answers and the median time of the proofs, followed by
the unsat benchmarks a solver did not prove.

    python3 tests/corpus/corpus_table.py --bin-dir build/release --jobs 1
"""
import argparse
import concurrent.futures
import os
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "solvers"))
import run_solvers  # noqa: E402
import solvers  # noqa: E402


def logic_of(path):
    return os.path.relpath(path, HERE).split(os.sep)[0]


def table(logic, outcomes):
    unsat = [o for o in outcomes if o.expected == "unsat"]
    sat = [o for o in outcomes if o.expected == "sat"]
    lines = [f"{logic} ({len(outcomes)} benchmarks: {len(unsat)} unsat, {len(sat)} sat)", "",
             "| solver | unsat proved | sat proved | unknown | timeout | wrong | "
             "median time of the proofs |", "|---|---|---|---|---|---|---|"]
    missed = []
    for solver in solvers.SOLVERS:
        answers = [(o, o.answers.get(solver)) for o in outcomes]
        proved = [a for o, a in answers if a and a.verdict == o.expected]
        unsat_proved = sum(1 for o, a in answers if a and o.expected == "unsat"
                           and a.verdict == "unsat")
        sat_proved = sum(1 for o, a in answers if a and o.expected == "sat"
                         and a.verdict == "sat")
        unknown = sum(1 for _, a in answers if a and a.verdict == "unknown")
        timeout = sum(1 for _, a in answers if a and a.verdict == "timeout")
        wrong = sum(1 for o, a in answers if a and solvers.opposite(a.verdict, o.expected))
        median = statistics.median(a.seconds for a in proved) if proved else 0.0
        lines.append(f"| {solver} | {unsat_proved} of {len(unsat)} | {sat_proved} of "
                     f"{len(sat)} | {unknown} | {timeout} | {wrong} | {median:.2f} s |")
        missed += [f"{solver}: {os.path.basename(o.path)}" for o, a in answers
                   if o.expected == "unsat" and (a is None or a.verdict != "unsat")]
    if missed:
        lines += ["", "Unsat benchmarks not proved: " + ", ".join(missed) + "."]
    return "\n".join(lines) + "\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--bin-dir", required=True, help="folder with tarnwick and smt1to2")
    ap.add_argument("--timeout", type=float, default=10, help="seconds per solver run")
    ap.add_argument("--jobs", type=int, default=1, help="benchmarks run at once")
    args = ap.parse_args()
    if solvers.missing_solvers():
        print("corpus: solvers not installed: " + ", ".join(solvers.missing_solvers()))
        return 1
    paths = solvers.find_files(HERE, ".smt")
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        outcomes = list(pool.map(lambda p: run_solvers.run_one(p, args.bin_dir, args.timeout),
                                 paths))
    failed = [o for o in outcomes if o.failure]
    for o in failed:
        print(f"FAIL {os.path.relpath(o.path, HERE)}: {o.failure}")
    by_logic = {}
    for o in outcomes:
        by_logic.setdefault(logic_of(o.path), []).append(o)
    for logic in sorted(by_logic):
        print(table(logic, by_logic[logic]))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
