#!/usr/bin/env python3
"""Runs, for every row of the tables in the language guide's section "Coming
from SMT-LIB 1.2" (the classic forms, and the mistakes in names), a small
benchmark that uses the form or makes the mistake, and checks that tarnwick's
report gives the hint for it, with the guide's spelling (the first quoted text
of the row's second cell).

Fails when the guide has a row that CASES below does not cover, or CASES a row
the guide no longer has.

  check_classic_hints.py --bin-dir BUILD_DIR docs/language.md
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

SETS = "(benchmark b :logic FiniteSetWithCard\n"
PREDICATE_HINT = "  hint: p is declared only by the ignored :extrapreds; write :extrafuns ((p E Bool))"

# The guide's classic form (its first cell) -> (benchmark, the hint lines the report must hold).
CASES = {
    "`:extrasorts (E)`": (
        SETS + "  :extrasorts (E)\n  :formula true)\n",
        ["  hint: SMT-LIB 1.2's :extrasorts (E) is written :extrasorts ((E 0)) here: every sort "
         "with its arity"]),
    "`:extrapreds ((p E))`": (
        SETS + "  :extrasorts ((E 0)) :extrafuns ((e E))\n  :extrapreds ((p E))\n"
        "  :formula (p e))\n",
        ["  hint: SMT-LIB 1.2's :extrapreds is written :extrafuns ((p E Bool)) here: a predicate "
         "is a function to Bool", PREDICATE_HINT]),
    "`(forall (?x Int) (?y Int) F)`": (
        SETS + "  :formula (forall (?x Int) (?y Int) (= ?x ?y)))\n",
        ["  hint: SMT-LIB 1.2's (forall (?x Int) (?y Int) F) is written (forall ((x Int) (y Int)) "
         "F) here: the variables in one more pair of parentheses; ? is not needed"]),
    "`(iff F G)`": (
        SETS + "  :formula (iff true false))\n",
        ["  hint: SMT-LIB 1.2's (iff F G) is written (= F G) here"]),
    "`(if_then_else F G H)`": (
        SETS + "  :formula (if_then_else true false true))\n",
        ["  hint: SMT-LIB 1.2's (if_then_else F G H) is written (ite F G H) here"]),
    "`(flet ($f F) G)`": (
        SETS + "  :formula (flet ($f true) (and $f true)))\n",
        ["  hint: SMT-LIB 1.2's (flet ($f F) G) is written (let ((f F)) G) here: one let for terms "
         "and formulas; $ is not needed"]),
    "`(let (?x t) F)`": (
        SETS + "  :formula (let (?x 1) (= ?x 1)))\n",
        ["  hint: SMT-LIB 1.2's (let (?x t) F) is written (let ((x t)) F) here"]),
    "`:source { free text }`": (
        SETS + "  :source { A benchmark\n  from a classic library }\n  :formula true)\n",
        ["  hint: SMT-LIB 1.2's :source { free text } is written :source \"free text\" here: an "
         "attribute's value is a literal, a name or a parenthesised list of those"]),
    "`:assumption` / `:formula` before `:logic`": (
        "(benchmark b\n  :assumption true\n  :logic FiniteSetWithCard\n  :formula true)\n",
        ["  hint: :logic comes first, right after the benchmark's name"]),
    "`(~ t)`": (
        SETS + "  :extrafuns ((x Int))\n  :formula (= x (~ 3)))\n",
        ["  hint: SMT-LIB 1.2's (~ t) is written (- t) here"]),
    "`-3`": (
        SETS + "  :extrafuns ((x Int))\n  :formula (= x -3))\n",
        ["  hint: there are no negative literals: write (- 3)"]),
    "`:logic AUFLIA`, or any other logic of SMT-LIB": (
        "(benchmark b :logic AUFLIA :formula true)\n",
        ["  hint: the supported logics are FiniteSetWithCard, ListWithLength, FiniteMap, "
         "FiniteRelationWithCard and LRM"]),
    # The mistakes in names.
    "a sort or an operation of another logic: `(List Int)` under `:logic FiniteSetWithCard`": (
        SETS + "  :extrafuns ((xs (List Int)))\n  :formula true)\n",
        ["  hint: List is a sort of the logics ListWithLength and LRM, not of FiniteSetWithCard"]),
    "arguments in the wrong order: `(nth xs 0)`, `(in s a)`, `(overwrite m 5 k)`": (
        "(benchmark b :logic ListWithLength\n  :extrafuns ((xs (List Int)))\n"
        "  :formula (= (nth xs 0) 1))\n",
        ["  hint: nth fits with the two arguments in the other order: its argument sorts are "
         "(Int (List Int))"]),
    "a misspelt name: `(unoin s t)`": (
        SETS + "  :extrafuns ((s (Set Int)) (t (Set Int)))\n  :formula (= (unoin s t) s))\n",
        ["  hint: did you mean union?"]),
}


def classic_rows(text):
    """(line, first cell, second cell) of each row of the section's tables."""
    section = re.search(r"^## Coming from SMT-LIB 1\.2\n(.*?)(?=^## |\Z)", text, re.S | re.M)
    if not section:
        raise SystemExit("the guide has no section \"Coming from SMT-LIB 1.2\"")
    first_line = text.count("\n", 0, section.start(1)) + 1
    rows = []
    for number, line in enumerate(section.group(1).split("\n"), first_line):
        if not line.startswith("|"):
            continue
        if set(line) <= set("|- "):
            rows.pop()  # the table's heading, just above
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        rows.append((number, cells[0], cells[1]))
    return rows


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("guide")
    args = parser.parse_args()
    tarnwick = os.path.join(args.bin_dir, "tarnwick")
    rows = classic_rows(open(args.guide, encoding="utf-8").read())
    failures = []
    for stale in sorted(set(CASES) - {classic for _, classic, _ in rows}):
        failures.append(f"the test covers {stale}, which the guide no longer lists")
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "classic.smt")
        for line, classic, spelled in rows:
            if classic not in CASES:
                failures.append(f"{args.guide}:{line}: no benchmark for the row {classic}")
                continue
            benchmark, hints = CASES[classic]
            spelling = re.search(r"`([^`]+)`", spelled).group(1)
            with open(path, "w", encoding="utf-8") as out:
                out.write(benchmark)
            run = subprocess.run([tarnwick, path], capture_output=True, text=True)
            report = run.stderr.split("\n")
            for hint in hints:
                if hint not in report:
                    failures.append(f"{args.guide}:{line}: {classic}: no line {hint!r} in\n"
                                    + run.stderr)
            if not any(spelling in hint for hint in hints):
                failures.append(f"{args.guide}:{line}: {classic}: no hint has the guide's "
                                f"spelling {spelling}")
            if run.returncode != 1:
                failures.append(f"{args.guide}:{line}: {classic}: status {run.returncode}")
    for failure in failures:
        print(failure)
    print(f"{len(rows)} rows, {len(failures)} problems")
    return 1 if failures or not rows else 0


if __name__ == "__main__":
    sys.exit(main())
