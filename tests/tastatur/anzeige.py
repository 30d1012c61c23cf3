#!/usr/bin/python3
# What a user sees of a running program, read through its accessibility
# interface (AT-SPI) as a screen reader reads it: every control that is
# showing, one a line, "role<TAB>name", in the order of the window's tree.
# Argument: the program's process id. Fails when the program is not found.
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def anwendung(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        a = desktop.get_child_at_index(i)
        try:
            if a is not None and a.get_process_id() == pid:
                return a
        except GLib.Error:
            pass
    return None


def zeige(a, tiefe):
    try:
        zustand = a.get_state_set()
        if tiefe > 1 and not zustand.contains(Atspi.StateType.SHOWING):
            return
        name = a.get_name() or ""
        rolle = a.get_role_name()
        n = a.get_child_count()
    except GLib.Error:
        return
    if tiefe > 0:
        print(rolle + "\t" + name.replace("\n", "\\n").replace("\t", "\\t"))
    for i in range(n):
        try:
            k = a.get_child_at_index(i)
        except GLib.Error:
            continue
        if k is not None:
            zeige(k, tiefe + 1)


pid = int(sys.argv[1])
app = None
for _ in range(50):
    app = anwendung(pid)
    if app is not None:
        break
    GLib.usleep(100000)
if app is None:
    print("Programm %d nicht im Zugangsbaum." % pid, file=sys.stderr)
    sys.exit(1)
zeige(app, 0)
