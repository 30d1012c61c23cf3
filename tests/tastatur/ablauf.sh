#!/bin/sh
# The whole program by keyboard alone: under Xvfb only key events reach it.
# From the launcher's start: the about box opened and closed by Enter, the
# report wizard through the picture menu, pages 1 and 2 filled (the
# coordinate finder found by its name and used by keys), the login data, the
# rules ticked, the report sent to the local archive server, the keyboard
# checked right after the exchange, the status window closed by Escape, the
# station list opened (no warning of the toolkit), the map and page 6, the
# wizard closed, the weather situation saved to a file, the program ended by
# its exit item; then a second start whose help viewer is shown and its
# buttons pressed by Enter.
#   ablauf.sh <build folder>     (runs itself under xvfb-run and a session bus
#                                 of its own when no display is set)
# It fails when a window it waits for never comes or does not go, and when
# the seam logged a call (a message box, a file dialog, ...) that the path
# does not expect at that point: each step names what it expects with
# `erwarte`, and `pruefe_seam` compares the log with that list. What the user
# sees is read as a screen reader reads it (tests/tastatur/zugangsbaum.py): the
# station box's entries and page 6's station against the reports that the
# local archive server gives.
set -eu
HIER=$(cd "$(dirname "$0")" && pwd)
BAU=$(cd "${1:?Bauordner fehlt}" && pwd)
if [ -z "${HALVORA_TASTATUR_IM_XVFB:-}" ]; then
  HALVORA_TASTATUR_IM_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- sh "$0" "$BAU"
fi
. "$HIER/../../scripts/fensterhilfen.sh"
T=$(mktemp -d); server=""; pid=""; bus=""
trap 'kill $server $pid $bus 2>/dev/null || true; rm -rf "$T"' EXIT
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

# What the program shows, read through its accessibility interface.
anzeige() { /usr/bin/python3 "$HIER/zugangsbaum.py" anzeige "$pid" > "$T/anzeige.txt" || fehler "Die Anzeige ist nicht lesbar ($1)."; }
# Fails unless the last reading shows the line "role<TAB>name".
zeigt() { grep -qxF "$(printf '%s\t%s' "$1" "$2")" "$T/anzeige.txt" || { cat "$T/anzeige.txt" >&2; fehler "Nicht angezeigt: $1 \"$2\"."; }; }
# Fails unless the control with the keyboard is "role<TAB>name", as a screen
# reader announces it.
hat_fokus() {
  /usr/bin/python3 "$HIER/zugangsbaum.py" fokus "$pid" > "$T/fokus.txt" || fehler "Der Fokus ist nicht lesbar ($3)."
  grep -qxF "$(printf '%s\t%s' "$1" "$2")" "$T/fokus.txt" || {
    cat "$T/fokus.txt" >&2; fehler "Die Tastatur ist nicht auf $1 \"$2\" ($3)."; }
}
# Fails when the toolkit warned about what assistive tools see.
ohne_warnung() {
  ! grep -q 'qt\.accessibility' "$T/programm.txt" || { grep 'qt\.accessibility' "$T/programm.txt" >&2; fehler "Warnungen des Toolkits ($1)."; }
}
# The program ends, without an error, within 10 s ($1 says which end).
endet() {
  for i in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $pid 2>/dev/null && fehler "Das Programm endet$1 nicht."
  wait $pid || { pid=""; fehler "Das Programm endet$1 mit einem Fehler."; }
  pid=""
}

# The session's accessibility bus, which the program's bridge talks to.
/usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
# The archive's reports of today: two German stations and one Swiss.
HEUTE=$(date +%-d\|%-m\|%Y)
for z in "104|6|-10|0001000100|12.0|14.0|3.5|270|4.5|1013.0|-103|2|6|2.3|75|0|0|0|MEZ|$HEUTE|09|05|1|1067|Dresden|Sachsen|Deutschland|113|0|51-3-13-44|Leichter Regen" \
         "104|8|5|1000000000|4.5|6.0|1.0|90|6.5|1005.0|-104|3|3|4.0|90|0|0|0|MEZ|$HEUTE|14|30|1|20095|Hamburg|Hamburg|Deutschland|6|0|53-33-9-59|Nebel" \
         "104|2|50|0000000000|15.5|18.0|6.0|180|2.0|1020.0|-101|0|0|0.0|60|0|0|0|MEZ|$HEUTE|12|00|1|8001|Zuerich|Zuerich|Schweiz|408|0|47-22-8-32|Sonnig"; do
  printf '%s\n' "$z"
done > "$T/meldungen.txt"
"$BAU/testbin/archivserver" 0 "$T/meldungen.txt" > "$T/server.txt" & server=$!
for i in $(seq 50); do grep -q '^Archivserver: ' "$T/server.txt" && break; sleep 0.1; done
BASIS=$(sed -n 's/^Archivserver: \([^ ]*\).*/\1/p' "$T/server.txt")
[ -n "$BASIS" ] || fehler "Der Archivserver startet nicht."

env -i PATH="$PATH" DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" HOME="$T/heim" \
  DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  HALVORA_PROGRAMMVERZEICHNIS="$T/prog/" HALVORA_WINDIR="$T/win" HALVORA_ARCHIV_BASIS="$BASIS" \
  HALVORA_SEAM_PROTOKOLL="$T/seam.txt" HALVORA_SEAM_DATEI="$T/lage.wtr" \
  "$BAU/bin/halvora" > "$T/programm.txt" 2>&1 & pid=$!

# --- The launcher's main window.
w=$(warte 300 '^halvora 1.5 .KOLVANE') || fehler "Das Hauptfenster erscheint nicht."
sleep 1
fokus "$w"
pruefe_seam "Start"

# --- The about box: the keyboard starts on "Info..."; Enter opens the box,
# which has the keyboard on "Schließen": Enter closes it (no link opened).
hat_fokus "push button" "Info..." "Start"
taste Return
i=$(warte 50 '^Info .*ber halvora') || fehler "Das Info-Fenster erscheint nicht."
fokus "$i"
hat_fokus "push button" "Schließen" "Info-Fenster"
taste Return
warte_weg 30 '^Info .*ber halvora' || fehler "Das Info-Fenster geht nicht zu."
fokus "$w"
pruefe_seam "Info-Fenster"

# --- The wizard: "Info...", "Hilfe", then the menu on item 1; five to the
# right is the report item.
taste Tab Tab Right Right Right Right Right Return
k=$(warte 100 '^\[ kaltmere \]') || fehler "Der Meldungsassistent erscheint nicht."
sleep 1
fokus "$k"
pruefe_seam "Meldungsassistent"

# --- Page 1: the tab bar, then the fields (the help button after them).
taste Tab
schreib "Erika Muster"; taste Tab
schreib "Hauptstr. 1"; taste Tab
schreib "01067"; taste Tab
schreib "Dresden"; taste Tab
schreib "Sachsen"; taste Tab
schreib "Deutschland"
# --- Page 2: latitude, longitude, the height; then the help button and the
# finder, found by its own name.
taste ctrl+Tab
schreib "51"; taste Tab
schreib "3"; taste Tab
schreib "13"; taste Tab
schreib "44"; taste Tab
schreib "113"; taste Tab Tab
hat_fokus "push button" "Finde Koordinaten!" "Seite 2"
# The finder by keys: the place's name, "Übernehmen" by Enter.
taste Return
c=$(warte 50 '^KoordinatenFinder') || fehler "Der Koordinatenfinder erscheint nicht."
fokus "$c"
schreib "Dresden"; taste Tab
hat_fokus "push button" "Übernehmen" "Koordinatenfinder"
taste Return
warte_weg 30 '^KoordinatenFinder' || fehler "Der Koordinatenfinder geht nicht zu."
fokus "$k"
hat_fokus "push button" "Finde Koordinaten!" "nach dem Koordinatenfinder"
pruefe_seam "Seiten 1 und 2"

# --- Pages 3 and 4; on 4 the keyboard is on the rules box, then the help
# button, "Regeln", "Kennwort ändern...": the login data.
taste ctrl+Tab ctrl+Tab
hat_fokus "check box" "Ich habe die Regeln gelesen und stimme zu" "Seite 4"
taste space Tab Tab Tab Return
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
# Right after the exchange the keyboard is on the status window's
# "Schließen"; Escape closes the finished window, and the wizard's keyboard
# is back on "Jetzt melden!" (not on a link button).
fokus "$s"
hat_fokus "push button" "Schließen" "nach dem Austausch"
taste Escape
warte_weg 30 '^Status der Meldung' || fehler "Das Statusfenster geht mit Escape nicht zu."
fokus "$k"
hat_fokus "push button" "Jetzt melden!" "nach dem Statusfenster"

# --- Page 5: the help button, the view box, the station box (its prompt
# last): its list opened without a warning of the toolkit, the current entry
# has the keyboard; it shows the German stations of the archive's reports;
# closed again, the station above the prompt, "Anzeigen...".
taste ctrl+Tab Tab Tab alt+Down
sleep 1
ohne_warnung "Stationsliste"
hat_fokus "list item" "Wählen Sie bitte aus..." "Stationsliste"
anzeige "Stationsbox"
grep '^list item	' "$T/anzeige.txt" > "$T/eintraege.txt" || true
printf 'list item\t%s\n' "1067  Dresden" "20095  Hamburg" "Wählen Sie bitte aus..." > "$T/eintraege_erwartet.txt"
cmp -s "$T/eintraege.txt" "$T/eintraege_erwartet.txt" || {
  diff "$T/eintraege_erwartet.txt" "$T/eintraege.txt" >&2 || true; fehler "Die Stationsbox zeigt andere Stationen."; }
taste Escape Up Tab Return
sleep 1
pruefe_seam "Seite 5"
# Page 6 shows the last report of that station, as the archive gave it.
anzeige "Seite 6"
zeigt label "20095  Hamburg"
zeigt label '53° 33" N   9° 59" O ,  6 Meter üNN'
zeigt label "Temperatur :  4.5° C"
zeigt label "Wind : Ost,  6.5 m/s"
grep -q '^label	Letzte Meldung: .*, aktuell \[ 14 : 30 \]$' "$T/anzeige.txt" || fehler "Seite 6 zeigt nicht die Zeit der Meldung."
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
endet ""
pruefe_seam "Ende"

ohne_warnung "Ende"

# --- A second start without the seam, so that the help viewer is shown:
# "Hilfe" by Enter; in the viewer Enter presses "Inhalt" (which makes
# "Zurück" reachable), "Zurück" (disabled again, the keyboard goes on to
# "Schließen") and "Schließen". The exit item ends the program.
env -i PATH="$PATH" DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" HOME="$T/heim" \
  DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  HALVORA_PROGRAMMVERZEICHNIS="$T/prog/" HALVORA_WINDIR="$T/win" HALVORA_ARCHIV_BASIS="$BASIS" \
  "$BAU/bin/halvora" > "$T/programm.txt" 2>&1 & pid=$!
w=$(warte 300 '^halvora 1.5 .KOLVANE') || fehler "Das Hauptfenster erscheint beim zweiten Start nicht."
sleep 1
fokus "$w"
taste Tab Return
h=$(warte 50 '^Hilfe') || fehler "Die Hilfe erscheint nicht."
fokus "$h"
hat_fokus "push button" "Inhalt" "Hilfe"
taste Return Tab
hat_fokus "push button" "Zurück" "Hilfe nach Inhalt"
taste Return
hat_fokus "push button" "Schließen" "Hilfe nach Zurück"
taste Return
warte_weg 30 '^Hilfe' || fehler "Die Hilfe geht mit Enter nicht zu."
fokus "$w"
taste Tab End Return
endet " beim zweiten Start"
ohne_warnung "zweiter Start"

# --- What is left: the saved situation, the report that reached the
# archive, the store of the downloaded reports.
cat "$T/seam.txt"
cat "$T/server.txt"
test "$(wc -c < "$T/lage.wtr")" -eq 1238 || fehler "Die Wetterlage ist nicht gespeichert."
grep -q '^POST /cgi-bin/softwareinput.cgi' "$T/server.txt" || fehler "Das Archiv hat keine Meldung bekommen."
test -s "$T/prog/WetterMeldungen.wmd" || fehler "WetterMeldungen.wmd fehlt."
echo "Tastatur: in Ordnung."
