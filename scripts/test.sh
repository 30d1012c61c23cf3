#!/bin/sh
# Installs what is missing, builds and runs every test:
#  1. the full build with GCC and all tests (widgets headless, offscreen),
#  2. the installed program (cmake --install into a temporary DESTDIR), and
#     the Debian package: built, lintian, installed, used and purged,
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

# Installed: the program staged by cmake --install into a temporary DESTDIR,
# checked there by scripts/installiert.sh (desktop files, then the program
# under Xvfb on a .wtr file with a fresh HOME).
(
  T=$(mktemp -d); trap 'rm -rf "$T"' EXIT
  DESTDIR="$T/wurzel" cmake --install "$WURZEL/build" --prefix /usr >/dev/null
  "$WURZEL/scripts/installiert.sh" "$T/wurzel"
)
# The Debian package, built without the tests (BUILD_TESTING=OFF, GoogleTest
# and Google Benchmark not looked for), checked by lintian, installed with
# apt-get, checked from /usr, purged without a trace.
"$WURZEL/scripts/paket.sh" --pruefen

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
