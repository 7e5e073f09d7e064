"""The evaluator against the differential generator's models (../differential).

For each seed and each generator class (general and twins), a planted benchmark (every atom true in the model the generator drew) and
a law benchmark (atoms true in the model, then the negation of a law that holds in every
model) are written with their models in the notation of ModelText.h and checked with
model_check:

- planted: every assumption and the formula evaluate to true;
- law: the assumptions are true and the formula false under the generator's model; the
  negated law alone is false (or unchecked, never true) under another model, with new
  constants and every open value at the least value of its sort.

A quantifier the generator's model decides is one the evaluator enumerates, so an
unchecked verdict is a failure too, but for a law that the generator's model cannot decide
either.
"""
import argparse
import itertools
import os
import random
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "differential"))

import generator  # noqa: E402
import sorts  # noqa: E402
import twins  # noqa: E402

# The generator classes: the general one, and twin sorts (sorts a target may write
# alike, with open values that tell them apart).
CLASSES = {"general": generator.Generator, "twins": twins.TwinGenerator}


def sort_text(s):
    return sorts.text(s)


def value_text(v, s):
    head = s[0]
    if head == "Bool":
        return "true" if v else "false"
    if head == "Int":
        return str(v)
    if head == "U":
        return f"(elem {s[1]} {v[2]})"
    if head == "App":
        return f"(elem {sort_text(s)} {v[2]})"
    if head == "Tuple":
        return "(tuple " + " ".join(value_text(x, c) for x, c in zip(v, s[1:])) + ")"
    if head == "List":
        return "(list " + " ".join(value_text(x, s[1]) for x in v) + ")"
    if head == "Set":
        return "(set " + " ".join(value_text(x, s[1]) for x in v) + ")"
    if head == "Map":
        return "(map " + " ".join(f"({value_text(k, s[1])} {value_text(x, s[2])})"
                                  for k, x in v) + ")"
    raise ValueError(s)


def model_text(bench, constants=None, tables=True):
    model = bench.model
    lines = []
    for name, size in model.universes.items():
        key = name if isinstance(name, str) else sort_text(name)
        lines.append(f"(universe {key} {size})")
    values = model.constants if constants is None else constants
    for name, s in bench.decls.constants:
        lines.append(f"(constant {name} {value_text(values[name], s)})")
    if not tables:
        return "\n".join(lines) + "\n"
    signatures = {n: (args, r) for n, args, r in bench.decls.functions}
    for tag, table in model.functions.items():
        kind, s = tag
        for args, v in table.items():
            if kind == "fun":
                arg_sorts, result = signatures[s]
                argv = " ".join(value_text(a, t) for a, t in zip(args, arg_sorts))
                lines.append(f"(function {s} ({argv}) {value_text(v, result)})")
            elif kind == "head":
                lines.append(f"(head {sort_text(sorts.list_of(s))} {value_text(v, s)})")
            elif kind == "tail":
                lines.append(f"(tail {sort_text(s)} {value_text(v, s)})")
            elif kind == "nth":
                ls = sorts.list_of(s)
                lines.append(f"(nth {sort_text(ls)} {value_text(args[1], ls)} "
                             f"{args[0]} {value_text(v, s)})")
            elif kind == "apply":
                lines.append(f"(apply {sort_text(s)} {value_text(args[0], s)} "
                             f"{value_text(args[1], s[1])} {value_text(v, s[2])})")
            else:
                raise ValueError(tag)
    return "\n".join(lines) + "\n"


def check(model_check, folder, name, text, model, fill=False):
    bench_path = os.path.join(folder, name + ".smt")
    model_path = os.path.join(folder, name + ".model")
    with open(bench_path, "w") as f:
        f.write(text)
    with open(model_path, "w") as f:
        f.write(model)
    command = [model_check, bench_path, model_path] + (["--fill"] if fill else [])
    run = subprocess.run(command, capture_output=True, text=True)
    if run.returncode != 0:
        return None, run.stderr.strip()
    verdicts = []
    for line in run.stdout.splitlines():
        what, _, verdict, _ = (line.split(" ", 3) + [""])[:4]
        verdicts.append((what, verdict))
    return verdicts, run.stdout


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--model-check", required=True)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--count", type=int, default=300)
    parser.add_argument("--keep", help="a folder to keep the failing benchmarks in")
    args = parser.parse_args()
    failures = []
    tally = {"planted": 0, "law": 0, "law-undecidable": 0, "law-other-model": 0,
             "law-other-unchecked": 0}
    with tempfile.TemporaryDirectory() as folder:
        for seed in range(args.seed, args.seed + args.count):
            for (cls, make), kind in itertools.product(CLASSES.items(), ("planted", "law")):
                try:
                    bench = make(seed, kind=kind).generate()
                except (AssertionError, RecursionError):
                    continue  # the generator's own check refused this seed
                name = f"{cls}-{kind}{seed}"
                # A law the generator's model cannot decide either (a quantifier over
                # Int or over too many values) may stay unchecked. Asked before the
                # model is written: asking may choose further open values.
                decidable = True
                if kind == "law":
                    try:
                        bench.model.evaluate(bench.atoms[bench.law][0])
                    except generator.NotEvaluable:
                        decidable = False
                verdicts, out = check(args.model_check, folder, name, bench.text(),
                                      model_text(bench))
                problem = None
                if verdicts is None:
                    problem = "model_check failed: " + out
                elif kind == "planted":
                    if any(v != "true" for _, v in verdicts):
                        problem = "a planted atom is not true:\n" + out
                else:
                    wanted = ("false",) if decidable else ("false", "unchecked")
                    if any(v != "true" for w, v in verdicts if w == "assumption") or \
                            verdicts[-1][1] not in wanted:
                        problem = "a law benchmark is not false in its model:\n" + out
                tally[kind] += 1
                tally["law-undecidable"] += not decidable
                if problem is None and kind == "law":
                    # The negated law alone, under other constants.
                    rng = random.Random(seed * 7919 + 1)
                    others = {n: sorts.random_value(s, rng, bench.model.universes)
                              for n, s in bench.decls.constants}
                    text = bench.text(atoms=[bench.atoms[bench.law]])
                    verdicts, out = check(args.model_check, folder, name + "-other", text,
                                          model_text(bench, others, tables=False),
                                          fill=True)
                    tally["law-other-model"] += 1
                    if verdicts is None or verdicts[-1][1] == "true":
                        problem = "a negated law is true in another model:\n" + str(out)
                    elif verdicts[-1][1] == "unchecked":
                        tally["law-other-unchecked"] += 1
                if problem:
                    failures.append((name, problem))
                    if args.keep:
                        os.makedirs(args.keep, exist_ok=True)
                        for ext in (".smt", ".model"):
                            src = os.path.join(folder, name + ext)
                            with open(src) as f, \
                                    open(os.path.join(args.keep, name + ext), "w") as g:
                                g.write(f.read())
    print(", ".join(f"{k}: {v}" for k, v in tally.items()))
    for name, problem in failures[:10]:
        print(f"{name}: {problem}")
    if failures:
        print(f"{len(failures)} failures")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
