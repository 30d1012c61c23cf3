#!/bin/bash
# Runs bench_zugang under Xvfb with a session bus of its own: page 6 without
# the accessibility bridge, then with the bridge, without and with an
# assistive client.
# Needs xvfb, dbus, at-spi2-core, python3-gi and gir1.2-atspi-2.0.
# An argument narrows the runs, e.g. /1000/ for the small store only.
set -eu
cd "$(dirname "$0")/.."
nur=${1:-}
export BENCH=${BENCH:-build/benchbin/bench_zugang}
lauf() {
    # $1: the benchmarks, then the environment of the program
    local welche=$1
    shift
    xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
        sleep 1
        env "$@" "$BENCH" --benchmark_filter="$FILTER"; rc=$?
        kill $bus; exit $rc' lauf QT_QPA_PLATFORM=xcb "$@"
}
export FILTER="Seite6Ohne.*$nur"; lauf Ohne
export FILTER="(OhneLeser|Mit|Gelesen).*$nur"; lauf Mit QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
