"""What the solver harnesses share: the solvers, the benchmarks' stated status and logic,
and the answers, which come from tarnwick-solve (tarnwick_solve.py reads them)."""
import os
import re
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tarnwick_solve import Answer  # noqa: E402,F401  (the harnesses' answers)

SOLVERS = ("z3", "cvc5")


def missing_solvers():
    return [s for s in SOLVERS if shutil.which(s) is None]


def opposite(verdict, expected):
    return {verdict, expected} == {"sat", "unsat"}


STATUS = re.compile(rb":status\s+(sat|unsat|unknown)\b")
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
