#!/usr/bin/env python3
"""Translates every example of the language guide and fails on any that
tarnwick rejects.

A fenced block that starts with "(benchmark" is translated as it stands. The
examples in the last column of a theory table are translated inside the
declarations named above the table ("Declarations for the examples: ..."),
each as the formula (= EXAMPLE EXAMPLE), which is well sorted whatever the
example's sort.

A benchmark block followed by the output of "$ tarnwick-solve --model NAME.smt" is a
counterexample: its model's attribute lines, placed before the benchmark's :formula, must
translate. Where tarnwick-solve and cvc5 are at hand, the benchmark is solved again: it must
be answered sat with the guide's heading, and, when the solver that answered is the guide's,
with the guide's very model.

  check_guide.py --bin-dir BUILD_DIR docs/language.md
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

LOGICS = ("FiniteSetWithCard", "ListWithLength", "FiniteMap", "FiniteRelationWithCard", "LRM")


def fenced_benchmarks(text):
    for match in re.finditer(r"```smt\n(.*?)```", text, re.S):
        block = match.group(1)
        if block.lstrip().startswith("(benchmark"):
            yield text.count("\n", 0, match.start()) + 2, block


def counterexamples(text):
    """(line, benchmark text, the output lines shown) for each benchmark block that the
    output of tarnwick-solve --model follows."""
    blocks = list(re.finditer(r"```(\w+)\n(.*?)```", text, re.S))
    for first, second in zip(blocks, blocks[1:]):
        if first.group(1) != "smt" or second.group(1) != "text":
            continue
        shown = second.group(2).rstrip("\n").split("\n")
        if not shown[0].startswith("$ tarnwick-solve --model "):
            continue
        yield text.count("\n", 0, second.start()) + 2, first.group(2), shown[1:]


def with_model(benchmark, lines):
    at = benchmark.index(":formula")
    return benchmark[:at] + "\n".join(line.strip() for line in lines) + "\n  " + benchmark[at:]


def check_counterexample(tarnwick, solve, path, line, benchmark, shown):
    """The failures of one counterexample, as messages."""
    failures = []
    attributes = [entry for entry in shown[1:] if entry.startswith("  :")]
    if not attributes or not shown[1].startswith("  model ("):
        return [f"{line}: no model shown"]
    with open(path, "w", encoding="utf-8") as out:
        out.write(with_model(benchmark, attributes))
    run = subprocess.run([tarnwick, path], capture_output=True, text=True)
    if run.returncode != 0:
        failures.append(f"{line}: the model placed before :formula is not translated\n" + run.stderr)
    if not solve:
        return failures
    with open(path, "w", encoding="utf-8") as out:
        out.write(benchmark)
    run = subprocess.run([solve, "--model", path], capture_output=True, text=True)
    got = run.stdout.split("\n")
    fields, guide = got[0].split(), shown[0].split()
    if len(fields) < 4 or fields[1] != "sat" or got[1] != shown[1]:
        failures.append(f"{line}: tarnwick-solve --model gives\n" + run.stdout)
    elif fields[-1] == guide[-1] and got[1:1 + len(shown) - 1] != shown[1:]:
        failures.append(f"{line}: {guide[-1]} gives another model now\n" + run.stdout)
    return failures


def table_examples(text):
    """(line, benchmark text) for each example in a table whose section names
    its declarations."""
    logic = None
    declarations = None
    lines = text.split("\n")
    pending = ""
    for number, line in enumerate(lines, 1):
        if line.startswith("#"):
            logic, declarations, pending = None, None, ""
            named = re.findall(r"`(\w+)`", line)
            if named and named[0] in LOGICS:
                logic = named[0]
            continue
        if "Declarations for the examples" in line or pending:
            pending += " " + line
            if not line.strip() or line.rstrip().endswith("."):
                declarations = re.findall(r"`(:extra\w+ .*?)`", pending)
                stated = re.search(r"logic `(\w+)`", pending)
                if stated:
                    logic = stated.group(1)
                pending = ""
            continue
        if not line.startswith("|"):
            continue
        if declarations is None:
            # A table of examples without declarations would go unchecked.
            if line.startswith("| Operation"):
                raise SystemExit(f"{number}: an example table without declarations above it")
            continue
            continue
        cells = [cell.strip() for cell in line.strip("|").split("|")]
        example = re.fullmatch(r"`(.+)`", cells[-1])
        if not example or cells[-1] == "Example":
            continue
        term = example.group(1)
        yield number, (f"(benchmark guide_example :logic {logic} {' '.join(declarations)}\n"
                       f"  :formula (= {term} {term}))\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("guide")
    args = parser.parse_args()
    tarnwick = os.path.join(args.bin_dir, "tarnwick")
    text = open(args.guide, encoding="utf-8").read()
    examples = list(fenced_benchmarks(text)) + list(table_examples(text))
    failures = 0
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "example.smt")
        for line, benchmark in examples:
            with open(path, "w", encoding="utf-8") as out:
                out.write(benchmark)
            run = subprocess.run([tarnwick, path], capture_output=True, text=True)
            if run.returncode != 0 or not run.stdout.startswith("(benchmark"):
                failures += 1
                print(f"{args.guide}:{line}: example not translated (status {run.returncode})")
                print(benchmark + run.stderr)
        solve = os.path.join(args.bin_dir, "tarnwick-solve")
        if not (os.access(solve, os.X_OK) and shutil.which("cvc5") and shutil.which("z3")):
            solve = None
        shown = list(counterexamples(text))
        wrong = 0
        for line, benchmark, output in shown:
            problems = check_counterexample(tarnwick, solve, path, line, benchmark, output)
            for problem in problems:
                print(f"{args.guide}:{problem}")
            wrong += bool(problems)
    print(f"{len(examples)} examples, {failures} not translated; {len(shown)} counterexamples, "
          f"{wrong} wrong" + ("" if solve else " (not solved again: no tarnwick-solve or solvers)"))
    return 1 if failures or wrong else 0


if __name__ == "__main__":
    sys.exit(main())
