#!/bin/sh
# Links the empty process of the large-project benchmark: a `main` that returns
# at once, linked with exactly the shared libraries the program names (its
# NEEDED entries, in their order), so that its start pays the program's binding
# and nothing else.
#   leerer_prozess.sh <compiler> <program> <output>
set -e
compiler=$1 program=$2 output=$3
libs=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/-l:\1/p')
[ -n "$libs" ] || { echo "no libraries read from $program" >&2; exit 1; }
quelle=$output.cpp
printf 'int main()\n{\n    return 0;\n}\n' >"$quelle"
# shellcheck disable=SC2086
"$compiler" -O2 "$quelle" -o "$output.neu" -Wl,--no-as-needed $libs
mv "$output.neu" "$output"
