"""The harnesses' one way to solver answers: benchmarks go through `tarnwick-solve --format
json`, and its lines are read here alone, so that what the harnesses count is what a user of
tarnwick-solve gets.

Every solver is waited for (--all). Each solver's outcome becomes an Answer: its verdict is
tarnwick-solve's outcome (sat, unsat, unknown, timeout or error), and `stage` names the
translation stage that failed (tarnwick or smt1to2) when that, not the solver, ended the
run. A solver's answer is read as tarnwick-solve reads it: the first answer line decides,
and what the solver writes after it (an error of a later command) changes nothing.
"""
import concurrent.futures
import json
import os
import subprocess
import tempfile

TRANSLATION_STAGES = ("tarnwick", "smt1to2")
# Exit status of tarnwick-solve for a usage error or results it cannot write: no answers.
FAILED = 1


class SolveError(Exception):
    """tarnwick-solve itself failed: a usage error, a crash, or lines missing."""


class Answer:
    """One solver on one benchmark: the verdict, seconds since the benchmark was started
    (translation included), the note's text and the translation stage it blames, if any."""

    def __init__(self, verdict, seconds, text, stage=None):
        self.verdict = verdict
        self.seconds = seconds
        self.text = text
        self.stage = stage


class Result:
    """One benchmark: solver name -> Answer."""

    def __init__(self, file, answers):
        self.file = file
        self.answers = answers


def note_text(note):
    """A note is one string, or a list of the lines of one message."""
    if isinstance(note, list):
        return "\n".join(note)
    return note or ""


def blamed_stage(text):
    """The translation stage that a note names first, or None (the solver's own note)."""
    for stage in TRANSLATION_STAGES:
        if text.startswith(stage + ":") or text.startswith(stage + " ended by"):
            return stage
    return None


def read_line(line):
    """A Result from one json line of tarnwick-solve."""
    fields = json.loads(line)
    answers = {}
    for report in fields["solvers"]:
        text = note_text(report.get("note"))
        answers[report["solver"]] = Answer(report["outcome"], report["seconds"], text,
                                           blamed_stage(text) if report["outcome"] == "error"
                                           else None)
    return Result(fields["file"], answers)


def command(bin_dir, files, seconds, solvers, options=()):
    """tarnwick-solve waiting for every solver, with the translator and converter of bin_dir,
    one benchmark after the other: the callers decide how many runs are at work at once."""
    return ([os.path.join(bin_dir, "tarnwick-solve"), "--format", "json", "--all", "--jobs", "1",
             "--timeout", f"{seconds:g}", "--solvers", ",".join(solvers),
             "--tarnwick", os.path.join(bin_dir, "tarnwick"),
             "--smt1to2", os.path.join(bin_dir, "smt1to2")] + list(options) + ["--"]
            + list(files))


def run(bin_dir, files, seconds, solvers, options=()):
    """One Result per file, in order; raises SolveError when tarnwick-solve gives no answers."""
    if not files:
        return []
    argv = command(bin_dir, files, seconds, solvers, options)
    try:
        # Each benchmark ends by its time limit; the slack covers starting and stopping.
        done = subprocess.run(argv, capture_output=True, stdin=subprocess.DEVNULL,
                              timeout=len(files) * (seconds + 30) + 60)
    except subprocess.TimeoutExpired:
        raise SolveError(f"tarnwick-solve did not end: {' '.join(argv)}") from None
    except OSError as e:
        raise SolveError(f"cannot start {argv[0]}: {e.strerror}") from None
    err = done.stderr.decode(errors="replace").strip()
    if done.returncode == FAILED or done.returncode < 0:
        raise SolveError(f"tarnwick-solve ended with status {done.returncode}: {err}")
    lines = done.stdout.decode(errors="replace").splitlines()
    if len(lines) != len(files):
        raise SolveError(f"tarnwick-solve wrote {len(lines)} lines for {len(files)} files: "
                         + err)
    results = [read_line(line) for line in lines]
    for path, result in zip(files, results):
        if result.file != path:
            raise SolveError(f"tarnwick-solve wrote the line of {result.file} for {path}")
        missing = [s for s in solvers if s not in result.answers]
        if missing:
            raise SolveError(f"no answer of {', '.join(missing)} for {path}: {err}")
    return results


def run_each(bin_dir, files, seconds, solvers, processes=1, options=()):
    """As run, from runs of one solver each on a batch of files, `processes` runs at once.
    So `processes` solvers are at work until the last batches, where a run of several
    solvers would leave a core idle from the end of its first solver to that of its last."""
    processes = max(1, processes)
    # About four batches a process, so that a batch of slow benchmarks does not run on
    # alone at the end.
    size = max(1, len(files) * len(solvers) // (processes * 4))
    tasks = [(solver, files[i:i + size]) for solver in solvers
             for i in range(0, len(files), size)]
    results = [Result(path, {}) for path in files]
    with concurrent.futures.ThreadPoolExecutor(max_workers=processes) as pool:
        done = pool.map(lambda task: run(bin_dir, task[1], seconds, [task[0]], options), tasks)
        by_file = {}
        for batch in done:
            for one in batch:
                by_file.setdefault(one.file, []).append(one)
    for result in results:
        for one in by_file[result.file]:
            result.answers.update(one.answers)
    return results


def run_text(bin_dir, text, seconds, solvers, options=()):
    """The Result of one benchmark given as text; its solvers run one after the other."""
    with tempfile.TemporaryDirectory(prefix="tarnwick-solve-") as folder:
        path = os.path.join(folder, "benchmark.smt")
        with open(path, "w") as f:
            f.write(text)
        return run_each(bin_dir, [path], seconds, solvers, 1, options)[0]
