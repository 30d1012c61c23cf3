# The X helpers of the whole-process tests (tests/tastatur/ablauf.sh,
# scripts/installiert.sh), sourced by both; they need xdotool and a display.
#   fenster MUSTER         the id of the first visible window whose name matches
#   warte ZEHNTEL MUSTER   waits up to ZEHNTEL tenths of a second for it; prints
#                          its id, fails when it never comes
#   warte_weg ZEHNTEL MUSTER  waits until no such window is visible; fails
#                          when one still is
#   fokus ID               gives the window the keyboard, as a window manager
#                          would (Xvfb has none)
#   taste TASTE...         keys, one after the other, to the window that has
#                          the keyboard
#   schreib TEXT           replaces the focused field's text by TEXT
#   fensterliste           the names of all visible windows, one a line
fenster() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
warte() {
  for _i in $(seq "$1"); do
    _f=$(fenster "$2"); [ -n "$_f" ] && echo "$_f" && return 0; sleep 0.1
  done
  return 1
}
warte_weg() {
  for _i in $(seq "$1"); do [ -z "$(fenster "$2")" ] && return 0; sleep 0.1; done
  [ -z "$(fenster "$2")" ]
}
fokus() { xdotool windowfocus --sync "$1" 2>/dev/null || true; sleep 0.3; }
taste() { for _t in "$@"; do xdotool key --delay 60 "$_t"; sleep 0.15; done; }
schreib() { xdotool key ctrl+a; xdotool type --delay 30 "$1"; sleep 0.1; }
fensterliste() {
  for _f in $(xdotool search --onlyvisible --name . 2>/dev/null); do xdotool getwindowname "$_f"; done
}
