#!/bin/bash
# Runs bench_zugang under Xvfb with a session bus of its own: page 6 without
# the accessibility bridge, and with the bridge, without and with an
# assistive client, each in a process of its own (a process cannot switch
# its bridge off), RUNDEN times in turn (default 20). Then, per benchmark,
# the median of the runs' times, their spread (lowest and highest) and the
# ratio of the medians to the median without the bridge; uptime before and
# after gives the machine's load.
# Needs xvfb, dbus, at-spi2-core, python3-gi and gir1.2-atspi-2.0.
# An argument narrows the runs, e.g. /1000/ for the small store only.
set -eu
cd "$(dirname "$0")/.."
export NUR=${1:-}
export RUNDEN=${RUNDEN:-20}
export BENCH=${BENCH:-build/benchbin/bench_zugang}
ERGEBNISSE=$(mktemp -d)
export ERGEBNISSE
trap 'rm -rf "$ERGEBNISSE"' EXIT
uptime
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
    sleep 1
    rc=0
    ohne() {
        env QT_QPA_PLATFORM=xcb "$BENCH" --benchmark_filter="Seite6Ohne.*$NUR" \
            --benchmark_format=json >"$ERGEBNISSE/ohne_$1.json" || rc=1
    }
    mit() {
        env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$BENCH" \
            --benchmark_filter="(OhneLeser|Mit|Gelesen).*$NUR" --benchmark_format=json >"$ERGEBNISSE/mit_$1.json" || rc=1
    }
    for i in $(seq 1 "$RUNDEN"); do
        if [ $((i % 2)) = 1 ]; then ohne "$i"; mit "$i"; else mit "$i"; ohne "$i"; fi
    done
    kill $bus
    exit $rc'
uptime
python3 - "$ERGEBNISSE" <<'EOF'
import glob, json, os, re, statistics, sys

zeiten, cpu, gelesen, fehler = {}, {}, {}, {}
for datei in sorted(glob.glob(os.path.join(sys.argv[1], "*.json"))):
    with open(datei) as d:
        for b in json.load(d).get("benchmarks", []):
            name = re.sub(r"/iterations:.*", "", b["name"])
            if b.get("error_occurred"):
                fehler[name] = b.get("error_message", "")
                continue
            zeiten.setdefault(name, []).append(b["real_time"])
            if "programm_cpu_ms" in b:
                cpu.setdefault(name, []).append(b["programm_cpu_ms"])
            if "gelesen" in b:
                gelesen[name] = int(b["gelesen"])
for name, text in sorted(fehler.items()):
    print(f"{name}: skipped ({text})")
print(f"{'benchmark':34} {'runs':>4} {'median ms':>10} {'lowest':>8} {'highest':>8} {'cpu ms':>7} {'ratio':>6}")
for name in sorted(zeiten, key=lambda n: (int(n.split("/")[1]), n)):
    z = zeiten[name]
    basis = zeiten.get("Seite6OhneBruecke/" + name.split("/")[1])
    verh = statistics.median(z) / statistics.median(basis) if basis else float("nan")
    c = f"{statistics.median(cpu[name]):7.2f}" if name in cpu else " " * 7
    extra = f"  ({gelesen[name]} controls read)" if name in gelesen else ""
    print(f"{name:34} {len(z):4} {statistics.median(z):10.3f} {min(z):8.3f} {max(z):8.3f} {c} {verh:6.2f}{extra}")
EOF
