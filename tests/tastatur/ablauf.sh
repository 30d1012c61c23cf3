#!/bin/sh
# The whole program by keyboard alone: under Xvfb only key events reach it.
# From the launcher's start: the report wizard through the picture menu,
# pages 1 and 2 filled, the login data, the rules ticked, the report sent to
# the local archive server, the map and page 6, the wizard closed, the weather
# situation saved to a file, the program ended by its exit item.
#   ablauf.sh <build folder>     (runs itself under xvfb-run when no display is set)
set -eu
BAU=$(cd "${1:?Bauordner fehlt}" && pwd)
if [ -z "${HALVORA_TASTATUR_IM_XVFB:-}" ]; then
  HALVORA_TASTATUR_IM_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" sh "$0" "$BAU"
fi
T=$(mktemp -d); trap 'kill $server 2>/dev/null || true; rm -rf "$T"' EXIT
mkdir -p "$T/prog" "$T/win" "$T/heim"
cp "$BAU/bin/kaltmere.dll" "$BAU/bin/KALTMERE.HLP" "$BAU/bin/inhalt.hlp" "$T/prog/"

"$BAU/testbin/archivserver" 0 > "$T/server.txt" & server=$!
for i in $(seq 50); do grep -q '^Archivserver: ' "$T/server.txt" && break; sleep 0.1; done
BASIS=$(sed -n 's/^Archivserver: \([^ ]*\).*/\1/p' "$T/server.txt")
[ -n "$BASIS" ] || { echo "Der Archivserver startet nicht." >&2; exit 1; }

env -i PATH="$PATH" DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" HOME="$T/heim" \
  HALVORA_PROGRAMMVERZEICHNIS="$T/prog/" HALVORA_WINDIR="$T/win" HALVORA_ARCHIV_BASIS="$BASIS" \
  HALVORA_SEAM_PROTOKOLL="$T/seam.txt" HALVORA_SEAM_DATEI="$T/lage.wtr" \
  "$BAU/bin/halvora" > "$T/programm.txt" 2>&1 & pid=$!

fenster() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
# Waits up to $1 tenths of a second for the window named $2; prints its id.
warte() { for _i in $(seq "$1"); do _f=$(fenster "$2"); [ -n "$_f" ] && echo "$_f" && return; sleep 0.1; done; return 1; }
fehler() { echo "$1" >&2; for f in $(xdotool search --onlyvisible --name . 2>/dev/null); do xdotool getwindowname "$f" >&2; done; cat "$T/seam.txt" "$T/server.txt" "$T/programm.txt" >&2 2>/dev/null || true; kill $pid 2>/dev/null; exit 1; }
# Keys, one after the other, to the window that has the keyboard.
# The keyboard to a new window, as a window manager gives it (Xvfb has none).
fokus() { xdotool windowfocus --sync "$1" 2>/dev/null || true; sleep 0.3; }
taste() { for _t in "$@"; do xdotool key --delay 60 "$_t"; sleep 0.15; done; }
schreib() { xdotool key ctrl+a; xdotool type --delay 30 "$1"; sleep 0.1; }

w=$(warte 300 '^halvora 1.5 .KOLVANE') || fehler "Das Hauptfenster erscheint nicht."
sleep 1
fokus "$w"
# "Info...", "Hilfe", then the menu on item 1; five to the right is the report item.
taste Tab Tab Right Right Right Right Right Return
k=$(warte 100 '^\[ kaltmere \]') || fehler "Der Meldungsassistent erscheint nicht."
sleep 1
fokus "$k"
# Page 1: the tab bar, the help button, then the fields.
taste Tab Tab
schreib "Erika Muster"; taste Tab
schreib "Hauptstr. 1"; taste Tab
schreib "01067"; taste Tab
schreib "Dresden"; taste Tab
schreib "Sachsen"; taste Tab
schreib "Deutschland"
# Page 2: the help button first, then latitude, longitude, the finder, the height.
taste ctrl+Tab Tab
schreib "51"; taste Tab
schreib "3"; taste Tab
schreib "13"; taste Tab
schreib "44"; taste Tab Tab
schreib "113"
# Pages 3 and 4; on 4: the help button, "Regeln", the rules box, "Kennwort ändern...".
taste ctrl+Tab ctrl+Tab Tab Tab space Tab Return
a=$(warte 50 '^Anmeldedaten') || fehler "Die Anmeldedaten erscheinen nicht."
fokus "$a"
schreib "erika_m"; taste Tab
schreib "geheim1"; taste Tab Tab Tab Return
sleep 0.5
# "Jetzt melden!"
taste Tab Return
for i in $(seq 200); do grep -q '^GET ' "$T/server.txt" && [ "$(grep -c '^GET ' "$T/server.txt")" -ge 5 ] && break; sleep 0.1; done
sleep 2
# The status window: its list, then "Schließen".
s=$(warte 30 '^Status der Meldung') && {
  fokus "$s"
  for i in 1 2; do [ -n "$(fenster '^Status der Meldung')" ] && taste Tab Return; done
}
[ -z "$(fenster '^Status der Meldung')" ] || fehler "Das Statusfenster geht nicht zu."
fokus "$k"
# Page 5: the help button, the view box, the station box (its prompt last): the
# station above it, "Anzeigen...".
taste ctrl+Tab Tab Tab Up Tab Return
sleep 1
# Page 6: its help button, then "Schließen".
taste Tab Return
for i in $(seq 50); do [ -z "$(fenster '^\[ kaltmere \]')" ] && break; sleep 0.1; done
[ -z "$(fenster '^\[ kaltmere \]')" ] || fehler "Der Meldungsassistent geht nicht zu."
fokus "$w"
# Back on the menu at the report item: three to the left is "save", End is "exit".
taste Left Left Left Return
sleep 0.5
taste End Return
for i in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fehler "Das Programm endet nicht."
wait $pid || fehler "Das Programm endet mit einem Fehler."

cat "$T/seam.txt" 2>/dev/null || true
cat "$T/server.txt"
test "$(wc -c < "$T/lage.wtr")" -eq 1238 || fehler "Die Wetterlage ist nicht gespeichert."
grep -q '^POST /cgi-bin/softwareinput.cgi' "$T/server.txt" || fehler "Das Archiv hat keine Meldung bekommen."
test -s "$T/prog/WetterMeldungen.wmd" || fehler "WetterMeldungen.wmd fehlt."
echo "Tastatur: in Ordnung."
