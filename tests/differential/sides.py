"""The sides of the comparison: one benchmark text through tarnwick to a solver.

    z3/auflia     tarnwick | smt1to2 | z3
    cvc5/auflia   tarnwick | smt1to2 | cvc5
    cvc5/cvc5     tarnwick --target cvc5 | cvc5   (when tarnwick has that target)
    cvc5-mbqi/cvc5, cvc5-mbqi-fmf/cvc5   the same with cvc5 --mbqi (and --finite-model-find),
                  with --cvc5-modes, where the script has quantifiers

The targets come from tarnwick's own list (`tarnwick --target help`). Answers come from
tarnwick-solve, one run per side with that side's solver alone (z3, cvc5, cvc5-native), read
by tests/solvers/tarnwick_solve.py.
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "solvers"))
import tarnwick_solve  # noqa: E402

DEFAULT_TARGET = "auflia"
AUFLIA_SIDES = ("z3/auflia", "cvc5/auflia")
# The tarnwick-solve solver that reads each other target's own script.
SOLVER_OF_TARGET = {"cvc5": "cvc5-native"}
# cvc5's modes for quantified scripts on the cvc5 target, sides of their own on request
# (--cvc5-modes); each runs only where its scope takes the benchmark, and has no answer
# elsewhere.
MODE_SIDES = {"cvc5-mbqi/cvc5": "cvc5-native-mbqi", "cvc5-mbqi-fmf/cvc5": "cvc5-native-mbqi-fmf"}
SOLVER_OF_SIDE = {"z3/auflia": "z3", "cvc5/auflia": "cvc5",
                  **{f"{t}/{t}": solver for t, solver in SOLVER_OF_TARGET.items()},
                  **MODE_SIDES}
PROBE = b"(benchmark probe :logic FiniteSetWithCard :formula true)\n"


class TranslationFailure(Exception):
    """tarnwick or smt1to2 rejected a benchmark; `stage` says which."""

    def __init__(self, stage, message):
        super().__init__(f"{stage}: {message}")
        self.stage = stage
        self.message = message


def stage_of(side, stage):
    """The stage's name as the sides call it: a target side's tarnwick has its option."""
    if side in AUFLIA_SIDES or stage != "tarnwick":
        return stage
    return f"tarnwick --target {side.split('/')[1]}"


def without_stage(text, stage):
    """A note without the stage's name in front of it."""
    return text[len(stage) + 1:].lstrip() if text.startswith(stage + ":") else text


class Pipeline:
    def __init__(self, bin_dir, seconds, solve_options=(), modes=False):
        """solve_options: further options of tarnwick-solve (a test's stand-in solvers);
        modes: the sides of MODE_SIDES too, when tarnwick has the cvc5 target."""
        self.bin_dir = bin_dir
        self.tarnwick = os.path.join(bin_dir, "tarnwick")
        self.smt1to2 = os.path.join(bin_dir, "smt1to2")
        self.seconds = seconds
        self.solve_options = tuple(solve_options)
        self.targets = [t for t in self.listed_targets()
                        if t != DEFAULT_TARGET and t in SOLVER_OF_TARGET]
        self.sides = AUFLIA_SIDES + tuple(f"{t}/{t}" for t in self.targets)
        self.has_cvc5_target = "cvc5" in self.targets
        if modes and self.has_cvc5_target:
            self.sides += tuple(MODE_SIDES)

    def listed_targets(self):
        """The names in tarnwick's list of targets; for a build without the list, cvc5 when
        it accepts --target cvc5."""
        try:
            run = subprocess.run([self.tarnwick, "--target", "help"], capture_output=True,
                                 timeout=30)
            if run.returncode == 0:
                return [line.split()[0] for line in run.stdout.decode().splitlines()
                        if line.strip()]
            run = subprocess.run([self.tarnwick, "--target", "cvc5"], input=PROBE,
                                 capture_output=True, timeout=30)
        except (OSError, subprocess.TimeoutExpired):
            return []
        return ["cvc5"] if run.returncode == 0 and b"(check-sat)" in run.stdout else []

    def run(self, args, data, stage):
        run = subprocess.run(args, input=data, capture_output=True, timeout=120)
        if run.returncode != 0 or not run.stdout.strip():
            raise TranslationFailure(stage, run.stderr.decode(errors="replace").strip()
                                     or f"exit status {run.returncode}, no output")
        return run.stdout

    def auflia(self, text):
        out = self.run([self.tarnwick], text.encode(), "tarnwick")
        return self.run([self.smt1to2], out, "smt1to2")

    def target_script(self, target, text):
        return self.run([self.tarnwick, "--target", target], text.encode(),
                        f"tarnwick --target {target}")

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
        for s in sides:
            if s not in AUFLIA_SIDES:
                scripts[s] = self.target_script(s.split("/")[1], text)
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
        translation before the other targets', as translate does."""
        sides = sides or self.sides
        result = tarnwick_solve.run_text(self.bin_dir, text, self.seconds,
                                         [SOLVER_OF_SIDE[s] for s in sides], self.solve_options)
        answers = {s: result.answers[SOLVER_OF_SIDE[s]] for s in sides
                   if SOLVER_OF_SIDE[s] in result.answers}
        for side in sorted(answers, key=lambda s: s not in AUFLIA_SIDES):
            stage = answers[side].stage
            if stage:
                raise TranslationFailure(stage_of(side, stage),
                                         without_stage(answers[side].text, stage))
        return answers


def definitive(answers):
    return {side: a.verdict for side, a in answers.items() if a.verdict in ("sat", "unsat")}
