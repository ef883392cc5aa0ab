#!/usr/bin/env bash
# Replays a worked example of the help (a script under src/resources/help/
# examples) against the program: every value the help page states must be the
# program's, so the run prints nothing and ends with status 0. A first, empty
# run creates the settings, so that a first start's own messages stay out.
# Further arguments go to the program (--lang en for an English example).
set -u
exe=$1 example=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen
cd "$work"
: > empty.qvs
"$exe" "$@" --script empty.qvs > /dev/null 2>&1
"$exe" "$@" --script "$example" > actual.out 2> stderr.txt
status=$?
if [ $status -ne 0 ] || [ -s actual.out ]; then
  echo "the example $(basename "$example") differs from the program (exit $status):"
  cat actual.out stderr.txt
  exit 1
fi
