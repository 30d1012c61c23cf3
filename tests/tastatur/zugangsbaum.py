#!/usr/bin/python3
# What a screen reader reads of a running program, through its accessibility
# interface (AT-SPI), walking the window's tree of showing objects:
#   zugangsbaum.py anzeige PID   every showing control, one a line,
#                                "role<TAB>name", in the order of the tree
#   zugangsbaum.py fokus PID     the control that has the keyboard: every
#                                showing object whose state is focused
# Fails when the program is not found. anwendung() and warte_auf() serve other
# readers too.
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


def warte_auf(pid, versuche):
    """The program's entry, looked for every 0.1 s until it is there; None
    when it is not there after `versuche` looks."""
    for _ in range(versuche):
        app = anwendung(pid)
        if app is not None:
            return app
        GLib.usleep(100000)
    return None


def gehe(a, tiefe, nur_fokus):
    try:
        zustand = a.get_state_set()
        if tiefe > 1 and not zustand.contains(Atspi.StateType.SHOWING):
            return
        if tiefe > 0 and (not nur_fokus or zustand.contains(Atspi.StateType.FOCUSED)):
            name = a.get_name() or ""
            if not nur_fokus:
                name = name.replace("\n", "\\n").replace("\t", "\\t")
            print(a.get_role_name() + "\t" + name)
        n = a.get_child_count()
    except GLib.Error:
        return
    for i in range(n):
        try:
            k = a.get_child_at_index(i)
        except GLib.Error:
            continue
        if k is not None:
            gehe(k, tiefe + 1, nur_fokus)


def haupt():
    if len(sys.argv) != 3 or sys.argv[1] not in ("anzeige", "fokus"):
        print("Aufruf: zugangsbaum.py anzeige|fokus PID", file=sys.stderr)
        sys.exit(2)
    pid = int(sys.argv[2])
    app = warte_auf(pid, 50)
    if app is None:
        print("Programm %d nicht im Zugangsbaum." % pid, file=sys.stderr)
        sys.exit(1)
    gehe(app, 0, sys.argv[1] == "fokus")


if __name__ == "__main__":
    haupt()
