#!/usr/bin/env python3
"""How many ground benchmarks cvc5 decides on the cvc5 target, per logic.

Generates benchmarks of the differential generator's class `ground` (no quantifiers)
for each logic, translates each with every tarnwick given (`--target cvc5`) and runs
cvc5 on the script with a time limit. Prints, per logic and tarnwick, the benchmarks
decided by cvc5 as it is (tarnwick-solve's cvc5-native), and in brackets those decided
when cvc5 also runs with --fmf-bound on the scripts that say it applies (its
cvc5-native-fmf); lists every answer against the generator's status and every pair of
definitive answers that disagree.

    python3 bench/ground_decided.py --count 200 --timeout 5 --jobs 4 \
        base=OLD/tarnwick new=build/release/tarnwick
"""
import argparse
import concurrent.futures
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "differential"))
import generator  # noqa: E402


FMF_NOTE = "cvc5 --fmf-bound applies"


def solve(script, options, timeout):
    try:
        solved = subprocess.run(["cvc5", "--lang", "smt2", f"--tlimit={int(timeout * 1000)}"]
                                + options, input=script, capture_output=True, text=True,
                                timeout=timeout + 5)
    except subprocess.TimeoutExpired:
        return "timeout"
    lines = solved.stdout.split()
    return lines[0] if lines and lines[0] in ("sat", "unsat", "unknown") else "timeout"


def answer(tarnwick, path, timeout):
    """cvc5's answer, and the answer with --fmf-bound where the script allows it."""
    translated = subprocess.run([tarnwick, "--target", "cvc5", path], capture_output=True,
                                text=True)
    if translated.returncode != 0:
        return "error", "error"
    native = solve(translated.stdout, [], timeout)
    if native in ("sat", "unsat") or FMF_NOTE not in translated.stdout:
        return native, native
    return native, solve(translated.stdout, ["--fmf-bound"], timeout)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("binaries", nargs="+", help="NAME=PATH of a tarnwick")
    ap.add_argument("--count", type=int, default=200, help="benchmarks per logic")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--timeout", type=float, default=5)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--logics", default=",".join(generator.LOGICS))
    ap.add_argument("--keep", help="folder for the benchmarks some tarnwick leaves undecided")
    args = ap.parse_args()
    binaries = [b.split("=", 1) for b in args.binaries]
    logics = args.logics.split(",")
    work = tempfile.mkdtemp(prefix="ground-")
    jobs = []
    for logic in logics:
        for i in range(args.count):
            seed = args.seed * 1000000 + i
            b = generator.generate_ground(seed, logic)
            path = os.path.join(work, f"{logic}-{seed}.smt")
            with open(path, "w") as f:
                f.write(b.text())
            jobs.append((logic, path, b.status))
    results = {}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = {pool.submit(answer, path, p, args.timeout): (logic, p, status, name)
                   for logic, p, status in jobs for name, path in binaries}
        for future in concurrent.futures.as_completed(futures):
            logic, p, status, name = futures[future]
            results[(p, name)] = future.result()
    print(f"{'logic':24}" + "".join(f"{name:>24}" for name, _ in binaries))
    faults = []
    for logic in logics:
        mine = [(p, status) for lg, p, status in jobs if lg == logic]
        row = f"{logic:24}"
        for name, _ in binaries:
            decided = sum(results[(p, name)][0] in ("sat", "unsat") for p, _ in mine)
            either = sum(results[(p, name)][1] in ("sat", "unsat") for p, _ in mine)
            row += f"{decided:>8}/{len(mine)} {100 * decided / len(mine):5.1f}% ({either:>3})"
        print(row)
        for p, status in mine:
            answers = {name: results[(p, name)][1] for name, _ in binaries}
            definite = {a for a in answers.values() if a in ("sat", "unsat")}
            if len(definite) > 1 or (status and definite and definite != {status}):
                faults.append(f"  {os.path.basename(p)} status {status}: {answers}")
            if args.keep and any(results[(p, name)][0] not in ("sat", "unsat")
                                 for name, _ in binaries):
                os.makedirs(args.keep, exist_ok=True)
                with open(p) as src, open(os.path.join(args.keep, os.path.basename(p)),
                                          "w") as dst:
                    dst.write(src.read())
    print("wrong or disagreeing answers:" + ("\n" + "\n".join(faults) if faults else " none"))


if __name__ == "__main__":
    main()
