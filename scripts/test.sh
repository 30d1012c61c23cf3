#!/bin/sh
# Installs what is missing, builds and runs every test:
#  1. the full build with GCC and all tests (widgets headless, offscreen); the
#     cases under a German locale, which must run; the cases that mean
#     something only without the superuser's rights, again as an
#     unprivileged user,
#  2. the installed program (cmake --install into a temporary DESTDIR), and
#     the Debian package: built, lintian, installed, used and purged,
#  3. the plain C++ core with clang under AddressSanitizer and
#     UndefinedBehaviorSanitizer, its tests, and every fuzz target for a
#     bounded time (HALVORA_FUZZ_SEKUNDEN, default 60 s, shared among them),
#  4. the wizard test that draws reports at extreme positions and tears the
#     window down, built with Qt under the same sanitizers,
#  5. that scripts/deps.sh, run by an unprivileged user on the machine now
#     prepared, installs nothing and prints nothing.
# Every ctest call fails when it runs no test.
set -eu
WURZEL=$(cd "$(dirname "$0")/.." && pwd)
"$WURZEL/scripts/deps.sh" programm tests
JOBS=$(nproc)
# The steps that must run without root's rights run as the user nobody when
# the script runs as root.
NUTZER=$(id -u)
[ "$NUTZER" -ne 0 ] || NUTZER=65534
ohne_root() {
  if [ "$(id -u)" -eq 0 ]; then setpriv --reuid="$NUTZER" --regid="$NUTZER" --clear-groups "$@"; else "$@"; fi
}

"$WURZEL/scripts/build.sh"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$WURZEL/build" --no-tests=error --output-on-failure -j "$JOBS"
# The whole program by keyboard alone, under Xvfb.
sh "$WURZEL/tests/tastatur/ablauf.sh" "$WURZEL/build"

# The cases under de_DE.UTF-8 skip where it cannot be set; here it must be.
if ! locale -a | grep -qix 'de_DE.utf8'; then
  echo "Das Gebietsschema de_DE.UTF-8 fehlt." >&2; exit 1
fi
LOG=$(mktemp)
ctest --test-dir "$WURZEL/build" --no-tests=error --output-on-failure -R 'GermanLocale' > "$LOG" 2>&1 ||
  { cat "$LOG"; exit 1; }
cat "$LOG"
if grep -q 'Skipped' "$LOG"; then echo "Ein Fall unter de_DE.UTF-8 lief nicht." >&2; exit 1; fi
rm -f "$LOG"

# The cases of the suites *OhneSuperuser skip as root: each of their programs
# runs them again as an unprivileged user in a folder of its own; every case
# must pass there, none may be skipped.
(
  U=$(mktemp -d); trap 'rm -rf "$U"' EXIT
  mkdir -m 700 "$U/laufzeit" "$U/win"
  [ "$(id -u)" -ne 0 ] || chown -R "$NUTZER:$NUTZER" "$U"
  FAELLE=$(ctest --test-dir "$WURZEL/build" -N --no-tests=error -R '\.[A-Za-z0-9_]*OhneSuperuser\.' | sed -n 's/^ *Test *#[0-9]*: //p')
  [ -n "$FAELLE" ] || { echo "Keine Faelle ohne Superuser gefunden." >&2; exit 1; }
  for programm in $(echo "$FAELLE" | cut -d. -f1 | sort -u); do
    erwartet=$(echo "$FAELLE" | grep -c "^$programm\.")
    datei="$WURZEL/build/testbin/$programm"
    ohne_root test -x "$datei" || { echo "$datei: fuer Nutzer $NUTZER nicht ausfuehrbar." >&2; exit 1; }
    echo "Ohne Superuser (Nutzer $NUTZER): $programm, $erwartet Faelle"
    ohne_root env -i PATH="$PATH" HOME="$U" TMPDIR="$U" XDG_RUNTIME_DIR="$U/laufzeit" \
      HALVORA_WINDIR="$U/win" QT_QPA_PLATFORM=offscreen \
      "$datei" --gtest_filter='*OhneSuperuser.*' > "$U/ausgabe.txt" 2>&1 || { cat "$U/ausgabe.txt"; exit 1; }
    cat "$U/ausgabe.txt"
    gelaufen=$(grep -c '^\[       OK \]' "$U/ausgabe.txt" || true)
    if grep -q '^\[  SKIPPED \]' "$U/ausgabe.txt" || [ "$gelaufen" -ne "$erwartet" ]; then
      echo "$programm: $gelaufen von $erwartet Faellen ohne Superuser bestanden." >&2; exit 1
    fi
  done
)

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
  ctest --test-dir "$SAN" -L kern --no-tests=error --output-on-failure -j "$JOBS"

# Every fuzz target that the build defines (fuzzziele.txt) must be there, and
# every seed folder must belong to one. The time is the total of all
# targets: each gets its share (at least 1 s).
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

# The wizard's drawing of extreme positions and its teardown, with Qt under
# the sanitizers (only that test and what it links are built).
SANQT="$WURZEL/build-san-qt"
CC=clang CXX=clang++ cmake -S "$WURZEL" -B "$SANQT" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DHALVORA_SANITIZE=ON -DHALVORA_FUZZ=OFF -DHALVORA_BENCH=OFF
cmake --build "$SANQT" -j "$JOBS" --target wizard_test_karte_grenzen
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$WURZEL/tests/lsan_unterdrueckungen.txt" \
  ctest --test-dir "$SANQT" -R '^wizard_test_karte_grenzen\.' --no-tests=error --output-on-failure

# On the machine now prepared, the dependency check needs no root: run by an
# unprivileged user it must succeed and say nothing.
AUSGABE=$(ohne_root env -i PATH="$PATH" HOME=/ sh "$WURZEL/scripts/deps.sh" 2>&1) || {
  echo "$AUSGABE"; echo "scripts/deps.sh scheitert ohne Root-Rechte." >&2; exit 1; }
if [ -n "$AUSGABE" ]; then
  echo "$AUSGABE"; echo "scripts/deps.sh meldet ohne Root-Rechte etwas, obwohl nichts fehlt." >&2; exit 1
fi
echo "Ohne Root-Rechte: scripts/deps.sh installiert nichts und meldet nichts."
echo "Alle Tests bestanden."
