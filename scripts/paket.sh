#!/bin/sh
# Builds the Debian package (halvora_1.5-1_amd64.deb and its debug symbols)
# and its source package with dpkg-buildpackage in a temporary copy of the
# tree, so that nothing is written beside the checkout, runs lintian on both
# and puts the packages into build-paket/. With --pruefen it then installs
# the package with apt-get, checks the installed program from /usr (as the
# caller, and as the user nobody when that is root), purges it and checks
# that nothing of it is left; that part installs system-wide: root or sudo.
set -eu
WURZEL=$(cd "$(dirname "$0")/.." && pwd)
. "$WURZEL/scripts/schritthilfen.sh"
PRUEFEN=0
case "${1:-}" in
  --pruefen) PRUEFEN=1 ;;
  "") ;;
  *) echo "Aufruf: $0 [--pruefen]" >&2; exit 2 ;;
esac
VERSION=$(dpkg-parsechangelog -l "$WURZEL/debian/changelog" -S Version)
DEB="halvora_${VERSION}_$(dpkg-architecture -q DEB_HOST_ARCH).deb"
T=$(mktemp -d); trap 'rm -rf "$T"' EXIT
Q="$T/halvora-${VERSION%-*}"; mkdir "$Q"

# The copy: what git tracks or would track, else the tree without build folders.
if git -C "$WURZEL" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$WURZEL" && git ls-files -z --cached --others --exclude-standard \
     | xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh \
     | tar --null --no-recursion -T - -cf -) | tar -xf - -C "$Q"
else
  tar -C "$WURZEL" --exclude=./.git --exclude='./build*' --exclude='./obj-*' -cf - . | tar -xf - -C "$Q"
fi

# The upstream tarball of the source package: the tree without debian/.
tar -C "$T" --exclude="$(basename "$Q")/debian" -cJf "$T/halvora_${VERSION%-*}.orig.tar.xz" "$(basename "$Q")"
echo "Paket: dpkg-buildpackage -us -uc in $Q"
(cd "$Q" && dpkg-buildpackage -us -uc -j"$(nproc)")
test -f "$T/$DEB"
ls "$T"/*.deb
dpkg-deb --info "$T/$DEB" | sed -n 's/^ \(Package\|Version\|Depends\):/Paket: \1:/p'
# Stripped (the debug information is in the -dbgsym package) and hardened.
dpkg-deb -x "$T/$DEB" "$T/inhalt"
for f in usr/bin/halvora usr/lib/halvora/kaltmere.dll; do
  e="$T/inhalt/$f"
  if readelf -SW "$e" | grep -q '\.debug_info\|\.symtab'; then echo "$f ist nicht gestrippt." >&2; exit 1; fi
  readelf -lW "$e" | grep -q GNU_RELRO
  readelf -dW "$e" | grep -q 'FLAGS.*NOW'
  readelf -sW --dyn-syms "$e" | grep -q '__stack_chk_fail'
  echo "Paket: $f: $(wc -c < "$e") Bytes, gestrippt, RELRO, BIND_NOW, Stack-Schutz"
done

# lintian on the upload (source and binary packages): every tag it gives, a
# summary from its own output, and a failure on any error or warning that no
# override in debian/ explains, and when lintian itself fails (its status 1;
# 2 is an error tag, which --fail-on error asks for).
command -v lintian >/dev/null 2>&1 || { echo "lintian fehlt: das Paket ist nicht geprueft." >&2; exit 1; }
CHANGES=$(ls "$T"/halvora_*.changes)
grep -q ' halvora_[^ ]*\.dsc$' "$CHANGES" || { echo "Der Upload $CHANGES hat kein Quellpaket." >&2; exit 1; }
rc=0
lintian --fail-on error --display-info --show-overrides "$CHANGES" > "$T/lintian.txt" 2>&1 || rc=$?
cat "$T/lintian.txt"
zaehle() { grep -c "^$1: " "$T/lintian.txt" || true; }
echo "lintian (Status $rc): $(zaehle E) Fehler, $(zaehle W) Warnungen, $(zaehle I) Hinweise, $(zaehle P) pedantische, $(zaehle O) übergangen (override)"
case "$rc" in
  0|2) ;;
  *) echo "lintian scheitert (Status $rc): das Paket ist nicht geprueft." >&2; exit 1 ;;
esac
[ "$rc" -eq 0 ] && [ "$(zaehle E)" -eq 0 ] && [ "$(zaehle W)" -eq 0 ] || { echo "lintian beanstandet das Paket." >&2; exit 1; }

mkdir -p "$WURZEL/build-paket"
cp "$T"/*.deb "$T"/*.changes "$T"/*.buildinfo "$T"/*.dsc "$T"/*.tar.* "$WURZEL/build-paket/"
echo "Paket: $WURZEL/build-paket/$DEB"
[ "$PRUEFEN" -eq 1 ] || exit 0

ALS_ROOT=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || { echo "paket.sh --pruefen installiert systemweit: dazu root oder sudo." >&2; exit 1; }
  ALS_ROOT=sudo
fi
APT="$ALS_ROOT env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600"
$APT install -y "$T/$DEB"
dpkg-query -W -f='Installiert: ${Package} ${Version} ${Status}\n' halvora
dpkg -L halvora > "$T/dateien.txt"
"$WURZEL/scripts/installiert.sh" /
if [ "$(id -u)" -eq 0 ]; then
  # The same as a user who owns nothing of the installation, started as the
  # unprivileged steps start theirs; the scripts are copied where that user
  # can read them.
  K=$(mktemp -d); chmod 755 "$K"; cp "$WURZEL/scripts/installiert.sh" "$WURZEL/scripts/fensterhilfen.sh" "$K/"
  chmod 644 "$K"/*
  echo "Als Benutzer $NUTZER:"
  ohne_root PATH="$PATH" HOME=/nonexistent sh "$K/installiert.sh" /
  rm -rf "$K"
fi

$APT purge -y halvora
if dpkg-query -W -f='${Status}\n' halvora 2>/dev/null | grep -q 'install ok installed'; then
  echo "halvora ist nach apt-get purge noch installiert." >&2; exit 1
fi
UEBRIG=""
while IFS= read -r f; do
  # Folders that other packages share stay; every file and every folder of
  # the program's own must be gone.
  if [ -L "$f" ] || [ -f "$f" ]; then UEBRIG="$UEBRIG $f"
  elif [ -d "$f" ]; then case "$f" in *halvora*) UEBRIG="$UEBRIG $f" ;; esac
  fi
done < "$T/dateien.txt"
# (The system's configuration holds folders that only root may read.)
UEBRIG="$UEBRIG $(find /usr -path /usr/local -prune -o -name '*halvora*' -print) $($ALS_ROOT find /etc /var/lib/dpkg/info -name '*halvora*')"
# The desktop caches that the triggers rebuilt no longer name the program.
for c in /usr/share/mime/globs2 /usr/share/applications/mimeinfo.cache /usr/share/icons/hicolor/icon-theme.cache; do
  if [ -f "$c" ] && grep -aq 'halvora' "$c"; then UEBRIG="$UEBRIG $c"; fi
done
UEBRIG=$(echo $UEBRIG)
if [ -n "$UEBRIG" ]; then echo "Nach apt-get purge ist übrig: $UEBRIG" >&2; exit 1; fi
echo "Paket entfernt: von $(wc -l < "$T/dateien.txt") Einträgen aus dpkg -L ist nichts übrig."
