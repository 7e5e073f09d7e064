#!/usr/bin/env python3
"""Both outputs rename every word a solver keeps: each word of smt2/ReservedWords.cpp, and
names of each family it describes, is declared as a sort, a constant, a function and a bound
variable (of forall, exists and let) in benchmarks of the input language; the default output
(through smt1to2) and the cvc5 target's script go to z3 and cvc5, which must read them:
answer sat, unsat or unknown, or run out of time after reading every declaration.

The words are batched, one benchmark per role and logic; when a batch is refused, halving it
finds the words to blame. Exits with 77 (skipped) when a solver is missing.
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import solvers  # noqa: E402

SKIPPED = 77

# Members of the families of names, beside the listed words: the bit-vector and floating-point
# operations, dotted theory symbols of cvc5, and names the cvc5 target renames by their shape.
FAMILY_MEMBERS = [
    "bvadd", "bvult", "bv2nat", "to_fp", "to_fp_unsigned", "fp.abs", "str.len", "str.++",
    "re.all", "seq.len", "set.union", "set.member", "rel.join", "bag.count", "table.product",
    "tuple.project", "sep.nil", "int.pow2", "real.pi", "-1", "-2x", "@x", ".x", "a.b",
]

# What the input language itself keeps, so that a benchmark cannot declare it there.
INPUT_WORDS = {"as", "BINARY", "exists", "forall", "HEXADECIMAL", "let", "NUMERAL", "STRING"}
INPUT_SORTS = {"Bool", "Int"}
INPUT_OPERATORS = {"true", "false", "not", "and", "or", "xor", "=", "distinct", "ite", "-", "+",
                   "*", "<=", "<", ">=", ">"}
# A list operator; declared in a logic without lists.
SET_LOGIC_WORDS = {"nil"}

ROLES = ("sort", "constant", "function", "bound")
OUTPUTS = ("default", "cvc5")


def listed_words(source):
    """The string literals of the word tables of the source, all but the prefixes' table."""
    with open(source, encoding="utf-8") as f:
        text = f.read()
    words = []
    for name, body in re.findall(r"constexpr std::string_view (k\w+)\[\] = \{(.*?)\};", text,
                                 re.S):
        if name != "kTheoryPrefixes":
            words += re.findall(r'"([^"\\]*)"', body)
    return words


def declarable(word, role, output):
    if word in INPUT_WORDS:
        return False
    if role == "sort":
        return word not in INPUT_SORTS
    if role in ("constant", "function"):
        return word not in INPUT_OPERATORS
    return True


def logic_for(word, role):
    if role in ("constant", "function") and word in SET_LOGIC_WORDS:
        return "FiniteSetWithCard"
    return "ListWithLength"


def benchmark(role, logic, words):
    """Declares each word in its role and uses it, so that no output leaves it out."""
    sorts, funs, conjuncts = [], [], []
    for i, w in enumerate(words):
        if role == "sort":
            sorts.append(f"({w} 0)")
            funs.append(f"(k_{i} {w})")
            conjuncts.append(f"(= k_{i} k_{i})")
        elif role == "constant":
            funs.append(f"({w} Int)")
            conjuncts.append(f"(= {w} {i})")
        elif role == "function":
            funs.append(f"({w} Int Int)")
            conjuncts.append(f"(= ({w} {i}) 0)")
        else:
            # The variable stands only as an argument: where a function is expected, an
            # operator's name would mean the operator.
            conjuncts += [f"(forall (({w} Int)) (q (h {w})))", f"(exists (({w} Int)) (q (h {w})))",
                          f"(let (({w} {i})) (q (h {w})))"]
    if role == "bound":
        funs += ["(h Int Int)", "(q Int Bool)"]
    text = f"(benchmark reserved_{role}\n  :logic {logic}\n"
    if sorts:
        text += "  :extrasorts (" + " ".join(sorts) + ")\n"
    text += "  :extrafuns (" + " ".join(funs) + ")\n"
    # `and` takes two or more arguments.
    text += "  :formula (and " + " ".join(conjuncts) + " true))\n"
    return text


def translate(bin_dir, output, text):
    """The script of one output, or (None, why)."""
    args = [os.path.join(bin_dir, "tarnwick"), "-q"]
    if output == "cvc5":
        args += ["--target", "cvc5"]
    run = subprocess.run(args + ["-"], input=text.encode(), capture_output=True, timeout=120)
    if run.returncode != 0:
        return None, "tarnwick: " + run.stderr.decode(errors="replace").strip()
    if output == "cvc5":
        return run.stdout, None
    convert = subprocess.run([os.path.join(bin_dir, "smt1to2")], input=run.stdout,
                             capture_output=True, timeout=120)
    if convert.returncode != 0:
        return None, "smt1to2: " + convert.stderr.decode(errors="replace").strip()
    return convert.stdout, None


def refusal(bin_dir, seconds, role, logic, output, solver, words):
    """Why the words are not read in this role, output and solver, or None."""
    script, why = translate(bin_dir, output, benchmark(role, logic, words))
    if script is None:
        return why
    return solver_refusal(solver, script, seconds)


def solver_refusal(solver, script, seconds):
    """What the solver says against the script, or None when it reads it. Only reading is
    asked here, not an answer, so the solver runs on the script itself."""
    if solver == "z3":
        argv = ["z3", "-smt2", "-in", f"-T:{seconds}"]
    else:
        argv = ["cvc5", "--lang", "smt2", f"--tlimit={int(seconds * 1000)}"]
    try:
        run = subprocess.run(argv, input=script, capture_output=True, timeout=seconds + 30)
    except subprocess.TimeoutExpired:
        return None  # a script is read before its check-sat starts
    out = (run.stdout + run.stderr).decode(errors="replace")
    if "(error" not in out and "rror:" not in out:
        return None
    first = [line for line in out.splitlines() if "rror" in line][0]
    return f"{solver} refused it: " + first[:200]


def blame(check, words):
    """The words that check refuses alone, found by halving a refused batch."""
    why = check(words)
    if why is None:
        return []
    if len(words) == 1:
        return [(words[0], why)]
    half = len(words) // 2
    return blame(check, words[:half]) + blame(check, words[half:])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--bin-dir", required=True, help="folder with tarnwick and smt1to2")
    ap.add_argument("--words", default=os.path.join(here, "..", "..", "smt2", "ReservedWords.cpp"),
                    help="the source that lists the words")
    ap.add_argument("--timeout", type=float, default=30, help="seconds per solver run")
    args = ap.parse_args()

    missing = solvers.missing_solvers()
    if missing:
        print("reserved words: skipped, not installed: " + ", ".join(missing))
        return SKIPPED
    words = listed_words(args.words)
    if len(words) < 100:
        print(f"reserved words: only {len(words)} words read from {args.words}")
        return 1
    names = words + FAMILY_MEMBERS

    batches = {}
    for role in ROLES:
        for output in OUTPUTS:
            for w in names:
                if declarable(w, role, output):
                    batches.setdefault((role, logic_for(w, role), output), []).append(w)
    runs = [(role, logic, output, solver, batch)
            for (role, logic, output), batch in batches.items() for solver in solvers.SOLVERS]

    def blamed(run):
        role, logic, output, solver, batch = run
        return run, blame(lambda ws: refusal(args.bin_dir, args.timeout, role, logic, output,
                                             solver, ws), batch)

    failures = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(4, os.cpu_count() or 1)) as pool:
        for (role, logic, output, solver, batch), refused in pool.map(blamed, runs):
            print(f"{'FAIL' if refused else 'ok  '} {role} ({logic}, {len(batch)} names), "
                  f"{output} output, {solver}")
            for word, why in refused:
                print(f"    {word}: {why}")
            failures += len(refused)
    print(f"reserved words: {len(names)} names, {len(runs)} runs, {failures} refused")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
