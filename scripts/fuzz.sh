#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) in
# build/fuzz, replays the regression inputs through them, then fuzzes each target for a
# bounded time. Fails on any crash, leak, timeout, out-of-memory or sanitizer report.
#   FUZZ_SECONDS  time per target (default 60)
#   FUZZ_TARGETS  space-separated subset of targets to run (default: every target built)
#   FUZZ_BUILD_DIR  build folder (default build/fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
build=${FUZZ_BUILD_DIR:-build/fuzz}
jobs=$(nproc)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTARNWICK_WERROR=ON -DTARNWICK_SANITIZE=ON -DTARNWICK_FUZZ=ON -DTARNWICK_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_targets

# Which inputs feed which target: the committed seeds plus every input of the test suites.
seeds_for() {
  case "$1" in
  fuzz_converter) echo fuzz/corpus/smt1 ;;
  *) echo fuzz/corpus/benchmarks ;;
  esac
}
suffix_for() {
  case "$1" in
  fuzz_converter) echo smt1 ;;
  *) echo smt ;;
  esac
}
# Theory objects live until the process ends, so every translated input leaves memory behind
# that is still reachable; the per-input leak check would then rescan the whole heap after each
# input. The pipeline is checked for leaks once, at exit, instead (a leak still fails the run).
# For the same reason its resident set grows by about 17 KB per input (one theory each, where the
# program builds one per run), so it gets a higher memory limit and a bound on the inputs, which
# a faster machine or program would otherwise push past it: 300000 inputs need about 5 GB. A
# single input that blows up still hits the limit.
options_for() {
  case "$1" in
  fuzz_pipeline) echo -detect_leaks=0 -max_len=4096 -rss_limit_mb=8192 -runs=300000 ;;
  *) echo -max_len=8192 -rss_limit_mb=2560 ;;
  esac
}
dict_for() {
  case "$1" in
  fuzz_converter) echo fuzz/smt1.dict ;;
  *) echo fuzz/benchmark.dict ;;
  esac
}

targets=${FUZZ_TARGETS:-}
if [ -z "$targets" ]; then
  for t in fuzz_parser fuzz_pipeline fuzz_converter; do
    [ -x "$build/fuzz/$t" ] && targets="$targets $t"
  done
fi
if [ -z "${targets// /}" ]; then
  echo "fuzz: no target is built yet (the components they drive are missing)"
  exit 0
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
mkdir -p "$build/artifacts"
summary=()
for t in $targets; do
  bin="$build/fuzz/$t"
  suffix=$(suffix_for "$t")
  # Test inputs gathered fresh each run, so new tests become seeds without a copy.
  suite_seeds="$build/seeds/$t"
  rm -rf "$suite_seeds" && mkdir -p "$suite_seeds"
  find tests examples -name "*.$suffix" -size -64k -exec cp -t "$suite_seeds" {} + 2>/dev/null || true
  regressions=()
  while IFS= read -r f; do regressions+=("$f"); done < <(find tests/golden/fuzz_regressions -name "*.$suffix" 2>/dev/null | sort)
  if [ ${#regressions[@]} -gt 0 ]; then
    "$bin" -close_fd_mask=3 -timeout=30 "${regressions[@]}" >"$build/$t.regressions.log" 2>&1 || {
      cat "$build/$t.regressions.log" | tail -80
      echo "fuzz: $t fails on a regression input"
      exit 1
    }
  fi
  work="$build/corpus/$t"
  mkdir -p "$work"
  log="$build/$t.log"
  echo "fuzz: $t for ${seconds}s"
  if ! "$bin" "$work" "$(seeds_for "$t")" "$suite_seeds" -dict="$(dict_for "$t")" \
    $(options_for "$t") -max_total_time="$seconds" -timeout=10 -seed=1 \
    -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$build/artifacts/$t-" >"$log" 2>&1; then
    tail -80 "$log"
    echo "fuzz: $t found a failure; the input is in $build/artifacts/"
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 || true)
  summary+=("$t: ${runs:-?} runs in at most ${seconds}s, ${cov:-cov: ?}, no failure")
done
printf 'fuzz: %s\n' "${summary[@]}"
