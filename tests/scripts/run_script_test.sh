#!/usr/bin/env bash
# Runs a script test: NAME.qvs, or NAME.1.qvs, NAME.2.qvs, ... in turn against
# one fresh settings folder, and compares the output of all runs, each followed
# by "exit: CODE", with NAME.out.
set -u
exe=$1 dir=$2 name=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen
export QUORVIT_TEST_DIR="$work"
cd "$work"
# The texts are Russian unless a test chooses otherwise, whatever the
# language of the desktop the tests run on.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
# NAME.env may set the environment of the runs (a desktop locale, say).
if [ -f "$dir/$name.env" ]; then set -a; . "$dir/$name.env"; set +a; fi
# NAME.args holds more command-line arguments of every run (--lang en, say).
args=()
if [ -f "$dir/$name.args" ]; then read -r -a args < "$dir/$name.args"; fi
if [ -f "$dir/$name.qvs" ]; then runs=("$dir/$name.qvs"); else
  mapfile -t runs < <(ls "$dir/$name".[0-9]*.qvs | sort -t. -k2 -n)
fi
: > actual.out
for run in "${runs[@]}"; do
  "$exe" "${args[@]}" --script "$run" >> actual.out 2> stderr.txt
  echo "exit: $?" >> actual.out
done
if ! diff -u "$dir/$name.out" actual.out; then
  echo "--- stderr of the last run:"; cat stderr.txt
  exit 1
fi
# NAME.listing: every name the work folder holds after the runs (besides this
# script's own files), one path a line, so a test can show what was not left.
if [ -f "$dir/$name.listing" ]; then
  if ! diff -u "$dir/$name.listing" <(find . -mindepth 1 ! -name actual.out ! -name stderr.txt | LC_ALL=C sort); then
    echo "the work folder holds other files"; exit 1
  fi
fi
# Files the runs must have written: NAME.files/<file> compared byte for byte.
if [ -d "$dir/$name.files" ]; then
  for f in "$dir/$name.files"/*; do
    if ! cmp "$f" "$work/$(basename "$f")"; then echo "file $(basename "$f") differs"; exit 1; fi
  done
fi
