#!/usr/bin/env python3
"""Translates every example of the language guide and fails on any that
tarnwick rejects.

A fenced block that starts with "(benchmark" is translated as it stands. The
examples in the last column of a theory table are translated inside the
declarations named above the table ("Declarations for the examples: ..."),
each as the formula (= EXAMPLE EXAMPLE), which is well sorted whatever the
example's sort.

  check_guide.py --bin-dir BUILD_DIR docs/language.md
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

LOGICS = ("FiniteSetWithCard", "ListWithLength", "FiniteMap", "FiniteRelationWithCard", "LRM")


def fenced_benchmarks(text):
    for match in re.finditer(r"```smt\n(.*?)```", text, re.S):
        block = match.group(1)
        if block.lstrip().startswith("(benchmark"):
            yield text.count("\n", 0, match.start()) + 2, block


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
    print(f"{len(examples)} examples, {failures} not translated")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
