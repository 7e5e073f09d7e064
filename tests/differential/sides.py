"""The sides of the comparison: one benchmark text through tarnwick to a solver.

    z3/auflia     tarnwick | smt1to2 | z3
    cvc5/auflia   tarnwick | smt1to2 | cvc5
    cvc5/native   tarnwick --target cvc5 | cvc5   (when tarnwick has that target)
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "solvers"))
import solvers  # noqa: E402

AUFLIA_SIDES = ("z3/auflia", "cvc5/auflia")
NATIVE_SIDE = "cvc5/native"
PROBE = b"(benchmark probe :logic FiniteSetWithCard :formula true)\n"


class TranslationFailure(Exception):
    """tarnwick or smt1to2 rejected a benchmark; `stage` says which."""

    def __init__(self, stage, message):
        super().__init__(f"{stage}: {message}")
        self.stage = stage
        self.message = message


class Pipeline:
    def __init__(self, bin_dir, seconds):
        self.tarnwick = os.path.join(bin_dir, "tarnwick")
        self.smt1to2 = os.path.join(bin_dir, "smt1to2")
        self.seconds = seconds
        self.native = self.has_native_target()
        self.sides = AUFLIA_SIDES + ((NATIVE_SIDE,) if self.native else ())

    def has_native_target(self):
        """Whether tarnwick accepts --target cvc5 (a newer build does)."""
        try:
            run = subprocess.run([self.tarnwick, "--target", "cvc5"], input=PROBE,
                                 capture_output=True, timeout=30)
        except (OSError, subprocess.TimeoutExpired):
            return False
        return run.returncode == 0 and b"(check-sat)" in run.stdout

    def run(self, args, data, stage):
        run = subprocess.run(args, input=data, capture_output=True, timeout=120)
        if run.returncode != 0 or not run.stdout.strip():
            raise TranslationFailure(stage, run.stderr.decode(errors="replace").strip()
                                     or f"exit status {run.returncode}, no output")
        return run.stdout

    def auflia(self, text):
        out = self.run([self.tarnwick], text.encode(), "tarnwick")
        return self.run([self.smt1to2], out, "smt1to2")

    def native_script(self, text):
        return self.run([self.tarnwick, "--target", "cvc5"], text.encode(),
                        "tarnwick --target cvc5")

    def translate(self, text, sides=None):
        """The script of every side wanted; raises TranslationFailure."""
        sides = sides or self.sides
        scripts = {}
        if any(s in AUFLIA_SIDES for s in sides):
            script = self.auflia(text)
            for s in sides:
                if s in AUFLIA_SIDES:
                    scripts[s] = script
        if NATIVE_SIDE in sides:
            scripts[NATIVE_SIDE] = self.native_script(text)
        return scripts

    def answers(self, text, sides=None):
        """side -> solvers.Answer; raises TranslationFailure."""
        scripts = self.translate(text, sides)
        return {side: solvers.run_solver(side.split("/")[0], script, self.seconds)
                for side, script in scripts.items()}


def definitive(answers):
    return {side: a.verdict for side, a in answers.items() if a.verdict in ("sat", "unsat")}
