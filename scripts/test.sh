#!/bin/sh
# Installs what is missing, builds and runs every test:
#  1. the full build with GCC and all tests (widgets headless, offscreen),
#  2. the installed program (cmake --install into a temporary DESTDIR),
#  3. the plain C++ core with clang under AddressSanitizer and
#     UndefinedBehaviorSanitizer, its tests, and every fuzz target for a
#     bounded time (HALVORA_FUZZ_SEKUNDEN, default 60 s, shared among them),
#  3. the wizard test that draws reports at extreme positions and tears the
#     window down, built with Qt under the same sanitizers.
set -eu
WURZEL=$(cd "$(dirname "$0")/.." && pwd)
"$WURZEL/scripts/deps.sh"
JOBS=$(nproc)

"$WURZEL/scripts/build.sh"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$WURZEL/build" --output-on-failure -j "$JOBS"
# The whole program by keyboard alone, under Xvfb.
sh "$WURZEL/tests/tastatur/ablauf.sh" "$WURZEL/build"

# Installed: validate what it brings to the desktop, then start it under Xvfb
# with a fresh HOME on a .wtr file, open the report wizard (item 6), close it,
# end by the exit item (7) and look into the user's data folder.
(
  T=$(mktemp -d); trap 'rm -rf "$T"' EXIT
  DESTDIR="$T/wurzel" cmake --install "$WURZEL/build" --prefix /usr >/dev/null
  P="$T/wurzel/usr"; ID=de.halvora.Halvora
  desktop-file-validate "$P/share/applications/$ID.desktop"
  appstreamcli validate --no-net "$P/share/metainfo/$ID.metainfo.xml"
  xmllint --noout "$P/share/mime/packages/$ID.xml"
  mkdir -p "$T/mime/packages"; cp "$P/share/mime/packages/$ID.xml" "$T/mime/packages/"
  XDG_DATA_DIRS="$T" update-mime-database "$T/mime"
  grep -q '^50:application/x-halvora-wetterlage:\*\.wtr:cs$' "$T/mime/globs2"
  for g in 16 32 48 64 128 256; do
    python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); sys.exit(d[:8]!=b"\x89PNG\r\n\x1a\n" or struct.unpack(">II",d[16:24])!=(int(sys.argv[2]),)*2)' \
      "$P/share/icons/hicolor/${g}x$g/apps/$ID.png" "$g"
  done
  python3 -c 'import sys; b=bytearray(1238); b[433:444]=b"\x0a24.12.2026"; sys.stdout.buffer.write(b)' > "$T/probe.wtr"
  cat > "$T/lauf.sh" <<'LAUF'
"$1" "$2" & pid=$!
fenster() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
# Waits up to $1 tenths of a second for the window named $2; prints its id.
warte() { for i in $(seq "$1"); do f=$(fenster "$2"); [ -n "$f" ] && echo "$f" && return; sleep 0.1; done; return 1; }
w=$(warte 300 '^halvora 1.5 .KOLVANE') || { kill $pid; exit 1; }
sleep 1
for versuch in 1 2 3; do   # item 6, the report wizard; a click lost at start-up is repeated
  xdotool mousemove --window "$w" 413 154 click 1
  k=$(warte 100 '^\[ kaltmere \]') && break
done
[ -n "$k" ] || { echo "Der Meldungsassistent erscheint nicht." >&2; kill $pid; exit 1; }
xdotool mousemove --window "$k" 413 276 click 1   # "Schliessen"
while [ -n "$(fenster '^\[ kaltmere \]')" ]; do sleep 0.1; done
for i in $(seq 30); do   # item 7, end the program
  kill -0 $pid 2>/dev/null || break
  xdotool mousemove --window "$w" 467 157 click 1 2>/dev/null; sleep 1
done
wait $pid
LAUF
  mkdir "$T/heim"; mkdir -m 700 "$T/laufzeit"
  env -i PATH="$PATH" HOME="$T/heim" XDG_RUNTIME_DIR="$T/laufzeit" HALVORA_SEAM_PROTOKOLL="$T/protokoll.txt" \
    timeout 120 xvfb-run -a sh "$T/lauf.sh" "$P/bin/halvora" "$T/probe.wtr"
  D="$T/heim/.local/share/halvora"
  cmp "$T/probe.wtr" "$D/WetterLageCache.dat"
  test "$(wc -c < "$D/KaltmereCache.dat")" -eq 3472
  grep -q "^HALVORA1PUNKT5=$D/" "$T/heim/.config/win.ini"
  if [ -e "$T/protokoll.txt" ]; then cat "$T/protokoll.txt"; exit 1; fi
  echo "Installation: in Ordnung."
)

SAN="$WURZEL/build-san"
CC=clang CXX=clang++ cmake -S "$WURZEL" -B "$SAN" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DHALVORA_NUR_KERN=ON -DHALVORA_SANITIZE=ON -DHALVORA_FUZZ=ON -DHALVORA_BENCH=OFF
cmake --build "$SAN" -j "$JOBS"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$SAN" -L kern --output-on-failure -j "$JOBS"

SEKUNDEN=${HALVORA_FUZZ_SEKUNDEN:-60}
if [ -d "$SAN/fuzzbin" ]; then
  # The time is the total of all targets: each gets its share (at least 1 s).
  ANZAHL=0
  for ziel in "$SAN"/fuzzbin/fuzz_*; do [ -x "$ziel" ] && ANZAHL=$((ANZAHL + 1)); done
  ANTEIL=$((SEKUNDEN / (ANZAHL > 0 ? ANZAHL : 1)))
  [ "$ANTEIL" -ge 1 ] || ANTEIL=1
  for ziel in "$SAN"/fuzzbin/fuzz_*; do
    [ -x "$ziel" ] || continue
    name=$(basename "$ziel")
    korpus="$SAN/fuzzkorpus/$name"
    mkdir -p "$korpus"
    if [ -d "$WURZEL/tests/fuzz/korpus/$name" ]; then cp -n "$WURZEL/tests/fuzz/korpus/$name"/* "$korpus"/ 2>/dev/null || true; fi
    echo "Fuzz: $name, $ANTEIL s"
    "$ziel" -max_total_time="$ANTEIL" -print_final_stats=1 "$korpus"
  done
fi

# The wizard's drawing of extreme positions and its teardown, with Qt under
# the sanitizers (only that test and what it links are built).
SANQT="$WURZEL/build-san-qt"
CC=clang CXX=clang++ cmake -S "$WURZEL" -B "$SANQT" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DHALVORA_SANITIZE=ON -DHALVORA_FUZZ=OFF -DHALVORA_BENCH=OFF
cmake --build "$SANQT" -j "$JOBS" --target wizard_test_karte_grenzen
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$WURZEL/tests/lsan_unterdrueckungen.txt" \
  ctest --test-dir "$SANQT" -R '^wizard_test_karte_grenzen$' --output-on-failure
echo "Alle Tests bestanden."
