#!/bin/sh
# Stands in for a solver in the tests of tarnwick-solve: reads the script on standard input,
# then does what its first argument says. Where it starts a child, it appends that child's
# process id and its own to the file $FAKE_SOLVER_PIDS, so that a test can check that neither
# outlives the run.
record() {
  if [ -n "$FAKE_SOLVER_PIDS" ]; then echo "$1" >> "$FAKE_SOLVER_PIDS"; fi
}
case "$1" in
answer) # answer WORD [SECONDS]: WORD, after SECONDS; nothing for an empty script
  script=$(cat)
  [ -n "$script" ] || exit 0
  [ -z "$3" ] || sleep "$3"
  echo "$2"
  ;;
relay) # relay DIR: the script is "NAME ANSWER [AFTER]"; answers ANSWER once DIR/AFTER is
  # there (at once without AFTER), leaving DIR/NAME just before, so that a test decides in
  # which order benchmarks are answered
  read -r name word after
  cat > /dev/null
  if [ -n "$after" ]; then
    while [ ! -e "$2/$after" ]; do sleep 0.01; done
  fi
  : > "$2/$name"
  echo "$word"
  ;;
flag) # flag OPTION ARG...: sat when OPTION is among the ARGs, else unknown
  cat > /dev/null
  option=$2
  shift 2
  for word in "$@"; do
    if [ "$word" = "$option" ]; then echo sat; exit 0; fi
  done
  echo unknown
  ;;
hang) # never answers, and has a child
  cat > /dev/null
  sleep 300 &
  record $!
  record $$
  exec sleep 300
  ;;
crash) # dies by a signal, leaving a child
  cat > /dev/null
  sleep 300 &
  record $!
  record $$
  kill -SEGV $$
  ;;
reject) # rejects a command, then answers
  cat > /dev/null
  echo '(error "line 1 column 2: unknown command")'
  echo sat
  ;;
late-error) # answers, then rejects a later command
  cat > /dev/null
  echo sat
  echo '(error "line 3 column 12: unknown constant y")'
  ;;
exhaust) # runs out of memory
  cat > /dev/null
  echo '(error "out of memory")'
  exit 1
  ;;
grab) # fills its address space, then dies by a signal as a program whose allocation failed
  cat > /dev/null
  exec python3 -c '
import os, signal
held = []
try:
    while True:
        held.append(b"x" * (1 << 20))
except MemoryError:
    os.kill(os.getpid(), signal.SIGSEGV)'
  ;;
say) # say STATUS WORD...: writes the words as a line on standard error, ends with STATUS
  cat > /dev/null
  status=$2
  shift 2
  echo "$*" >&2
  exit "$status"
  ;;
limit) # limit KIB SECONDS: sat when its address space and CPU time are so limited
  cat > /dev/null
  if [ "$(ulimit -v) $(ulimit -t)" = "$2 $3" ]; then echo sat; else echo unknown; fi
  ;;
overwork) # meets its CPU-time limit
  cat > /dev/null
  kill -XCPU $$
  ;;
*)
  echo "fake_solver: unknown mode $1" >&2
  exit 2
  ;;
esac
