#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: once in a
# normal build and once with AddressSanitizer and UndefinedBehaviorSanitizer;
# then random use of the sanitizer build and the fuzz targets (clang).
# RANDOM_SEED replays a random-use run; the seed of each run is printed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

echo "== normal build"
bash scripts/build.sh build
ctest --test-dir build --output-on-failure --parallel "$jobs"

echo "== AddressSanitizer and UndefinedBehaviorSanitizer build"
bash scripts/build.sh build-asan -DQUORVIT_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure --parallel "$jobs"

echo "== random use of every tab under the sanitizers"
python3 tests/random/random_use.py build-asan/quorvit --actions 2000 --time-limit 180 ${RANDOM_SEED:+--seed "$RANDOM_SEED"}

echo "== fuzzing (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)"
bash scripts/fuzz.sh 20
