#!/usr/bin/env python3
"""What asking for the model costs: tarnwick-solve with and without --model, paired.

For each benchmark of the folders given (default tests/corpus) whose :status is sat and that
a first plain run answers sat, runs `tarnwick-solve FILE` and `tarnwick-solve --model FILE`
alternately, RUNS times each, and takes the median wall time of each side. Prints one line
per benchmark (the two medians and their ratio) and the median of the ratios, the figure
to go by on a shared machine. Every run is a separate process; output goes to /dev/null.

Usage: bench/model_cost.py [--bin-dir build/release] [--runs 5] [FOLDER...]
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def wall(command):
    start = time.perf_counter()
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", default=os.path.join(ROOT, "build", "release"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("folders", nargs="*", default=[os.path.join(ROOT, "tests", "corpus")])
    args = parser.parse_args()
    solve = os.path.join(args.bin_dir, "tarnwick-solve")
    files = []
    for folder in args.folders:
        for top, _, names in os.walk(folder):
            files += [os.path.join(top, n) for n in names
                      if n.endswith(".smt") and ":status sat" in open(os.path.join(top, n)).read()]
    ratios = []
    for path in sorted(files):
        first = subprocess.run([solve, "--format", "json", path], capture_output=True, text=True)
        if json.loads(first.stdout)["answer"] != "sat":
            continue
        plain, model = [], []
        for _ in range(args.runs):
            plain.append(wall([solve, path]))
            model.append(wall([solve, "--model", path]))
        a, b = statistics.median(plain), statistics.median(model)
        ratios.append(b / a)
        print(f"{os.path.relpath(path, ROOT):60} {a:7.3f} s {b:7.3f} s  {b / a:5.2f}")
    if not ratios:
        print("no benchmark answered sat")
        return 1
    print(f"{len(ratios)} benchmarks answered sat: --model / plain, median {statistics.median(ratios):.2f} "
          f"(min {min(ratios):.2f}, max {max(ratios):.2f})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
