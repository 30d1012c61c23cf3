#!/bin/sh
# Installs what is missing, builds, and starts the launcher.
set -eu
WURZEL=$(cd "$(dirname "$0")/.." && pwd)
"$WURZEL/scripts/deps.sh"
"$WURZEL/scripts/build.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Kein Bildschirm gefunden: starte unter xvfb-run (unsichtbar)." >&2
  exec xvfb-run -a "$WURZEL/build/bin/halvora" "$@"
fi
exec "$WURZEL/build/bin/halvora" "$@"
