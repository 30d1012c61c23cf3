#!/usr/bin/env python3
"""Builds the country outline table of the station map.

    python3 tools/umrisse.py ../shared/data/borders reportclient/map/LandesumrisseDaten.inc
    python3 tools/umrisse.py --pruefen ../shared/data/borders reportclient/map/LandesumrisseDaten.inc

Reads the outer border rings DEU.txt, CHE.txt and AUT.txt (one point
"lon lat" a line, the ring closed by repeating its first point; Natural Earth
1:10m, public domain, packaged by world-atlas, ISC license) and writes the C++
table of the three generalised outlines: a fixed number of points per
country, two decimals, clockwise, with the fixed points below at their
indices. The points between two fixed points are picked from the source ring
by Visvalingam-Whyatt elimination (the least important vertex goes first),
so that each stretch keeps exactly as many points as its index range needs.

Same input, same output, byte for byte. With --pruefen nothing is written:
exit 0 when the file is up to date, 1 when not, 77 when the source is missing.
"""

import math
import os
import sys
from decimal import ROUND_HALF_UP, Decimal

# Coordinates are handled in hundredths of a degree (integers) once rounded.
LAENDER = [
    {
        "name": "UmrissDeutschland",
        "datei": "DEU.txt",
        "land": "Germany",
        "anzahl": 355,
        "breite": (4726, 5479),
        "laenge": (590, 1504),
        "fest": {
            0: (5469, 944), 1: (5472, 955), 2: (5469, 965), 3: (5468, 976), 4: (5461, 986),
            352: (5476, 920), 353: (5472, 930), 354: (5468, 941),
        },
    },
    {
        "name": "UmrissSchweiz",
        "datei": "CHE.txt",
        "land": "Switzerland",
        "anzahl": 305,
        "breite": (4583, 4775),
        "laenge": (596, 1046),
        "fest": {
            0: (4771, 851), 1: (4774, 855), 2: (4775, 856), 3: (4775, 861),
            302: (4767, 841), 303: (4771, 846), 304: (4771, 852),
        },
    },
    {
        "name": "UmrissOesterreich",
        "datei": "AUT.txt",
        "land": "Austria",
        "anzahl": 260,
        "breite": (4630, 4895),
        "laenge": (953, 1719),
        # The last point repeats the first.
        "fest": {
            0: (4753, 1044), 1: (4748, 1046), 2: (4746, 1052),
            257: (4746, 1037), 258: (4752, 1042), 259: (4753, 1044),
        },
    },
]

# A vertex is kept when dropping it would leave a longer segment than this
# (degrees), as long as other vertices can still go.
MAX_ABSTAND = 0.3

# Share of the source vertices per outline point that the ring must offer
# between two fixed points.
ANTEIL = 0.8


def hundertstel(text):
    return int(Decimal(text).scaleb(2).quantize(Decimal(1), rounding=ROUND_HALF_UP))


def lies_ring(pfad):
    """The ring without its closing point: (lon, lat) floats and rounded (lat, lon) hundredths."""
    punkte = []
    with open(pfad, encoding="ascii") as f:
        for zeile in f:
            teile = zeile.split()
            if len(teile) != 2:
                continue
            lon, lat = teile
            punkte.append(((float(lon), float(lat)), (hundertstel(lat), hundertstel(lon))))
    if len(punkte) > 1 and punkte[0] == punkte[-1]:
        punkte.pop()
    if len(punkte) < 3:
        raise SystemExit(f"{pfad}: kein Ring")
    return punkte


def begrenzt(punkt, land):
    (bmin, bmax), (lmin, lmax) = land["breite"], land["laenge"]
    return (min(max(punkt[0], bmin), bmax), min(max(punkt[1], lmin), lmax))


def projektion(p, a, b):
    """Fraction along a-b of the point nearest to p, and its distance."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    laenge2 = dx * dx + dy * dy
    t = 0.0 if laenge2 == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / laenge2))
    return t, math.hypot(a[0] + t * dx - p[0], a[1] + t * dy - p[1])


def lege_fest(ring, fest, anzahl):
    """Places the fixed points on the ring: positions (segment + fraction, unwrapped)
    that follow the ring's order from the first fixed point on, at the least
    total distance. Between two fixed points whose indices lie far apart the
    ring must offer a fair share of its vertices: a fixed point next to a
    similar branch of the border is not drawn onto the wrong one."""
    n = len(ring)
    xy = [p[0] for p in ring]
    indizes = sorted(fest)
    ziele = [(fest[i][1] / 100, fest[i][0] / 100) for i in indizes]

    def kandidaten(ziel, von):
        # One candidate per segment of the unwrapped ring starting at segment 'von'.
        liste = []
        for k in range(von, von + n):
            t, abstand = projektion(ziel, xy[k % n], xy[(k + 1) % n])
            liste.append((k + t, abstand))
        return liste

    erste = min(kandidaten(ziele[0], 0), key=lambda c: (c[1], c[0]))
    start = erste[0]
    von = int(math.floor(start))
    # Dynamic programme over the remaining fixed points: positions not before
    # the previous one and not beyond one turn from the first.
    schichten = [[(start, 0.0, None)]]
    for nummer, ziel in enumerate(ziele[1:], 1):
        luecke = (indizes[nummer] - indizes[nummer - 1] - 1) * n / anzahl * ANTEIL
        vorher = sorted(schichten[-1])
        schicht = []
        bester, zeiger = None, 0
        for pos, abstand in kandidaten(ziel, von):
            if pos < start or pos > start + n:
                continue
            while zeiger < len(vorher) and vorher[zeiger][0] <= pos - luecke:
                if bester is None or vorher[zeiger][1] < bester[1]:
                    bester = vorher[zeiger]
                zeiger += 1
            if bester is not None:
                schicht.append((pos, bester[1] + abstand, bester))
        schichten.append(schicht)
    ende = min(schichten[-1], key=lambda c: (c[1], c[0]))
    lagen = []
    while ende is not None:
        lagen.append(ende[0])
        ende = ende[2]
    lagen.reverse()
    return dict(zip(indizes, lagen))


def flaeche(a, b, c):
    return abs((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1])) / 2


def verdichte(linie, gerundet, behalten):
    """Visvalingam-Whyatt on the polyline 'linie' (end points fixed) down to
    'behalten' inner points. A vertex whose two neighbours round to the same
    point is never dropped, nor, while others can go, one that would leave a
    segment longer than MAX_ABSTAND."""
    innen = list(range(1, len(linie) - 1))
    if len(innen) < behalten:
        raise SystemExit("zu wenige Quellpunkte zwischen zwei festen Punkten")
    kette = list(range(len(linie)))
    while len(kette) - 2 > behalten:
        bester = None
        for k in range(1, len(kette) - 1):
            a, b, c = kette[k - 1], kette[k], kette[k + 1]
            if gerundet[a] == gerundet[c]:
                continue
            lang = math.dist(linie[a], linie[c]) > MAX_ABSTAND
            schluessel = (lang, flaeche(linie[a], linie[b], linie[c]), k)
            if bester is None or schluessel < bester[0]:
                bester = (schluessel, k)
        if bester is None:
            raise SystemExit("kein Punkt kann entfallen, ohne gleiche Nachbarn zu schaffen")
        del kette[bester[1]]
    return kette[1:-1]


def umriss(quelle, land):
    ring = lies_ring(os.path.join(quelle, land["datei"]))
    n = len(ring)
    fest = land["fest"]
    anzahl = land["anzahl"]
    # A last fixed point equal to the first closes the ring: it is placed as
    # the first one, one turn later.
    schliesst = fest[anzahl - 1] == fest[0]
    zu_legen = {i: p for i, p in fest.items() if not (schliesst and i == anzahl - 1)}
    lagen = lege_fest(ring, zu_legen, anzahl)
    if schliesst:
        lagen[anzahl - 1] = lagen[0] + n

    punkte = {i: fest[i] for i in fest}
    indizes = sorted(fest)
    for i, j in zip(indizes, indizes[1:]):
        fehlend = j - i - 1
        if fehlend == 0:
            continue
        erster, letzter = math.floor(lagen[i]) + 1, math.ceil(lagen[j]) - 1
        quell = [k % n for k in range(erster, letzter + 1)]
        # The stretch's own fixed ends, then the source vertices between them;
        # a vertex that rounds to its predecessor is left out at once.
        linie = [(fest[i][1] / 100, fest[i][0] / 100)]
        gerundet = [fest[i]]
        for k in quell:
            g = begrenzt(ring[k][1], land)
            if g != gerundet[-1]:
                linie.append(ring[k][0])
                gerundet.append(g)
        while len(gerundet) > 1 and gerundet[-1] == fest[j]:
            linie.pop()
            gerundet.pop()
        linie.append((fest[j][1] / 100, fest[j][0] / 100))
        gerundet.append(fest[j])
        for nummer, k in enumerate(verdichte(linie, gerundet, fehlend)):
            punkte[i + 1 + nummer] = gerundet[k]

    ergebnis = [punkte[i] for i in range(anzahl)]
    pruefe(ergebnis, land)
    return ergebnis


def pruefe(punkte, land):
    name = land["name"]
    (bmin, bmax), (lmin, lmax) = land["breite"], land["laenge"]
    for i, (b, l) in enumerate(punkte):
        if not (bmin <= b <= bmax and lmin <= l <= lmax):
            raise SystemExit(f"{name}: Punkt {i} außerhalb")
        if i and punkte[i - 1] == (b, l):
            raise SystemExit(f"{name}: Punkte {i - 1} und {i} gleich")
    for i, p in land["fest"].items():
        if punkte[i] != p:
            raise SystemExit(f"{name}: fester Punkt {i} verschoben")
    m = len(punkte)
    summe = sum(punkte[i][1] * punkte[(i + 1) % m][0] - punkte[(i + 1) % m][1] * punkte[i][0] for i in range(m))
    if summe >= 0:
        raise SystemExit(f"{name}: nicht im Uhrzeigersinn")


def abstaende(punkte):
    return [math.dist(punkte[i], punkte[i + 1]) / 100 for i in range(len(punkte) - 1)]


def dezimal(h):
    return f"{h // 100}.{h % 100:02d}"


def tabelle(quelle):
    zeilen = [
        "// Country outlines of the station map: latitude, longitude in decimal degrees.",
        "// Generated by tools/umrisse.py from the border rings in ../shared/data/borders/",
        "// (DEU.txt, CHE.txt, AUT.txt): Natural Earth 4.1.0 Admin 0 countries 1:10m,",
        "// public domain (\"Made with Natural Earth\"), packaged by world-atlas 2.0.2,",
        "// (c) 2013-2019 Michael Bostock, ISC license. Do not edit; regenerate with",
        "//   python3 tools/umrisse.py ../shared/data/borders reportclient/map/LandesumrisseDaten.inc",
        "",
    ]
    for land in LAENDER:
        punkte = umriss(quelle, land)
        a = abstaende(punkte)
        print(f"{land['name']}: {len(punkte)} Punkte, Abstand im Mittel {sum(a) / len(a):.3f}, "
              f"hoechstens {max(a):.3f} Grad", file=sys.stderr)
        zeilen.append(f"// {land['land']}: {len(punkte)} points, clockwise.")
        zeilen.append(f"constexpr TGeoPunkt {land['name']}[{len(punkte)}] = {{")
        for start in range(0, len(punkte), 5):
            teil = ", ".join(f"{{{dezimal(b)}, {dezimal(l)}}}" for b, l in punkte[start:start + 5])
            zeilen.append(f"    /* {start:3d} */ {teil},")
        zeilen.append("};")
        zeilen.append("")
    return "\n".join(zeilen)


def main(argumente):
    pruefen = "--pruefen" in argumente
    argumente = [a for a in argumente if a != "--pruefen"]
    if len(argumente) != 2:
        raise SystemExit(__doc__)
    quelle, ziel = argumente
    if not all(os.path.exists(os.path.join(quelle, l["datei"])) for l in LAENDER):
        print(f"Quelldaten fehlen in {quelle}", file=sys.stderr)
        return 77
    text = tabelle(quelle).encode("ascii")
    if pruefen:
        try:
            with open(ziel, "rb") as f:
                gleich = f.read() == text
        except OSError:
            gleich = False
        print(f"{ziel}: {'aktuell' if gleich else 'veraltet'}", file=sys.stderr)
        return 0 if gleich else 1
    with open(ziel, "wb") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
