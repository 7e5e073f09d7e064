#!/usr/bin/env python3
"""The harnesses read solver answers as tarnwick-solve does: stand-in solvers
(tests/solve/fake_solver.sh) run through tarnwick_solve.py and the differential's sides, with
the real tarnwick and smt1to2 of the build, and each reading is checked. Above all: a solver
that answers and then rejects a later command has answered.

Usage: check_reading.py --bin-dir DIR
"""
import argparse
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "differential"))
import sides  # noqa: E402
import tarnwick_solve  # noqa: E402

UNSAT = ("(benchmark union_card :logic FiniteSetWithCard :status unsat\n"
         "  :extrafuns ((a (Set Int)) (b (Set Int)))\n"
         "  :formula (not (<= (card (union a b)) (+ (card a) (card b)))))\n")
UNDECLARED = "(benchmark b :logic FiniteSetWithCard :formula (p x))\n"
UNCLOSED = "(benchmark b :formula (p x)\n"
# Time for a stand-in that answers at once, however busy the machine; one that never answers
# gets a short one.
PATIENT, IMPATIENT = 30, 0.5

# (mode of the stand-in for z3, verdict, the note's first words)
READINGS = [
    ("answer unsat", "unsat", ""),
    ("late-error", "sat", ""),
    ("reject", "error", "z3: (error"),
    ("exhaust", "unknown", ""),
    ("crash", "error", "z3 ended by signal"),
    ("hang", "timeout", ""),
]


class Checks:
    def __init__(self, bin_dir, work):
        self.bin_dir = bin_dir
        self.failures = []
        # Copied where no space can be in the path: a solver command is split at spaces.
        self.fake = os.path.join(work, "fake_solver.sh")
        self.cat = os.path.join(work, "fake_translator.sh")
        for name in ("fake_solver.sh", "fake_translator.sh"):
            shutil.copy(os.path.join(HERE, "..", "solve", name), os.path.join(work, name))
        self.files = {}
        for name, text in (("unsat", UNSAT), ("undeclared", UNDECLARED), ("unclosed", UNCLOSED)):
            self.files[name] = os.path.join(work, name + ".smt")
            with open(self.files[name], "w") as f:
                f.write(text)

    def solver(self, name, mode):
        return ["--solver-command", f"{name}={self.fake} {mode}"]

    def expect(self, condition, what, *shown):
        if not condition:
            self.failures.append(what + "".join(f"\n    {s}" for s in shown))

    def one(self, file, solver, mode, seconds=PATIENT, options=()):
        result = tarnwick_solve.run(self.bin_dir, [self.files[file]], seconds, [solver],
                                    self.solver(solver, mode) + list(options))[0]
        return result.answers[solver]

    def readings(self):
        for mode, verdict, note in READINGS:
            a = self.one("unsat", "z3", mode, IMPATIENT if mode == "hang" else PATIENT)
            self.expect(a.verdict == verdict and a.text.startswith(note) and a.stage is None,
                        f"{mode}: {verdict} expected, note '{note}...'", a.verdict, a.text)

    def translation_stages(self):
        # The stand-in solver never ends on its own, so only the failed stage ends the run.
        a = self.one("undeclared", "cvc5-native", "hang")
        self.expect(a.verdict == "error" and a.stage == "tarnwick"
                    and "The symbol x is not declared" in a.text,
                    "tarnwick's failure is blamed on tarnwick", a.verdict, a.stage, a.text)
        a = self.one("unclosed", "z3", "hang", options=["--tarnwick", self.cat])
        self.expect(a.verdict == "error" and a.stage == "smt1to2" and "not closed" in a.text,
                    "smt1to2's failure is blamed on smt1to2", a.verdict, a.stage, a.text)

    def sides(self):
        pipeline = sides.Pipeline(self.bin_dir, PATIENT, self.solver("z3", "late-error")
                                  + self.solver("cvc5", "reject")
                                  + self.solver("cvc5-native", "answer unsat"))
        got = {s: a.verdict for s, a in pipeline.answers(UNSAT).items()}
        self.expect(got == {"z3/auflia": "sat", "cvc5/auflia": "error", "cvc5/cvc5": "unsat"}
                    and sides.definitive(pipeline.answers(UNSAT)) ==
                    {"z3/auflia": "sat", "cvc5/cvc5": "unsat"},
                    "each side has its solver's answer", got)
        pipeline = sides.Pipeline(self.bin_dir, PATIENT, self.solver("cvc5-native", "hang"))
        try:
            pipeline.answers(UNDECLARED, ("cvc5/cvc5",))
            self.expect(False, "an untranslatable benchmark raises TranslationFailure")
        except sides.TranslationFailure as e:
            self.expect(e.stage == "tarnwick --target cvc5"
                        and e.message.startswith("Error: The symbol x is not declared"),
                        "the native side's translation failure", e.stage, e.message)

    def lines(self):
        # A note may hold the lines of a message as a list; the first names the stage.
        line = ('{"file":"a.smt","answer":"error","solvers":[{"solver":"z3","outcome":"error",'
                '"seconds":0.1,"note":["tarnwick: Error: bad","  in x"]}]}')
        a = tarnwick_solve.read_line(line).answers["z3"]
        self.expect(a.text == "tarnwick: Error: bad\n  in x" and a.stage == "tarnwick",
                    "a note of several lines", a.text, a.stage)
        try:
            tarnwick_solve.run(self.bin_dir, [self.files["unsat"]], PATIENT, ["z3"],
                               ["--timeout", "never"])
            self.expect(False, "a usage error of tarnwick-solve raises SolveError")
        except tarnwick_solve.SolveError as e:
            self.expect("--timeout" in str(e), "SolveError says why", e)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--bin-dir", required=True)
    args = ap.parse_args()
    with tempfile.TemporaryDirectory() as work:
        c = Checks(os.path.abspath(args.bin_dir), work)
        for check in (c.readings, c.translation_stages, c.sides, c.lines):
            check()
    for failure in c.failures:
        print("FAIL " + failure)
    print(f"reading checks: {len(c.failures)} failed")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
