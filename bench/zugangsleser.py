#!/usr/bin/python3
# An assistive client for bench_zugang, as a screen reader is one: it hears
# the program's accessibility events (object, window and focus) and reads
# each event's control (role, name and number of children). On "lies" from
# standard input it answers "gelesen N" once the events that had arrived are
# handled; on "ganz" it first reads the whole window, every control with its
# role, name and children, as a tool that walks the window does (N is the
# number of controls read). Argument: the program's process id.
import os
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The program's entry in the accessibility tree, found as the keyboard
# test's reader finds it.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "tastatur"))
from zugangsbaum import warte_auf  # noqa: E402

pid = int(sys.argv[1])
gehoert = [0]


def lies(a):
    try:
        a.get_role_name()
        a.get_name()
        return a.get_child_count()
    except GLib.Error:
        return 0


def ganz(a):
    n = 1
    for i in range(lies(a)):
        try:
            k = a.get_child_at_index(i)
        except GLib.Error:
            continue
        if k is not None:
            n += ganz(k)
    return n


def gehoert_(e):
    gehoert[0] += 1
    lies(e.source)


hoerer = Atspi.EventListener.new(gehoert_)
for art in ("object:", "window:", "focus:"):
    hoerer.register(art)

app = warte_auf(pid, 100)
if app is None:
    print("fehlt", flush=True)
    sys.exit(1)
print("bereit", flush=True)


def befehl(quelle, bedingung):
    zeile = sys.stdin.readline().strip()
    if not zeile:
        GLib.MainLoop().quit()
        sys.exit(0)
    kontext = GLib.MainContext.default()
    while kontext.pending():
        kontext.iteration(False)
    n = ganz(app) if zeile == "ganz" else gehoert[0]
    print("gelesen", n, flush=True)
    return True


GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, befehl)
Atspi.event_main()
