#!/bin/sh
# Installs what is missing, builds and runs every test:
#  1. the full build with GCC and all tests (widgets headless, offscreen),
#  2. the plain C++ core with clang under AddressSanitizer and
#     UndefinedBehaviorSanitizer, its tests, and every fuzz target for a
#     bounded time (HALVORA_FUZZ_SEKUNDEN, default 60 s each).
set -eu
WURZEL=$(cd "$(dirname "$0")/.." && pwd)
"$WURZEL/scripts/deps.sh"
JOBS=$(nproc)

"$WURZEL/scripts/build.sh"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$WURZEL/build" --output-on-failure -j "$JOBS"

SAN="$WURZEL/build-san"
CC=clang CXX=clang++ cmake -S "$WURZEL" -B "$SAN" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DHALVORA_NUR_KERN=ON -DHALVORA_SANITIZE=ON -DHALVORA_FUZZ=ON -DHALVORA_BENCH=OFF
cmake --build "$SAN" -j "$JOBS"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$SAN" -L kern --output-on-failure -j "$JOBS"

SEKUNDEN=${HALVORA_FUZZ_SEKUNDEN:-60}
if [ -d "$SAN/fuzzbin" ]; then
  for ziel in "$SAN"/fuzzbin/fuzz_*; do
    [ -x "$ziel" ] || continue
    name=$(basename "$ziel")
    korpus="$SAN/fuzzkorpus/$name"
    mkdir -p "$korpus"
    if [ -d "$WURZEL/tests/fuzz/korpus/$name" ]; then cp -n "$WURZEL/tests/fuzz/korpus/$name"/* "$korpus"/ 2>/dev/null || true; fi
    echo "Fuzz: $name, $SEKUNDEN s"
    "$ziel" -max_total_time="$SEKUNDEN" -print_final_stats=1 "$korpus"
  done
fi
echo "Alle Tests bestanden."
