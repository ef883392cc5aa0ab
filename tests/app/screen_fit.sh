#!/usr/bin/env bash
# Runs the screen-fit test on an Xvfb display of WIDTHxHEIGHT at QT_SCALE_FACTOR
# SCALE, with the given Qt style: screen_fit.sh TEST WIDTHxHEIGHT SCALE STYLE.
set -u
test=$1 size=$2 scale=$3 style=$4
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 1; }
# A free display number, held by Xvfb itself (-displayfd).
fifo=$(mktemp -u) && mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$fifo"' EXIT
read -r display < "$fifo"
[ -n "$display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale QT_STYLE_OVERRIDE=$style
export XDG_RUNTIME_DIR=$(mktemp -d)
# Under the sanitizers: libxkbcommon-x11 hands strndup a keymap name that is
# not NUL-terminated within its buffer, which strict string checks report as
# an overflow in the library, and libdbus keeps a buffer to the end; both are
# the desktop libraries' own, so this X test alone lets them pass.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$0")/x_libraries.supp"
fi
"$test"
