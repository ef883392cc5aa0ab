#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang in build-fuzz/ and runs
# each for a bounded time, two at a time, printing its execution count.
# Fails on a crash (the input is kept in build-fuzz/crashes/: add it to
# tests/fuzz/regressions/NAME/ with a regular test of the fix) or when all
# targets together ran fewer than a million inputs.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
case $seconds in ''|*[!0-9]*) echo "seconds must be a whole number"; exit 2;; esac
cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz --parallel "$(nproc 2>/dev/null || echo 2)"
mkdir -p build-fuzz/crashes build-fuzz/logs
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_target() {
  local name=$1 seconds=$2
  local work; work=$(mktemp -d)
  local inputs=(tests/fuzz/corpus/"$name")
  [ -d tests/fuzz/regressions/"$name" ] && inputs+=(tests/fuzz/regressions/"$name")
  # New inputs go to the first folder, a temporary one: the seeds stay as committed.
  if build-fuzz/fuzz_"$name" -max_total_time="$seconds" -runs=5000000 -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix=build-fuzz/crashes/"$name"- "$work" "${inputs[@]}" > build-fuzz/logs/"$name".log 2>&1; then
    grep -Eo 'Done [0-9]+ runs in [0-9]+ second' build-fuzz/logs/"$name".log | tail -1 |
      sed -E "s/Done ([0-9]+) runs in ([0-9]+) second/fuzz $name: \1 executions in \2 s/"
  else
    echo "fuzz $name: FAILED"; tail -40 build-fuzz/logs/"$name".log
  fi
  rm -rf "$work"
}
export -f run_target

names=()
for f in tests/fuzz/fuzz_*.cpp; do n=$(basename "$f" .cpp); names+=("${n#fuzz_}"); done
results=$(printf '%s\n' "${names[@]}" | xargs -P 2 -I{} bash -c 'run_target {} '"$seconds")
echo "$results"
if grep -q ': FAILED' <<<"$results"; then exit 1; fi
total=$(grep -Eo '[0-9]+ executions' <<<"$results" | awk '{s += $1} END {print s + 0}')
echo "fuzz: $total executions in total"
[ "$total" -ge 1000000 ] || { echo "fuzz: fewer than a million executions"; exit 1; }
