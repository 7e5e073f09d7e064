#!/usr/bin/env python3
"""Wall time, CPU time and peak resident memory of one whole process.

GNU time (/usr/bin/time) measures the process when it is installed: a child
forked from this interpreter starts its peak at the interpreter's own resident
size, GNU time's is a few hundred kilobytes. Without it, the child's resource
usage comes from wait4, and peaks include the 10-15 MB of the interpreter.

As a command: bench/measure.py PROGRAM ARG... runs it once (output to
/dev/null) and prints its figures.
"""
import collections
import os
import resource
import subprocess
import sys
import tempfile
import time

GNU_TIME = "/usr/bin/time"

Run = collections.namedtuple("Run", "wall cpu peak status stderr")


def peak_source():
    """Says where peaks come from, for the header of a report."""
    if os.access(GNU_TIME, os.X_OK):
        return "peaks from GNU time"
    return "peaks from wait4 (GNU time missing: they include the 10-15 MB of the interpreter)"


def measure(command, stack_kb=None):
    """Runs command once with stdin from /dev/null and stdout to /dev/null.
    stack_kb, when given, is the process's stack limit."""
    saved = resource.getrlimit(resource.RLIMIT_STACK)
    if stack_kb is not None:
        resource.setrlimit(resource.RLIMIT_STACK, (stack_kb * 1024, saved[1]))
    try:
        if os.access(GNU_TIME, os.X_OK):
            return _with_gnu_time(command)
        return _with_wait4(command)
    finally:
        resource.setrlimit(resource.RLIMIT_STACK, saved)


def _with_gnu_time(command):
    with tempfile.NamedTemporaryFile("r") as report, open(os.devnull, "wb") as null:
        start = time.perf_counter()
        proc = subprocess.run([GNU_TIME, "-f", "%U %S %M", "-o", report.name] + command,
                              stdin=subprocess.DEVNULL, stdout=null, stderr=subprocess.PIPE)
        wall = time.perf_counter() - start
        fields = report.read().split()
    try:
        cpu, peak = float(fields[-3]) + float(fields[-2]), int(fields[-1]) * 1024
    except (IndexError, ValueError):
        cpu, peak = float("nan"), 0
    return Run(wall, cpu, peak, proc.returncode, _tail(proc.stderr))


def _with_wait4(command):
    with open(os.devnull, "wb") as null, tempfile.TemporaryFile() as err:
        start = time.perf_counter()
        proc = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=null, stderr=err)
        _, status, usage = os.wait4(proc.pid, 0)
        wall = time.perf_counter() - start
        proc.returncode = os.waitstatus_to_exitcode(status)
        err.seek(0)
        text = err.read()
    return Run(wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss * 1024, proc.returncode,
               _tail(text))


def _tail(data):
    return data.decode(errors="replace")[-300:]


def main(command):
    if not command:
        sys.exit("usage: bench/measure.py PROGRAM ARG...")
    run = measure(command)
    print("wall %.2f s, CPU %.2f s, peak %.1f MB, status %d (%s)" % (
        run.wall, run.cpu, run.peak / 1e6, run.status, peak_source()))
    return run.status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
