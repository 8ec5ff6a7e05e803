#!/usr/bin/env bash
# Runs every fuzz target (tests/fuzz/fuzz_<name>.cpp): first over its seed corpus
# (tests/fuzz/corpus/<name>/, every input once), then fresh for SECONDS (default 30) with its
# dictionary (tests/fuzz/<name>.dict) when it has one. Prints how many inputs each target ran.
# A crash, a broken property, a leak or a time-out fails the run; the input that caused it is kept
# in <build>/fuzz-findings/<name>/ (add it to the target's corpus as a regression case once mended).
# Inputs that reached new code are kept in <build>/fuzz-corpus/<name>/ for the next run. An input
# that ran longer than 10 s is kept there too (slow-unit-*) but fails nothing: on a busy machine
# it may only have waited for the processor.
#
#   scripts/fuzz.sh [SECONDS] [NAME...]      e.g. nice -n 19 scripts/fuzz.sh 1800 sima_read
#
# An input running longer than KELVO_FUZZ_TIMEOUT seconds (default 10) counts as a time-out. The
# clock is the wall's: a session at low priority on a busy machine needs a longer one.
#
# Builds with scripts/test-sanitizers.sh's settings into build-sanitize (KELVO_SANITIZE_BUILD).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${KELVO_SANITIZE_BUILD:-build-sanitize}
seconds=${1:-30}
shift || true

if [ ! -f "$build/build.ninja" ]; then
  KELVO_SANITIZE_BUILD=$build bash scripts/test-sanitizers.sh
fi
cmake --build "$build" --target kelvo_fuzzers

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for source in tests/fuzz/fuzz_*.cpp; do
    name=$(basename "$source" .cpp)
    names+=("${name#fuzz_}")
  done
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=()
summary=()
for name in "${names[@]}"; do
  program=$build/tests/fuzz/fuzz_$name
  seeds=$root/tests/fuzz/corpus/$name
  corpus=$root/$build/fuzz-corpus/$name
  findings=$root/$build/fuzz-findings/$name
  mkdir -p "$seeds" "$corpus" "$findings"
  options=(-rss_limit_mb=2048 "-timeout=${KELVO_FUZZ_TIMEOUT:-10}" -print_final_stats=1 "-artifact_prefix=$findings/")
  if [ -f "tests/fuzz/$name.dict" ]; then options+=("-dict=tests/fuzz/$name.dict"); fi
  log=$root/$build/fuzz-$name.log

  echo "--- fuzz_$name: seed corpus, then $seconds s fresh"
  seedCount=$(find "$seeds" -type f | wc -l)
  if ! "$program" "${options[@]}" -runs=0 "$seeds" >"$log" 2>&1; then
    tail -n 40 "$log"
    failed+=("$name (seed corpus)")
    summary+=("fuzz_$name: FAILED on its seed corpus ($seedCount inputs); see $findings")
    continue
  fi
  start=$SECONDS
  if ! "$program" "${options[@]}" -max_total_time="$seconds" "$corpus" "$seeds" >>"$log" 2>&1; then
    tail -n 40 "$log"
    failed+=("$name")
  fi
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*$' || echo 0)
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*$' || echo 0)
  summary+=("fuzz_$name: $seedCount seed inputs passed; $runs inputs in $((SECONDS - start)) s, coverage $coverage, corpus $(find "$corpus" -type f | wc -l), findings $(find "$findings" -type f ! -name 'slow-unit-*' | wc -l), slow inputs $(find "$findings" -type f -name 'slow-unit-*' | wc -l)")
done

echo "--- fuzzing summary"
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in $build/fuzz-findings/)"
  exit 1
fi
