"""Runs SMT-LIB 2.6 scripts through z3 and cvc5 and classifies their answers."""
import os
import re
import shutil
import subprocess
import time

SOLVERS = ("z3", "cvc5")


def solver_command(solver, seconds):
    """The command line that reads a script on standard input, stopping after `seconds`."""
    if solver == "z3":
        return ["z3", "-smt2", "-in", f"-T:{seconds}"]
    return ["cvc5", "--lang", "smt2", f"--tlimit={int(seconds * 1000)}"]


def missing_solvers():
    return [s for s in SOLVERS if shutil.which(s) is None]


class Answer:
    """One solver run: its verdict (sat, unsat, unknown, timeout or error), time and text."""

    def __init__(self, verdict, seconds, text):
        self.verdict = verdict
        self.seconds = seconds
        self.text = text


def run_solver(solver, script, seconds):
    start = time.monotonic()
    try:
        run = subprocess.run(solver_command(solver, seconds), input=script, capture_output=True,
                             timeout=seconds + 10)
    except subprocess.TimeoutExpired:
        return Answer("timeout", time.monotonic() - start, "killed after the time limit")
    elapsed = time.monotonic() - start
    out = run.stdout.decode(errors="replace")
    err = run.stderr.decode(errors="replace")
    # A script that states its status makes cvc5 stop when its answer differs.
    contradicted = STATUS_CONTRADICTED.search(out + err)
    if contradicted:
        return Answer(contradicted.group(2), elapsed, (out + err).strip())
    lines = [l.strip() for l in out.splitlines() if l.strip()]
    # Any error line means the solver did not accept the script, whatever it answered.
    if "(error" in out or "error" in err.lower() and "interrupted" not in err:
        return Answer("error", elapsed, (out + err).strip())
    first = lines[0] if lines else ""
    if first in ("sat", "unsat"):
        return Answer(first, elapsed, out)
    if first == "timeout" or "interrupted by timeout" in err or "interrupted" in err:
        return Answer("timeout", elapsed, (out + err).strip())
    if first == "unknown":
        return Answer("unknown", elapsed, out)
    return Answer("error", elapsed, (out + err).strip() or f"exit status {run.returncode}")


def opposite(verdict, expected):
    return {verdict, expected} == {"sat", "unsat"}


STATUS = re.compile(rb":status\s+(sat|unsat|unknown)\b")
STATUS_CONTRADICTED = re.compile(r"Expected result (sat|unsat) but got (sat|unsat)")
LOGIC = re.compile(rb":logic\s+([A-Za-z]+)")


def logic_of(path):
    with open(path, "rb") as f:
        found = LOGIC.search(f.read())
    return found.group(1).decode() if found else "?"


def expected_status(path):
    with open(path, "rb") as f:
        found = STATUS.search(f.read())
    return found.group(1).decode() if found else "unknown"


def find_files(folder, suffix):
    found = []
    for root, _, files in os.walk(folder):
        found += [os.path.join(root, f) for f in files if f.endswith(suffix)]
    return sorted(found)
