#!/bin/sh
# Builds the Debian package (halvora_1.5-1_amd64.deb and its debug symbols)
# with dpkg-buildpackage in a temporary copy of the tree, so that nothing is
# written beside the checkout, runs lintian on it and puts the packages into
# build-paket/. With --pruefen it then installs the package with apt-get,
# checks the installed program from /usr (as root and as the user nobody),
# purges it and checks that nothing of it is left.
set -eu
WURZEL=$(cd "$(dirname "$0")/.." && pwd)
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

echo "Paket: dpkg-buildpackage -us -uc -b in $Q"
(cd "$Q" && dpkg-buildpackage -us -uc -b -j"$(nproc)")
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

# lintian: every tag it gives, a summary, and a failure on any error or
# warning that no override in debian/ explains.
lintian --display-info --show-overrides "$T"/halvora_*.changes > "$T/lintian.txt" 2>&1 || true
cat "$T/lintian.txt"
zaehle() { grep -c "^$1: " "$T/lintian.txt" || true; }
echo "lintian: $(zaehle E) Fehler, $(zaehle W) Warnungen, $(zaehle I) Hinweise, $(zaehle P) pedantische, $(zaehle O) übergangen (override)"
[ "$(zaehle E)" -eq 0 ] && [ "$(zaehle W)" -eq 0 ] || { echo "lintian beanstandet das Paket." >&2; exit 1; }

mkdir -p "$WURZEL/build-paket"
cp "$T"/*.deb "$T"/*.changes "$T"/*.buildinfo "$WURZEL/build-paket/"
echo "Paket: $WURZEL/build-paket/$DEB"
[ "$PRUEFEN" -eq 1 ] || exit 0

APT="env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600"
[ "$(id -u)" -eq 0 ] || APT="sudo $APT"
$APT install -y "$T/$DEB"
dpkg-query -W -f='Installiert: ${Package} ${Version} ${Status}\n' halvora
dpkg -L halvora > "$T/dateien.txt"
"$WURZEL/scripts/installiert.sh" /
if [ "$(id -u)" -eq 0 ] && command -v runuser >/dev/null; then
  # The same as a user who owns nothing of the installation.
  K=$(mktemp -d); chmod 755 "$K"; cp "$WURZEL/scripts/installiert.sh" "$K/"
  echo "Als Benutzer nobody:"
  runuser -u nobody -- sh "$K/installiert.sh" /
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
UEBRIG="$UEBRIG $(find /usr -path /usr/local -prune -o -name '*halvora*' -print) $(find /etc /var/lib/dpkg/info -name '*halvora*')"
# The desktop caches that the triggers rebuilt no longer name the program.
for c in /usr/share/mime/globs2 /usr/share/applications/mimeinfo.cache /usr/share/icons/hicolor/icon-theme.cache; do
  if [ -f "$c" ] && grep -aq 'halvora' "$c"; then UEBRIG="$UEBRIG $c"; fi
done
UEBRIG=$(echo $UEBRIG)
if [ -n "$UEBRIG" ]; then echo "Nach apt-get purge ist übrig: $UEBRIG" >&2; exit 1; fi
echo "Paket entfernt: von $(wc -l < "$T/dateien.txt") Einträgen aus dpkg -L ist nichts übrig."
