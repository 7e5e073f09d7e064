#!/usr/bin/env python3
"""Runs one golden-file suite: every input beside its expected results.

A case is an input file NAME.smt (NAME.smt1 for the converter) with
  NAME.out     expected standard output (missing: empty)
  NAME.err     expected standard error (missing: empty)
  NAME.status  expected exit status (missing: 0)
An input whose name ends in .stdin.smt is fed on standard input, without an
argument. A case may instead be NAME.args: the program's arguments, one a
line, run in the case's folder; a line "<FILE" feeds FILE on standard input.
A suite may hold suite.conf with lines key=value:
  program=tarnwick|smt1to2   the executable under test (default tarnwick)
  args=ARGS                  arguments given before the input (split at blanks)
  resources=DIR              template folder used instead of the real one
                             (DIR relative to the suite)
When a suite runs with private resources, the program is copied into a
temporary folder; its path in standard error is written as @TMP@.
With --update the expected files are rewritten from the actual results.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile


def read_conf(suite):
    conf = {"program": "tarnwick"}
    path = os.path.join(suite, "suite.conf")
    if os.path.exists(path):
        with open(path) as f:
            for line in f:
                line = line.strip()
                if line and not line.startswith("#"):
                    key, _, value = line.partition("=")
                    conf[key.strip()] = value.strip()
    return conf


def read_or(path, default):
    if os.path.exists(path):
        with open(path, "rb") as f:
            return f.read()
    return default


def run_with_arguments(program, path, root):
    with open(path) as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    args = [l for l in lines if not l.startswith("<")]
    feeds = [l[1:] for l in lines if l.startswith("<")]
    stdin = open(os.path.join(root, feeds[0]), "rb") if feeds else subprocess.DEVNULL
    try:
        return subprocess.run([program] + args, stdin=stdin, capture_output=True, cwd=root,
                              timeout=120)
    finally:
        if feeds:
            stdin.close()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin-dir", required=True)
    ap.add_argument("--update", action="store_true")
    ap.add_argument("suite")
    args = ap.parse_args()
    suite = os.path.abspath(args.suite)
    conf = read_conf(suite)
    program = os.path.join(os.path.abspath(args.bin_dir), conf["program"])
    options = conf.get("args", "").split()
    tmp = None
    if "resources" in conf:
        tmp = tempfile.mkdtemp(prefix="golden-")
        os.makedirs(os.path.join(tmp, "bin", "resources"))
        shutil.copy(program, os.path.join(tmp, "bin", conf["program"]))
        shutil.copytree(os.path.join(suite, conf["resources"]),
                        os.path.join(tmp, "bin", "resources", "smt-backend"))
        program = os.path.join(tmp, "bin", conf["program"])

    failures = 0
    cases = 0
    try:
        for root, _, files in os.walk(suite):
            if conf.get("resources") and os.path.abspath(root).startswith(
                    os.path.join(suite, conf["resources"])):
                continue
            for name in sorted(files):
                if not name.endswith((".smt", ".smt1", ".args")):
                    continue
                cases += 1
                path = os.path.join(root, name)
                base = path[: path.rindex(".")]
                if name.endswith(".args"):
                    run = run_with_arguments(program, path, root)
                elif name.endswith(".stdin.smt"):
                    with open(path, "rb") as inp:
                        run = subprocess.run([program] + options, stdin=inp, capture_output=True,
                                             cwd=root, timeout=120)
                else:
                    run = subprocess.run([program] + options + [name], stdin=subprocess.DEVNULL,
                                         capture_output=True, cwd=root, timeout=120)
                err = run.stderr
                if tmp:
                    err = err.replace(tmp.encode(), b"@TMP@")
                actual = (run.stdout, err, str(run.returncode).encode() + b"\n")
                if args.update:
                    for ext, data, empty in ((".out", actual[0], b""), (".err", actual[1], b""),
                                             (".status", actual[2], b"0\n")):
                        if data == empty:
                            if os.path.exists(base + ext):
                                os.remove(base + ext)
                        else:
                            with open(base + ext, "wb") as f:
                                f.write(data)
                    continue
                expected = (read_or(base + ".out", b""), read_or(base + ".err", b""),
                            read_or(base + ".status", b"0\n").strip() + b"\n")
                for label, want, got in zip(("stdout", "stderr", "status"), expected, actual):
                    if want != got:
                        failures += 1
                        print(f"FAIL {os.path.relpath(path, suite)}: {label} differs")
                        print("--- expected\n" + want.decode(errors="replace")[:4000])
                        print("--- actual\n" + got.decode(errors="replace")[:4000])
                        break
    finally:
        if tmp:
            shutil.rmtree(tmp, ignore_errors=True)
    print(f"{cases} cases, {failures} failed")
    return 1 if failures or cases == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
