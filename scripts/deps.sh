#!/bin/sh
# Installs what the build and the tests need on a Debian 12 machine, when missing.
set -eu
PAKETE="build-essential cmake ninja-build pkg-config python3
qt6-base-dev libqt6svg6-dev libgl-dev qt6-translations-l10n
googletest libgtest-dev libbenchmark-dev
clang libclang-rt-14-dev
fonts-liberation xvfb xauth
desktop-file-utils appstream libxml2-utils shared-mime-info xdotool
x11-utils gtk-update-icon-cache
debhelper dpkg-dev fakeroot lintian git"
# (x11-utils: xprop reads the window's class; gtk-update-icon-cache: the icon
# cache that the README names; debhelper, dpkg-dev, fakeroot, lintian, git:
# scripts/paket.sh builds and checks the Debian package in a copy of the tree.)
FEHLT=""
for p in $PAKETE; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || FEHLT="$FEHLT $p"
done
if [ -n "$FEHLT" ]; then
  echo "Installiere:$FEHLT"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  # shellcheck disable=SC2086
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $FEHLT
fi
