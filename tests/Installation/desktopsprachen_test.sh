#!/usr/bin/env bash
# The built desktop entry and AppStream entry: English untranslated, and every
# other language of the program (German among them) for each text; the AppStream
# entry names the program's version and release day.
#   desktopsprachen_test.sh <desktop entry> <metainfo> <version> <release day>
set -euo pipefail
desktop="$1"
metainfo="$2"
version="$3"
day="$4"
status=0
fail() { echo "FAIL: $*" >&2; status=1; }
for key in GenericName Comment Keywords; do
  grep -q "^$key=[A-Za-z]" "$desktop" || fail "$desktop: no untranslated $key"
  for code in de fr it es nl cs hu ro; do
    grep -q "^$key\[$code\]=." "$desktop" || fail "$desktop: no $key[$code]"
  done
done
grep -qx 'GenericName=Display page designer' "$desktop" || fail "$desktop: the untranslated GenericName is not English"
texts="$(grep -c -E '<(summary|p)>' "$metainfo")"
[ "$texts" -ge 3 ] || fail "$metainfo: $texts untranslated texts"
for code in de fr it es nl cs hu ro; do
  n="$(grep -c -E "<(summary|p) xml:lang=\"$code\">" "$metainfo")"
  [ "$n" = "$texts" ] || fail "$metainfo: $n of $texts texts in $code"
done
grep -q '<summary>Design the display pages' "$metainfo" || fail "$metainfo: the untranslated summary is not English"
grep -q "<release version=\"$version\" date=\"$day\"/>" "$metainfo" ||
  fail "$metainfo: no release $version of $day: $(grep '<release ' "$metainfo")"
exit $status
