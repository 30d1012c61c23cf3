#!/usr/bin/env python3
"""The committed place table is what the generator makes of the source.

    tabelle_aktuell.py <repository root>

Exit 0 when the regenerated table equals the committed one byte for byte,
1 when it differs, 77 (skipped) when the source data is not at hand.
"""
import os
import subprocess
import sys
import tempfile


def main():
    wurzel = os.path.abspath(sys.argv[1])
    quelle = os.path.join(wurzel, "..", "shared", "data", "gazetteer", "DE.txt")
    if not os.path.isfile(quelle):
        print("source %s not found: skipped" % quelle)
        return 77
    tabelle = os.path.join(wurzel, "reportclient", "gazetteer", "OrtsverzeichnisDaten.inc")
    with tempfile.TemporaryDirectory() as tmp:
        neu = os.path.join(tmp, "OrtsverzeichnisDaten.inc")
        subprocess.run([sys.executable, os.path.join(wurzel, "tools", "ortsverzeichnis.py"),
                        "../shared/data/gazetteer/DE.txt", neu], cwd=wurzel, check=True)
        with open(neu, "rb") as a, open(tabelle, "rb") as b:
            if a.read() != b.read():
                print("OrtsverzeichnisDaten.inc is not what tools/ortsverzeichnis.py makes")
                return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
