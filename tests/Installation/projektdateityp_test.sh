#!/usr/bin/env bash
# The type of project files: a file whose root element is "HV-Lirvo" is a project,
# whatever its name; any other XML file keeps its ordinary type.
#   projektdateityp_test.sh <mime package file>
set -euo pipefail
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/mime/packages"
cp "$1" "$work/mime/packages/"
XDG_DATA_HOME="$work" XDG_DATA_DIRS=/usr/share update-mime-database "$work/mime" 2>"$work/err.txt"
if [ -s "$work/err.txt" ]; then cat "$work/err.txt" >&2; exit 1; fi
printf '%s\n' '<?xml version="1.0" encoding="UTF-8"?>' \
  '<HV-Lirvo Version="1.4" Austausch="1" Pfad="/p/demo/demo" v="1.31.0">' '</HV-Lirvo>' >"$work/demo.xml"
printf '%s\n' '<?xml version="1.0" encoding="UTF-8"?>' '<Liste><HV-Lirvo/></Liste>' >"$work/andere.xml"
typ() { XDG_DATA_HOME="$work" XDG_DATA_DIRS=/usr/share gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
status=0
for f in demo.xml:application/x-hv-vazarizi-project andere.xml:application/xml; do
  got="$(typ "$work/${f%%:*}")"
  if [ "$got" != "${f#*:}" ]; then
    echo "FAIL: ${f%%:*} is $got, want ${f#*:}" >&2
    status=1
  fi
done
exit $status
