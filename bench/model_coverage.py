#!/usr/bin/env python3
"""Whether every sat answer comes with a model: tarnwick-solve --model over many benchmarks.

Runs `tarnwick-solve --model --format json --jobs N` over the benchmarks of the folders given
(default tests/corpus and tests/solvers) and over planted benchmarks of the differential
generators (sat by construction; COUNT per logic and class, classes general and twins), and
counts per logic: sat answers, with a model, checked in full, partly checked, no model,
failed. Each heading that is not "model (checked)" is counted under its text, so the reasons
show. Prints the table in Markdown and the benchmarks whose model failed or is missing.

Usage: bench/model_coverage.py [--bin-dir build/release] [--count 200] [--seed 1] [--jobs 4]
                               [--timeout S] [--keep DIR] [FOLDER...]
"""
import argparse
import collections
import json
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "differential"))
import generator  # noqa: E402
import twins  # noqa: E402

CLASSES = {"general": (generator.generate, generator.LOGICS),
           "twins": (twins.generate, tuple(sorted(set(twins.LOGICS))))}


def corpus_files(folders):
    files = []
    for folder in folders:
        for top, _, names in os.walk(folder):
            files += [os.path.join(top, n) for n in sorted(names) if n.endswith(".smt")]
    return sorted(files)


def planted_files(out, count, seed):
    files = []
    for name, (generate, logics) in CLASSES.items():
        for logic in logics:
            for i in range(count):
                benchmark = generate(seed * 1000003 + i, logic, "planted")
                path = os.path.join(out, f"{name}-{logic}-{i}.smt")
                with open(path, "w") as f:
                    f.write(benchmark.text(with_status=True))
                files.append(path)
    return files


def logic_of(path):
    with open(path) as f:
        found = re.search(r":logic\s+(\S+)", f.read())
    return found.group(1) if found else "?"


def run(solve, files, jobs, timeout):
    command = [solve, "--model", "--format", "json", "--jobs", str(jobs)]
    if timeout:
        command += ["--timeout", str(timeout)]
    done = subprocess.run(command + files, capture_output=True, text=True)
    results = []
    for line in done.stdout.splitlines():
        line = line.strip()
        if line.startswith("{"):
            results.append(json.loads(line))
    return results


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", default=os.path.join(ROOT, "build", "release"))
    parser.add_argument("--count", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--timeout", type=float, default=None)
    parser.add_argument("--keep", help="write the planted benchmarks here and keep them")
    parser.add_argument("folders", nargs="*",
                        default=[os.path.join(ROOT, "tests", "corpus"),
                                 os.path.join(ROOT, "tests", "solvers")])
    args = parser.parse_args()
    solve = os.path.join(args.bin_dir, "tarnwick-solve")
    out = args.keep or tempfile.mkdtemp(prefix="model-coverage-")
    os.makedirs(out, exist_ok=True)
    groups = [("corpus", corpus_files(args.folders))]
    if args.count:
        groups.append(("planted", planted_files(out, args.count, args.seed)))

    rows = collections.OrderedDict()
    reasons = collections.Counter()
    trouble = []
    for group, files in groups:
        for result in run(solve, files, args.jobs, args.timeout):
            if result.get("answer") != "sat":
                continue
            path = result.get("file") or result.get("benchmark") or "?"
            key = (group, logic_of(path) if os.path.exists(path) else "?")
            row = rows.setdefault(key, collections.Counter())
            row["sat"] += 1
            model = result.get("model") or {}
            state = model.get("state", "none")
            row[state] += 1
            if state in ("checked", "partly checked"):
                row["with a model"] += 1
            if state != "checked":
                heading = re.sub(r"\d+", "N", model.get("heading", "(no model field)"))
                reasons[(state, heading)] += 1
            if state in ("none", "failed"):
                trouble.append((state, path, result.get("solver", "?") + ": " + model.get("heading", "")))

    columns = ["sat", "with a model", "checked", "partly checked", "none", "failed"]
    print("| benchmarks | logic | " + " | ".join(columns) + " |")
    print("|---|---|" + "---|" * len(columns))
    for (group, logic), row in rows.items():
        print(f"| {group} | {logic} | " + " | ".join(str(row[c]) for c in columns) + " |")
    print()
    for (state, heading), n in sorted(reasons.items()):
        print(f"{n:5}  {state}: {heading}")
    for state, path, heading in trouble:
        print(f"{state}: {path}: {heading}", file=sys.stderr)
    return 1 if any(state == "failed" for state, _, _ in trouble) else 0


if __name__ == "__main__":
    sys.exit(main())
