#!/bin/sh
# Checks the installed program below the root folder $1 (a DESTDIR staging,
# or / for the installed package), prefix /usr: validates what it brings to
# the desktop, then starts it under Xvfb with a fresh HOME on a .wtr file,
# opens the report wizard (item 6), closes it, ends by the exit item (7) and
# looks into the user's data folder.
set -eu
[ $# -eq 1 ] || { echo "Aufruf: $0 WURZEL" >&2; exit 2; }
WURZEL_INST=${1%/}
T=$(mktemp -d); trap 'rm -rf "$T"' EXIT
P="$WURZEL_INST/usr"; ID=de.halvora.Halvora
desktop-file-validate "$P/share/applications/$ID.desktop"
appstreamcli validate --strict --no-net "$P/share/metainfo/$ID.metainfo.xml"
xmllint --noout "$P/share/mime/packages/$ID.xml"
mkdir -p "$T/mime/packages"; cp "$P/share/mime/packages/$ID.xml" "$T/mime/packages/"
XDG_DATA_DIRS="$T" update-mime-database "$T/mime"
grep -q '^50:application/x-halvora-wetterlage:\*\.wtr:cs$' "$T/mime/globs2"
for g in 16 32 48 64 128 256; do
  python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); sys.exit(d[:8]!=b"\x89PNG\r\n\x1a\n" or struct.unpack(">II",d[16:24])!=(int(sys.argv[2]),)*2)' \
    "$P/share/icons/hicolor/${g}x$g/apps/$ID.png" "$g"
done
# The manual page and the credits of the data (a package may compress them).
for f in "$P/share/man/man1/halvora.1" "$P/share/doc/halvora/NOTICE"; do
  [ -e "$f" ] || f="$f.gz"
  zcat -f "$f" > "$T/text"
  test -s "$T/text"
done
grep -qF 'Postal code data © GeoNames (www.geonames.org), CC BY 4.0' "$T/text"
grep -qF 'Copyright 2013-2019 Michael Bostock' "$T/text"
python3 -c 'import sys; b=bytearray(1238); b[433:444]=b"\x0a24.12.2026"; sys.stdout.buffer.write(b)' > "$T/probe.wtr"
# The window's class (WM_CLASS) is the one that the desktop entry names, and
# its icon carries every size.
KLASSE=$(sed -n 's/^StartupWMClass=//p' "$P/share/applications/$ID.desktop")
test -n "$KLASSE"
# The X helpers beside this script, copied so that the run needs nothing of
# the tree (the user nobody may not be able to read it).
cp "$(dirname "$0")/fensterhilfen.sh" "$T/"
cat > "$T/lauf.sh" <<'LAUF'
. "$(dirname "$0")/fensterhilfen.sh"
"$1" "$2" & pid=$!
w=$(warte 300 '^halvora 1.5 .KOLVANE') || { kill $pid; exit 1; }
sleep 1
xprop -id "$w" WM_CLASS | grep -q "^WM_CLASS(STRING) = \"[^\"]*\", \"$3\"\$" || {
  echo "Die Fensterklasse passt nicht zum Menüeintrag ($3): $(xprop -id "$w" WM_CLASS)" >&2; kill $pid; exit 1; }
# The window icon in every size from 16 to 256 pixels.
symbole=$(xprop -len 100000000 -id "$w" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
for g in 16 24 32 48 64 128 256; do
  case "$symbole" in *"Icon ($g x $g)"*) ;; *) echo "Dem Fenstersymbol fehlt $g x $g: $symbole" >&2; kill $pid; exit 1 ;; esac
done
for versuch in 1 2 3; do   # item 6, the report wizard; a click lost at start-up is repeated
  xdotool mousemove --window "$w" 413 154 click 1
  k=$(warte 100 '^\[ kaltmere \]') && break
done
[ -n "$k" ] || { echo "Der Meldungsassistent erscheint nicht." >&2; kill $pid; exit 1; }
xdotool mousemove --window "$k" 413 276 click 1   # "Schliessen"
warte_weg 300 '^\[ kaltmere \]' || { echo "Der Meldungsassistent geht nicht zu." >&2; kill $pid; exit 1; }
for i in $(seq 30); do   # item 7, end the program
  kill -0 $pid 2>/dev/null || break
  xdotool mousemove --window "$w" 467 157 click 1 2>/dev/null; sleep 1
done
wait $pid
LAUF
mkdir "$T/heim"; mkdir -m 700 "$T/laufzeit"
env -i PATH="$PATH" HOME="$T/heim" XDG_RUNTIME_DIR="$T/laufzeit" HALVORA_SEAM_PROTOKOLL="$T/protokoll.txt" \
  timeout 120 xvfb-run -a sh "$T/lauf.sh" "$P/bin/halvora" "$T/probe.wtr" "$KLASSE"
D="$T/heim/.local/share/halvora"
cmp "$T/probe.wtr" "$D/WetterLageCache.dat"
test "$(wc -c < "$D/KaltmereCache.dat")" -eq 3472
grep -q "^HALVORA1PUNKT5=$D/" "$T/heim/.config/win.ini"
if [ -e "$T/protokoll.txt" ]; then cat "$T/protokoll.txt"; exit 1; fi
echo "Installation ($P): in Ordnung."
