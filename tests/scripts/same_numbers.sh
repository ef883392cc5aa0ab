#!/usr/bin/env bash
# Runs a script in Russian and in English and compares what the numeric fields
# showed (every "ID: NUMBER" line) and the exit status: the language changes
# the words, never the numbers.
set -u
exe=$1 script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
numbers() { grep -E '^[0-9]+: ([-+0-9.eE]+|nan|-?inf|--)$|^exit: ' "$1"; }
for lang in ru en; do
  mkdir -p "$work/$lang"
  (cd "$work/$lang" && XDG_CONFIG_HOME="$work/$lang/config" "$exe" --lang "$lang" --script "$script" > out.txt 2> /dev/null
   echo "exit: $?" >> out.txt)
done
count=$(numbers "$work/ru/out.txt" | grep -vc '^exit')
[ "$count" -gt 0 ] || { echo "the script shows no numbers"; exit 1; }
diff -u <(numbers "$work/ru/out.txt") <(numbers "$work/en/out.txt") || exit 1
# The words did change: the run in English is not the Russian one again.
! cmp -s "$work/ru/out.txt" "$work/en/out.txt" || { echo "the English run shows the Russian texts"; exit 1; }
