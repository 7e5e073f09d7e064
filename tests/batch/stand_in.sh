#!/bin/sh
# Stands in for tarnwick (when called so) or tarnwick-solve in batch runs. What it does
# depends on the name of the benchmark, its last argument:
#   *ok*        translates, or answers unsat with a note on standard error
#   *verbose*   fails with a message of several lines and no result
#   *killed*    is killed by a signal
#   *lost*      kills the shell of its job, which so leaves no line at all
#   *together*  waits until $STAND_IN_TOGETHER benchmarks have met in $STAND_IN_MEETING,
#               so that a run with fewer jobs at a time fails (after two minutes at most)
# An empty benchmark, tarnwick-solve's trial run, gets a line naming $STAND_IN_SOLVERS solvers.
# Any other benchmark is refused by tarnwick-solve unless its last --jobs is 1: jobs of its own
# would multiply those of GNU parallel.
# With $STAND_IN_RAN set, every call leaves its benchmark's name in that file.
jobs=
previous=
for file; do
  [ "$previous" = --jobs ] && jobs=$file
  previous=$file
done
name=$(basename "$file")
[ -n "${STAND_IN_RAN:-}" ] && echo "$name" >>"$STAND_IN_RAN"
case "$(basename "$0")" in
tarnwick) solving=false ;;
*) solving=true ;;
esac

result() {
  if $solving; then
    echo "tarnwick-solve: z3 skipped: z3 not found on PATH" >&2
    printf '%s\tunsat\t0.010\tcvc5\t-\t-\tcvc5=unsat\t-\n' "$file"
  else
    echo "(benchmark $name)"
  fi
  exit 0
}

if [ ! -s "$file" ]; then
  solvers=""
  n=0
  while [ "$n" -lt "${STAND_IN_SOLVERS:-1}" ]; do
    n=$((n + 1))
    solvers="$solvers${solvers:+,}s$n=error"
  done
  printf '%s\terror\t0.000\ts1\t-\t-\t%s\ttarnwick: error: syntax error\n' "$file" "$solvers"
  exit 3
fi

if $solving && [ "$jobs" != 1 ]; then
  echo "stand-in: tarnwick-solve given --jobs ${jobs:-by default}" >&2
  exit 1
fi

case "$name" in
*ok*) result ;;
*verbose*)
  if $solving; then
    printf 'first line\n  second line\n' >&2
    exit 3
  fi
  printf 'error: syntax error\n  at line 1,\tcolumn 1: found x\n\nError: Parsing failed\n' >&2
  exit 1
  ;;
*killed*) kill -9 $$ ;;
*lost*)
  # This program's parent is the subshell that captures its output; the job's shell is its parent.
  kill -9 "$(cut -d' ' -f4 "/proc/$PPID/stat")"
  exit 1
  ;;
*together*)
  # One that gave up ends the wait of all that come after it.
  gave_up="$STAND_IN_MEETING.gave-up"
  [ -e "$gave_up" ] && { echo "an earlier benchmark gave up" >&2; exit 1; }
  : >"$STAND_IN_MEETING/$name"
  met() { find "$STAND_IN_MEETING" -type f | wc -l; }
  waited=0
  while [ "$(met)" -lt "$STAND_IN_TOGETHER" ]; do
    waited=$((waited + 1))
    if [ "$waited" -gt 2400 ] || [ -e "$gave_up" ]; then
      : >"$gave_up"
      echo "only $(met) of $STAND_IN_TOGETHER benchmarks at once" >&2
      exit 1
    fi
    sleep 0.05
  done
  result
  ;;
esac
echo "stand-in: no behaviour for $name" >&2
exit 1
