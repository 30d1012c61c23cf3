#!/bin/sh
# The whole program by keyboard alone: under Xvfb only key events reach it.
# From the launcher's start: the report wizard through the picture menu,
# pages 1 and 2 filled, the login data, the rules ticked, the report sent to
# the local archive server, the status window closed, the map and page 6, the
# wizard closed, the weather situation saved to a file, the program ended by
# its exit item.
#   ablauf.sh <build folder>     (runs itself under xvfb-run when no display is set)
# It fails when a window it waits for never comes or does not go, and when
# the seam logged a call (a message box, a file dialog, ...) that the path
# does not expect at that point: each step names what it expects with
# `erwarte`, and `pruefe_seam` compares the log with that list.
set -eu
HIER=$(cd "$(dirname "$0")" && pwd)
BAU=$(cd "${1:?Bauordner fehlt}" && pwd)
if [ -z "${HALVORA_TASTATUR_IM_XVFB:-}" ]; then
  HALVORA_TASTATUR_IM_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" sh "$0" "$BAU"
fi
. "$HIER/../../scripts/fensterhilfen.sh"
T=$(mktemp -d); server=""; pid=""
trap 'kill $server $pid 2>/dev/null || true; rm -rf "$T"' EXIT
mkdir -p "$T/prog" "$T/win" "$T/heim"
: > "$T/seam.txt"; : > "$T/erwartet.txt"
cp "$BAU/bin/kaltmere.dll" "$BAU/bin/KALTMERE.HLP" "$BAU/bin/inhalt.hlp" "$T/prog/"

fehler() {
  echo "Tastatur: $1" >&2
  echo "Sichtbare Fenster:" >&2; fensterliste >&2 || true
  echo "Protokoll der Schnittstelle:" >&2; cat "$T/seam.txt" >&2
  echo "Archivserver:" >&2; cat "$T/server.txt" >&2 2>/dev/null || true
  echo "Ausgabe des Programms:" >&2; cat "$T/programm.txt" >&2 2>/dev/null || true
  exit 1
}
# The seam's log line (fields separated by tabs) that the next step causes.
erwarte() { printf '%s\n' "$1" >> "$T/erwartet.txt"; }
# The log as expected so far: no call missing, none more.
pruefe_seam() {
  cmp -s "$T/seam.txt" "$T/erwartet.txt" && return 0
  echo "Tastatur: das Protokoll der Schnittstelle weicht ab ($1):" >&2
  diff "$T/erwartet.txt" "$T/seam.txt" >&2 || true
  fehler "unerwarteter Aufruf der Schnittstelle ($1)."
}

"$BAU/testbin/archivserver" 0 > "$T/server.txt" & server=$!
for i in $(seq 50); do grep -q '^Archivserver: ' "$T/server.txt" && break; sleep 0.1; done
BASIS=$(sed -n 's/^Archivserver: \([^ ]*\).*/\1/p' "$T/server.txt")
[ -n "$BASIS" ] || fehler "Der Archivserver startet nicht."

env -i PATH="$PATH" DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" HOME="$T/heim" \
  HALVORA_PROGRAMMVERZEICHNIS="$T/prog/" HALVORA_WINDIR="$T/win" HALVORA_ARCHIV_BASIS="$BASIS" \
  HALVORA_SEAM_PROTOKOLL="$T/seam.txt" HALVORA_SEAM_DATEI="$T/lage.wtr" \
  "$BAU/bin/halvora" > "$T/programm.txt" 2>&1 & pid=$!

# --- The launcher's main window.
w=$(warte 300 '^halvora 1.5 .KOLVANE') || fehler "Das Hauptfenster erscheint nicht."
sleep 1
fokus "$w"
pruefe_seam "Start"

# --- The wizard: "Info...", "Hilfe", then the menu on item 1; five to the
# right is the report item.
taste Tab Tab Right Right Right Right Right Return
k=$(warte 100 '^\[ kaltmere \]') || fehler "Der Meldungsassistent erscheint nicht."
sleep 1
fokus "$k"
pruefe_seam "Meldungsassistent"

# --- Page 1: the tab bar, the help button, then the fields.
taste Tab Tab
schreib "Erika Muster"; taste Tab
schreib "Hauptstr. 1"; taste Tab
schreib "01067"; taste Tab
schreib "Dresden"; taste Tab
schreib "Sachsen"; taste Tab
schreib "Deutschland"
# --- Page 2: the help button first, then latitude, longitude, the finder,
# the height.
taste ctrl+Tab Tab
schreib "51"; taste Tab
schreib "3"; taste Tab
schreib "13"; taste Tab
schreib "44"; taste Tab Tab
schreib "113"
pruefe_seam "Seiten 1 und 2"

# --- Pages 3 and 4; on 4: the help button, "Regeln", the rules box,
# "Kennwort ändern...": the login data.
taste ctrl+Tab ctrl+Tab Tab Tab space Tab Return
a=$(warte 50 '^Anmeldedaten') || fehler "Die Anmeldedaten erscheinen nicht."
fokus "$a"
schreib "erika_m"; taste Tab
schreib "geheim1"; taste Tab Tab Tab Return
warte_weg 50 '^Anmeldedaten' || fehler "Die Anmeldedaten gehen nicht zu."
sleep 0.5
pruefe_seam "Anmeldedaten"

# --- "Jetzt melden!": the connection check, the upload and the five days'
# downloads, shown in the status window.
erwarte "VERBINDUNG"
taste Tab Return
s=$(warte 100 '^Status der Meldung') || fehler "Das Statusfenster erscheint nicht."
for i in $(seq 200); do [ "$(grep -c '^GET ' "$T/server.txt")" -ge 5 ] && break; sleep 0.1; done
[ "$(grep -c '^GET ' "$T/server.txt")" -ge 5 ] || fehler "Das Archiv bekommt keine fünf Tagesabfragen."
sleep 2
pruefe_seam "Jetzt melden!"
# The status window: its list, then "Schließen".
fokus "$s"
for i in 1 2; do [ -n "$(fenster '^Status der Meldung')" ] && taste Tab Return; done
warte_weg 30 '^Status der Meldung' || fehler "Das Statusfenster geht nicht zu."

# --- Page 5: the help button, the view box, the station box (its prompt
# last): the station above it, "Anzeigen...".
fokus "$k"
taste ctrl+Tab Tab Tab Up Tab Return
sleep 1
pruefe_seam "Seite 5"
# --- Page 6: its help button, then "Schließen".
taste Tab Return
warte_weg 50 '^\[ kaltmere \]' || fehler "Der Meldungsassistent geht nicht zu."
pruefe_seam "Meldungsassistent geschlossen"

# --- Back on the menu at the report item: three to the left is "save" (the
# save dialog, answered by the seam with lage.wtr), End is "exit".
fokus "$w"
erwarte "$(printf 'DATEIDIALOG\tSPEICHERN\t01-01-1999')"
taste Left Left Left Return
sleep 0.5
taste End Return
for i in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fehler "Das Programm endet nicht."
wait $pid || { pid=""; fehler "Das Programm endet mit einem Fehler."; }
pid=""
pruefe_seam "Ende"

# --- What is left: the saved situation, the report that reached the
# archive, the store of the downloaded reports.
cat "$T/seam.txt"
cat "$T/server.txt"
test "$(wc -c < "$T/lage.wtr")" -eq 1238 || fehler "Die Wetterlage ist nicht gespeichert."
grep -q '^POST /cgi-bin/softwareinput.cgi' "$T/server.txt" || fehler "Das Archiv hat keine Meldung bekommen."
test -s "$T/prog/WetterMeldungen.wmd" || fehler "WetterMeldungen.wmd fehlt."
echo "Tastatur: in Ordnung."
