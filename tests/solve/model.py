#!/usr/bin/env python3
"""tarnwick-solve --model end to end.

With a stand-in for cvc5 that prints a given model: a model the evaluator finds false is a
failed model (exit status 6, its line named), a model the reader refuses gives no model and
says why, and tsv leaves the model out. With the real solvers: each satisfiable benchmark of
tests/corpus that is answered sat gets a checked model, its json and text agree, and the
block placed before the benchmark's :formula gives a benchmark that translates and is
answered sat (or, where the block's statement that a universe has no other elements leaves
the solvers without an answer, one that is sat without those statements); a benchmark that
only z3 answers (a stand-in) gets its model from cvc5 all the same.

Exits with 77 (skipped) when z3 or cvc5 is not installed.

Usage: model.py --bin-dir DIR
"""
import argparse
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MODEL_FAILED = 6

BENCHMARK = ("(benchmark b :logic FiniteSetWithCard :extrafuns ((x Int) (s (Set Int)))\n"
             "  :assumption (in x s)\n"
             "  :formula (= x 1))\n")
WRONG_MODEL = ("sat\n(\n(define-fun x () Int 0)\n"
               "(define-fun s () (Set Int) (set.singleton 0))\n)\n")
UNREADABLE_MODEL = "sat\n(\n(define-fun x () Int 1.5)\n(define-fun s () (Set Int) s)\n)\n"

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, file=sys.stderr)


def run(solve, args):
    return subprocess.run([solve] + args, capture_output=True, text=True, timeout=120)


def with_fake_model(solve, work, output, extra):
    model = os.path.join(work, "model.txt")
    with open(model, "w") as f:
        f.write(output)
    fake = os.path.join(work, "fake_model.sh")
    with open(fake, "w") as f:
        f.write("#!/bin/sh\ncat > /dev/null\ncat \"$1\"\n")
    os.chmod(fake, 0o755)
    benchmark = os.path.join(work, "b.smt")
    with open(benchmark, "w") as f:
        f.write(BENCHMARK)
    return run(solve, ["--model", "--solvers", "cvc5-native",
                       "--solver-command", f"cvc5-native={fake} {model}"] + extra + [benchmark])


def check_stand_in_models(solve, work):
    wrong = with_fake_model(solve, work, WRONG_MODEL, [])
    lines = wrong.stdout.splitlines()
    check(wrong.returncode == MODEL_FAILED,
          f"a false model: exit status {wrong.returncode}, not {MODEL_FAILED}")
    check(len(lines) > 1 and lines[1].startswith("  MODEL FAILED: the formula at line 3 is false")
          and "(:formula (= x 1)))" in lines[1], f"a false model: heading {lines[1:2]}")
    check("  :assumption (= x 0)" in lines, f"a false model: its block {lines}")

    tsv = with_fake_model(solve, work, WRONG_MODEL, ["--format", "tsv"])
    check(tsv.returncode == MODEL_FAILED and len(tsv.stdout.splitlines()) == 1,
          f"tsv: {tsv.returncode} {tsv.stdout!r}")

    unreadable = with_fake_model(solve, work, UNREADABLE_MODEL, ["--format", "json"])
    record = json.loads(unreadable.stdout.splitlines()[0])
    check(unreadable.returncode == 0 and record["answer"] == "sat",
          f"an unreadable model: {unreadable.returncode} {record['answer']}")
    check(record["model"]["state"] == "none" and record["model"]["heading"].startswith(
        "no model: cannot read the solver's model: an integer the reader does not understand"),
        f"an unreadable model: {record['model']}")


def sat_benchmarks():
    found = []
    for top, _, files in os.walk(os.path.join(ROOT, "tests", "corpus")):
        for name in files:
            path = os.path.join(top, name)
            if name.endswith(".smt") and ":status sat" in open(path).read():
                found.append(path)
    return sorted(found)


def with_block(text, lines):
    # Before the :formula attribute; no benchmark of the corpus writes the word in a comment.
    at = text.index(":formula")
    return text[:at] + "\n".join(lines) + "\n  " + text[at:]


def check_benchmark(solve, tarnwick, work, path):
    """Whether the benchmark got a model; failures are recorded on the way."""
    name = os.path.relpath(path, ROOT)
    result = run(solve, ["--model", "--format", "json", path])
    record = json.loads(result.stdout.splitlines()[0])
    if record["answer"] != "sat":
        return False
    model = record["model"]
    # Where the script counts the values of maps that it does not read, the values cvc5 shows
    # there need not make those counts; such a model is shown only when it checks.
    unlisted = model["state"] == "none" and "ranges of maps by counts" in model["heading"]
    check(model["state"] in ("checked", "partly checked") or unlisted,
          f"{name}: {model['heading']}")
    if model["state"] == "none":
        return False
    text = run(solve, ["--model", path]).stdout.splitlines()
    # Another run may find another model; it is printed alike in both formats all the same.
    if text[1] == "  " + model["heading"] and len(text) == len(model["lines"]) + 3:
        check(text[2:2 + len(model["lines"])] == ["  " + line for line in model["lines"]]
              or text[0].split()[-1] != record["solver"], f"{name}: text and json differ")
    for entry in model["names"]:
        stated = (f":assumption {entry['term']}" if "arguments" in entry
                  else f":assumption (= {entry['name']} {entry['term']})")
        check(stated in model["lines"], f"{name}: {entry['name']} is not stated as its term")
    source = open(path).read()
    extended = os.path.join(work, name.replace(os.sep, "_"))
    with open(extended, "w") as f:
        f.write(with_block(source, model["lines"]))
    translated = subprocess.run([tarnwick, "-q", extended], capture_output=True, text=True)
    check(translated.returncode == 0, f"{name} with its model: {translated.stderr}")
    again = json.loads(run(solve, ["--format", "json", extended]).stdout)
    if again["answer"] != "sat":
        # The universes' statements are quantified; without them the rest must be sat.
        kept = [line for line in model["lines"] if not UNIVERSE.match(line)]
        with open(extended, "w") as f:
            f.write(with_block(source, kept))
        again = json.loads(run(solve, ["--format", "json", extended]).stdout)
    check(again["answer"] == "sat", f"{name} with its model: {again['answer']} {again['note']}")
    return True


# The statement that a sort's universe holds the named elements and no others.
UNIVERSE = re.compile(r":assumption \(forall \(\((\S+) \S+\)\) (\(or( \(= \1 \S+\))+\)|\(= \1 \S+\))\)$")


def check_corpus(solve, tarnwick, work):
    # Four benchmarks at a time, each with its own solvers: a bounded load.
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        got = list(pool.map(lambda path: check_benchmark(solve, tarnwick, work, path),
                            sat_benchmarks()))
    check(sum(got) >= 20, f"only {sum(got)} corpus benchmarks got a model")


def check_model_asked_of_cvc5(solve, work):
    # z3 stands in, answering sat at once: the model is then asked of cvc5 on the cvc5 target.
    fake = os.path.join(work, "fake_solver.sh")
    shutil.copy(os.path.join(ROOT, "tests", "solve", "fake_solver.sh"), fake)
    path = os.path.join(ROOT, "tests", "corpus", "sets", "sat_proper_subset.smt")
    result = run(solve, ["--model", "--solvers", "z3", "--solver-command", f"z3=sh {fake} answer sat",
                         "--timeout", "60", path])
    lines = result.stdout.splitlines()
    check(result.returncode == 0 and " z3" in lines[0] and lines[1] == "  model (checked)",
          f"answered by z3: {result.stdout}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    args = parser.parse_args()
    if not shutil.which("z3") or not shutil.which("cvc5"):
        print("z3 or cvc5 not installed: skipped")
        return SKIPPED
    solve = os.path.join(args.bin_dir, "tarnwick-solve")
    tarnwick = os.path.join(args.bin_dir, "tarnwick")
    with tempfile.TemporaryDirectory() as work:
        check_stand_in_models(solve, work)
        check_model_asked_of_cvc5(solve, work)
        check_corpus(solve, tarnwick, work)
    if failures:
        print(f"{len(failures)} failures", file=sys.stderr)
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
