#!/usr/bin/env python3
"""Checks tarnwick-solve end to end with stand-in solvers (fake_solver.sh): the command-line
manners, each answer and exit status, the formats, finding its programs, and that no process
outlives a run, whether it ends by an answer, a timeout, a crash or an interruption.

The real tarnwick and smt1to2 of the build translate; the solvers are fakes, so the checks
are quick and do not depend on what z3 or cvc5 answer (corpus.py runs those).

Usage: run.py --bin-dir DIR [--repeat N] [--jobs J] [CHECK ...]
Naming checks runs only those. --repeat runs each N times, J at once, each in a folder of its
own: the stress form, in which a check that passes only when the machine is quiet fails.
"""
import argparse
import concurrent.futures
import json
import os
import re
import resource
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
UNSAT = ("(benchmark union_card :logic FiniteSetWithCard :status unsat\n"
         "  :extrafuns ((a (Set Int)) (b (Set Int)))\n"
         "  :formula (not (<= (card (union a b)) (+ (card a) (card b)))))\n")
UNDECLARED = "(benchmark b :logic FiniteSetWithCard :formula (p x))\n"
# inds of a closed list: the cvc5 script's only quantifiers are bounded by its positions.
BOUNDED = ("(benchmark closed_inds :logic LRM :extrafuns ((l (List Int)))\n"
           "  :formula (in 0 (inds l)))\n")
# A quantifier of the benchmark's own.
QUANTIFIED = ("(benchmark quantified_inds :logic LRM :extrafuns ((l (List Int)))\n"
              "  :formula (forall ((i Int)) (in i (inds l))))\n")
USAGE = "Usage: tarnwick-solve [OPTION]... FILE...  (tarnwick-solve --help lists the options)\n"
SYNTAX_ERROR = ["error: syntax error", "  at line 2, column 1: found end of input",
                "Error: Parsing failed"]
NO_INPUT = "smt1to2: no input: the translation before this step probably failed"
LOADER_FAILURE = ("z3: error while loading shared libraries: libz3.so: failed to map segment from "
                  "shared object")


class Context:
    def __init__(self, bin_dir, work):
        self.solve = os.path.join(bin_dir, "tarnwick-solve")
        self.bin_dir = bin_dir
        self.work = work
        # Copied where no space can be in the path: a solver command is split at spaces.
        self.fake = os.path.join(work, "fake_solver.sh")
        self.translator = os.path.join(work, "fake_translator.sh")
        self.stage_script = os.path.join(work, "fake_stage.sh")
        for name in ("fake_solver.sh", "fake_translator.sh", "fake_stage.sh"):
            shutil.copy(os.path.join(HERE, name), os.path.join(work, name))
        self.unsat = self.write("unsat.smt", UNSAT)
        self.undeclared = self.write("undeclared.smt", UNDECLARED)
        self.bounded = self.write("bounded.smt", BOUNDED)
        self.quantified = self.write("quantified.smt", QUANTIFIED)
        self.pid_files = 0

    def write(self, name, text):
        path = os.path.join(self.work, name)
        with open(path, "w") as f:
            f.write(text)
        return path

    def solver(self, name, *mode):
        return ["--solver-command", f"{name}={self.fake} {' '.join(mode)}"]

    def stages(self, folder, behaviours):
        """Stand-in stages (fake_stage.sh) that record themselves in their own folder: one
        program per stage name, doing what its list of fake_stage.sh arguments says."""
        folder = os.path.join(self.work, folder)
        os.makedirs(folder)
        programs = {}
        for name, behaviour in behaviours.items():
            words = " ".join(shlex.quote(w) for w in [self.stage_script, folder, name, *behaviour])
            programs[name] = self.write(os.path.join(folder, name + ".sh"),
                                        f"#!/bin/sh\nexec {words}\n")
            os.chmod(programs[name], 0o755)
        return programs

    def new_pid_file(self):
        self.pid_files += 1
        return os.path.join(self.work, f"pids{self.pid_files}")

    def start(self, args, pid_file=None, env=None, cwd=None, program=None, cores=None):
        """cores: the number of this process's cores that the run may use, when limited."""
        full_env = dict(os.environ, **(env or {}))
        if pid_file:
            full_env["FAKE_SOLVER_PIDS"] = pid_file
        allowed = sorted(os.sched_getaffinity(0))[:cores] if cores else None
        return subprocess.Popen([program or self.solve] + args, stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=full_env,
                                cwd=cwd, text=True,
                                preexec_fn=(lambda: os.sched_setaffinity(0, allowed)) if cores
                                else None)

    def run(self, args, **kw):
        started = time.monotonic()
        process = self.start(args, **kw)
        out, err = finish(process, 30, args)
        return process.returncode, out, err, time.monotonic() - started

    def kill_recorded(self):
        """Ends what a failed check left behind: the processes the fakes recorded."""
        for n in range(1, self.pid_files + 1):
            for pid in recorded_pids(os.path.join(self.work, f"pids{n}")):
                if is_live(pid):
                    os.kill(pid, signal.SIGKILL)


class Failure(Exception):
    pass


def expect(condition, what, *shown):
    if not condition:
        raise Failure(what + "".join("\n    " + str(s).replace("\n", "\n    ") for s in shown))


def finish(process, seconds, what):
    """The output of a run that must end within the given time."""
    try:
        return process.communicate(timeout=seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.communicate()
        raise Failure(f"no end within {seconds} s: {what}")


def recorded_pids(pid_file):
    if not os.path.exists(pid_file):
        return []
    with open(pid_file) as f:
        return [int(line) for line in f if line.strip()]


def is_live(pid):
    """A process that runs: a zombie (killed, not yet reaped by its new parent) does not."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            state = f.read().rsplit(")", 1)[1].split()[0]
    except (OSError, IndexError):
        return False
    return state not in ("Z", "X")


def expect_no_strays(pid_file, count):
    pids = recorded_pids(pid_file)
    expect(len(pids) == count, f"{count} recorded processes expected", pids)
    deadline = time.monotonic() + 5
    while any(is_live(p) for p in pids) and time.monotonic() < deadline:
        time.sleep(0.02)
    expect(not any(is_live(p) for p in pids), "processes outlived the run",
           [p for p in pids if is_live(p)])


def tsv_fields(out):
    lines = out.splitlines()
    expect(len(lines) == 1, "one tsv line expected", out)
    fields = lines[0].split("\t")
    expect(len(fields) == 8, "eight tsv columns expected", out)
    return fields


# --- command-line manners ------------------------------------------------------------------

def check_manners(c):
    for flag in ("-h", "--help"):
        status, out, err, _ = c.run([flag, "unused.smt"])
        expect(status == 0 and err == "" and out.startswith("Usage: tarnwick-solve")
               and "Exit status" in out, flag, status, out, err)
    status, out, err, _ = c.run(["--version"])
    expect(status == 0 and err == "" and re.fullmatch(r"tarnwick-solve, version \S+\n", out),
           "--version", status, out, err)
    # (arguments, the first line on standard error)
    usage_errors = [
        (["--bogus", c.unsat], "unknown option '--bogus'"),
        ([], "no benchmark file given"),
        (["--timeout", "soon", c.unsat], "--timeout: 'soon' is not a number of seconds"),
        (["--solvers", "z3,yices", c.unsat], "--solvers: 'yices' is not a solver"),
        (["--tarnwick", os.path.join(c.work, "none"), c.unsat], "--tarnwick: "),
        (["--solvers", "z3", "--smt1to2", os.path.join(c.work, "none"), c.unsat], "--smt1to2: "),
    ] + [(["--jobs", jobs, c.unsat], f"--jobs: '{jobs}' is not a number of benchmarks above 0")
         for jobs in ("0", "-2", "two", "1.5", "", "1025")]
    for args, first in usage_errors:
        status, out, err, _ = c.run(args)
        lines = err.splitlines(keepends=True)
        expect(status == 1 and out == "" and len(lines) == 2
               and lines[0].startswith("tarnwick-solve: " + first) and lines[1] == USAGE,
               f"usage error {args}", status, out, err)


def check_double_dash(c):
    shutil.copy(c.unsat, os.path.join(c.work, "-dash.smt"))
    status, out, err, _ = c.run(["--format", "tsv", "--solvers", "z3", *c.solver("z3", "answer", "unsat"),
                                 "--", "-dash.smt"], cwd=c.work)
    fields = tsv_fields(out)
    expect(status == 0 and fields[:2] == ["-dash.smt", "unsat"], "-- then a file named -dash.smt",
           status, out, err)


# --- answers and exit statuses -------------------------------------------------------------

def check_first_answer_wins(c):
    pids = c.new_pid_file()
    status, out, err, seconds = c.run(
        ["--format", "tsv", "--solvers", "z3,cvc5", *c.solver("z3", "answer", "unsat", "0.3"),
         *c.solver("cvc5", "hang"), c.unsat], pid_file=pids)
    fields = tsv_fields(out)
    expect(status == 0 and fields[1] == "unsat" and fields[3] == "z3"
           and fields[6] == "z3=unsat,cvc5=stopped" and seconds < 5,
           "the first answer stops the other solver", status, out, err, seconds)
    expect_no_strays(pids, 2)


def check_timeout(c):
    pids = c.new_pid_file()
    status, out, err, seconds = c.run(
        ["--timeout", "0.5", "--solvers", "z3,cvc5", *c.solver("z3", "hang"),
         *c.solver("cvc5", "hang"), c.unsat], pid_file=pids)
    lines = out.splitlines()
    expect(status == 2 and len(lines) == 2 and re.fullmatch(r"\S+unsat\.smt  timeout +0\.5\d s  -",
                                                            lines[0])
           and lines[1] == "1 benchmark: 0 sat, 0 unsat, 0 unknown, 1 timeout, 0 error"
           and seconds < 5, "both solvers time out", status, out, err, seconds)
    expect_no_strays(pids, 4)


def check_crash(c):
    pids = c.new_pid_file()
    status, out, err, _ = c.run(
        ["--format", "tsv", "--solvers", "z3,cvc5", *c.solver("z3", "crash"),
         *c.solver("cvc5", "answer", "unknown"), c.unsat], pid_file=pids)
    fields = tsv_fields(out)
    expect(status == 3 and fields[1] == "error" and fields[3] == "z3"
           and fields[7].startswith("z3 ended by signal 11"), "a crashed solver is an error",
           status, out, err)
    expect_no_strays(pids, 2)


def check_interrupt(c):
    """An interruption stops every solver of every benchmark under way, and no benchmark
    starts after it: one benchmark at a time with --jobs 1, or by default where the cores give
    each of the two solvers of one benchmark a core, several otherwise."""
    cores = len(os.sched_getaffinity(0))
    # (options, the cores the run may use (None: all), benchmarks, those started at once)
    cases = [(["--jobs", "1"], None, 2, 1), (["--jobs", "3"], None, 3, 3),
             ([], 2, 2, 1), ([], 3, 2, 1), ([], 4, 3, 2)]
    for sig in (signal.SIGINT, signal.SIGTERM):
        for args, allowed, files, started in cases:
            if allowed and allowed > cores:
                continue
            what = f"{sig.name} with {args or 'the default jobs'} on {allowed or cores} cores"
            pids = c.new_pid_file()
            # Each hanging solver records itself and its child.
            expected = 4 * started
            process = c.start(["--timeout", "60", "--solvers", "z3,cvc5", *args,
                               *c.solver("z3", "hang"), *c.solver("cvc5", "hang"),
                               *[c.unsat] * files], pid_file=pids, cores=allowed)
            deadline = time.monotonic() + 10
            while len(recorded_pids(pids)) < expected and time.monotonic() < deadline:
                time.sleep(0.02)
            process.send_signal(sig)
            out, err = finish(process, 10, what)
            expect(process.returncode == -sig and out == "", f"ends by {what}",
                   process.returncode, out, err)
            expect_no_strays(pids, expected)


def check_unwatchable(c):
    """When the solvers can no longer be watched, every pipeline is stopped and the benchmark
    ends in error: here poll refuses more descriptors than the process may now have."""
    pids = c.new_pid_file()
    # The leak check at the end would need a descriptor of its own.
    asan = {"ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"}
    process = c.start(["--format", "tsv", "--timeout", "60", "--solvers", "z3,cvc5",
                       *c.solver("z3", "hang"), *c.solver("cvc5", "hang"), c.unsat],
                      pid_file=pids, env=asan)
    deadline = time.monotonic() + 10
    while len(recorded_pids(pids)) < 4 and time.monotonic() < deadline:
        time.sleep(0.02)
    hard = resource.getrlimit(resource.RLIMIT_NOFILE)[1]
    resource.prlimit(process.pid, resource.RLIMIT_NOFILE, (1, hard))
    os.kill(process.pid, signal.SIGCHLD)  # wakes it, to poll once more
    out, err = finish(process, 10, "no descriptors left")
    fields = tsv_fields(out)
    expect(process.returncode == 3 and fields[1] == "error" and fields[6] == "z3=error,cvc5=error"
           and fields[7] == "tarnwick-solve: cannot watch the solvers: poll: Invalid argument",
           "poll fails", process.returncode, out, err)
    expect_no_strays(pids, 4)


def check_conflict(c):
    status, out, err, _ = c.run(
        ["--all", "--format", "tsv", "--solvers", "z3,cvc5", *c.solver("z3", "answer", "sat"),
         *c.solver("cvc5", "answer", "unsat", "0.3"), c.unsat])
    fields = tsv_fields(out)
    expect(status == 5 and fields[1] == "conflict"
           and fields[7] == "SOUNDNESS PROBLEM: solvers disagree: z3 says sat, cvc5 says unsat"
           and "SOUNDNESS PROBLEM" in err, "opposite answers with --all", status, out, err)
    # Found by several jobs at once, the notes are whole lines, in the order of the files.
    files = [c.write(f"conflict{n}.smt", UNSAT) for n in range(4)]
    status, out, err, _ = c.run(
        ["--all", "--jobs", "4", "--format", "tsv", "--solvers", "z3,cvc5",
         *c.solver("z3", "answer", "sat"), *c.solver("cvc5", "answer", "unsat", "0.3"), *files])
    expect(status == 5 and [line.split("\t")[:2] for line in out.splitlines()]
           == [[f, "conflict"] for f in files]
           and err.splitlines() == [f"tarnwick-solve: {f}: SOUNDNESS PROBLEM: solvers disagree: "
                                    "z3 says sat, cvc5 says unsat" for f in files],
           "conflicts of several jobs", status, out, err)


def check_status_comparison(c):
    # (fake answer, exit status, text line's note, summary's ending)
    cases = [("sat", 4, "WRONG: the benchmark's :status is unsat", "; 1 wrong"),
             ("unsat", 0, "", "; 0 wrong")]
    for answer, expected_status, note, ending in cases:
        status, out, err, _ = c.run(["--check-status", "--solvers", "z3",
                                     *c.solver("z3", "answer", answer), c.unsat])
        lines = out.splitlines()
        expect(status == expected_status and len(lines) == 2
               and re.fullmatch(r"\S+  \w+ +\d+\.\d\d s  z3" + (" +" + re.escape(note) if note else ""),
                                lines[0]) and lines[1].endswith(ending),
            f"--check-status with the answer {answer}", status, out, err)


def check_failures(c):
    folder = os.path.join(c.work, "folder.smt")
    os.makedirs(folder, exist_ok=True)
    missing = os.path.join(c.work, "missing.smt")
    unclosed = c.write("unclosed.smt", "(benchmark b :logic FiniteSetWithCard :formula true\n")
    # (benchmark, fake solver mode, answer, exit status, the whole note), all under a memory
    # limit that the fake that fills its memory reaches soon
    cases = [
        (c.undeclared, ["answer", "sat"], "error", 3,
         "tarnwick: Error: The symbol x is not declared | in x | in :formula (p x) "
         "| at line 1, column 51"),
        # every line of a syntax error, the translator's banner left out
        (unclosed, ["answer", "sat"], "error", 3,
         "tarnwick: error: syntax error | at line 2, column 1: found end of input, expected an "
         "attribute or ')' | Error: Parsing failed"),
        (missing, ["answer", "sat"], "error", 3,
         f"cannot open {missing}: No such file or directory"),
        (folder, ["answer", "sat"], "error", 3, f"cannot read {folder}: it is a folder"),
        (c.unsat, ["reject"], "error", 3, 'z3: (error "line 1 column 2: unknown command")'),
        (c.unsat, ["overwork"], "timeout", 2, "-"),
        # out of memory, by its own message or by a signal close to the limit
        (c.unsat, ["exhaust"], "unknown", 2, "z3: out of memory"),
        (c.unsat, ["say", "127", LOADER_FAILURE], "unknown", 2,
         "z3: out of memory | " + LOADER_FAILURE),
        (c.unsat, ["grab"], "unknown", 2,
         re.compile(r"z3: out of memory \| z3 ended by signal 11 \(Segmentation fault\): "
                    r"\d+ MiB resident under the limit of 100 MiB")),
        (c.unsat, ["say", "1", "mmap: Cannot allocate memory"], "unknown", 2,
         "z3: out of memory | mmap: Cannot allocate memory"),
        # a crash far from the limit is a crash
        (c.unsat, ["crash"], "error", 3, "z3 ended by signal 11 (Segmentation fault)"),
    ]
    for file, mode, answer, expected_status, note in cases:
        status, out, err, _ = c.run(["--format", "tsv", "--solvers", "z3", "--memory", "100",
                                     *c.solver("z3", *mode), file])
        fields = tsv_fields(out)
        matches = note.fullmatch(fields[7]) if isinstance(note, re.Pattern) else fields[7] == note
        expect(status == expected_status and fields[1] == answer and matches,
               f"{os.path.basename(file)} with {mode}", status, out, err)


def check_blame(c):
    """The earliest stage that failed is blamed, with its whole message, whichever stage
    tarnwick-solve sees end first: each stand-in ends only after the one named by "after" has
    been seen to end, so each order below happens every time."""
    syntax_error = "tarnwick: " + " | ".join(line.strip() for line in SYNTAX_ERROR)
    # (behaviour of each stage, time limit, answer, note)
    cases = [
        # the converter, left without input, is seen to fail before the translator
        ({"tarnwick": ["1", "after", "smt1to2", *SYNTAX_ERROR],
          "smt1to2": ["1", NO_INPUT], "z3": ["0"]},
         "10", "error", syntax_error),
        # the solver ends without an answer first, then the converter, then the translator
        ({"tarnwick": ["1", "after", "smt1to2", *SYNTAX_ERROR],
          "smt1to2": ["1", "after", "z3", NO_INPUT], "z3": ["0"]},
         "10", "error", syntax_error),
        # a translator that succeeds, seen to end after the converter failed
        ({"tarnwick": ["0", "after", "smt1to2", "out", UNSAT],
          "smt1to2": ["1", "smt1to2: line 3: unexpected end of input", "  hint: close it"],
          "z3": ["0"]},
         "10", "error", "smt1to2: line 3: unexpected end of input | hint: close it"),
        # a translator that never ends: at the time limit, the failure seen is the answer
        ({"tarnwick": ["0", "after", "nothing", "out", UNSAT],
          "smt1to2": ["1", "smt1to2: line 3: unexpected end of input"], "z3": ["0"]},
         "0.5", "error", "smt1to2: line 3: unexpected end of input"),
        # a solver that cannot start: the stages before it lose their reader, and say so
        ({"tarnwick": ["1", "after", "smt1to2",
                       "Error: Could not write the output benchmark: Broken pipe"],
          "smt1to2": ["1", "after", "z3", "smt1to2: cannot write the output: Broken pipe"],
          "z3": ["127", LOADER_FAILURE]},
         "10", "unknown", "z3: out of memory | " + LOADER_FAILURE),
        # an answer stands while the stages before the solver finish
        ({"tarnwick": ["0", "after", "z3", "out", UNSAT],
          "smt1to2": ["0", "after", "z3", "out", UNSAT], "z3": ["0", "out", "unsat"]},
         "10", "unsat", "-"),
    ]
    for n, (behaviours, timeout, answer, note) in enumerate(cases):
        programs = c.stages(f"blame{n}", behaviours)
        status, out, err, _ = c.run(["--format", "tsv", "--solvers", "z3", "--timeout", timeout,
                                     "--tarnwick", programs["tarnwick"],
                                     "--smt1to2", programs["smt1to2"],
                                     "--solver-command", "z3=" + programs["z3"], c.unsat])
        fields = tsv_fields(out)
        expect(fields[1] == answer and fields[7] == note, f"blame case {n}", status, out, err)


def check_limits(c):
    # (options, address space in KiB, CPU seconds)
    cases = [(["--memory", "100"], "102400", "15"), (["--memory=0", "--timeout=0.5"], "unlimited", "6"),
             ([], str(4096 * 1024), "15")]
    for args, kib, cpu in cases:
        status, out, err, _ = c.run(["--format", "tsv", "--solvers", "z3", *args,
                                     *c.solver("z3", "limit", kib, cpu), c.unsat])
        expect(status == 0 and tsv_fields(out)[1] == "sat", f"limits {args}", status, out, err)


def check_several_files_and_formats(c):
    # One benchmark at a time and two at once write the same.
    for jobs in ("1", "2"):
        several_files_and_formats(c, ["--jobs", jobs])


def several_files_and_formats(c, jobs):
    args = [*jobs, "--check-status", "--solvers", "z3,cvc5", *c.solver("z3", "answer", "unsat"),
            *c.solver("cvc5", "answer", "unknown"), c.unsat, c.undeclared]
    status, out, err, _ = c.run(args)
    lines = out.splitlines()
    width = len(c.undeclared)
    expect(status == 3 and len(lines) == 3 and lines[0].startswith(c.unsat.ljust(width) + "  unsat ")
           and lines[1].startswith(c.undeclared + "  error ")
           and lines[2] == "2 benchmarks: 0 sat, 1 unsat, 0 unknown, 0 timeout, 1 error; 0 wrong",
           "text: one padded line per benchmark in order, then the summary", status, out, err)

    status, out, err, _ = c.run(["--format", "tsv"] + args)
    rows = [line.split("\t") for line in out.splitlines()]
    expect(status == 3 and len(rows) == 2 and all(len(r) == 8 for r in rows)
           and rows[0][:6] == [c.unsat, "unsat", rows[0][2], "z3", "unsat", "ok"]
           and rows[1][:2] == [c.undeclared, "error"] and rows[1][3] in ("z3", "cvc5")
           and rows[1][4:6] == ["-", "-"]
           and rows[1][6] == "z3=error,cvc5=error", "tsv rows", status, out, err)

    status, out, err, _ = c.run(["--format=json"] + args)
    objects = [json.loads(line) for line in out.splitlines()]
    expect(status == 3 and len(objects) == 2 and objects[0]["answer"] == "unsat"
           and objects[0]["expected"] == "unsat" and objects[0]["check"] == "ok"
           and [s["solver"] for s in objects[0]["solvers"]] == ["z3", "cvc5"]
           and objects[1]["answer"] == "error" and objects[1]["expected"] is None
           and objects[1]["note"] == ["tarnwick: Error: The symbol x is not declared", "in x",
                                      "in :formula (p x)", "at line 1, column 51"]
           and objects[0]["note"] == [], "json lines, a note as its list of lines", status, out, err)


def check_jobs_file_order(c):
    """With several jobs, the lines keep the order of the files, each written as soon as it and
    those before it are done: the third benchmark is answered first, the first after it, and
    the second only once the test has read the first line. Run one at a time, the benchmarks
    would wait for each other until the time limit."""
    # (benchmark, answer, the benchmark or event that it waits for)
    plan = [("b1", "unsat", "b3"), ("b2", "sat", "seen"), ("b3", "sat", ""), ("b4", "unsat", "")]
    for form in ("text", "tsv", "json"):
        folder = os.path.join(c.work, "relay_" + form)
        os.makedirs(folder)
        files = [c.write(os.path.join(folder, name + ".smt"), f"{name} {answer} {after}\n")
                 for name, answer, after in plan]
        process = c.start(["--format", form, "--jobs", "4", "--timeout", "20",
                           "--tarnwick", c.translator, "--solvers", "cvc5-native",
                           *c.solver("cvc5-native", "relay", folder), *files])
        first = process.stdout.readline()
        with open(os.path.join(folder, "seen"), "w"):
            pass
        rest, err = finish(process, 60, f"--jobs 4 --format {form}")
        lines = (first + rest).splitlines()
        if form == "text":
            expect(lines[-1:] == ["4 benchmarks: 2 sat, 2 unsat, 0 unknown, 0 timeout, 0 error"],
                   "the text summary", first + rest, err)
            rows = [line.split()[:2] for line in lines[:-1]]
        elif form == "tsv":
            rows = [line.split("\t")[:2] for line in lines]
        else:
            rows = [[row["file"], row["answer"]] for row in map(json.loads, lines)]
        expect(process.returncode == 0 and rows == [[f, p[1]] for f, p in zip(files, plan)],
               f"--format {form}: the lines in file order", process.returncode, first + rest, err)


# --- solvers and programs ------------------------------------------------------------------

def check_missing_solver(c):
    missing = ["--solver-command", "z3=no-such-solver-for-this-test"]
    status, out, err, _ = c.run(["--format", "tsv", "--solvers", "z3,cvc5", *missing,
                                 *c.solver("cvc5", "answer", "unsat"), c.unsat])
    expect(status == 0 and tsv_fields(out)[6] == "cvc5=unsat"
           and "tarnwick-solve: z3 skipped: no-such-solver-for-this-test not found on PATH\n" in err,
           "a missing solver is skipped with a note", status, out, err)
    status, out, err, _ = c.run(["--solvers", "z3", *missing, c.unsat])
    expect(status == 1 and out == "" and "tarnwick-solve: no solver to run\n" in err,
           "no solver left", status, out, err)


def check_cvc5_target(c):
    args = ["--format", "tsv", "--tarnwick", c.translator, "--solvers", "cvc5-native,cvc5-native-fmf",
            *c.solver("cvc5-native", "answer", "sat"), c.unsat]
    status, out, err, _ = c.run(args)
    expect(status == 0 and tsv_fields(out)[1:4:2] == ["sat", "cvc5-native"],
           "cvc5-native reads the translator's --target cvc5 output", status, out, err)
    status, out, err, _ = c.run(args, env={"FAKE_NO_TARGET": "1"})
    expect(status == 1 and out == ""
           and "cvc5-native skipped: this tarnwick does not accept --target cvc5" in err
           and "cvc5-native-fmf skipped: this tarnwick does not accept --target cvc5" in err,
           "a translator without the target", status, out, err)


def check_bounded_quantifier_solver(c):
    # cvc5-native-fmf runs only where the real translator's script says that its quantifiers
    # are bounded; elsewhere it is not run, so its answer does not count, and neither does an
    # error of its own. A translation that fails is the error of every pipeline it is in.
    both = "cvc5-native,cvc5-native-fmf"
    not_run = "not run: cvc5-native-fmf only where the cvc5 script's only quantifiers are bounded"
    # (solvers, benchmark, answer, each solver's outcome, exit status, start of the note)
    cases = [
        (both, c.bounded, "sat", "cvc5-native=unknown,cvc5-native-fmf=sat", 0, "-"),
        (both, c.quantified, "unknown", "cvc5-native=unknown", 2, "-"),
        (both, c.unsat, "unknown", "cvc5-native=unknown", 2, "-"),
        (both, c.undeclared, "error", "cvc5-native=error,cvc5-native-fmf=error", 3,
         "tarnwick: Error: "),
        ("cvc5-native-fmf", c.quantified, "unknown", "-", 2, not_run),
    ]
    for solvers, file, answer, outcomes, expected_status, note in cases:
        status, out, err, _ = c.run(["--all", "--format", "tsv", "--solvers", solvers,
                                     *c.solver("cvc5-native", "answer", "unknown"),
                                     *c.solver("cvc5-native-fmf", "answer", "sat"), file])
        fields = tsv_fields(out)
        expect(status == expected_status and fields[1] == answer and fields[6] == outcomes
               and fields[7].startswith(note), f"{solvers} on {os.path.basename(file)}",
               status, out, err)


def check_fmf_option(c):
    # The commands of the table: only cvc5-native-fmf gives cvc5 --fmf-bound.
    folder = os.path.join(c.work, "fake_cvc5")
    os.makedirs(folder, exist_ok=True)
    wrapper = os.path.join(folder, "cvc5")
    with open(wrapper, "w") as f:
        f.write(f'#!/bin/sh\nexec "{c.fake}" flag --fmf-bound "$@"\n')
    os.chmod(wrapper, 0o755)
    status, out, err, _ = c.run(["--all", "--format", "tsv", "--solvers",
                                 "cvc5-native,cvc5-native-fmf", c.bounded],
                                env={"PATH": folder + os.pathsep + os.environ.get("PATH", "")})
    expect(status == 0 and tsv_fields(out)[6] == "cvc5-native=unknown,cvc5-native-fmf=sat",
           "--fmf-bound for cvc5-native-fmf alone", status, out, err)


def check_finding_programs(c):
    alone = os.path.join(c.work, "alone")
    os.makedirs(alone, exist_ok=True)
    copy = os.path.join(alone, "tarnwick-solve")
    shutil.copy(c.solve, copy)
    args = ["--format", "tsv", "--solvers", "z3", *c.solver("z3", "answer", "unsat"), c.unsat]
    on_path = {"PATH": c.bin_dir + os.pathsep + os.environ.get("PATH", "")}
    status, out, err, _ = c.run(args, program=copy, env=on_path)
    expect(status == 0 and tsv_fields(out)[1] == "unsat", "tarnwick and smt1to2 on PATH", status,
           out, err)
    elsewhere = {"PATH": "/usr/bin:/bin"}
    status, out, err, _ = c.run(args, program=copy, env=elsewhere)
    expect(status == 1 and "tarnwick not found beside this program or on PATH" in err,
           "no tarnwick anywhere", status, out, err)
    status, out, err, _ = c.run(["--tarnwick", os.path.join(c.bin_dir, "tarnwick"), "--smt1to2",
                                 os.path.join(c.bin_dir, "smt1to2")] + args, program=copy,
                                env=elsewhere)
    expect(status == 0 and tsv_fields(out)[1] == "unsat", "--tarnwick and --smt1to2", status,
           out, err)


CHECKS = [check_manners, check_double_dash, check_first_answer_wins, check_timeout, check_crash,
          check_interrupt, check_unwatchable, check_conflict, check_status_comparison, check_failures,
          check_blame, check_limits, check_several_files_and_formats, check_jobs_file_order,
          check_missing_solver,
          check_cvc5_target, check_bounded_quantifier_solver, check_fmf_option,
          check_finding_programs]


def run_once(bin_dir, name):
    """One run of a check in a folder of its own: None when it passes, else why it failed.
    Runs at the same time are processes, not threads: a script that one thread is writing
    would be open in the children that another starts, and could not be executed (ETXTBSY)."""
    check = next(f for f in CHECKS if f.__name__ == name)
    with tempfile.TemporaryDirectory() as work:
        context = Context(bin_dir, work)
        try:
            check(context)
            return None
        except Failure as failure:
            context.kill_recorded()
            return str(failure)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--bin-dir", required=True)
    ap.add_argument("--repeat", type=int, default=1, help="runs of each chosen check")
    ap.add_argument("--jobs", type=int, default=1, help="runs at the same time")
    ap.add_argument("checks", nargs="*")
    args = ap.parse_args()
    bin_dir = os.path.abspath(args.bin_dir)
    chosen = [f for f in CHECKS if not args.checks or f.__name__ in args.checks]
    runs = [check.__name__ for check in chosen for _ in range(args.repeat)]
    if args.jobs == 1:
        outcomes = [run_once(bin_dir, name) for name in runs]
    else:
        with concurrent.futures.ProcessPoolExecutor(max_workers=args.jobs) as pool:
            outcomes = list(pool.map(run_once, [bin_dir] * len(runs), runs))
    failures = 0
    for check in chosen:
        failed = [why for run, why in zip(runs, outcomes)
                  if run == check.__name__ and why is not None]
        times = "" if args.repeat == 1 else f" ({args.repeat} runs)"
        if not failed:
            print(f"ok   {check.__name__}{times}")
            continue
        failures += 1
        times = "" if args.repeat == 1 else f" ({len(failed)} of {args.repeat} runs)"
        print(f"FAIL {check.__name__}{times}: {failed[0]}")
    print(f"{len(chosen) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
