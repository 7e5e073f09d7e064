#!/usr/bin/env python3
"""Runs every test input (each NAME.smt under tests/ and examples/) under both targets and
checks that --target cvc5 writes a script for every input the default target translates,
and fails with the default's standard error and status, writing nothing, on every other.

The one exception is a failure of the default target's own output: two input symbols that
its name table would give one output identifier, or a template file it cannot read. The
script of the cvc5 target has names of its own and needs no templates, so it must be
written for those inputs.

With --parse, every script is also read by cvc5 (--parse-only), which checks its syntax,
its names and the sorts of every term.

Usage: compare.py --bin-dir DIR [--repo DIR] [--parse]
"""
import argparse
import os
import shutil
import subprocess
import sys

# Reports of the default target's output alone (after "Error: ").
AUFLIA_OUTPUT_FAILURES = ("The output identifier ", "File ")


def inputs(repo):
    found = []
    for top in ("tests", "examples"):
        for root, dirs, files in os.walk(os.path.join(repo, top)):
            dirs[:] = [d for d in dirs if d != "build"]
            found += [os.path.join(root, f) for f in files if f.endswith(".smt")]
    return sorted(found)


def run(program, options, path):
    name = os.path.basename(path)
    if name.endswith(".stdin.smt"):
        with open(path, "rb") as stdin:
            proc = subprocess.run([program] + options, stdin=stdin, capture_output=True,
                                  cwd=os.path.dirname(path), timeout=300)
    else:
        proc = subprocess.run([program] + options + [name], stdin=subprocess.DEVNULL,
                              capture_output=True, cwd=os.path.dirname(path), timeout=300)
    return proc.returncode, proc.stdout, proc.stderr.decode(errors="replace")


def auflia_output_failure(err):
    last = err.rstrip("\n").split("\n")[-1]
    return any(last.startswith("Error: " + report) for report in AUFLIA_OUTPUT_FAILURES)


def parse_problem(script):
    proc = subprocess.run(["cvc5", "--lang", "smt2", "--parse-only"], input=script,
                          capture_output=True, timeout=300)
    text = (proc.stdout + proc.stderr).decode(errors="replace").strip()
    return "cvc5 does not read the script: " + text[:500] if proc.returncode or text else None


def compare(program, path, parse):
    """The problems of one input, empty when the targets agree."""
    status, out, err = run(program, [], path)
    cvc5_status, cvc5_out, cvc5_err = run(program, ["--target", "cvc5"], path)
    if status == 0 or auflia_output_failure(err):
        problems = []
        if cvc5_status != 0:
            problems.append("the cvc5 target failed (status %d)" % cvc5_status)
        if not cvc5_out.startswith(b";") or b"(check-sat)\n(exit)\n" not in cvc5_out:
            problems.append("no complete script on standard output")
        if status == 0 and cvc5_err != err:
            problems.append("standard error differs")
        if parse and not problems:
            problem = parse_problem(cvc5_out)
            if problem:
                problems.append(problem)
        return problems, cvc5_err
    problems = []
    if (cvc5_status, cvc5_err) != (status, err):
        problems.append("status or standard error differs from the default target's")
    if cvc5_out:
        problems.append("%d bytes on standard output" % len(cvc5_out))
    return problems, cvc5_err


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--bin-dir", required=True)
    ap.add_argument("--repo", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    ap.add_argument("--parse", action="store_true", help="have cvc5 read every script")
    args = ap.parse_args()
    if args.parse and shutil.which("cvc5") is None:
        print("targets: skipped, cvc5 is not installed (scripts/install-deps.sh installs it)")
        return 77
    program = os.path.join(os.path.abspath(args.bin_dir), "tarnwick")
    paths = inputs(os.path.abspath(args.repo))
    failed = 0
    for path in paths:
        problems, err = compare(program, path, args.parse)
        if problems:
            failed += 1
            print("FAIL %s: %s" % (os.path.relpath(path, args.repo), "; ".join(problems)))
            print("--- standard error of the cvc5 target\n" + err[:2000])
    print("%d inputs, %d failed" % (len(paths), failed))
    return 1 if failed or not paths else 0


if __name__ == "__main__":
    sys.exit(main())
