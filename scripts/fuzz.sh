#!/bin/sh
# Every fuzz target that the sanitizer build defines (its list fuzzziele.txt)
# for a bounded time: HALVORA_FUZZ_SEKUNDEN in all (default 60 s), shared
# among the targets (at least 1 s each), each starting from its seeds in
# tests/fuzz/korpus/<target>/. Fails when a target of the list is missing,
# has no seeds, or a seed folder belongs to no target.
#   scripts/fuzz.sh [sanitizer build folder]     (default build-san/)
set -eu
WURZEL=$(cd "$(dirname "$0")/.." && pwd)
SAN=$(cd "${1:-$WURZEL/build-san}" && pwd)
SEKUNDEN=${HALVORA_FUZZ_SEKUNDEN:-60}
LISTE="$SAN/fuzzziele.txt"
[ -s "$LISTE" ] || { echo "Fuzz: die Liste der Ziele $LISTE fehlt." >&2; exit 1; }
ANZAHL=0
for name in $(cat "$LISTE"); do
  [ -x "$SAN/fuzzbin/$name" ] || { echo "Fuzz: das Ziel $SAN/fuzzbin/$name fehlt." >&2; exit 1; }
  [ -d "$WURZEL/tests/fuzz/korpus/$name" ] || { echo "Fuzz: keine Saat fuer $name in tests/fuzz/korpus/." >&2; exit 1; }
  ANZAHL=$((ANZAHL + 1))
done
for saat in "$WURZEL"/tests/fuzz/korpus/*; do
  grep -qx "$(basename "$saat")" "$LISTE" || { echo "Fuzz: $saat gehoert zu keinem Ziel." >&2; exit 1; }
done
[ "$ANZAHL" -gt 0 ] || { echo "Fuzz: kein Ziel." >&2; exit 1; }
ANTEIL=$((SEKUNDEN / ANZAHL))
[ "$ANTEIL" -ge 1 ] || ANTEIL=1
for name in $(cat "$LISTE"); do
  korpus="$SAN/fuzzkorpus/$name"
  mkdir -p "$korpus"
  cp -R "$WURZEL/tests/fuzz/korpus/$name/." "$korpus/"
  echo "Fuzz: $name, $ANTEIL s"
  "$SAN/fuzzbin/$name" -max_total_time="$ANTEIL" -print_final_stats=1 "$korpus"
done
echo "Fuzz: $ANZAHL Ziele ohne Befund."
