#!/bin/sh
# The cases of the suites *OhneSuperuser mean something only without root's
# rights (as root they skip): each of their programs runs them again without
# root's rights (as the user nobody when run as root), in a folder of its
# own; every case must pass there, none may be skipped.
#   scripts/ohne_superuser.sh [build folder]     (default build/)
# Where that user cannot reach the build (a checkout in root's home folder,
# mode 0700), the programs are built once more in a folder it can reach.
set -eu
WURZEL=$(cd "$(dirname "$0")/.." && pwd)
. "$WURZEL/scripts/schritthilfen.sh"
BAU=$(cd "${1:-$WURZEL/build}" && pwd)
U=$(mktemp -d); E=""
trap 'rm -rf "$U" ${E:+"$E"}' EXIT
mkdir -m 700 "$U/laufzeit" "$U/win" "$U/heim"
[ "$(id -u)" -ne 0 ] || chown -R "$NUTZER:$NUTZER" "$U"

FAELLE=$(ctest --test-dir "$BAU" -N --no-tests=error -R '\.[A-Za-z0-9_]*OhneSuperuser\.' | sed -n 's/^ *Test *#[0-9]*: //p')
[ -n "$FAELLE" ] || { echo "Keine Faelle ohne Superuser gefunden." >&2; exit 1; }
PROGRAMME=$(echo "$FAELLE" | cut -d. -f1 | sort -u)

erreichbar() {
  for p in $PROGRAMME; do ohne_root PATH="$PATH" test -x "$1/testbin/$p" || return 1; done
}
if ! erreichbar "$BAU"; then
  echo "Ohne Superuser: Nutzer $NUTZER erreicht $BAU nicht; die Programme werden in einem Ordner gebaut, den er erreicht."
  E=$(mktemp -d); chmod 755 "$E"
  cmake -S "$WURZEL" -B "$E" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DHALVORA_BENCH=OFF -DHALVORA_FUZZ=OFF > "$U/cmake.txt" 2>&1 || { cat "$U/cmake.txt"; exit 1; }
  # shellcheck disable=SC2086
  cmake --build "$E" -j "$(nproc)" --target $PROGRAMME > "$U/bau.txt" 2>&1 || { cat "$U/bau.txt"; exit 1; }
  chmod -R a+rX "$E"
  erreichbar "$E" || { echo "Ohne Superuser: Nutzer $NUTZER erreicht auch $E nicht (ein Ordner darueber ist ihm verschlossen; TMPDIR auf einen Ordner setzen, den er erreicht)." >&2; exit 1; }
  BAU=$E
fi

for programm in $PROGRAMME; do
  erwartet=$(echo "$FAELLE" | grep -c "^$programm\.")
  echo "Ohne Superuser (Nutzer $NUTZER): $programm, $erwartet Faelle"
  rc=0
  ohne_root PATH="$PATH" HOME="$U/heim" TMPDIR="$U" XDG_RUNTIME_DIR="$U/laufzeit" \
    HALVORA_WINDIR="$U/win" QT_QPA_PLATFORM=offscreen \
    "$BAU/testbin/$programm" --gtest_filter='*OhneSuperuser.*' > "$U/ausgabe.txt" 2>&1 || rc=$?
  cat "$U/ausgabe.txt"
  [ "$rc" -eq 0 ] || { echo "$programm scheitert ohne Superuser." >&2; exit 1; }
  pruefe_gtest ohne-superuser "$programm" "$U/ausgabe.txt"
  gelaufen=$(grep -c '^\[       OK \]' "$U/ausgabe.txt" || true)
  [ "$gelaufen" -eq "$erwartet" ] || {
    echo "$programm: $gelaufen von $erwartet Faellen ohne Superuser bestanden." >&2; exit 1; }
done
echo "Ohne Superuser: alle Faelle bestanden."
