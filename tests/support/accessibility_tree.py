# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program's accessibility tree, as a screen reader reads
it. Run by Debian's own Python (/usr/bin/python3), which has the
accessibility bindings; screen_reader_lib.sh's accessibility_tree runs it.

Usage:
  accessibility_tree.py lines
      A first line "locale|<the locale the program reports>", then every
      object of the program, one a line: "role|name|description".
  accessibility_tree.py announcements SECONDS
      For SECONDS, every piece of news the program gives screen readers, one
      a line as it comes, after a first line "listening": an announcement
      event's text (Qt 6.8 and later), or the name of an object in the
      notification role that starts showing (before).
  accessibility_tree.py reviewable WANTED
      How many objects that a review of the screen would read (showing and
      visible) have the name WANTED, or the role NAME when WANTED is
      "role:NAME".
"""

import sys

import pyatspi
from gi.repository import Gio, GLib

PROGRAM = "kivra"


def walk(node, depth=0):
    """Every object below the node, parents before their children."""
    if depth > 30:
        return
    for child in node:
        if child is None:
            continue
        yield child
        yield from walk(child, depth + 1)


def program_objects():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != PROGRAM:
            continue
        yield from walk(app)


def print_locale():
    """The locale the program tells the accessibility bus, which a screen
    reader's choice of voice follows. pyatspi does not ask for it: the
    program's own connection on the accessibility bus answers the Application
    interface's GetLocale."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), 0, 5000, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address,
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    children = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                             "org.a11y.atspi.Accessible", "GetChildren", None, None, 0, 5000, None).unpack()[0]
    for name, path in children:
        try:
            app_name = bus.call_sync(name, path, "org.freedesktop.DBus.Properties", "Get",
                                     GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")),
                                     None, 0, 5000, None).unpack()[0]
            if app_name != PROGRAM:
                continue
            locale = bus.call_sync(name, path, "org.a11y.atspi.Application", "GetLocale",
                                   GLib.Variant("(u)", (0,)), None, 0, 5000, None).unpack()[0]
            print(f"locale|{locale}")
        except GLib.Error:
            continue


def role_name(obj):
    """The role's name as the accessibility library spelled it before version
    2.52, which names a push button "button": one name for one role, on every
    release."""
    if obj.getRole() == pyatspi.ROLE_PUSH_BUTTON:
        return "push button"
    return obj.getRoleName()


def print_lines():
    print_locale()
    for obj in program_objects():
        print(f"{role_name(obj)}|{obj.name}|{obj.description}".replace("\n", " "))


def print_places():
    for obj in program_objects():
        if not obj.getState().contains(pyatspi.STATE_SHOWING):
            continue
        try:
            box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except NotImplementedError:
            continue
        print(f"{role_name(obj)}|{obj.name}|{box.x} {box.y} {box.width} {box.height}".replace("\n", " "))


def print_reviewable(wanted):
    count = 0
    for obj in program_objects():
        states = obj.getState()
        if not (states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)):
            continue
        if wanted.startswith("role:"):
            count += role_name(obj) == wanted[5:]
        else:
            count += obj.name == wanted
    print(count)


def print_announcements(seconds):
    def heard(event):
        try:
            if event.host_application.name != PROGRAM:
                return
        except Exception:
            return
        if event.type == "object:announcement":
            print(event.any_data, flush=True)
        elif event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            print(event.source.name, flush=True)

    pyatspi.Registry.registerEventListener(heard, "object:announcement", "object:state-changed:showing")
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    print("listening", flush=True)
    pyatspi.Registry.start()


def main(args):
    if args == ["lines"]:
        print_lines()
    elif args == ["places"]:
        print_places()
    elif len(args) == 2 and args[0] == "announcements":
        print_announcements(float(args[1]))
    elif len(args) == 2 and args[0] == "reviewable":
        print_reviewable(args[1])
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
