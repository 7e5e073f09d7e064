#!/usr/bin/env python3
"""Per-logic results of the corpus: every benchmark under this folder (one subfolder per
logic) goes through tarnwick-solve (tarnwick, smt1to2, z3 and cvc5) as in
tests/solvers/run_solvers.py (which is also the test that runs the corpus), and one
markdown table per logic is printed: for each solver the unsat benchmarks proved, the sat
ones proved, unknown answers, runs stopped by the time limit, wrong answers and the median
time of the proofs, followed by the unsat benchmarks a solver did not prove.

    python3 tests/corpus/corpus_table.py --bin-dir build/release --jobs 1

With --target cvc5 the benchmarks of the given folders (default: this one and tests/solvers)
also go through tarnwick --target cvc5 and cvc5, and one table gives per logic (read from
each benchmark's :logic) the answers on the cvc5 target's scripts beside the unsat
benchmarks proved by any of z3 and cvc5 on the default output and cvc5 on the script,
followed by the sat benchmarks not answered and the unsat ones no run proved:

    python3 tests/corpus/corpus_table.py --bin-dir build/release --target cvc5 --jobs 4
"""
import argparse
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


def target_table(outcomes):
    """outcomes: (default-target outcome, cvc5-target outcome) per benchmark."""
    lines = ["| logic | sat | sat answered | unsat | unsat proved | unsat proved by any run | "
             "unknown | timeout | wrong |", "|---|---|---|---|---|---|---|---|---|"]
    unanswered, unproved, failed = [], [], []
    by_logic = {}
    for pair in outcomes:
        by_logic.setdefault(solvers.logic_of(pair[1].path), []).append(pair)
    totals = [0] * 8
    for logic in sorted(by_logic):
        row = [0] * 8
        for auflia, native in by_logic[logic]:
            name = os.path.relpath(native.path, os.path.join(HERE, ".."))
            if native.failure:
                failed.append(name)
            answer = native.answers.get("cvc5")
            verdict = answer.verdict if answer else "error"
            if native.expected == "sat":
                row[0] += 1
                row[1] += verdict == "sat"
                if verdict != "sat":
                    unanswered.append(f"{name} ({verdict})")
            elif native.expected == "unsat":
                row[2] += 1
                row[3] += verdict == "unsat"
                runs = [verdict] + [a.verdict for a in auflia.answers.values()]
                if "unsat" in runs:
                    row[4] += 1
                else:
                    unproved.append(name)
            row[5] += verdict == "unknown"
            row[6] += verdict == "timeout"
            row[7] += solvers.opposite(verdict, native.expected) or any(
                solvers.opposite(a.verdict, auflia.expected) for a in auflia.answers.values())
        totals = [t + r for t, r in zip(totals, row)]
        lines.append(f"| {logic} | " + " | ".join(str(n) for n in row) + " |")
    lines.append("| all | " + " | ".join(str(n) for n in totals) + " |")
    lines.append("")
    lines.append("Sat benchmarks not answered sat on the cvc5 target: " +
                 (", ".join(unanswered) or "none") + ".")
    lines.append("Unsat benchmarks no run proved: " + (", ".join(unproved) or "none") + ".")
    if failed:
        lines.append("Not translated: " + ", ".join(failed) + ".")
    return "\n".join(lines) + "\n", bool(failed)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--bin-dir", required=True,
                    help="folder with tarnwick-solve, tarnwick and smt1to2")
    ap.add_argument("--timeout", type=float, default=10,
                    help="seconds per solver run, translation included")
    ap.add_argument("--jobs", type=int, default=1, help="solver runs at once")
    ap.add_argument("--target", choices=("auflia", "cvc5"), default="auflia")
    ap.add_argument("folders", nargs="*", help="with --target cvc5: the benchmark folders")
    args = ap.parse_args()
    if solvers.missing_solvers():
        print("corpus: solvers not installed: " + ", ".join(solvers.missing_solvers()))
        return 1
    if args.target == "cvc5":
        folders = args.folders or [HERE, os.path.join(HERE, "..", "solvers")]
        paths = [p for f in folders for p in solvers.find_files(f, ".smt")]
        runs = run_solvers.run_targets(paths, args.bin_dir, args.timeout, ("auflia", "cvc5"),
                                       args.jobs)
        pairs = [(run["auflia"], run["cvc5"]) for run in runs]
        text, failed = target_table(pairs)
        print(text)
        return 1 if failed else 0
    paths = solvers.find_files(HERE, ".smt")
    outcomes = [run["auflia"] for run in run_solvers.run_targets(paths, args.bin_dir,
                                                                 args.timeout, jobs=args.jobs)]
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
