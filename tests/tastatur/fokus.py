#!/usr/bin/python3
# The control that has the keyboard in a running program, as a screen reader
# announces it: "role<TAB>name" of every showing object whose state is
# focused (read through AT-SPI). Argument: the program's process id.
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


def suche(a, tiefe):
    try:
        zustand = a.get_state_set()
        if tiefe > 1 and not zustand.contains(Atspi.StateType.SHOWING):
            return
        if tiefe > 0 and zustand.contains(Atspi.StateType.FOCUSED):
            print(a.get_role_name() + "\t" + (a.get_name() or ""))
        n = a.get_child_count()
    except GLib.Error:
        return
    for i in range(n):
        try:
            k = a.get_child_at_index(i)
        except GLib.Error:
            continue
        if k is not None:
            suche(k, tiefe + 1)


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
suche(app, 0)
