#!/usr/bin/env bash
# Translates or solves every benchmark (*.smt) below the given folders with
# GNU parallel, one job per benchmark on every core, with a progress bar.
# Writes one tab-separated line per benchmark to standard output, in the
# order of the files, and a one-line summary to standard error.
#
#   scripts/batch.sh translate [--bin DIR] [--out DIR] FOLDER...
#       file, "translated" or "error", seconds, the first line of the error;
#       with --out DIR each output is kept as DIR/<file>.smt1
#   scripts/batch.sh solve [--bin DIR] FOLDER... [-- TARNWICK-SOLVE OPTION...]
#       the lines of tarnwick-solve --format tsv: file, answer, seconds,
#       solver, expected status, check, every solver's outcome, note
#
# --bin DIR names the folder of tarnwick and tarnwick-solve (default:
# build/release/ or build/ when they are there, else the search path). GNU parallel also reads its
# options from $PARALLEL, so the same command runs on several machines:
#   PARALLEL="--sshlogin 8/alice,8/bob,: --transferfile {}" scripts/batch.sh solve bench/
# (the programs must be installed at the same path on each machine).
#
# A job that ends without a line of its own (killed, or its program missing)
# still gets one, with the result "error", so no failure is lost. Exit
# status: 0 when every benchmark was translated (or answered), 1 otherwise.
set -uo pipefail

mode=${1:-}
case "$mode" in
translate | solve) shift ;;
*)
  echo "usage: scripts/batch.sh translate|solve [--bin DIR] [--out DIR] FOLDER... [-- OPTION...]" >&2
  exit 2
  ;;
esac

bin=""
out=""
folders=()
while [ $# -gt 0 ]; do
  case "$1" in
  --bin) bin=$2; shift 2 ;;
  --out) out=$2; shift 2 ;;
  --) shift; break ;;
  *) folders+=("$1"); shift ;;
  esac
done
solve_options=("$@")
if [ ${#folders[@]} -eq 0 ]; then
  echo "scripts/batch.sh: no folder of benchmarks given" >&2
  exit 2
fi
for candidate in build/release build; do
  if [ -z "$bin" ] && [ -x "$candidate/tarnwick" ]; then
    bin=$candidate
  fi
done
program() { if [ -n "$bin" ]; then echo "$(cd "$bin" && pwd)/$1"; else echo "$1"; fi; }
tarnwick=$(program tarnwick)
solver=$(program tarnwick-solve)
command -v parallel >/dev/null || { echo "scripts/batch.sh: GNU parallel is not installed (scripts/install-deps.sh)" >&2; exit 2; }

files=$(mktemp)
table=$(mktemp)
trap 'rm -f "$files" "$table"' EXIT
find "${folders[@]}" -name '*.smt' -type f | LC_ALL=C sort >"$files"
total=$(wc -l <"$files")

# One benchmark: its line of the table, whatever happens to the program.
translate_one() {
  local file=$1 tarnwick=$2 out=$3 dest=/dev/null start end seconds status message
  if [ -n "$out" ]; then
    dest="$out/$file.smt1"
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
    message=$(printf '%s' "$message" | head -n 1)
    printf '%s\terror\t%s\tstatus %d: %s\n' "$file" "$seconds" "$status" "${message:-no message}"
  fi
}
solve_one() {
  local file=$1 solver=$2 line
  shift 2
  line=$("$solver" --format tsv "$@" -- "$file" 2>/dev/null)
  local status=$?
  if [ -n "$line" ]; then
    printf '%s\n' "$line"
  else
    printf '%s\terror\t-\t-\t-\t-\t-\ttarnwick-solve ended with status %d and no result\n' "$file" "$status"
  fi
}
export -f translate_one solve_one

if [ "$mode" = translate ]; then
  [ -n "$out" ] && mkdir -p "$out" && out=$(cd "$out" && pwd)
  parallel --will-cite --bar --keep-order --env translate_one \
    translate_one {} "$tarnwick" "$out" <"$files" >"$table"
else
  parallel --will-cite --bar --keep-order --env solve_one \
    solve_one {} "$solver" "${solve_options[@]}" <"$files" >"$table"
fi

# Every benchmark has its line, even when GNU parallel itself lost a job.
cut -f1 "$table" | LC_ALL=C sort | comm -23 "$files" - | while IFS= read -r file; do
  printf '%s\terror\t-\t-\tno result from its job\n' "$file" >>"$table"
done
cat "$table"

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
  }' "$table"

failed=$(awk -F'\t' -v mode="$mode" '
  mode == "translate" && $2 != "translated" { n++ }
  mode == "solve" && (($2 != "sat" && $2 != "unsat") || $6 == "wrong") { n++ }
  END { print n + 0 }' "$table")
[ "$failed" -eq 0 ]
