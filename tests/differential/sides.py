"""The sides of the comparison: one benchmark text through tarnwick to a solver.

    z3/auflia     tarnwick | smt1to2 | z3
    cvc5/auflia   tarnwick | smt1to2 | cvc5
    cvc5/native   tarnwick --target cvc5 | cvc5   (when tarnwick has that target)

Answers come from one tarnwick-solve run with every side's solver at once (the solvers z3,
cvc5 and cvc5-native), read by tests/solvers/tarnwick_solve.py.
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "solvers"))
import tarnwick_solve  # noqa: E402

AUFLIA_SIDES = ("z3/auflia", "cvc5/auflia")
NATIVE_SIDE = "cvc5/native"
SOLVER_OF_SIDE = {"z3/auflia": "z3", "cvc5/auflia": "cvc5", NATIVE_SIDE: "cvc5-native"}
PROBE = b"(benchmark probe :logic FiniteSetWithCard :formula true)\n"


class TranslationFailure(Exception):
    """tarnwick or smt1to2 rejected a benchmark; `stage` says which."""

    def __init__(self, stage, message):
        super().__init__(f"{stage}: {message}")
        self.stage = stage
        self.message = message


def stage_of(side, stage):
    """The stage's name as the sides call it: the native side's tarnwick has its option."""
    return "tarnwick --target cvc5" if side == NATIVE_SIDE and stage == "tarnwick" else stage


def without_stage(text, stage):
    """A note without the stage's name in front of it."""
    return text[len(stage) + 1:].lstrip() if text.startswith(stage + ":") else text


class Pipeline:
    def __init__(self, bin_dir, seconds, solve_options=()):
        """solve_options: further options of tarnwick-solve (a test's stand-in solvers)."""
        self.bin_dir = bin_dir
        self.tarnwick = os.path.join(bin_dir, "tarnwick")
        self.smt1to2 = os.path.join(bin_dir, "smt1to2")
        self.seconds = seconds
        self.solve_options = tuple(solve_options)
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
        """The script of every side wanted, from the translation alone (no solver runs);
        raises TranslationFailure."""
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

    def translation_failure(self, text):
        """The TranslationFailure of translate(text), or None when it translates."""
        try:
            self.translate(text)
        except TranslationFailure as failure:
            return failure
        return None

    def answers(self, text, sides=None):
        """side -> solvers.Answer; raises TranslationFailure, for the default output's
        translation before the native one's, as translate does."""
        sides = sides or self.sides
        result = tarnwick_solve.run_text(self.bin_dir, text, self.seconds,
                                         [SOLVER_OF_SIDE[s] for s in sides], self.solve_options)
        answers = {s: result.answers[SOLVER_OF_SIDE[s]] for s in sides}
        for side in sorted(answers, key=lambda s: s == NATIVE_SIDE):
            stage = answers[side].stage
            if stage:
                raise TranslationFailure(stage_of(side, stage),
                                         without_stage(answers[side].text, stage))
        return answers


def definitive(answers):
    return {side: a.verdict for side, a in answers.items() if a.verdict in ("sat", "unsat")}
