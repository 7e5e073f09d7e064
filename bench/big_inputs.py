#!/usr/bin/env python3
"""Scaling and throughput of whole runs on big generated benchmarks.

For each family and size it generates the benchmark (once, into the data
folder), runs the program on it as a separate process with its output going
to /dev/null, and records wall time, peak resident memory and the exit status.
It then fits time ~ size^k and memory ~ size^m by least squares on the
logarithms and prints Markdown tables for bench/RESULTS.md.

  --compare  also time the cvc5 target (--target cvc5) on the same file, z3
             and cvc5 (--parse-only) reading the same content as SMT-LIB 2.6,
             and the converter on the SMT-LIB 1.2 twin, in the same run
  --stack-kb every run gets this stack limit (default 1024), so a pass that
             recursed over the input's depth would crash here

Generators: gen.py, gen_smt12.py and gen_many_sorts.py beside this script.
Data: --data-dir, else $BENCH_DATA, else <temp dir>/tarnwick-bench; an input
already there is used as it is. Nothing is written into the repository.

Usage:
  bench/big_inputs.py --program build/release/tarnwick [--converter build/release/smt1to2]
                      [--families sets,flat] [--sizes 1,3,10,30,100] [--repeat 3] [--compare]
  bench/big_inputs.py --program build/release/tarnwick --many-sorts 1000,3000,10000,30000
"""
import argparse
import math
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the bench folder free of generated files
from measure import measure, peak_source  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MB = 1000 * 1000


def data_dir():
    d = os.environ.get("BENCH_DATA") or os.path.join(tempfile.gettempdir(), "tarnwick-bench")
    os.makedirs(d, exist_ok=True)
    return d


def ensure(path, command):
    if not os.path.exists(path):
        print("generating " + os.path.basename(path), file=sys.stderr)
        subprocess.run(command, check=True)
    return path


def ext_file(family, size):
    path = os.path.join(data_dir(), "%s-%gMB.ext.smt" % (family, size))
    return ensure(path, [sys.executable, os.path.join(HERE, "gen.py"), family, str(size), path])


def twin_files(family, size):
    prefix = os.path.join(data_dir(), "%s-%gMB" % (family, size))
    ensure(prefix + ".smt2", [sys.executable, os.path.join(HERE, "gen_smt12.py"),
                              family, str(size), prefix])
    return prefix + ".smt", prefix + ".smt2"


def many_sorts_file(n):
    path = os.path.join(data_dir(), "many-sorts-%d.ext.smt" % n)
    return ensure(path, [sys.executable, os.path.join(HERE, "gen_many_sorts.py"), str(n), path])


def best_of(command, repeat, stack_kb):
    """CPU time (user + system) is what the fits use, since wall time on a
    shared machine also measures the other processes."""
    runs = [measure(command, stack_kb) for _ in range(repeat)]
    best = min(runs, key=lambda r: r.cpu)
    return best.wall, best.cpu, max(r.peak for r in runs), best.status, best.stderr


def fit_exponent(points):
    """Slope of log(y) over log(x): y grows like x^slope."""
    if len(points) < 2:
        return float("nan")
    xs = [math.log(x) for x, _ in points]
    ys = [math.log(y) for _, y in points]
    mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
    sxx = sum((x - mx) ** 2 for x in xs)
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sxx


def run_family(args, label, files):
    """files: list of (size label, path). Prints one table; returns the rows."""
    rows = []
    print("\n#### %s\n" % label)
    print("| input | MB | wall s | CPU s | MB/s (CPU) | peak RSS MB | peak bytes per input byte | status |")
    print("|---|---:|---:|---:|---:|---:|---:|---|")
    for name, path in files:
        size = os.path.getsize(path)
        secs, cpu, rss, status, err = best_of([args.program, path], args.repeat, args.stack_kb)
        rows.append((size, max(cpu, 0.01), rss, status))
        print("| %s | %.1f | %.2f | %.2f | %.1f | %.0f | %.1f | %s |" % (
            name, size / MB, secs, cpu, size / MB / max(cpu, 0.01), rss / MB, rss / size,
            "ok" if status == 0 else "status %d: %s" % (status, err.strip().splitlines()[-1:])))
        sys.stdout.flush()
    good = [r for r in rows if r[3] == 0]
    # Start-up and the fixed template text dominate the smallest runs.
    big = [r for r in good if r[0] >= 2.5 * MB]
    which = "inputs of 3 MB and up"
    if len(big) < 2:
        big, which = good, "all inputs"
    print("\nfitted exponent: CPU time ~ size^%.2f, peak memory ~ size^%.2f (%s)" % (
        fit_exponent([(r[0], r[1]) for r in big]), fit_exponent([(r[0], r[2]) for r in big]), which))
    return rows


def compare(args, family, size):
    """Our program on the extended file beside the readers of the same content."""
    ext = ext_file(family, size)
    smt1, smt2 = twin_files(family, size)
    print("\n#### %s %g MB, side by side\n" % (family, size))
    print("| run | input MB | wall s | CPU s | MB/s (CPU) | peak RSS MB |")
    print("|---|---:|---:|---:|---:|---:|")
    runs = [("tarnwick (whole translation)", [args.program, ext], ext),
            ("tarnwick --target cvc5", [args.program, "--target", "cvc5", ext], ext),
            ("z3 4.8.12 reading SMT-LIB 2.6", ["z3", smt2], smt2),
            ("cvc5 --parse-only, SMT-LIB 2.6", ["cvc5", "--parse-only", smt2], smt2)]
    if args.converter:
        runs.append(("smt1to2 on SMT-LIB 1.2", [args.converter, smt1], smt1))
    for name, command, path in runs:
        size_b = os.path.getsize(path)
        secs, cpu, rss, status, err = best_of(command, args.repeat, args.stack_kb)
        note = "" if status == 0 else " (status %d)" % status
        print("| %s%s | %.1f | %.2f | %.2f | %.1f | %.0f |" % (name, note, size_b / MB, secs, cpu,
                                                              size_b / MB / max(cpu, 0.01), rss / MB))
        sys.stdout.flush()


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--program", required=True, help="the tarnwick executable")
    ap.add_argument("--converter", help="the smt1to2 executable, for its own scaling table")
    ap.add_argument("--data-dir", help="folder for the generated inputs")
    ap.add_argument("--families", default="sets,lrm,flat,lets,deep")
    ap.add_argument("--sizes", default="1,3,10,30,100")
    ap.add_argument("--repeat", type=int, default=1)
    ap.add_argument("--stack-kb", type=int, default=1024)
    ap.add_argument("--compare", action="store_true")
    ap.add_argument("--many-sorts", help="comma-separated sort counts for the many-sorts shape")
    args = ap.parse_args()
    if args.data_dir:
        os.environ["BENCH_DATA"] = os.path.abspath(args.data_dir)
    args.program = os.path.abspath(args.program)
    if args.converter:
        args.converter = os.path.abspath(args.converter)
    sizes = [float(s) for s in args.sizes.split(",") if s]
    families = [f for f in args.families.split(",") if f]
    print("stack limit %d KB, best of %d run(s), %s" % (args.stack_kb, args.repeat, peak_source()))
    if args.many_sorts:
        counts = [int(n) for n in args.many_sorts.split(",")]
        run_family(args, "many distinct sorts", [("%d sorts" % n, many_sorts_file(n)) for n in counts])
        return 0
    for family in families:
        run_family(args, family, [("%s %g MB" % (family, s), ext_file(family, s)) for s in sizes])
    if args.converter:
        for family in families:
            conv = argparse.Namespace(**vars(args))
            conv.program = args.converter
            run_family(conv, "smt1to2 on %s (SMT-LIB 1.2)" % family,
                       [("%s %g MB" % (family, s), twin_files(family, s)[0]) for s in sizes])
    if args.compare:
        compare(args, "sets", max(sizes))
    return 0


if __name__ == "__main__":
    sys.exit(main())
