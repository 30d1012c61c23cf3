#!/bin/sh
# Configures and builds into build/ (the launcher's program directory is build/bin):
#   scripts/build.sh            the program, its tests and benchmarks
#   scripts/build.sh programm   the program only (needs no GoogleTest)
set -eu
WURZEL=$(cd "$(dirname "$0")/.." && pwd)
TESTS=ON
[ "${1:-}" = programm ] && TESTS=OFF
cmake -S "$WURZEL" -B "$WURZEL/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING="$TESTS"
cmake --build "$WURZEL/build" -j "$(nproc)"
