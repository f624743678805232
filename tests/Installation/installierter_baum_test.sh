#!/usr/bin/env bash
# Installs the build into a DESTDIR and runs the installed program there: it must
# find its data directory in share/hv-vazarizi beside its bin folder, and the
# tree must hold exactly the data files the build made (no tool, no test).
#   installierter_baum_test.sh <build dir> <version> <cmake> <ninja>
set -euo pipefail
build="$1"
version="$2"
cmake="$3"
ninja="$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$work/dest" "$cmake" --install "$build" --prefix /usr >"$work/install.log" || {
  cat "$work/install.log" >&2
  fail "cmake --install"
}
prefix="$work/dest/usr"
data="$prefix/share/hv-vazarizi"
program="$prefix/bin/HV-Vazarizi"

# bin holds the program alone, the data folder no program at all.
[ "$(ls "$prefix/bin")" = "HV-Vazarizi" ] || fail "bin holds: $(ls "$prefix/bin" | tr '\n' ' ')"
stray="$(find "$data" -type f -perm /111)"
[ -z "$stray" ] || fail "programs in the data folder: $stray"

# Every data file the build makes is installed with the same bytes, and nothing else:
# the build's own outputs below bin/ but its programs, and the font folder its
# generator fills as a whole.
bin="$build/bin"
(cd "$build" && "$ninja" -t targets all) | sed -n 's|^\(bin/[^:]*\): .*|\1|p' | sed 's|^bin/||' |
  while IFS= read -r rel; do
    [ -f "$bin/$rel" ] || continue
    [ -x "$bin/$rel" ] && continue
    printf '%s\n' "$rel"
  done >"$work/expected"
(cd "$bin" && find font -type f) >>"$work/expected"
sort -u "$work/expected" -o "$work/expected"
(cd "$data" && find . -type f | sed 's|^\./||' | sort) >"$work/installed"
diff "$work/expected" "$work/installed" >&2 || fail "installed data files differ from the build's (< build only, > installed only)"
while IFS= read -r rel; do
  cmp -s "$bin/$rel" "$data/$rel" || fail "$rel differs from the build's"
done <"$work/installed"
for f in applications/org.hv_vazarizi.HV_Vazarizi.desktop metainfo/org.hv_vazarizi.hv_vazarizi.metainfo.xml \
  mime/packages/org.hv_vazarizi.HV_Vazarizi.xml icons/hicolor/scalable/apps/org.hv_vazarizi.HV_Vazarizi.svg \
  icons/hicolor/48x48/apps/org.hv_vazarizi.HV_Vazarizi.png icons/hicolor/256x256/apps/org.hv_vazarizi.HV_Vazarizi.png; do
  [ -s "$prefix/share/$f" ] || fail "share/$f missing"
done

# The runs start in a folder without a data directory, from a home of their own.
home="$work/home"
mkdir -p "$home/p/demo"
printf 'lang=de\nexport_on_save=0\n' >"$home/.HV-Vazarizi"
run() { (cd "$home" && HOME="$home" XDG_CONFIG_HOME="$home/.config" timeout 60 "$program" "$@" 2>"$home/err.txt"); }

# -g lists a function data file with the texts of the data directory's description files.
cat >"$home/gut.txt.in" <<'DAT'
device 135
size 4096
fill 0 4096 0x5A
fill 34 4 0
u8 32 16
u8 33 0
DAT
"$bin/hv_datfixture" "$home/gut.txt.in" "$home/gut.dat"
run -g "$home/gut.dat" || fail "-g: exit $?: $(cat "$home/err.txt")"
want=$'DEV_ID 135\n\nCAN-Einstellungen\nKnoten: 90,\tIndex: 2800,\tSubindex: 0,\tBezeichnung: CAN-Einstellungen CAN-Knoten'
[ "$(head -4 "$home/gut.txt")" = "$want" ] || fail "-g listing starts: $(head -4 "$home/gut.txt")"

# The cipher module lies in a folder of the program's own below the library
# folder, and the program finds it there: -g decrypts an encrypted data file.
modul="$(cd "$prefix" && find . -name hv_krypto.so | sed 's|^\./||')"
case "$modul" in
  lib*/hv-vazarizi/hv_krypto.so) ;;
  *) fail "the cipher module is installed as: ${modul:-nothing}" ;;
esac
cat >"$home/geheim.txt.in" <<'DAT'
device 135
version 16
form encrypted
key 00112233445566778899aabbccddeeff
keyfile geheim.key
DAT
"$bin/hv_datfixture" "$home/geheim.txt.in" "$home/geheim.dat"
run -g "$home/geheim.dat" || fail "-g of an encrypted file: exit $?: $(cat "$home/err.txt")"
[ -s "$home/geheim.txt" ] || fail "-g of an encrypted file wrote no listing"

# -c --load_save loads a project and saves it again.
printf '%s' '<HV-Lirvo Version="1.4" Austausch="1"><globale_Einstellungen CAN_Knoten="7"/><Netzwerk_Einstellungen/><datFiles/><Seiten/></HV-Lirvo>' \
  >"$home/p/demo/demo.xml"
run -c --load_save "$home/p/demo/demo.xml" || fail "-c --load_save: exit $?: $(cat "$home/err.txt")"
grep -q "<HV-Lirvo Version=\"1.4\" Austausch=\"1\" Pfad=\"[^\"]*\" v=\"$version\">" "$home/p/demo/demo.xml" ||
  fail "the project was not saved again: $(head -3 "$home/p/demo/demo.xml")"
grep -q 'CAN_Knoten="7"' "$home/p/demo/demo.xml" || fail "the saved project lost its settings"
[ -d "$home/p/demo/HV-Vazarizi/Symbols" ] || fail "the saved project has no folder HV-Vazarizi/Symbols"
echo "installed tree runs and finds its data in $data"
