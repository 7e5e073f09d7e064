#!/usr/bin/env python3
"""Differential test: random benchmarks through every side, answers compared.

Each generated benchmark goes through tarnwick and smt1to2 to z3 and cvc5, and through
`tarnwick --target cvc5` to cvc5 when tarnwick has that target. Benchmarks come from the
generator classes chosen with --classes, in turn: `general` (generator.py), `twins`
(twins.py, different sorts that a target may write alike) and `ground` (generator.py
without quantifiers, not run by default); the summary counts each class
on its own. A finding is
- a benchmark that tarnwick or smt1to2 rejects, or a script a solver does not accept;
- two definitive answers that disagree;
- a definitive answer against the status the generator knows (sat for a planted model,
  unsat for a negated law).
Answers that a known solver bug makes unreliable (known_issues.py) are left out. Every
finding is reduced (reducer.py for disagreements; for a known status only atoms are
dropped, which keeps the status) and saved with its answers in the findings folder.

The benchmarks in regressions/ (each with its :status) are run first, the same way.
Exits with 1 on any finding, 77 when a solver is missing.

    python3 tests/differential/run_differential.py --bin-dir build/release \\
        --seed 1 --count 200 --time-budget 600 --jobs 2 --findings findings
"""
import argparse
import collections
import concurrent.futures
import os
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import generator  # noqa: E402
import known_issues  # noqa: E402
import reducer  # noqa: E402
import shrink  # noqa: E402
import sides  # noqa: E402
import solvers  # noqa: E402
import twins  # noqa: E402

SKIPPED = 77
PRIORITY = ("translation", "rejected", "wrong", "disagreement")
CLASSES = {"general": generator.generate, "twins": twins.generate,
           "ground": generator.generate_ground}
REGRESSIONS = "regressions"  # the origin of the benchmarks of the regressions folder


class Result:
    def __init__(self, name, text, status, kind, origin):
        self.name = name
        self.text = text
        self.status = status  # sat, unsat or None
        self.kind = kind  # planted, law, free or regression
        self.origin = origin  # the generator class, or REGRESSIONS
        self.answers = {}
        self.untrusted = {}  # side -> known issue
        self.failure = None  # sides.TranslationFailure
        self.findings = []  # (kind, description)
        self.bench = None  # the generated benchmark, for reductions that keep the status


def judge(r):
    """Fills r.findings from its answers."""
    if r.failure:
        r.findings.append(("translation", str(r.failure)))
        return
    for side, a in r.answers.items():
        if a.verdict == "error":
            r.findings.append(("rejected", f"{side} did not accept the script: {a.text[:300]}"))
    trusted = {s: v for s, v in sides.definitive(r.answers).items() if s not in r.untrusted}
    if len(set(trusted.values())) > 1:
        r.findings.append(("disagreement", ", ".join(f"{s} {v}" for s, v in
                                                     sorted(trusted.items()))))
    for side, v in sorted(trusted.items()):
        if r.status and solvers.opposite(v, r.status):
            r.findings.append(("wrong", f"{side} answers {v}, the benchmark is {r.status}"))


def check(pipeline, r):
    try:
        r.answers = pipeline.answers(r.text)
    except sides.TranslationFailure as e:
        r.failure = e
    for side in list(r.answers):
        issue = known_issues.untrusted(side, r.text)
        if issue:
            r.untrusted[side] = issue
    judge(r)
    return r


def run_generated(pipeline, origin, seed):
    b = CLASSES[origin](seed)
    r = Result(b.name, b.text(), b.status, b.kind, origin)
    r.bench = b
    return check(pipeline, r)


def run_regression(pipeline, path):
    with open(path) as f:
        text = f.read()
    status = solvers.expected_status(path)
    r = Result(os.path.relpath(path, HERE), text, status if status != "unknown" else None,
               "regression", REGRESSIONS)
    return check(pipeline, r)


def property_of(pipeline, r, finding):
    """The predicate that a reduced variant must keep, and the sides it needs."""
    kind = finding[0]
    if kind == "translation":
        # The original's failure as the translation alone reports it, as for each variant.
        original = pipeline.translation_failure(r.text)

        def keeps(text):
            e = pipeline.translation_failure(text)
            return bool(original and e) and e.stage == original.stage and first_line(
                e.message) == first_line(original.message)
        return keeps
    wanted = {s: a.verdict for s, a in r.answers.items()
              if a.verdict in ("sat", "unsat", "error") and s not in r.untrusted}
    if kind == "wrong":
        wanted = {s: v for s, v in wanted.items() if solvers.opposite(v, r.status)}
    elif kind == "rejected":
        wanted = {s: v for s, v in wanted.items() if v == "error"}

    def keeps(text):
        try:
            got = pipeline.answers(text, tuple(wanted))
        except sides.TranslationFailure:
            return False
        return all(got[s].verdict == v for s, v in wanted.items())
    return keeps


def first_line(message):
    return message.split("Error: ")[-1].splitlines()[0] if message else ""


def reduce_finding(pipeline, r, finding, seconds):
    """(comment lines, reduced text)."""
    keeps = property_of(pipeline, r, finding)
    if finding[0] == "wrong":
        if r.bench is None:
            return [], r.text  # a regression: kept as it is
        return shrink.reduce(r.bench, keeps, seconds)
    return [], reducer.reduce(r.text, keeps, seconds)


def save_finding(folder, r, finding, reduced, comment):
    os.makedirs(folder, exist_ok=True)
    stem = os.path.join(folder, f"{os.path.basename(r.name).replace('.smt', '')}_{finding[0]}")
    answers = ", ".join(f"{s} {a.verdict}" for s, a in sorted(r.answers.items()))
    head = [f"; finding: {k}: {d}" for k, d in r.findings] + [
            f"; answers on the original: {answers or 'none'}"] + comment
    with open(stem + ".smt", "w") as f:
        f.write("\n".join(head) + "\n" + reduced)
    with open(stem + ".original.smt", "w") as f:
        f.write(r.text)
    return stem + ".smt"


class Count:
    """What the benchmarks of one origin (a generator class, the regressions) gave."""

    def __init__(self, side_names):
        self.benchmarks = 0
        self.kinds = collections.Counter()
        self.verdicts = {s: collections.Counter() for s in side_names}
        self.by_status = collections.Counter()  # (kind, side, verdict)
        self.compared = 0  # benchmarks with two or more definitive trusted answers
        self.agreements = 0
        self.findings = collections.Counter()  # kind of finding -> number


class Tally:
    def __init__(self, side_names):
        self.lock = threading.Lock()
        self.side_names = side_names
        self.origins = {}  # origin -> Count, in the order first seen
        self.untrusted = collections.Counter()

    def count(self, origin):
        return self.origins.setdefault(origin, Count(self.side_names))

    def add(self, r):
        with self.lock:
            c = self.count(r.origin)
            c.benchmarks += 1
            c.kinds[r.kind] += 1
            for side, a in r.answers.items():
                c.verdicts[side][a.verdict] += 1
                c.by_status[(r.kind, side, a.verdict)] += 1
            for side, issue in r.untrusted.items():
                self.untrusted[issue.name] += 1
            trusted = {s: v for s, v in sides.definitive(r.answers).items()
                       if s not in r.untrusted}
            if len(trusted) >= 2:
                c.compared += 1
                c.agreements += len(set(trusted.values())) == 1
            c.findings.update(k for k, _ in r.findings)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--bin-dir", required=True,
                    help="folder with tarnwick-solve, tarnwick and smt1to2")
    ap.add_argument("--seed", type=int, default=1, help="seed of the first benchmark")
    ap.add_argument("--count", type=int, default=100, help="benchmarks to generate")
    ap.add_argument("--classes", default="general,twins",
                    help="generator classes, comma-separated, taken in turn (a class named "
                         "twice comes twice as often): " + ", ".join(CLASSES))
    ap.add_argument("--time-budget", type=float, default=0,
                    help="seconds after which no further benchmark is started (0: no limit)")
    ap.add_argument("--timeout", type=int, default=2, help="seconds per solver run")
    ap.add_argument("--jobs", type=int, default=2, help="benchmarks run at once")
    ap.add_argument("--findings", default="differential-findings",
                    help="folder for reduced findings")
    ap.add_argument("--reduce-time", type=float, default=300,
                    help="seconds spent reducing each finding")
    ap.add_argument("--reduce-limit", type=int, default=10,
                    help="findings reduced at most; the others are saved as they are")
    ap.add_argument("--regressions", default=os.path.join(HERE, "regressions"),
                    help="folder of benchmarks with a known status, run first")
    ap.add_argument("--verbose", action="store_true", help="one line per benchmark")
    ap.add_argument("--cvc5-modes", action="store_true",
                    help="also cvc5's modes for quantified scripts on the cvc5 target")
    args = ap.parse_args()
    classes = [c.strip() for c in args.classes.split(",") if c.strip()]
    unknown = [c for c in classes if c not in CLASSES]
    if unknown or not classes:
        ap.error(f"unknown generator class {', '.join(unknown) or '(none)'}; "
                 f"known: {', '.join(CLASSES)}")

    missing = solvers.missing_solvers()
    if missing:
        print("differential: skipped, solvers not installed: " + ", ".join(missing))
        return SKIPPED
    pipeline = sides.Pipeline(args.bin_dir, args.timeout, modes=args.cvc5_modes)
    print(f"differential: sides {', '.join(pipeline.sides)}"
          + ("" if pipeline.has_cvc5_target else " (tarnwick has no --target cvc5)"))
    tally = Tally(pipeline.sides)
    for c in classes:
        tally.count(c)
    start = time.monotonic()
    results = []

    regressions = solvers.find_files(args.regressions, ".smt") \
        if os.path.isdir(args.regressions) else []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for r in pool.map(lambda p: run_regression(pipeline, p), regressions):
            tally.add(r)
            results.append(r)
            if args.verbose or r.findings:
                print(line(r))

        def generated(i):
            if args.time_budget and time.monotonic() - start > args.time_budget:
                return None
            r = run_generated(pipeline, classes[i % len(classes)], args.seed * 1000000 + i)
            tally.add(r)
            if args.verbose or r.findings:
                print(line(r), flush=True)
            return r
        results += [r for r in pool.map(generated, range(args.count)) if r is not None]
    elapsed = time.monotonic() - start

    findings = [(r, f) for r in results for f in r.findings]
    reduced_count = 0
    for r in results:
        if not r.findings:
            continue
        # One reduction a benchmark, for its first finding in the order of PRIORITY.
        first = min(r.findings, key=lambda f: PRIORITY.index(f[0]))
        if reduced_count < args.reduce_limit:
            reduced_count += 1
            print(f"reducing {r.name}: {first[0]}", flush=True)
            comment, reduced = reduce_finding(pipeline, r, first, args.reduce_time)
        else:
            comment, reduced = [], r.text
        try:
            after = pipeline.answers(reduced)
            comment.append("; answers on the reduced benchmark: " + ", ".join(
                f"{s} {a.verdict}" for s, a in sorted(after.items())))
        except sides.TranslationFailure as e:
            comment.append(f"; the reduced benchmark: {e}".replace("\n", " "))
        path = save_finding(args.findings, r, first, reduced, comment)
        print(f"  saved {path}\n    " + reduced.replace("\n", "\n    "))

    print_summary(tally, len(regressions), findings, elapsed)
    return 1 if findings else 0


def line(r):
    answers = " ".join(f"{s}={a.verdict}" for s, a in sorted(r.answers.items()))
    status = r.status or "?"
    tags = "".join(f" FINDING {k}: {d}" for k, d in r.findings)
    skipped = "".join(f" (untrusted {s}: {i.name})" for s, i in r.untrusted.items())
    return f"{r.name} [{r.kind} {status}] {answers}{skipped}{tags}"


def print_summary(t, regressions, findings, elapsed):
    generated = {o: c for o, c in t.origins.items() if o != REGRESSIONS}
    print(f"differential: {sum(c.benchmarks for c in generated.values())} benchmarks "
          f"generated in {elapsed:.0f} s "
          f"({', '.join(f'{o} {c.benchmarks}' for o, c in generated.items())}), "
          f"{regressions} regressions")
    for origin, c in t.origins.items():
        kinds = ", ".join(f"{n} {k}" for k, n in sorted(c.kinds.items()))
        print(f"{origin}: {c.benchmarks} benchmarks" + (f" ({kinds})" if kinds else ""))
        for side in t.side_names:
            v = c.verdicts[side]
            print(f"  {side}: {v['sat']} sat, {v['unsat']} unsat, {v['unknown']} unknown, "
                  f"{v['timeout']} timeout, {v['error']} not accepted")
        if origin != REGRESSIONS:
            for side in t.side_names:
                known = [f"{k}: {c.by_status[(k, side, 'sat')]} sat, "
                         f"{c.by_status[(k, side, 'unsat')]} unsat"
                         for k in ("planted", "law", "free")]
                print(f"  {side} by kind: " + "; ".join(known))
        print(f"  compared (two or more definitive answers): {c.compared}, agreements "
              f"{c.agreements}, disagreements {c.compared - c.agreements}")
        print(f"  findings: {sum(c.findings.values())}" + (" (" + ", ".join(
            f"{n} {k}" for k, n in sorted(c.findings.items())) + ")" if c.findings else ""))
    for name, n in sorted(t.untrusted.items()):
        print(f"answers left out for known issue {name}: {n}")
    kinds = collections.Counter(f[0] for _, f in findings)
    print(f"findings: {len(findings)}" + (" (" + ", ".join(
        f"{n} {k}" for k, n in sorted(kinds.items())) + ")" if findings else ""))


if __name__ == "__main__":
    sys.exit(main())
