#!/usr/bin/env python3
"""Checks what scripts/batch.sh promises, mostly with a stand-in for its programs
(stand_in.sh), so that the checks are quick and do not depend on any solver:

  - a missing program, folder or benchmark, or a bad option, is one message and status 2
    before any job runs;
  - the jobs at a time: one per core, for solve divided by the solvers each job starts,
    or --jobs (the stand-ins wait for each other, so fewer jobs at once fail the run);
  - one line per benchmark in file order, every line with the columns of the others, also
    for a job that left no line; every line of a message kept; the programs' notes kept,
    also from another machine (through a stand-in for ssh);
  - every translation kept below --out, whatever the folder's path.

Usage: stand_ins.py --bin-dir BUILD_DIR
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
BATCH = os.path.join(ROOT, "scripts", "batch.sh")
STAND_IN = os.path.join(HERE, "stand_in.sh")
FAKE_SSH = os.path.join(HERE, "fake_ssh.sh")
SECONDS = re.compile(r"^\d+\.\d{3}$")


class Run:
    def __init__(self, args, cwd, env=None, script=BATCH):
        full_env = {k: v for k, v in os.environ.items() if k != "PARALLEL"}
        # A login shell that is not bash must not matter (GNU parallel runs jobs in $SHELL).
        full_env["SHELL"] = "/bin/sh"
        full_env.update(env or {})
        done = subprocess.run([script] + args, cwd=cwd, env=full_env, capture_output=True,
                              text=True, timeout=900)
        self.status = done.returncode
        self.stdout = done.stdout
        self.err = done.stderr.splitlines()
        # The seconds vary from run to run.
        self.rows = [["S" if SECONDS.match(c) else c for c in line.split("\t")]
                     for line in done.stdout.splitlines()]
        self.summary = self.err[-1] if self.err else ""


def check(problems, condition, text):
    if not condition:
        problems.append(text)


def write(path, text="x\n"):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def stand_in_bin(folder, *names):
    os.makedirs(folder, exist_ok=True)
    for name in names:
        shutil.copy(STAND_IN, os.path.join(folder, name))
    return folder


def common(problems, what, run):
    """What holds for every run: no complaint about a terminal, lines of equal width."""
    check(problems, not any("/dev/tty" in line for line in run.err), what + ": /dev/tty message")
    widths = {len(row) for row in run.rows}
    check(problems, len(widths) <= 1, "%s: lines of %s columns" % (what, sorted(widths)))


def search_path_without_programs():
    """The search path less every folder that holds one of the programs."""
    kept = [d for d in os.environ.get("PATH", "").split(os.pathsep)
            if not any(os.path.exists(os.path.join(d, p)) for p in ("tarnwick", "tarnwick-solve"))]
    return os.pathsep.join(kept)


def refusals(real_bin, problems):
    with tempfile.TemporaryDirectory() as top:
        stand_in_bin(os.path.join(top, "bin"), "tarnwick", "tarnwick-solve")
        stand_in_bin(os.path.join(top, "only_translator"), "tarnwick")
        os.makedirs(os.path.join(top, "no_programs"))
        write(os.path.join(top, "bench", "a_ok.smt"))
        write(os.path.join(top, "nothing", "notes.txt"))
        write(os.path.join(top, "x", "a_ok.smt"))
        write(os.path.join(top, "work", "x", "a_ok.smt"))
        # A copy of the script away from any source tree and build.
        alone = os.path.join(top, "alone", "batch.sh")
        os.makedirs(os.path.dirname(alone))
        shutil.copy(BATCH, alone)
        bare = {"PATH": search_path_without_programs()}
        work = os.path.join(top, "work")
        cases = [
            # (arguments, script, cwd, environment, the message after "batch.sh: ")
            (["translate", "bench"], alone, top, bare,
             "tarnwick not found beside batch.sh, in build/release/ or build/, or on the search path"),
            (["solve", "bench"], alone, top, bare, "tarnwick-solve not found beside batch.sh"),
            (["translate", "--bin", "no_programs", "bench"], BATCH, top, {},
             "no program tarnwick in no_programs (--bin)"),
            (["solve", "--bin", "only_translator", "bench"], BATCH, top, {},
             "no program tarnwick-solve in only_translator (--bin)"),
            (["translate", "--bin", "bin", "nowhere"], BATCH, top, {}, "no such folder: nowhere"),
            (["solve", "--bin", "bin", "bench", "nowhere"], BATCH, top, {},
             "no such folder: nowhere"),
            (["translate", "--bin", "bin", "nothing"], BATCH, top, {},
             "no benchmarks (*.smt) below nothing"),
            (["solve", "--bin", "bin", "bench", "--timeout", "5"], BATCH, top, {},
             "unknown option '--timeout' (options of tarnwick-solve go after --)"),
            (["translate", "--bin", "bin", "--jobs", "0", "bench"], BATCH, top, {},
             "--jobs: '0' is not a number of jobs above 0"),
            (["translate", "bench", "--bin"], BATCH, top, {}, "--bin needs a value"),
            (["translate", "--bin", "bin", "bench", "--", "--target", "cvc5"], BATCH, top, {},
             "translate takes no options after -- (they are for tarnwick-solve)"),
            (["translate", "--bin", os.path.join(top, "bin"), "--out", "out", "../x", "x"],
             BATCH, work, {},
             "two benchmarks would be translated into out/x/a_ok.smt.smt1: give only one "
             "of their folders"),
        ]
        if os.path.exists(os.path.join(real_bin, "tarnwick-solve")):
            cases.append((["solve", "--bin", real_bin, "bench", "--", "--solvers", "nosuch"],
                          BATCH, top, {}, "tarnwick-solve refuses the options: tarnwick-solve: "
                          "--solvers: 'nosuch' is not a solver"))
        ran = os.path.join(top, "ran")
        for args, script, cwd, env, message in cases:
            what = "refusal of %s" % " ".join(args)
            run = Run(args, cwd, dict(env, STAND_IN_RAN=ran), script)
            common(problems, what, run)
            check(problems, run.status == 2, "%s: status %d" % (what, run.status))
            check(problems, run.stdout == "", what + ": wrote lines")
            check(problems, len(run.err) == 1 and run.err[0].startswith("batch.sh: " + message),
                  "%s: said %s" % (what, run.err))
            check(problems, not os.path.exists(ran), what + ": a job ran")
            if os.path.exists(ran):
                os.remove(ran)
        check(problems, not os.path.exists(os.path.join(work, "out")),
              "refusal: the folder for translations was made")


def jobs_at_a_time(real_bin, problems):
    cores = int(subprocess.run(["nproc"], capture_output=True, text=True).stdout)
    cases = [
        # (mode, batch options, solvers per benchmark, jobs expected at once, why)
        ("translate", [], 5, cores, "%d cores" % cores),
        ("solve", [], 1, cores, "%d cores, 1 solvers per benchmark" % cores),
        ("solve", [], 2, max(1, cores // 2), "%d cores, 2 solvers per benchmark" % cores),
        ("solve", [], cores + 1, 1, "%d cores, %d solvers per benchmark" % (cores, cores + 1)),
        ("solve", ["--jobs", "3"], cores + 1, 3, "--jobs"),
    ]
    for mode, options, solvers, together, why in cases:
        what = "%s %s with %d solvers" % (mode, " ".join(options), solvers)
        with tempfile.TemporaryDirectory() as top:
            bin_dir = stand_in_bin(os.path.join(top, "bin"), "tarnwick", "tarnwick-solve")
            for n in range(together):
                write(os.path.join(top, "bench", "together%d.smt" % n))
            meeting = os.path.join(top, "meeting")
            os.makedirs(meeting)
            run = Run([mode, "--bin", bin_dir] + options + ["bench"], top,
                      {"STAND_IN_SOLVERS": str(solvers), "STAND_IN_TOGETHER": str(together),
                       "STAND_IN_MEETING": meeting})
            common(problems, what, run)
            said = "batch.sh: %s/%s on %d benchmarks, %d jobs at a time (%s)" % (
                os.path.realpath(bin_dir), "tarnwick" if mode == "translate" else "tarnwick-solve",
                together, together, why)
            check(problems, said in run.err, "%s: said %s" % (what, run.err[:1]))
            done = "translated" if mode == "translate" else "unsat"
            check(problems, run.status == 0 and all(row[1] == done for row in run.rows),
                  "%s: not %d at once: %s" % (what, together, run.rows))

    # The real program says how many solvers it starts.
    if os.path.exists(os.path.join(real_bin, "tarnwick-solve")):
        with tempfile.TemporaryDirectory() as top:
            write(os.path.join(top, "bench", "fail_empty.smt"), "")
            run = Run(["solve", "--bin", real_bin, "bench", "--", "--solvers", "z3,cvc5",
                       "--solver-command", "z3=cat", "--solver-command", "cvc5=cat"], top)
            check(problems, any(line.endswith(" %d jobs at a time (%d cores, 2 solvers per "
                                              "benchmark)" % (max(1, cores // 2), cores))
                                for line in run.err), "real solve: said %s" % run.err[:1])


NAMES = ["a_ok", "b_lost", "c_verbose", "d_killed", "e_ok"]
TRANSLATED = {
    "a_ok": ["translated", "S", "-"],
    "b_lost": ["error", "-", "no result from its job"],
    "c_verbose": ["error", "S", "status 1: error: syntax error | at line 1, column 1: found x | "
                  "Error: Parsing failed"],
    "d_killed": ["error", "S", "status 137: no message"],
    "e_ok": ["translated", "S", "-"],
}
ANSWERED = {
    "a_ok": ["unsat", "S", "cvc5", "-", "-", "cvc5=unsat", "-"],
    "b_lost": ["error", "-", "-", "-", "-", "-", "no result from its job"],
    "c_verbose": ["error", "-", "-", "-", "-", "-",
                  "tarnwick-solve ended with status 3 and no result | first line | second line"],
    "d_killed": ["error", "-", "-", "-", "-", "-",
                 "tarnwick-solve ended with status 137 and no result"],
    "e_ok": ["unsat", "S", "cvc5", "-", "-", "cvc5=unsat", "-"],
}
NOTE = "tarnwick-solve: z3 skipped: z3 not found on PATH (with 2 benchmarks)"


def lines_and_notes(problems):
    answered = "5 benchmarks: 0 sat, 2 unsat, 0 unknown, 0 timeout, 3 error, 0 conflict, 0 wrong"
    cases = [
        # (mode, GNU parallel options, options after --, each benchmark's line after its name,
        # note, summary)
        ("translate", None, [], TRANSLATED, None, "5 benchmarks: 2 translated, 3 failed"),
        ("solve", None, [], ANSWERED, "batch.sh: " + NOTE, answered),
        # each tarnwick-solve solves one benchmark at a time, whatever it is told
        ("solve", None, ["--", "--jobs", "4"], ANSWERED, "batch.sh: " + NOTE, answered),
        ("solve", "--ssh %s --sshlogin 2/bob" % FAKE_SSH, [], ANSWERED,
         "batch.sh: on bob: " + NOTE, answered),
    ]
    for mode, parallel, options, expected, note, summary in cases:
        what = "%s lines%s%s" % (mode, " through ssh" if parallel else "",
                                 " with " + " ".join(options) if options else "")
        with tempfile.TemporaryDirectory() as top:
            bin_dir = stand_in_bin(os.path.join(top, "bin"), "tarnwick", "tarnwick-solve")
            for name in NAMES:
                write(os.path.join(top, "bench", name + ".smt"))
            run = Run([mode, "--bin", bin_dir, "bench"] + options, top,
                      {"PARALLEL": parallel} if parallel else {})
            common(problems, what, run)
            want = [["bench/%s.smt" % name] + expected[name] for name in NAMES]
            check(problems, run.rows == want, "%s:\n  got  %s\n  want %s" % (what, run.rows, want))
            if note:
                check(problems, run.err.count(note) == 1, "%s: note missing in %s" % (what, run.err))
            check(problems, run.summary == summary, "%s: summary %s" % (what, run.summary))
            check(problems, run.status == 1, "%s: status %d" % (what, run.status))

    # Every job lost: the table is empty, and each benchmark still gets its line.
    with tempfile.TemporaryDirectory() as top:
        bin_dir = stand_in_bin(os.path.join(top, "bin"), "tarnwick")
        for name in ("a_lost", "b_lost"):
            write(os.path.join(top, "bench", name + ".smt"))
        run = Run(["translate", "--bin", bin_dir, "bench"], top)
        want = [["bench/%s.smt" % name, "error", "-", "no result from its job"]
                for name in ("a_lost", "b_lost")]
        check(problems, run.rows == want and run.status == 1,
              "all lost: status %d, rows %s" % (run.status, run.rows))


def outputs_inside_out(real_bin, problems):
    example = open(os.path.join(ROOT, "examples", "sets.smt")).read()
    with tempfile.TemporaryDirectory() as top:
        top = os.path.realpath(top)
        work = os.path.join(top, "work")
        sources = [os.path.join(top, "x", "up.smt"), os.path.join(work, "y", "down.smt"),
                   os.path.join(top, "z", "absolute.smt")]
        for source in sources:
            write(source, example)
        run = Run(["translate", "--bin", real_bin, "--out", "out", "../x", "y/../y",
                   os.path.join(top, "z")], work)
        common(problems, "--out", run)
        check(problems, run.status == 0 and [row[0] for row in run.rows] ==
              sorted(["../x/up.smt", "y/../y/down.smt", sources[2]]), "--out: rows %s" % run.rows)
        out = os.path.join(work, "out")
        want = {os.path.join(out, "x", "up.smt.smt1"), os.path.join(out, "y", "down.smt.smt1"),
                os.path.join(out, top.lstrip("/"), "z", "absolute.smt.smt1")}
        written = {os.path.join(d, n) for d, _, names in os.walk(top) for n in names} - set(sources)
        check(problems, written == want, "--out: wrote %s" % sorted(written - want))
        check(problems, all(open(path).read().startswith("(benchmark") for path in want & written),
              "--out: a kept output is not a benchmark")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    args = parser.parse_args()
    real_bin = os.path.abspath(args.bin_dir)
    problems = []
    refusals(real_bin, problems)
    jobs_at_a_time(real_bin, problems)
    lines_and_notes(problems)
    outputs_inside_out(real_bin, problems)
    for problem in problems:
        print("FAIL " + problem)
    print("batch guarantees checked: %s" % ("all as expected" if not problems
                                            else "%d problems" % len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
