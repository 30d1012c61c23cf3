#!/usr/bin/env python3
"""Builds the place table of the report client's gazetteer.

    python3 tools/ortsverzeichnis.py ../shared/data/gazetteer/DE.txt \
        reportclient/gazetteer/OrtsverzeichnisDaten.inc

Input: the GeoNames postal-code dump for Germany (tab-separated, UTF-8, one
line per pair of postal code and place; postal code data (c) GeoNames,
www.geonames.org, CC BY 4.0). Output: the C++ rows of the constant table,
names as Windows-1252 bytes in C escapes. Same input, same output, byte for
byte (nothing depends on time, locale, hash order or the path of the input).

The rules (repeated in the header comment of the output):

1. District lines are left out. A line "Gemeinde Ortsteil" (its name is the
   name of another line of the same Kreis, a blank and a capitalised rest,
   e.g. "Schipkau Annahuette", "Bergen (Dumme) Jiggel", "Hamburg Eppendorf")
   belongs to the municipality, which has its own lines; the table holds
   municipalities only. A line "X, Y" of a Kreis that also has "X" (such as
   "Chemnitz, Sachsen") is another spelling of X and counts as X.
2. Names are made of letters, blanks, commas and hyphens only:
   "X (Y)" becomes "X, Y", "X (bei Y)" becomes "X bei Y", "X/Y" becomes
   "X, Y", the abbreviation "a." becomes "am".
3. One place is one name in one Kreis: its lines are merged; PLZ is the
   lowest postal code, PLZBis the highest (0 when it has one code). A town
   whose postal area reaches into the next Kreis (a code of the same name
   there lies within the town's range, within 10 km, as Hamburg's 22113 in
   Kreis Stormarn) or that the source lists at one point under two Kreise
   is one place as well.
4. The position is the one of the line of the lowest postal code, in whole
   degrees and minutes; the minutes are rounded to the nearest minute
   (47.8424 N is 47 deg 51').
5. Places of the same name are told apart by an addition ", Kreis <Kreis>"
   (from the Kreis column, without "Landkreis", "-Kreis" and the like; when
   that makes the name longer than 44 characters, the Kreis name without
   its own preposition, then without the word "Kreis"), or by the
   Bundesland where the Kreis does not tell them apart. A town that is a
   Kreis of its own keeps the bare name ("Kiel", "Halle"). A name shorter
   than 3 characters takes its addition as well ("Au, Kreis ...").
7. Fixed rows (tools/feste_orte.tsv, read on every run): the customary
   additions of a few places, the places that the coordinate finder's
   examples show, with their documented position and postal codes where
   those are known, and the few same-named places that would otherwise come
   before them. A row either names a place built from the source (by its
   source name and lowest postal code) or makes a place of its own from one
   source line (a district line left out under rule 1, or a part of a
   town); its position and postal codes are the source's unless the row
   gives them.
6. Order: ascending sort key (main name with "Bad", "Gross", "Klein", "Hohen"
   taking in the next word; then the addition without blanks, commas,
   hyphens and leading filler words; umlauts as ae, oe, ue, sz as ss; case
   ignored); equal keys by name, then by postal code. Numbered from 0.
"""

import math
import os
import sys
from collections import defaultdict

QUELLE = "../shared/data/gazetteer/DE.txt"
FESTE_ORTE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "feste_orte.tsv")
# Words left out at the start of an addition when sorting.
FUELLWOERTER = {"bei", "am", "an", "auf", "im", "in", "ob", "unter", "vor",
                "vorm", "der", "den", "kreis"}
# Words that take in the next word into the main name.
VORWOERTER = {"bad", "gross", "klein", "hohen"}
MAX_NAME = 44


def fehler(text):
    sys.stderr.write("ortsverzeichnis: " + text + "\n")
    sys.exit(1)


def falte(text):
    """Case folded, umlauts and sharp s spelt out (for the sort key)."""
    t = text.lower()
    for a, b in (("ä", "ae"), ("ö", "oe"), ("ü", "ue"), ("ß", "ss")):
        t = t.replace(a, b)
    return t


def sortierschluessel(name):
    """(main name, addition) as the table is ordered."""
    t = falte(name)
    trenner = " ,-"
    i = 0
    while i < len(t) and t[i] not in trenner:
        i += 1
    haupt = t[:i]
    rest = t[i:]
    if haupt in VORWOERTER and rest[:1] in (" ", "-"):
        j = 1
        while j < len(rest) and rest[j] not in trenner:
            j += 1
        if j > 1:
            haupt += rest[1:j]
            rest = rest[j:]
    woerter = [w for w in rest.replace(",", " ").replace("-", " ").split(" ") if w]
    while woerter and woerter[0] in FUELLWOERTER:
        woerter.pop(0)
    return (haupt, "".join(woerter))


def bereinige(name):
    """Source name to a name of letters, blanks, commas and hyphens."""
    n = name
    while "(" in n:
        a = n.index("(")
        b = n.find(")", a)
        if b < 0:
            fehler("unclosed bracket in " + repr(name))
        innen = n[a + 1:b].strip()
        vor = n[:a].rstrip()
        nach = n[b + 1:]
        if innen.split(" ")[0] in ("bei", "an", "am", "im", "in", "ob", "auf"):
            n = vor + " " + innen + nach
        else:
            n = vor + ", " + innen + nach
    n = n.replace("/", ", ")
    n = n.replace(" a. ", " am ")
    n = " ".join(n.split())
    n = n.replace(" ,", ",")
    return n


def kreiszusatz(kreis, kurz=False):
    """The addition that names a place's Kreis: ", Kreis Celle" for
    "Landkreis Celle", ", Hof" for a town that is a Kreis of its own,
    ", Rhein-Kreis Neuss" where the word is part of the name. With kurz the
    Kreis name ends before its own preposition ("Neumarkt" for "Neumarkt in
    der Oberpfalz")."""
    k = kreis.strip()
    stadt = k.startswith(("Kreisfreie Stadt ", "Landeshauptstadt ", "Stadtkreis ")) or \
        (", " in k and "stadt" in k.split(", ", 1)[1].lower())
    for vorn in ("Landkreis ", "Kreisfreie Stadt ", "Stadtkreis ", "Kreis ",
                 "St\u00e4dteregion ", "Regionalverband ", "Region ",
                 "Landeshauptstadt "):
        if k.startswith(vorn):
            k = k[len(vorn):]
            break
    k = k.split(",")[0].strip()
    k = k.replace("St. ", "Sankt ")
    for abk in (" i.d.", " i."):
        if abk in k:
            k = k[:k.index(abk)]
    if kurz:
        for praep in (" an der ", " in der ", " am ", " im ", " an ", " in ", " ob "):
            if praep in k:
                k = k[:k.index(praep)]
    if k.endswith("-Kreis"):
        k = k[:-6]
    elif k.endswith("kreis") and len(k) > 5 and " " not in k:
        k = k[:-5]
    k = bereinige(k)
    if not k:
        return ""
    if stadt or "kreis" in k.lower():
        return ", " + k
    return ", Kreis " + k


def erlaubt(name):
    for z in name:
        if z in " ,-":
            continue
        if not z.isalpha():
            return False
    return True


def minuten(wert):
    """Decimal degrees to whole degrees and rounded minutes."""
    ganz = int(round(abs(wert) * 60))
    grad, minu = divmod(ganz, 60)
    if wert < 0:
        grad, minu = -grad, -minu
    return grad, minu


def c_text(name):
    """Windows-1252 bytes as a C string literal (hex escapes end a piece)."""
    try:
        roh = name.encode("cp1252")
    except UnicodeEncodeError:
        fehler("name not in Windows-1252: " + repr(name))
    teile = ['"']
    for b in roh:
        if b >= 0x80 or b < 0x20 or b in (0x22, 0x5C, 0x3F):
            teile.append('\\x%02X" "' % b)
        else:
            teile.append(chr(b))
    teile.append('"')
    return "".join(teile).replace(' ""', "")


def lies(pfad):
    zeilen = []
    with open(pfad, encoding="utf-8", newline="") as f:
        for nr, zeile in enumerate(f, 1):
            zeile = zeile.rstrip("\n").rstrip("\r")
            if not zeile:
                continue
            felder = zeile.split("\t")
            if len(felder) != 12:
                fehler("line %d: %d fields" % (nr, len(felder)))
            plz = felder[1]
            if len(plz) != 5 or not plz.isdigit():
                fehler("line %d: postal code %r" % (nr, plz))
            zeilen.append({
                "nr": nr, "plz": plz, "name": felder[2].strip(),
                "land": felder[3].strip(), "kreis": felder[7].strip(),
                "kreiscode": felder[8].strip(),
                "breite": float(felder[9]), "laenge": float(felder[10]),
                "genau": felder[11].strip(),
            })
    return zeilen


def kreisschluessel(z):
    return z["kreiscode"] or ("?" + z["land"] + "/" + z["kreis"])


def ohne_ortsteile(zeilen):
    """Leaves out district lines; a line "X, Y" of a Kreis that has a line
    "X" is another spelling of X and is counted as X."""
    namen = defaultdict(set)
    for z in zeilen:
        namen[kreisschluessel(z)].add(z["name"])
    bleiben, weg = [], 0
    for z in zeilen:
        n = z["name"]
        im_kreis = namen[kreisschluessel(z)]
        ortsteil = False
        for andere in im_kreis:
            if andere != n and n.startswith(andere + " "):
                rest = n[len(andere) + 1:]
                if rest[:1].isupper():
                    ortsteil = True
                    break
        if ortsteil:
            weg += 1
            continue
        if ", " in n and n.split(", ")[0] in im_kreis:
            z = dict(z, name=n.split(", ")[0])
        bleiben.append(z)
    return bleiben, weg


def entfernung_km(a, b):
    dy = (a[0] - b[0]) * 111.2
    dx = (a[1] - b[1]) * 111.2 * math.cos(math.radians((a[0] + b[0]) / 2))
    return math.hypot(dx, dy)


def erste_zeile(gz):
    """The line of the lowest postal code; of several, the most exact one,
    then the first in the file."""
    niedrigst = min(z["plz"] for z in gz)
    return min((z for z in gz if z["plz"] == niedrigst),
               key=lambda z: (-int(z["genau"] or 0), z["nr"]))


def gleicher_ort(a, b):
    """Two groups of lines of the same name in different Kreise are one town
    when they lie at one point, or when a postal code of one lies within the
    other's range nearby (a town whose postal area reaches into the next
    Kreis)."""
    pa, pb = erste_zeile(a), erste_zeile(b)
    d = entfernung_km((pa["breite"], pa["laenge"]), (pb["breite"], pb["laenge"]))
    if d < 1.0:
        return True
    if d > 10.0:
        return False
    ca = sorted(int(z["plz"]) for z in a)
    cb = sorted(int(z["plz"]) for z in b)
    return (len(ca) > 1 and all(ca[0] < c < ca[-1] for c in cb)) or \
           (len(cb) > 1 and all(cb[0] < c < cb[-1] for c in ca))


def orte(zeilen):
    gruppen = defaultdict(lambda: defaultdict(list))
    for z in zeilen:
        gruppen[bereinige(z["name"])][kreisschluessel(z)].append(z)
    ergebnis = []
    for name in sorted(gruppen):
        teile = [gruppen[name][k] for k in sorted(gruppen[name])]
        # Join the parts of one town (largest first).
        teile.sort(key=lambda gz: (-len(gz), erste_zeile(gz)["nr"]))
        verbunden = []
        for gz in teile:
            for ziel in verbunden:
                if gleicher_ort(ziel, gz):
                    ziel.extend(gz)
                    break
            else:
                verbunden.append(list(gz))
        for gz in verbunden:
            codes = sorted({int(z["plz"]) for z in gz})
            lage = erste_zeile(gz)
            ergebnis.append({
                "name": name, "quelle": sorted({z["name"] for z in gz})[0],
                "plz": codes[0], "plzbis": codes[-1] if len(codes) > 1 else 0,
                "plztext": lage["plz"], "kreis": lage["kreis"], "land": lage["land"],
                "breite": minuten(lage["breite"]), "laenge": minuten(lage["laenge"]),
            })
    return ergebnis


def passend(name, zusatz, kreis):
    """name + addition, shortened when it would be longer than the table
    allows."""
    if len(name + zusatz) > MAX_NAME:
        zusatz = kreiszusatz(kreis, kurz=True)
    if len(name + zusatz) > MAX_NAME:
        zusatz = zusatz.replace(", Kreis ", ", ")
    return name + zusatz


def lies_feste(pfad):
    """The fixed rows: (name, kind, source name, source postal code,
    position or None, PLZ or None, PLZBis or None)."""
    feste = []
    with open(pfad, encoding="utf-8", newline="") as f:
        for nr, zeile in enumerate(f, 1):
            zeile = zeile.rstrip("\n").rstrip("\r")
            if not zeile or zeile.startswith("#"):
                continue
            felder = zeile.split("\t")
            if len(felder) != 7 or felder[1] not in ("Ort", "Zeile"):
                fehler("%s line %d: not a fixed row" % (pfad, nr))
            name, art, quelle, plz, lage, von, bis = felder
            if lage == "-":
                lage = None
            else:
                zahlen = lage.split("-")
                if len(zahlen) != 4 or not all(z.isdigit() for z in zahlen):
                    fehler("%s line %d: position %r" % (pfad, nr, lage))
                lage = tuple(int(z) for z in zahlen)
            feste.append((name, art, quelle, plz, lage,
                          None if von == "-" else int(von), None if bis == "-" else int(bis)))
    return feste


def setze_fest(o, name, lage, von, bis):
    o["name"] = name
    o["fest"] = True
    if lage:
        o["breite"], o["laenge"] = lage[:2], lage[2:]
    if von is not None:
        o["plz"] = von
    if bis is not None:
        o["plzbis"] = bis


def benenne(orte_liste, feste, zeilen):
    benutzt = set()
    fest_quellen = set()
    for name, art, quelle, plz, lage, von, bis in feste:
        if art == "Ort":
            treffer = [o for o in orte_liste if (o["quelle"], o["plztext"]) == (quelle, plz)]
            if len(treffer) != 1:
                fehler("fixed row %r: %d places %r %s" % (name, len(treffer), quelle, plz))
            o = treffer[0]
            fest_quellen.add(bereinige(quelle))
        else:
            treffer = [z for z in zeilen if (z["name"], z["plz"]) == (quelle, plz)]
            if len(treffer) != 1:
                fehler("fixed row %r: %d source lines %r %s" % (name, len(treffer), quelle, plz))
            z = treffer[0]
            o = {"quelle": z["name"], "plz": int(z["plz"]), "plzbis": 0, "plztext": z["plz"],
                 "kreis": z["kreis"], "land": z["land"],
                 "breite": minuten(z["breite"]), "laenge": minuten(z["laenge"])}
            orte_liste.append(o)
        if name in benutzt:
            fehler("fixed row %r twice" % name)
        setze_fest(o, name, lage, von, bis)
        benutzt.add(name)
    gleich = defaultdict(list)
    for o in orte_liste:
        if not o.get("fest"):
            gleich[o["name"]].append(o)
    for name, gruppe in sorted(gleich.items()):
        gleichnamig = len(gruppe) > 1 or name in benutzt or name in fest_quellen or len(name) < 3
        if not gruppe or not gleichnamig:
            continue
        # A town that is a Kreis of its own keeps the bare name ("Kiel")
        # or takes its Kreis's name ("Halle, Saale"); the others are named
        # by their Kreis.
        stadt = [o for o in gruppe
                 if kreiszusatz(o["kreis"]).startswith(", ")
                 and not kreiszusatz(o["kreis"]).startswith(", Kreis ")
                 and falte(kreiszusatz(o["kreis"])[2:]).startswith(falte(name))]
        if len(stadt) == 1 and name not in benutzt:
            eigen = kreiszusatz(stadt[0]["kreis"])[2:]
            stadt[0]["name"] = eigen if len(eigen) <= MAX_NAME else name
        rest = [o for o in gruppe if not (len(stadt) == 1 and o is stadt[0] and name not in benutzt)]
        zusaetze = defaultdict(int)
        for o in rest:
            zusaetze[kreiszusatz(o["kreis"])] += 1
        for o in rest:
            z = kreiszusatz(o["kreis"])
            if z and zusaetze[z] == 1 and falte(z[2:]) != falte(name):
                o["name"] = passend(name, z, o["kreis"])
            else:
                o["name"] = name + ", " + bereinige(o["land"])
    namen = defaultdict(list)
    for o in orte_liste:
        namen[o["name"]].append(o)
    for name, gruppe in namen.items():
        if len(gruppe) > 1:
            fehler("name %r stands for %d places" % (name, len(gruppe)))
        if not erlaubt(name) or len(name) > MAX_NAME or len(name) < 3:
            fehler("name %r does not fit the table" % name)


def schreibe(orte_liste, pfad, weg, zeilenzahl):
    orte_liste.sort(key=lambda o: (sortierschluessel(o["name"]),
                                   o["name"].encode("cp1252"), o["plz"]))
    if len(orte_liste) > 65535:
        fehler("too many places for 16-bit numbers")
    mehrere = sum(1 for o in orte_liste if o["plzbis"])
    aus = []
    aus.append("// Generated by tools/ortsverzeichnis.py - do not edit.")
    aus.append("//   python3 tools/ortsverzeichnis.py %s reportclient/gazetteer/OrtsverzeichnisDaten.inc" % QUELLE)
    aus.append("// Source: %s, the GeoNames postal-code dump for Germany (%d lines)." % (QUELLE, zeilenzahl))
    aus.append("// Postal code data \u00a9 GeoNames (www.geonames.org), CC BY 4.0")
    aus.append("// (https://creativecommons.org/licenses/by/4.0/); names reworked as stated below.")
    aus.append("//")
    aus.append("// %d places, numbered 0 to %d; %d of them have a postal-code range." % (
        len(orte_liste), len(orte_liste) - 1, mehrere))
    aus.append("// - District lines (\"Gemeinde Ortsteil\": the name of another line of the")
    aus.append("//   same Kreis, a blank and a capitalised rest) are left out: %d lines;" % weg)
    aus.append("//   a line \"X, Y\" of a Kreis that has \"X\" counts as X.")
    aus.append("// - One place per name and Kreis (a town reaching into the next Kreis is one")
    aus.append("//   place); PLZ the lowest of its postal codes, PLZBis the highest (0 for a")
    aus.append("//   single code).")
    aus.append("// - Position: the line of the lowest postal code, minutes rounded to the")
    aus.append("//   nearest whole minute.")
    aus.append("// - Names: \"X (Y)\" as \"X, Y\", \"X/Y\" as \"X, Y\", \"a.\" as \"am\"; places of the")
    aus.append("//   same name with \", Kreis <Kreis>\" (or the Bundesland), a town that is a")
    aus.append("//   Kreis of its own with its bare name, a name of fewer than 3 characters")
    aus.append("//   with its addition; the fixed rows of tools/feste_orte.tsv (customary")
    aus.append("//   additions, and places with a given position and postal codes).")
    aus.append("// - Order: ascending sort key (main name, \"Bad\"/\"Gro\u00df\"/\"Klein\"/\"Hohen\"")
    aus.append("//   taking in the next word; then the addition without filler words).")
    aus.append("// Columns: Name, length, Breitegrad, BreiteMinuten, Laengegrad, LaengeMinuten,")
    aus.append("// PLZ, PLZBis.")
    for o in orte_liste:
        n = o["name"]
        aus.append("{%s, %d, %d, %d, %d, %d, %d, %d}," % (
            c_text(n), len(n.encode("cp1252")), o["breite"][0], o["breite"][1],
            o["laenge"][0], o["laenge"][1], o["plz"], o["plzbis"]))
    text = "\n".join(aus) + "\n"
    with open(pfad, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: ortsverzeichnis.py <DE.txt> <output .inc>\n")
        return 2
    zeilen = lies(argv[1])
    bleiben, weg = ohne_ortsteile(zeilen)
    liste = orte(bleiben)
    benenne(liste, lies_feste(FESTE_ORTE), zeilen)
    schreibe(liste, argv[2], weg, len(zeilen))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
