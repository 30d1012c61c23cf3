#!/bin/sh
# Installs what is missing, builds and runs every test, in named steps:
#   scripts/test.sh --liste       the steps, one a line, in the order they run
#   scripts/test.sh NAME...       only these steps (after the build they need)
#   scripts/test.sh               every step (what CI runs, .ci/run)
# The steps, in this order:
#   bau             the full build with GCC (build/): program, tests, benchmarks
#   tests           all tests of build/ (widgets headless, offscreen)
#   tastatur        the whole program by keyboard alone, under Xvfb
#                   (tests/tastatur/ablauf.sh)
#   gebietsschema   the cases under the German locale de_DE.UTF-8, which must
#                   be there
#   ohne-superuser  the cases that mean something only without root's rights,
#                   again without them (scripts/ohne_superuser.sh)
#   installation    the program staged by cmake --install into a temporary
#                   DESTDIR, checked there (scripts/installiert.sh)
#   paket           the Debian package: built, linted, installed, used and
#                   purged (scripts/paket.sh --pruefen; root or sudo)
#   bau-san         the plain C++ core with clang under AddressSanitizer and
#                   UndefinedBehaviorSanitizer, with the fuzz targets (build-san/)
#   kern-san        the core's tests in build-san/
#   fuzz            every fuzz target for a bounded time (scripts/fuzz.sh)
#   assistent-san   the wizard test that draws reports at extreme positions
#                   and tears the window down, with Qt under the sanitizers
#   deps-ohne-root  scripts/deps.sh, run without root's rights on the machine
#                   now prepared, installs nothing and prints nothing
# A step needs the build before it (tests ... installation need bau; kern-san
# and fuzz need bau-san); asked for alone, it runs that build first. Every
# ctest call fails when it runs no test, and every step fails on a case that
# skipped unless tests/auslassungen.txt declares that skip.
set -eu
WURZEL=$(cd "$(dirname "$0")/.." && pwd)
. "$WURZEL/scripts/schritthilfen.sh"
SCHRITTE="bau tests tastatur gebietsschema ohne-superuser installation paket bau-san kern-san fuzz assistent-san deps-ohne-root"
JOBS=$(nproc)
SAN="$WURZEL/build-san"

# Before anything is built: what the steps cannot do without.
vorab() {
  if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null 2>&1 || {
      echo "setpriv fehlt (Paket util-linux): die Schritte ohne Root-Rechte koennen nicht laufen." >&2; exit 1; }
    case "$LAUF" in *ohne-superuser*)
      if ! ohne_root PATH="$PATH" test -x "$WURZEL"; then
        echo "Vorab: Nutzer $NUTZER erreicht $WURZEL nicht (ein Ordner darueber ist ihm verschlossen, etwa root's Heimatordner, 0700):"
        echo "Vorab: der Schritt ohne-superuser baut seine Programme dann in einem Ordner, den er erreicht."
      fi ;;
    esac
  else
    case "$LAUF" in *paket*)
      command -v sudo >/dev/null 2>&1 || {
        echo "Der Schritt paket installiert das Paket systemweit: dazu root oder sudo (ohne ihn: scripts/test.sh mit den anderen Schritten, siehe --liste)." >&2; exit 1; } ;;
    esac
  fi
}

schritt() {
  echo "=== Schritt: $1 ==="
  case "$1" in
    bau) "$WURZEL/scripts/build.sh" ;;
    tests)
      ctest_lauf tests --test-dir "$WURZEL/build" --output-on-failure -j "$JOBS" ;;
    tastatur) sh "$WURZEL/tests/tastatur/ablauf.sh" "$WURZEL/build" ;;
    gebietsschema)
      # The cases under de_DE.UTF-8 skip where it cannot be set; here it must be.
      locale -a | grep -qix 'de_DE.utf8' || { echo "Das Gebietsschema de_DE.UTF-8 fehlt." >&2; exit 1; }
      ctest_lauf gebietsschema --test-dir "$WURZEL/build" --output-on-failure -R 'GermanLocale' ;;
    ohne-superuser) "$WURZEL/scripts/ohne_superuser.sh" "$WURZEL/build" ;;
    installation)
      T=$(mktemp -d); trap 'rm -rf "$T"' EXIT
      DESTDIR="$T/wurzel" cmake --install "$WURZEL/build" --prefix /usr >/dev/null
      "$WURZEL/scripts/installiert.sh" "$T/wurzel" ;;
    paket) "$WURZEL/scripts/paket.sh" --pruefen ;;
    bau-san)
      CC=clang CXX=clang++ cmake -S "$WURZEL" -B "$SAN" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DHALVORA_NUR_KERN=ON -DHALVORA_SANITIZE=ON -DHALVORA_FUZZ=ON -DHALVORA_BENCH=OFF
      cmake --build "$SAN" -j "$JOBS" ;;
    kern-san)
      export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
      ctest_lauf kern-san --test-dir "$SAN" -L kern --output-on-failure -j "$JOBS" ;;
    fuzz) "$WURZEL/scripts/fuzz.sh" "$SAN" ;;
    assistent-san)
      # Only that test and what it links are built.
      SANQT="$WURZEL/build-san-qt"
      CC=clang CXX=clang++ cmake -S "$WURZEL" -B "$SANQT" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DHALVORA_SANITIZE=ON -DHALVORA_FUZZ=OFF -DHALVORA_BENCH=OFF
      cmake --build "$SANQT" -j "$JOBS" --target wizard_test_karte_grenzen
      export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
      export LSAN_OPTIONS=suppressions="$WURZEL/tests/lsan_unterdrueckungen.txt"
      ctest_lauf assistent-san --test-dir "$SANQT" -R '^wizard_test_karte_grenzen\.' --output-on-failure ;;
    deps-ohne-root)
      # On the machine now prepared the dependency check needs no root. The
      # script is copied where that user can read it.
      K=$(mktemp -d); chmod 755 "$K"; cp "$WURZEL/scripts/deps.sh" "$K/"; chmod 644 "$K/deps.sh"
      rc=0; AUSGABE=$(ohne_root PATH="$PATH" HOME=/ sh "$K/deps.sh" 2>&1) || rc=$?
      rm -rf "$K"
      [ "$rc" -eq 0 ] || { echo "$AUSGABE"; echo "scripts/deps.sh scheitert ohne Root-Rechte." >&2; exit 1; }
      [ -z "$AUSGABE" ] || { echo "$AUSGABE"; echo "scripts/deps.sh meldet ohne Root-Rechte etwas, obwohl nichts fehlt." >&2; exit 1; }
      echo "Ohne Root-Rechte: scripts/deps.sh installiert nichts und meldet nichts." ;;
  esac
  echo "=== Schritt $1: bestanden ==="
}

# One step in a process of its own (so that its first failing command ends it).
if [ "${1:-}" = --ein-schritt ]; then
  schritt "$2"
  exit 0
fi
if [ "${1:-}" = --liste ]; then
  for s in $SCHRITTE; do echo "$s"; done
  exit 0
fi
for s in "$@"; do
  case " $SCHRITTE " in *" $s "*) ;; *) echo "Unbekannter Schritt \"$s\" (scripts/test.sh --liste)." >&2; exit 2 ;; esac
done
[ $# -gt 0 ] || set -- $SCHRITTE
# The steps asked for, with the builds they need, in the order of the list.
GEWAEHLT=" $* "
case "$GEWAEHLT" in *" tests "*|*" tastatur "*|*" gebietsschema "*|*" ohne-superuser "*|*" installation "*) GEWAEHLT="$GEWAEHLT bau " ;; esac
case "$GEWAEHLT" in *" kern-san "*|*" fuzz "*) GEWAEHLT="$GEWAEHLT bau-san " ;; esac
LAUF=""
for s in $SCHRITTE; do case "$GEWAEHLT" in *" $s "*) LAUF="$LAUF $s" ;; esac; done

echo "Schritte:$LAUF"
vorab
"$WURZEL/scripts/deps.sh" programm tests
for s in $LAUF; do
  sh "$WURZEL/scripts/test.sh" --ein-schritt "$s" || { echo "=== Schritt $s: FEHLGESCHLAGEN ===" >&2; exit 1; }
done
echo "Alle Schritte bestanden:$LAUF"
