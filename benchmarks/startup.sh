#!/usr/bin/env bash
# Start-up of Quorvit against the bare 14-tab Qt program (the yardstick), in
# the same run on one Xvfb display: start to window mapped and to first
# paint, and peak memory; then each tab's first visit.
#
#   benchmarks/startup.sh [YARDSTICK_FOLDER] [RUNS] [PAIRS]
#
# YARDSTICK_FOLDER holds qtmin/, startwin/ and measure.sh (default ../shared/perf
# beside the project); it is built in a temporary folder. Quorvit must be built
# in build/ first (scripts/build.sh). Needs xvfb, libx11-dev, libxdamage-dev,
# libxfixes-dev.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
yard=$(cd "${1:-$here/../shared/perf}" && pwd)
runs=${2:-10}
pairs=${3:-30}
work=$(mktemp -d)
trap 'kill ${xvfb:-0} 2>/dev/null || true; rm -rf "$work"' EXIT

cmake -S "$yard/qtmin" -B "$work/qtmin" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/qtmin" >/dev/null
mkdir -p "$work/startwin"
cc -O2 -o "$work/startwin/startwin" "$yard/startwin/startwin.c" -lX11 -lXdamage -lXfixes
cp "$yard/measure.sh" "$work/"

fifo="$work/display" && mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
xvfb=$!
read -r display < "$fifo"
export DISPLAY=":$display" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

median() { sed -n "s/^$1 .* median=\([0-9.]*\) .*/\1/p" "$2"; }
probe() { "$work/startwin/startwin" -d -n "$1" -o "$2" -- "$3" >/dev/null 2>&1 </dev/null; }

# Both programs measured with one stored state of Quorvit's: medians of
# measure.sh's runs and their ratio, then paired runs, the two programs started
# in turn and the ratio taken pair by pair (a drift of the machine's speed
# then moves both alike), median of the pairs' ratios.
measure() {
  echo "== yardstick (bare 14-tab program)"
  "$work/measure.sh" -n "$runs" probe perfbase-tabs14 "$work/qtmin/tabs14" | tee "$work/bare.txt"
  echo "== Quorvit"
  "$work/measure.sh" -n "$runs" probe Quorvit "$here/build/quorvit" | tee "$work/quorvit.txt"
  echo "== Quorvit against the bare program (ratio of the medians)"
  for key in map_ms paint_ms hwm_kb; do
    LC_ALL=C awk -v k="$key" -v q="$(median "$key" "$work/quorvit.txt")" -v b="$(median "$key" "$work/bare.txt")" \
      'BEGIN { printf "%-10s %.2fx\n", k, q / b }'
  done
  echo "== Quorvit against the bare program, $pairs paired runs (median of the pairs' ratios)"
  rm -f "$work/q.txt" "$work/b.txt"
  for ((i = 0; i < pairs; i++)); do
    probe Quorvit "$work/q.txt" "$here/build/quorvit"
    probe perfbase-tabs14 "$work/b.txt" "$work/qtmin/tabs14"
  done
  paste -d' ' "$work/q.txt" <(sed 's/\([a-z_]*\)=/bare_\1=/g' "$work/b.txt") | LC_ALL=C awk '
    function field(k,   i) { for (i = 1; i <= NF; ++i) if (index($i, k "=") == 1) return substr($i, length(k) + 2) + 0 }
    function median(a, n,   i, j, t) {
      for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
      return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    { ++n; paint[n] = field("paint_ms") / field("bare_paint_ms"); hwm[n] = field("hwm_kb") / field("bare_hwm_kb") }
    END { printf "paint_ms   %.2fx\nhwm_kb     %.2fx\n", median(paint, n), median(hwm, n) }'
}

# A stored state, so that the first-start path is not what is measured: first
# that of a run which only opened the calculator (the window sized for its
# page), then that of a run which visited every tab (the window sized for the
# largest page, its inputs kept for all fourteen).
export XDG_CONFIG_HOME="$work/config"
QT_QPA_PLATFORM=offscreen "$here/build/quorvit" --script /dev/null >/dev/null 2>&1 || true
echo "#### stored state: the calculator's page only"
measure
for ((tab = 1; tab <= 14; tab++)); do echo "tab $tab"; done >"$work/every_tab.qvs"
QT_QPA_PLATFORM=offscreen "$here/build/quorvit" --script "$work/every_tab.qvs" >/dev/null 2>&1 || true
echo "#### stored state: every tab visited"
measure

echo "== first visit of each tab (ms, on the X display)"
QT_QPA_PLATFORM=xcb "$here/build/benchmarks/first_visit_benchmark"
