#!/bin/sh
# Configures and builds into build/ (the launcher's program directory is build/bin).
set -eu
WURZEL=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$WURZEL" -B "$WURZEL/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$WURZEL/build" -j "$(nproc)"
