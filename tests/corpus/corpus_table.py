#!/usr/bin/env python3
"""Per-logic results of the corpus: every benchmark under this folder (one subfolder per
logic) goes through tarnwick-solve (tarnwick, smt1to2, z3 and cvc5) as in
tests/solvers/run_solvers.py (which is also the test that runs the corpus), and one
markdown table per logic is printed: for each solver the unsat benchmarks proved, the sat
ones proved, unknown answers, runs stopped by the time limit, wrong answers and the median
time of the proofs, followed by the unsat benchmarks a solver did not prove.

    python3 tests/corpus/corpus_table.py --bin-dir build/release --jobs 1

With --target cvc5 each benchmark of the given folders (default: this one and tests/solvers)
goes through tarnwick-solve --all, which runs every solver configuration it knows, and one
table gives per logic (read from each benchmark's :logic) what its configurations on the cvc5
target's script answer together (cvc5-native and its modes) beside the unsat benchmarks
proved by any configuration, followed by what all configurations together answer, what each
configuration on the cvc5 target answers, the benchmarks that target does not answer and the
unsat ones no configuration proved:

    python3 tests/corpus/corpus_table.py --bin-dir build/release --target cvc5 --jobs 2

--against LABEL=DIR runs the tarnwick-solve of another build in DIR on the same benchmarks
in the same run (its jobs among this build's), prints its table first, and lists the
benchmarks whose answer on the cvc5 target differs between the two builds.
"""
import argparse
import concurrent.futures
import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "solvers"))
import run_solvers  # noqa: E402
import solvers  # noqa: E402


def logic_of(path):
    parts = os.path.relpath(path, HERE).split(os.sep)
    # The verification conditions have a folder per logic of their own.
    return "/".join(parts[:2]) if parts[0] == "vc" else parts[0]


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


# The configurations of tarnwick-solve that read the cvc5 target's script.
CVC5_TARGET = ("cvc5-native", "cvc5-native-fmf", "cvc5-native-mbqi", "cvc5-native-mbqi-fmf")


class Solved:
    """tarnwick-solve --all on one benchmark: each configuration's outcome and the notes."""

    def __init__(self, path, bin_dir, seconds):
        self.path = path
        self.expected = solvers.expected_status(path)
        self.logic = solvers.logic_of(path)
        run = subprocess.run([os.path.join(bin_dir, "tarnwick-solve"), "--all", "--format", "tsv",
                              "--timeout", str(seconds), path], capture_output=True, text=True,
                             stdin=subprocess.DEVNULL, timeout=3 * seconds + 60)
        fields = (run.stdout.splitlines() or [""])[0].split("\t")
        if len(fields) != 8:
            raise RuntimeError(f"tarnwick-solve on {path}: {run.stdout}{run.stderr}")
        self.answer, self.note = fields[1], fields[7]
        self.outcomes = dict(item.split("=", 1) for item in fields[6].split(",")
                             if "=" in item)

    def cvc5_target(self):
        """The answer of the cvc5 target's configurations together."""
        verdicts = [v for s, v in self.outcomes.items() if s in CVC5_TARGET]
        for verdict in ("sat", "unsat", "timeout", "unknown", "error"):
            if verdict in verdicts:
                return verdict
        return "error"

    def any_says(self, verdict):
        return verdict in self.outcomes.values()


def target_table(solved, where):
    """solved: a Solved per benchmark. Returns the table and its notes as text."""
    lines = ["| logic | sat | sat answered | unsat | unsat proved | unsat proved by any run | "
             "unknown | timeout | wrong |", "|---|---|---|---|---|---|---|---|---|"]
    unanswered, unproved, cvc5_target_unproved, failed = [], [], [], []
    per_config = {}
    by_logic = {}
    for one in solved:
        by_logic.setdefault(one.logic, []).append(one)
    totals = [0] * 8
    sat_any = 0
    for logic in sorted(by_logic):
        row = [0] * 8
        for one in by_logic[logic]:
            name = os.path.relpath(one.path, where)
            verdict = one.cvc5_target()
            errors = [s for s, v in one.outcomes.items() if v == "error"]
            for config in CVC5_TARGET:
                if config in one.outcomes:
                    counts = per_config.setdefault(config, [0, 0, 0])
                    counts[0] += 1
                    counts[1] += one.outcomes[config] == "sat" == one.expected
                    counts[2] += one.outcomes[config] == "unsat" == one.expected
            if errors:
                failed.append(f"{name} ({', '.join(errors)}: {one.note})")
            if one.expected == "sat":
                row[0] += 1
                row[1] += verdict == "sat"
                sat_any += one.any_says("sat")
                if verdict != "sat":
                    unanswered.append(f"{name} ({verdict})")
            elif one.expected == "unsat":
                row[2] += 1
                row[3] += verdict == "unsat"
                if verdict != "unsat":
                    cvc5_target_unproved.append(name)
                if one.any_says("unsat"):
                    row[4] += 1
                else:
                    unproved.append(name)
            row[5] += verdict == "unknown"
            row[6] += verdict == "timeout"
            row[7] += any(solvers.opposite(v, one.expected) for v in one.outcomes.values())
        totals = [t + r for t, r in zip(totals, row)]
        lines.append(f"| {logic} | " + " | ".join(str(n) for n in row) + " |")
    lines.append("| all | " + " | ".join(str(n) for n in totals) + " |")
    lines.append("")
    lines.append(f"All configurations together: {sat_any} of {totals[0]} sat answered, "
                 f"{totals[4]} of {totals[2]} unsat proved.")
    lines.append("Sat benchmarks not answered sat on the cvc5 target: " +
                 (", ".join(unanswered) or "none") + ".")
    lines.append("Each configuration on the cvc5 target: " + "; ".join(
        f"{config} run on {n}, {sat} sat and {unsat} unsat answered"
        for config, (n, sat, unsat) in per_config.items()) + ".")
    lines.append("Unsat benchmarks the cvc5 target does not prove: " +
                 (", ".join(cvc5_target_unproved) or "none") + ".")
    lines.append("Unsat benchmarks no run proved: " + (", ".join(unproved) or "none") + ".")
    if failed:
        lines.append("Errors: " + "; ".join(failed) + ".")
    return "\n".join(lines) + "\n"


def changes(label, before, after, where):
    """The benchmarks whose answer on the cvc5 target differs between two builds."""
    moved = [f"{os.path.relpath(b.path, where)} ({b.cvc5_target()} at {label}, {a.cvc5_target()} now)"
             for b, a in zip(before, after) if b.cvc5_target() != a.cvc5_target()]
    return "Answers on the cvc5 target that differ: " + (", ".join(moved) or "none") + ".\n"


def run_target(args):
    folders = args.folders or [HERE, os.path.join(HERE, "..", "solvers")]
    paths = [p for f in folders for p in solvers.find_files(f, ".smt")]
    builds = [("current", args.bin_dir)]
    if args.against:
        label, _, folder = args.against.partition("=")
        builds.insert(0, (label, folder))
    jobs = [(path, folder) for path in paths for _, folder in builds]
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        results = list(pool.map(lambda job: Solved(job[0], job[1], args.timeout), jobs))
    per_build = [results[i::len(builds)] for i in range(len(builds))]
    where = os.path.join(HERE, "..")
    for (label, _), solved in zip(builds, per_build):
        if len(builds) > 1:
            print(f"{label}:\n")
        print(target_table(solved, where))
    if len(builds) > 1:
        print(changes(builds[0][0], per_build[0], per_build[1], where))
    return 1 if any(v == "error" for s in per_build[-1] for v in s.outcomes.values()) else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--bin-dir", required=True,
                    help="folder with tarnwick-solve, tarnwick and smt1to2")
    ap.add_argument("--timeout", type=float, default=10,
                    help="seconds per solver run, translation included (with --target cvc5: per benchmark)")
    ap.add_argument("--jobs", type=int, default=1, help="solver runs at once")
    ap.add_argument("--target", choices=("auflia", "cvc5"), default="auflia")
    ap.add_argument("--against", metavar="LABEL=DIR",
                    help="with --target cvc5: another build's folder, run in the same run")
    ap.add_argument("folders", nargs="*", help="with --target cvc5: the benchmark folders")
    args = ap.parse_args()
    if solvers.missing_solvers():
        print("corpus: solvers not installed: " + ", ".join(solvers.missing_solvers()))
        return 1
    if args.target == "cvc5":
        return run_target(args)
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
