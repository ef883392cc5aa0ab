#!/usr/bin/env bash
# An English worked example must carry out exactly the Russian one: the same
# command lines and a label before the same commands; only its words differ,
# and the texts it expects (a unit word after a number is translated; the
# example is replayed in English to check them).
set -u
folder=$1 status=0
for english in "$folder"/en/*.qvs; do
  [ -e "$english" ] || continue
  russian="$folder/$(basename "$english")"
  if [ ! -f "$russian" ]; then echo "no Russian example for $english"; status=1; continue; fi
  # Commands as they are; each label and the title reduced to its kind.
  shape() { sed -E 's/^#:.*/#:/; s/^#.*/#/; s/^(expect [0-9]+) .*/\1/' "$1"; }
  if ! diff <(shape "$russian") <(shape "$english") >/dev/null; then
    echo "$english does not follow $russian:"; diff <(shape "$russian") <(shape "$english"); status=1
  fi
done
exit $status
