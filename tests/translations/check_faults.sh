#!/usr/bin/env bash
# The translation checker on a file holding one of each fault (and good texts
# and a vanished one, which must pass): it fails and names exactly the faults.
set -u
tool=$1 dir=$2
cd "$dir"
actual=$(python3 "$tool" check faults_en.ts)
status=$?
[ $status -eq 1 ] || { echo "checker exit status $status, expected 1"; exit 1; }
diff -u faults.expected <(printf '%s\n' "$actual")
