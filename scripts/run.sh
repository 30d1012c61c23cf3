#!/bin/sh
# Installs what the program needs when it is missing, builds it, and starts
# the launcher.
set -eu
WURZEL=$(cd "$(dirname "$0")/.." && pwd)
"$WURZEL/scripts/deps.sh" programm
"$WURZEL/scripts/build.sh" programm
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "Kein Bildschirm gefunden (DISPLAY und WAYLAND_DISPLAY sind leer)." >&2
    exit 1
  fi
  echo "Kein Bildschirm gefunden: starte unter xvfb-run (unsichtbar)." >&2
  exec xvfb-run -a "$WURZEL/build/bin/halvora" "$@"
fi
exec "$WURZEL/build/bin/halvora" "$@"
