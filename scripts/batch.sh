#!/usr/bin/env bash
# Translates or solves every benchmark (*.smt) below the given folders with
# GNU parallel, one job per benchmark. Writes one tab-separated line per
# benchmark to standard output, in the order of the files, and notes and a
# one-line summary to standard error. Installed as tarnwick-batch.
#
#   batch.sh translate [--bin DIR] [--out DIR] [--jobs N] FOLDER...
#       file, "translated" or "error", seconds, the error's lines joined
#       with " | "; with --out DIR each output is kept as DIR/<file>.smt1
#       (<file> without a leading / or ../, so that it stays inside DIR)
#   batch.sh solve [--bin DIR] [--jobs N] FOLDER... [-- TARNWICK-SOLVE OPTION...]
#       the lines of tarnwick-solve --format tsv: file, answer, seconds,
#       solver, expected status, check, every solver's outcome, note
#
# --bin DIR names the folder of tarnwick and tarnwick-solve (default: this
# script's own folder when they are there, as when installed, else build/release/
# or build/ of the source tree that holds this script, else the search path).
# --jobs N runs N jobs at a time; by default translate runs one per core and
# solve one per core divided by the number of solvers that tarnwick-solve
# starts for each benchmark (at least one), so that time limits do not depend
# on the load. GNU parallel also reads its options from $PARALLEL, so the same
# command runs on several machines (N/host sets the jobs on one):
#   PARALLEL="--sshlogin 8/alice,8/bob,: --transferfile {}" batch.sh solve bench/
# (the programs must be installed at the same path on each machine).
#
# A missing program, folder or benchmark, or a bad option, stops the run
# before any job starts, with status 2. A job that ends without a line of its
# own (killed, or its program missing) still gets one, with the result
# "error", so no failure is lost. What the programs write on standard error
# (on whichever machine) is shown once per machine and note, with the number
# of benchmarks it came with. Exit status: 0 when every benchmark was
# translated (or answered), 1 otherwise, 2 when the run could not start.
set -uo pipefail

me=$(basename "$0")
fail() {
  printf '%s: %s\n' "$me" "$1" >&2
  exit 2
}

mode=${1:-}
case "$mode" in
translate | solve) shift ;;
*)
  echo "usage: $me translate|solve [--bin DIR] [--out DIR] [--jobs N] FOLDER... [-- OPTION...]" >&2
  exit 2
  ;;
esac

bin=""
out=""
jobs=""
folders=()
while [ $# -gt 0 ]; do
  case "$1" in
  --bin | --out | --jobs)
    [ $# -ge 2 ] || fail "$1 needs a value"
    case "$1" in
    --bin) bin=$2 ;;
    --out) out=$2 ;;
    --jobs) jobs=$2 ;;
    esac
    shift 2
    ;;
  --) shift; break ;;
  -*) fail "unknown option '$1' (options of tarnwick-solve go after --)" ;;
  *) folders+=("$1"); shift ;;
  esac
done
solve_options=("$@")

[ ${#folders[@]} -gt 0 ] || fail "no folder of benchmarks given"
if [ -n "$jobs" ] && ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
  fail "--jobs: '$jobs' is not a number of jobs above 0"
fi
if [ "$mode" = translate ] && [ ${#solve_options[@]} -gt 0 ]; then
  fail "translate takes no options after -- (they are for tarnwick-solve)"
fi
[ "$mode" = solve ] && [ -n "$out" ] && fail "--out keeps translations: it goes with translate"
for folder in "${folders[@]}"; do
  [ -e "$folder" ] || fail "no such folder: $folder"
done
command -v parallel >/dev/null || fail "GNU parallel is not installed (scripts/install-deps.sh)"

# The program every job runs, as an absolute path, since jobs may start elsewhere.
need=tarnwick
[ "$mode" = solve ] && need="tarnwick-solve"
program=""
if [ -n "$bin" ]; then
  if ! [ -f "$bin/$need" ] || ! [ -x "$bin/$need" ]; then
    fail "no program $need in $bin (--bin)"
  fi
  program=$(cd "$bin" && pwd)/$need
else
  here=$(dirname "$0")
  real=$(dirname "$(readlink -f "$0")")
  for dir in "$here" "$real" "$real/../build/release" "$real/../build"; do
    if [ -f "$dir/$need" ] && [ -x "$dir/$need" ]; then
      program=$(cd "$dir" && pwd)/$need
      break
    fi
  done
  [ -n "$program" ] || program=$(command -v "$need") ||
    fail "$need not found beside $me, in build/release/ or build/, or on the search path: build it (cmake -S . -B build -G Ninja && cmake --build build) or give --bin DIR"
fi

scratch=$(mktemp -d) || fail "cannot make a scratch folder"
trap 'rm -rf "$scratch"' EXIT
files=$scratch/files
table=$scratch/table
find "${folders[@]}" -name '*.smt' -type f >"$scratch/found" ||
  fail "cannot list the benchmarks below ${folders[*]}"
LC_ALL=C sort -u "$scratch/found" >"$files"
total=$(wc -l <"$files")
[ "$total" -gt 0 ] || fail "no benchmarks (*.smt) below ${folders[*]}"
grep -q $'\t' "$files" && fail "a benchmark's name holds a tab, which the table cannot: $(grep -m1 $'\t' "$files")"

# The lines of $1 as one line: " | " between them, tabs as spaces, each line
# without its indentation, empty lines left out.
one_line() {
  local text=${1//$'\t'/ } line joined=""
  text=${text//$'\r'/}
  while read -r line; do
    [ -n "$line" ] && joined+=${joined:+ | }$line
  done <<<"$text"
  printf '%s' "$joined"
}

# Sets REPLY to where the translation of benchmark $1 goes below --out: its
# path with a/../b resolved and any leading / or ../ left out, never above.
output_name() {
  local part parts kept=()
  IFS=/ read -ra parts <<<"$1"
  for part in "${parts[@]}"; do
    case "$part" in
    '' | .) ;;
    ..) [ ${#kept[@]} -gt 0 ] && kept=("${kept[@]:0:${#kept[@]}-1}") ;;
    *) kept+=("$part") ;;
    esac
  done
  local IFS=/
  REPLY="${kept[*]}.smt1"
}

# One benchmark: its line of the table, whatever happens to the program.
translate_one() {
  local file=$1 tarnwick=$2 out=$3 dest=/dev/null start end seconds status message
  if [ -n "$out" ]; then
    output_name "$file"
    dest="$out/$REPLY"
    mkdir -p "$(dirname "$dest")"
  fi
  start=$EPOCHREALTIME
  message=$("$tarnwick" -q "$file" 2>&1 >"$dest")
  status=$?
  end=$EPOCHREALTIME
  seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
  if [ $status -eq 0 ]; then
    printf '%s\ttranslated\t%s\t-\n' "$file" "$seconds"
  else
    [ -n "$out" ] && rm -f "$dest"
    message=$(one_line "$message")
    printf '%s\terror\t%s\tstatus %d: %s\n' "$file" "$seconds" "$status" "${message:-no message}"
  fi
}

# The job's standard error travels with its line, as "<tab>note<tab>machine<tab>text"
# lines (a benchmark's name is never empty), since a job on another machine
# can write nowhere else that this script reads.
solve_one() {
  local file=$1 solver=$2 errors line status note
  shift 2
  errors=$(mktemp) || {
    printf '%s\terror\t-\t-\t-\t-\t-\tno scratch file for the job on %s\n' "$file" "${PARALLEL_SSHLOGIN:-:}"
    return
  }
  # --format and --jobs last, so that they win over one among the options: GNU parallel
  # already runs the jobs side by side.
  line=$("$solver" "$@" --format tsv --jobs 1 -- "$file" 2>"$errors")
  status=$?
  if [ -n "$line" ]; then
    printf '%s\n' "$line"
    while IFS= read -r note; do
      [ -n "$note" ] && printf '\tnote\t%s\t%s\n' "${PARALLEL_SSHLOGIN:-:}" "${note//$'\t'/ }"
    done <"$errors"
  else
    note=$(one_line "$(basename "$solver") ended with status $status and no result
$(cat "$errors")")
    printf '%s\terror\t-\t-\t-\t-\t-\t%s\n' "$file" "$note"
  fi
  rm -f "$errors"
}
export -f one_line output_name translate_one solve_one

if [ "$mode" = translate ] && [ -n "$out" ]; then
  # Two benchmarks (say ../x/a.smt and x/a.smt) must not share an output.
  while IFS= read -r file; do
    output_name "$file"
    printf '%s\n' "$REPLY"
  done <"$files" | LC_ALL=C sort | uniq -d >"$scratch/shared"
  [ -s "$scratch/shared" ] &&
    fail "two benchmarks would be translated into ${out%/}/$(head -n 1 "$scratch/shared"): give only one of their folders"
  if ! mkdir -p "$out" || ! out=$(cd "$out" && pwd); then
    fail "cannot make the folder $out (--out)"
  fi
fi

# Each solve job runs its solvers at the same time: asking tarnwick-solve on an
# empty benchmark (which fails at once) names every solver it would start, and
# it refuses bad options here rather than once per benchmark.
per_job=1
if [ "$mode" = solve ]; then
  : >"$scratch/empty.smt"
  probe=$("$program" "${solve_options[@]}" --format tsv -- "$scratch/empty.smt" 2>"$scratch/probe.err")
  status=$?
  [ $status -eq 1 ] && fail "tarnwick-solve refuses the options: $(one_line "$(cat "$scratch/probe.err")")"
  per_job=$(printf '%s\n' "$probe" | awk -F'\t' 'NF == 8 && $7 != "-" { print split($7, s, ","); exit }')
  if [ -z "$per_job" ]; then
    message=$(one_line "$(cat "$scratch/probe.err")")
    fail "$program gave no result on a trial run (status $status): ${message:-no message}"
  fi
fi
cores=$(nproc)
why="--jobs"
if [ -z "$jobs" ]; then
  jobs=$((cores / per_job))
  [ "$jobs" -ge 1 ] || jobs=1
  why="$cores cores"
  [ "$mode" = solve ] && why="$why, $per_job solvers per benchmark"
fi
echo "$me: $program on $total benchmarks, $jobs jobs at a time ($why)" >&2

# The jobs are bash functions: GNU parallel would otherwise run them in the
# user's $SHELL, which may be sh, on this machine and on the others.
export PARALLEL_SHELL=bash

# The bar draws on a terminal; elsewhere it only complains that there is none.
bar=()
[ -t 2 ] && bar=(--bar)
if [ "$mode" = translate ]; then
  parallel --will-cite "${bar[@]}" --jobs "$jobs" --env one_line --env output_name --env translate_one \
    translate_one {} "$program" "$out" <"$files" >"$table"
else
  parallel --will-cite "${bar[@]}" --jobs "$jobs" --env one_line --env solve_one \
    solve_one {} "$program" "${solve_options[@]}" <"$files" >"$table"
fi
engine=$?
[ $engine -eq 0 ] || echo "$me: GNU parallel ended with status $engine" >&2

# The table in file order, a line for every benchmark (also one whose job GNU
# parallel lost) with the columns of the others; the notes once each.
columns=4
[ "$mode" = solve ] && columns=8
# Files told apart by name: an empty table (every job lost) must not make the
# list of files pass for it.
awk -F'\t' -v columns="$columns" -v me="$me" -v table="$table" '
  FILENAME == table && $1 == "" && $2 == "note" {
    key = $3 "\t" $4
    if (!(key in notes)) order[++kinds] = key
    notes[key]++
    next
  }
  FILENAME == table { if (!($1 in result)) result[$1] = (NF == columns ? $0 : ""); next }
  {
    line = result[$0]
    if (line == "") {
      line = $0 "\terror"
      for (i = 3; i < columns; i++) line = line "\t-"
      line = line "\tno result from its job"
    }
    print line
  }
  END {
    for (k = 1; k <= kinds; k++) {
      split(order[k], part, "\t")
      where = part[1] == ":" ? "" : "on " part[1] ": "
      n = notes[order[k]]
      printf "%s: %s%s (with %d benchmark%s)\n", me, where, part[2], n, n == 1 ? "" : "s" > "/dev/stderr"
    }
  }' "$table" "$files" >"$scratch/merged"
cat "$scratch/merged"

awk -F'\t' -v total="$total" -v mode="$mode" '
  { count[$2]++; if ($6 == "wrong") wrong++ }
  END {
    line = total " benchmarks:"
    if (mode == "translate") {
      line = line " " (count["translated"] + 0) " translated, " (count["error"] + 0) " failed"
    } else {
      n = split("sat unsat unknown timeout error conflict", kinds, " ")
      for (i = 1; i <= n; i++) line = line " " (count[kinds[i]] + 0) " " kinds[i] ","
      line = line " " (wrong + 0) " wrong"
    }
    print line > "/dev/stderr"
  }' "$scratch/merged"

failed=$(awk -F'\t' -v mode="$mode" '
  mode == "translate" && $2 != "translated" { n++ }
  mode == "solve" && (($2 != "sat" && $2 != "unsat") || $6 == "wrong") { n++ }
  END { print n + 0 }' "$scratch/merged")
[ "$failed" -eq 0 ]
