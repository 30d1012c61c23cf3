# Helpers of the test steps (scripts/test.sh and the step scripts beside it),
# sourced by them; WURZEL is the tree.
#   ohne_root NAME=WERT... CMD...
#                            runs CMD without root's rights: as the user
#                            NUTZER (nobody, 65534) when run as root, through
#                            setpriv; as the caller otherwise. Fails when it
#                            cannot.
#   ctest_lauf SCHRITT ARGS  ctest with ARGS (and --no-tests=error); then no
#                            case may have skipped unless tests/auslassungen.txt
#                            declares it for this run
#   pruefe_gtest SCHRITT PROGRAMM AUSGABE
#                            the same for the output of a test program run
#                            directly
NUTZER=$(id -u)
[ "$NUTZER" -ne 0 ] || NUTZER=65534
ohne_root() {
  if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null 2>&1 || {
      echo "setpriv fehlt (Paket util-linux): ohne Root-Rechte kann nichts laufen." >&2; return 1; }
    setpriv --reuid="$NUTZER" --regid="$NUTZER" --clear-groups -- env -i "$@"
  else
    env -i "$@"
  fi
}
# (The environment is cleared: the caller passes what the command needs as
# NAME=VALUE before it.)

AUSLASSUNGEN="$WURZEL/tests/auslassungen.txt"
# The cases that may skip in this run (root or not), one a line.
geplante_auslassungen() {
  if [ "$(id -u)" -eq 0 ]; then wann=als-root; else wann=ohne-root; fi
  grep -v '^#' "$AUSLASSUNGEN" | awk -F '\t' -v w="$wann" 'NF >= 3 && ($2 == w || $2 == "immer") { print $1 }'
}
# $1: step, $2: a file of skipped case names, one a line; $3: a command that
# prints a case's own reason for its skip, given the case's name.
pruefe_auslassungen() {
  _schritt=$1; _liste=$2; _grund=$3
  geplante_auslassungen > "$_liste.geplant"
  _fehler=0
  while IFS= read -r _fall; do
    [ -n "$_fall" ] || continue
    if grep -qxF "$_fall" "$_liste.geplant"; then
      echo "[$_schritt] ausgelassen wie geplant: $_fall ($(grep -F "$_fall	" "$AUSLASSUNGEN" | cut -f3))"
    else
      echo "[$_schritt] FEHLER: $_fall wurde ausgelassen, das ist nicht geplant (tests/auslassungen.txt). Grund des Falls:" >&2
      $_grund "$_fall" | sed 's/^/    /' >&2
      _fehler=1
    fi
  done < "$_liste"
  rm -f "$_liste.geplant"
  return $_fehler
}

ctest_lauf() {
  _schritt=$1; shift
  _log=$(mktemp); _bau=""
  # The build folder, for the reasons of skipped cases.
  _vorher=""
  for _a in "$@"; do [ "$_vorher" = "--test-dir" ] && _bau=$_a; _vorher=$_a; done
  _rc=0
  ctest --no-tests=error "$@" > "$_log" 2>&1 || _rc=$?
  cat "$_log"
  sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$_log" > "$_log.aus"
  CTEST_BAU=$_bau
  pruefe_auslassungen "$_schritt" "$_log.aus" ctest_grund || _rc=1
  rm -f "$_log" "$_log.aus"
  return $_rc
}
# What a case skipped by ctest gave as its reason: a GoogleTest case's skip
# message, else the last lines that the test printed.
ctest_grund() {
  _re=$(printf '%s' "$1" | sed 's/[][\.*^$+?(){}|/]/\\&/g')
  _aus=$(ctest --test-dir "$CTEST_BAU" -R "^$_re\$" -V 2>&1 || true)
  _gtest=$(printf '%s\n' "$_aus" | sed -n '/: Skipped$/,/\[  SKIPPED \]/p' | grep -v '\[  SKIPPED \]' || true)
  if [ -n "$_gtest" ]; then printf '%s\n' "$_gtest"; return 0; fi
  printf '%s\n' "$_aus" | grep -E '^[0-9]+: ' | grep -vE '^[0-9]+: (Test command|Working Directory|Environment variables|Test timeout|Test Pass Reason|Skip)' | tail -n 5 || true
}

pruefe_gtest() {
  _schritt=$1; GTEST_PROGRAMM=$2; GTEST_AUSGABE=$3
  sed -n "s/^\[  SKIPPED \] \([^ ]*\).*/$GTEST_PROGRAMM.\1/p" "$GTEST_AUSGABE" | sort -u > "$GTEST_AUSGABE.aus"
  _rc=0
  pruefe_auslassungen "$_schritt" "$GTEST_AUSGABE.aus" gtest_grund || _rc=1
  rm -f "$GTEST_AUSGABE.aus"
  return $_rc
}
gtest_grund() {
  _fall=${1#"$GTEST_PROGRAMM".}
  awk -v f="[ RUN      ] $_fall" '$0 == f { p = 1; next } p && /^\[  SKIPPED \]/ { exit } p { print }' "$GTEST_AUSGABE"
}
