#!/usr/bin/env python3
"""Runs the program on one input per failure path and checks, for each, that

  - the exit status is the documented one (never a signal),
  - standard output stays empty (nothing half-written),
  - standard error holds the two banner lines, then the documented report,
    every line of it exactly: the first lines as they always were, the place
    ("  at line L, column C", for a syntax error with what was found), the
    context lines "  in ..." of a translation error (any number, IN below)
    and any hints ("  hint: ..."),
  - no sanitizer reports anything: in a sanitized build LeakSanitizer runs at
    exit, so a leak on any error path fails its case.

Usage: run.py --bin-dir DIR [--sanitized] [--target TARGET] [CASE ...]
Cases are the table CASES below; naming some runs only those. With --target the program
writes that target's output: every case fails as it does for the default target, except
that the cvc5 target needs no templates.
"""
import argparse
import os
import resource
import shutil
import subprocess
import sys
import tempfile

SETS = "(benchmark b :logic FiniteSetWithCard "
LRM = "(benchmark b :logic LRM "
IN = object()  # context lines "  in ...", any number of them


def syntax(detail, *hints):
    """The parser's report: the place and what was found there, then hints."""
    return (["error: syntax error", "  at line 1, column " + detail]
            + ["  hint: " + hint for hint in hints] + ["Error: Parsing failed"])


def exhausted(column):
    return ["error: memory exhausted",
            "  at line 1, column %d: nested too deeply (the parser's stack holds 10000 entries)"
            % column, "Error: Parsing failed"]


def translation(message, column, *hints, notes=()):
    """A translation error: its message (a line, or a list of lines), the context, its
    place on line 1, notes, then hints."""
    lines = message if isinstance(message, list) else [message]
    return (["Error: " + lines[0]] + lines[1:] + [IN, "  at line 1, column %d" % column]
            + list(notes) + ["  hint: " + hint for hint in hints])


LOGIC_FIRST = ":logic comes first, right after the benchmark's name"
SUPPORTED_LOGICS = ("the supported logics are FiniteSetWithCard, ListWithLength, FiniteMap, "
                    "FiniteRelationWithCard and LRM")
SCANNER_OUT_OF_MEMORY = {
    "out of dynamic memory in yy_create_buffer()",
    "out of dynamic memory in yyensure_buffer_stack()",
    "out of dynamic memory in yy_get_next_buffer()",
    "fatal error - scanner input buffer overflow",
}


def deep(n):
    return SETS + ":formula " + "(not " * n + "true" + ")" * n + ")"


# (name, input, status, first lines of the report). An input is text, or one of
# the special values below; None as report means "see the case's own check".
MISSING_FILE = object()
DIRECTORY = object()
CASES = [
    # driver and front end
    ("missing input file", MISSING_FILE, 1,
     ["Error opening input file.", "cannot open no-such-file.smt: No such file or directory"]),
    ("read error on the input", DIRECTORY, 2,
     ["input in flex scanner failed", "cannot read adir: Is a directory"]),
    ("empty input", "", 1, syntax("1: found end of input, expected '(': the input is empty")),
    ("error token", SETS + ":formula [true])", 1,
     syntax("48: found '[', a character that starts no token, expected a term")),
    ("byte above 0x7f", SETS + ":formula tr\x80ue)", 1,
     syntax("50: found '\\x80', a byte outside ASCII (names are ASCII; other characters may "
            "appear only in string literals and comments), expected an attribute or ')'")),
    ("premature end of input", SETS + ":formula (not true", 1,
     syntax("57: found end of input, expected a term or ')'")),
    ("token after the benchmark", SETS + ":formula true) x", 1,
     syntax("54: found 'x', expected end of input (the benchmark is complete)")),
    ("string left open", SETS + ':notes "abc', 1,
     syntax("50: found end of input: the string literal at line 1, column 46 is not closed")),
    ("benchmark without attributes", "(benchmark b)", 1,
     syntax("13: found ')', expected an attribute")),
    # The "not" of level 4998 would be entry 10001: five bytes a level behind the 47 of
    # SETS and ":formula ".
    ("nesting beyond the parse stack", deep(6000), 1, exhausted(47 + 5 * 4997 + 2)),
    ("long string literal", SETS + ':notes "' + "x" * 100000 + '" :formula (f))', 1,
     syntax("100060: found ')', expected an argument (a constant is written without "
            "parentheses)")),
    # attributes
    ("second logic", SETS + ":logic LRM :formula true)", 1,
     translation("Attribute :logic may only be given once", 39)),
    ("extrasorts before logic", "(benchmark b :extrasorts ((U 0)) :formula true)", 1,
     translation("Attribute :extrasorts must not be used before :logic", 14, LOGIC_FIRST)),
    ("extrafuns before logic", "(benchmark b :extrafuns ((c Int)) :formula true)", 1,
     translation("Attribute :extrafuns must not be used before :logic", 14, LOGIC_FIRST)),
    ("assumption before logic", "(benchmark b :assumption true :formula true)", 1,
     translation("Attribute :assumption must not be used before :logic", 14, LOGIC_FIRST)),
    ("formula before logic", "(benchmark b :formula true)", 1,
     translation("Attribute :formula must not be used before :logic", 14, LOGIC_FIRST)),
    ("unsupported logic", "(benchmark b :logic AUFLIA :formula true)", 1,
     translation("Unsupported :logic", 14, SUPPORTED_LOGICS)),
    ("non-Boolean assumption", SETS + ":assumption 1 :formula true)", 1,
     translation(":assumption has to be a boolean expression", 39)),
    ("second formula", SETS + ":formula true :formula false)", 1,
     translation("Benchmark must not contain more than one :formula", 53)),
    ("non-Boolean formula", SETS + ":formula 1)", 1,
     translation(":formula has to be a boolean expression", 39)),
    # nothing in the input to point at
    ("no formula", SETS + ":assumption true)", 1, ["Error: Benchmark must contain a :formula"]),
    ("no formula after ignored attributes", SETS + ":status sat :notes \"n\")", 1,
     ["Ignoring :status sat ", 'Ignoring :notes "n"', "Error: Benchmark must contain a :formula"]),
    # declarations: the place is the declaration's "("
    ("indexed extra sort", SETS + ":extrasorts (((ind U 1) 0)) :formula true)", 1,
     translation("Extra sort U is not allowed to be indexed", 52)),
    ("indexed sort synonym", SETS + ":extrasorts (((ind S 1) Int)) :formula true)", 1,
     translation("Extra sort S is not allowed to be indexed", 52)),
    ("indexed extra function", SETS + ":extrafuns (((ind c 1) Int)) :formula true)", 1,
     translation("Extra function c is not allowed to be indexed", 51)),
    ("indexed macro", SETS + ":extrafuns (((ind m 1) ((x Int)) x)) :formula true)", 1,
     translation("Macro m is not allowed to be indexed", 51)),
    ("repeated macro parameter", SETS + ":extrafuns ((m ((x Int) (x Int)) x)) :formula true)", 1,
     translation("Parameter names are not distinct in definition of macro m", 51)),
    # declarations and lookups
    ("sort declared twice", SETS + ":extrasorts ((U 0) (U 0)) :formula true)", 1,
     translation("The sort U has already been declared", 58)),
    ("synonym named like a sort", SETS + ":extrasorts ((U 0) (U Int)) :formula true)", 1,
     translation("The sort U has already been declared", 58)),
    ("synonym declared twice", SETS + ":extrasorts ((S Int) (S Int)) :formula true)", 1,
     translation("The identifier S has already been declared as sort synonym", 60)),
    ("function declared twice", SETS + ":extrafuns ((c Int) (c Int)) :formula true)", 1,
     translation("The function c has already been declared", 59)),
    ("macro named like a function", SETS + ":extrafuns ((c Int) (c ((x Int)) x)) :formula true)", 1,
     translation("The function c has already been declared", 59)),
    ("variable with arguments", SETS + ":formula (forall ((x Int)) (x 1)))", 1,
     translation("Variable x cannot receive arguments", 66)),
    ("undeclared constant", SETS + ":formula g)", 1,
     translation("The symbol g is not declared", 48)),
    ("no fitting declaration", SETS + ":extrafuns ((f Int Bool)) :formula (f true))", 1,
     translation("The symbol f with argument sorts (Bool) is not declared", 74)),
    ("undeclared sort", SETS + ":extrafuns ((c V)) :formula true)", 1,
     translation("The sort V is not declared", 51)),
    ("undeclared literal kind", SETS + ":formula (= 1.5 1.5))", 1,
     translation("Literals of the kind 1 are not declared", 55,
                 notes=["  kind 1 is decimal literals, such as 1.5: only numerals have a sort"])),
    ("wrong number of sort arguments", SETS + ":extrafuns ((c (Set Int Int))) :formula true)", 1,
     translation("The sort constructor Set needs to receive 1 arguments", 51)),
    ("ambiguous polymorphic reference", SETS + ":formula (= (card emptySet) 0))", 1,
     translation(["Reference to function emptySet is ambiguous.",
                  "Possibly you have forgotten a cast (as ...)."], 57)),
    # terms
    ("non-Boolean quantifier body", SETS + ":formula (forall ((x Int)) x))", 1,
     translation("The body of a quantifier has to be a boolean expression", 48)),
    ("cast of a bound variable", SETS + ":formula (forall ((x Int)) (= (as x Int) 0)))", 1,
     translation("Casts can only be applied to function symbols, not to (as x Int) ", 69)),
    ("error deep inside a long list", SETS + ":formula (and " + "true " * 200000 + "g))", 1,
     translation("The symbol g is not declared", 47 + 5 + 5 * 200000 + 1)),
    ("error inside a deep term", SETS + ":formula " + "(not " * 1500 + "g" + ")" * 1500 + ")", 1,
     translation("The symbol g is not declared", 47 + 5 * 1500 + 1)),
]


def banner_ok(lines):
    return (len(lines) >= 2 and lines[0] == "The Tarnwick pre-processor, version 2009-09-08"
            and lines[1].startswith("(") and lines[1].endswith(")"))


def sanitizer_report(err):
    return "Sanitizer" in err or "runtime error:" in err


# The last line of a run that ran out of memory after the scanner: the parser's
# report, or the driver's for translation and for writing.
OUT_OF_MEMORY_REPORTS = (
    "Error: Parsing failed",
    "Error: Out of memory while translating the benchmark",
    "Error: Out of memory while writing the output benchmark",
)


# Arguments given before the input: the target option, when one is chosen.
TARGET_ARGS = []


def run(program, args, cwd, stdin=None, limit_bytes=None, options=None):
    def limit():
        resource.setrlimit(resource.RLIMIT_AS, (limit_bytes, limit_bytes))
    options = TARGET_ARGS if options is None else options
    return subprocess.run([program] + options + args, cwd=cwd, stdin=stdin, capture_output=True,
                          timeout=300, preexec_fn=limit if limit_bytes else None)


def matches(lines, report):
    """Whether the lines are the report, line by line; IN stands for any number of context
    lines."""
    at = 0
    for expected in report:
        if expected is IN:
            while at < len(lines) and lines[at].startswith("  in "):
                at += 1
        elif at < len(lines) and lines[at] == expected:
            at += 1
        else:
            return False
    return at == len(lines)


def check(name, proc, status, report):
    """Returns the list of problems of one run."""
    problems = []
    err = proc.stderr.decode(errors="replace")
    if sanitizer_report(err):
        problems.append("sanitizer report")
    if proc.returncode != status:
        problems.append("status %d, expected %d" % (proc.returncode, status))
    if proc.stdout:
        problems.append("%d bytes on standard output" % len(proc.stdout))
    lines = err.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not banner_ok(lines):
        problems.append("banner missing")
    rest = [l for l in lines[2:] if l != "Reading from stdin ..."]
    if report is not None and not matches(rest, report):
        problems.append("report differs")
    if problems:
        print("FAIL %s: %s" % (name, ", ".join(problems)))
        print("--- standard error (first 2000 characters)\n" + err[:2000])
    return problems


def run_case(program, tmp, case):
    name, text, status, report = case
    if text is MISSING_FILE:
        return check(name, run(program, ["no-such-file.smt"], tmp), status, report)
    if text is DIRECTORY:
        os.makedirs(os.path.join(tmp, "adir"), exist_ok=True)
        return check(name, run(program, ["adir"], tmp), status, report)
    path = os.path.join(tmp, "input.smt")
    with open(path, "wb") as f:
        f.write(text.encode("latin-1"))
    problems = check(name, run(program, ["input.smt"], tmp), status, report)
    # The same input on standard input takes the same path.
    with open(path, "rb") as f:
        problems += check(name + " (stdin)", run(program, [], tmp, stdin=f), status, report)
    return problems


def scanner_out_of_memory(program, tmp):
    """A token longer than the address space allows: the scanner's own message
    and status 2, not an uncaught exception. Only without sanitizers, whose
    shadow memory does not fit under an address-space limit."""
    path = os.path.join(tmp, "long-token.smt")
    with open(path, "wb") as f:
        f.write(b"(benchmark b :logic FiniteSetWithCard :formula ")
        chunk = b"x" * (1 << 20)
        for _ in range(400):
            f.write(chunk)
        f.write(b")")
    proc = run(program, ["long-token.smt"], tmp, limit_bytes=256 << 20)
    os.remove(path)
    err = proc.stderr.decode(errors="replace").split("\n")
    problems = check("scanner out of memory", proc, 2, None)
    if not problems and (len(err) < 3 or err[2] not in SCANNER_OUT_OF_MEMORY):
        problems.append("report differs")
        print("FAIL scanner out of memory: report differs\n" + "\n".join(err)[:2000])
    return problems


def translation_out_of_memory(program, tmp):
    """A benchmark that fits the address space only as text: whichever step runs out of
    memory first, the run ends with status 1, one report and no output, never an uncaught
    exception. Only without sanitizers, as above."""
    path = os.path.join(tmp, "many-assumptions.smt")
    with open(path, "wb") as f:
        f.write(b"(benchmark b :logic FiniteSetWithCard :extrafuns ((a Int) (s (Set Int)))\n")
        line = b":assumption (in (+ a a a a a a a a) (union s s (insert a a a s)))\n"
        f.write(line * ((40 << 20) // len(line)))
        f.write(b":formula true)\n")
    problems = []
    for limit_mb in (96, 160, 224):
        proc = run(program, ["many-assumptions.smt"], tmp, limit_bytes=limit_mb << 20)
        name = "out of memory under %d MB" % limit_mb
        err = proc.stderr.decode(errors="replace").rstrip("\n").split("\n")
        found = check(name, proc, 1, None)
        if not found and err[-1] not in OUT_OF_MEMORY_REPORTS:
            found.append("report differs")
            print("FAIL %s: report differs\n%s" % (name, "\n".join(err)[:2000]))
        problems += found
    os.remove(path)
    return problems


def run_without_templates(program, tmp):
    """The program copied away from its templates, on a benchmark that needs one."""
    bare = os.path.join(tmp, "bare")
    os.makedirs(bare, exist_ok=True)
    shutil.copy(program, bare)
    with open(os.path.join(bare, "input.smt"), "w") as f:
        f.write(SETS + ":extrafuns ((s (Set Int))) :formula (in 1 s))")
    return run(os.path.join(bare, "tarnwick"), ["input.smt"], bare)


def template_missing(program, tmp):
    """Without its templates, a benchmark that needs one is refused with the template's
    path, and nothing of the output is written."""
    proc = run_without_templates(program, tmp)
    problems = check("template missing", proc, 1, None)
    report = proc.stderr.decode(errors="replace").split("\n")[2:]
    if not problems and not (report and report[0].startswith("Error: File ")
                             and report[0].endswith(" could not be opened")):
        problems.append("report differs")
        print("FAIL template missing: report differs\n" + "\n".join(report)[:2000])
    return problems


def templates_not_needed(program, tmp):
    """Without the templates, the cvc5 target writes its script all the same."""
    proc = run_without_templates(program, tmp)
    if proc.returncode == 0 and b"(check-sat)" in proc.stdout:
        return []
    print("FAIL templates not needed: status %d\n%s" % (proc.returncode,
                                                        proc.stderr.decode(errors="replace")))
    return ["script missing"]


USAGE = "Usage: tarnwick [-h] [--version] [-q] [--target auflia|cvc5] [FILE]"
# (arguments, report): a target the program does not write, or none at all.
TARGET_OPTION_CASES = [
    (["--target", "z3", "input.smt"], ["Error: Unknown target 'z3'", USAGE]),
    (["input.smt", "--target=AUFLIA"], ["Error: Unknown target 'AUFLIA'", USAGE]),
    (["input.smt", "--target"], ["Error: --target needs a value", USAGE]),
]


def target_option_errors(program, tmp):
    with open(os.path.join(tmp, "input.smt"), "w") as f:
        f.write(SETS + ":formula true)")
    problems = []
    for args, report in TARGET_OPTION_CASES:
        proc = run(program, args, tmp, options=[])
        found = check("target option " + " ".join(args), proc, 1, None)
        if not found and proc.stderr.decode().split("\n")[2:-1] != report:
            found.append("report differs")
            print("FAIL target option %s: report differs\n%s" % (args, proc.stderr.decode()))
        problems += found
    return problems


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin-dir", required=True)
    ap.add_argument("--sanitized", action="store_true")
    ap.add_argument("--target", choices=("auflia", "cvc5"))
    ap.add_argument("cases", nargs="*")
    args = ap.parse_args()
    if args.target:
        TARGET_ARGS[:] = ["--target", args.target]
    program = os.path.join(os.path.abspath(args.bin_dir), "tarnwick")
    os.environ["ASAN_OPTIONS"] = "detect_leaks=1:" + os.environ.get("ASAN_OPTIONS", "")
    os.environ["UBSAN_OPTIONS"] = "halt_on_error=1:print_stacktrace=1"
    tmp = tempfile.mkdtemp(prefix="failure-paths-")
    failed = passed = 0
    try:
        for case in CASES:
            if args.cases and case[0] not in args.cases:
                continue
            if run_case(program, tmp, case):
                failed += 1
            else:
                passed += 1
        if not args.cases or "template missing" in args.cases:
            check_templates = templates_not_needed if args.target == "cvc5" else template_missing
            if check_templates(program, tmp):
                failed += 1
            else:
                passed += 1
        if not args.target and (not args.cases or "target option" in args.cases):
            if target_option_errors(program, tmp):
                failed += 1
            else:
                passed += 1
        if not args.sanitized and (not args.cases or "scanner out of memory" in args.cases):
            if scanner_out_of_memory(program, tmp):
                failed += 1
            else:
                passed += 1
        if not args.sanitized and (not args.cases or "out of memory" in args.cases):
            if translation_out_of_memory(program, tmp):
                failed += 1
            else:
                passed += 1
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
