# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Inside a headless mutter session: sets the monitor's scale, starts a
program on Wayland and writes the screen, as the compositor shows it, to a
PNG, through mutter's own screen-cast service and PipeWire.

Usage: mutter_screenshot.py [--press NAME]... SCALE OUT.png SECONDS PROGRAM [ARGUMENT...]
SECONDS is how long the program runs before the picture is taken. Each
--press names a control that is pressed, in the order given, as soon as it
shows, through the accessibility bus as a screen reader presses it: the
headless compositor has no seat of its own to type or click with.
"""

import os
import subprocess
import sys
import time

from gi.repository import Gio, GLib

BUS = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(name, path, interface, method, args=None):
    return BUS.call_sync(name, path, interface, method, args, None, 0, 20000, None).unpack()


def set_scale(scale):
    """The one monitor at its current mode and the given scale, which mutter
    offers in fractions when its scale-monitor-framebuffer feature is on."""
    config = "org.gnome.Mutter.DisplayConfig"
    serial, monitors, _, _ = call(config, "/org/gnome/Mutter/DisplayConfig", config, "GetCurrentState")
    (connector, _, _, _), modes, _ = monitors[0]
    mode = next(m for m in modes if m[6].get("is-current"))
    if not any(abs(s - scale) < 0.01 for s in mode[5]):
        sys.exit(f"mutter offers the scales {mode[5]}, not {scale}")
    layout = [(0, 0, scale, 0, True, [(connector, mode[0], {})])]
    call(config, "/org/gnome/Mutter/DisplayConfig", config, "ApplyMonitorsConfig",
         GLib.Variant("(uua(iiduba(ssa{sv}))a{sv})", (serial, 1, layout, {})))
    return connector


def screen_cast(connector):
    """The PipeWire node that carries the monitor's picture."""
    cast = "org.gnome.Mutter.ScreenCast"
    session = call(cast, "/org/gnome/Mutter/ScreenCast", cast, "CreateSession", GLib.Variant("(a{sv})", ({},)))[0]
    stream = call(cast, session, cast + ".Session", "RecordMonitor",
                  GLib.Variant("(sa{sv})", (connector, {"cursor-mode": GLib.Variant("u", 0)})))[0]
    node = []
    BUS.signal_subscribe(cast, cast + ".Stream", "PipeWireStreamAdded", stream, None, 0,
                         lambda *signal: node.append(signal[5].unpack()[0]))
    call(cast, session, cast + ".Session", "Start")
    context = GLib.MainContext.default()
    deadline = time.monotonic() + 20
    while not node and time.monotonic() < deadline:
        context.iteration(False)
        time.sleep(0.05)
    if not node:
        sys.exit("mutter started no screen cast")
    return node[0]


def press(name, program_name, seconds=60):
    """Presses the showing control of that name once it is there."""
    import pyatspi

    def find(node, depth=0):
        for child in node if depth < 30 else ():
            if child is None:
                continue
            states = child.getState()
            if child.name == name and states.contains(pyatspi.STATE_SHOWING):
                return child
            found = find(child, depth + 1)
            if found is not None:
                return found
        return None

    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            control = find(app) if app is not None and app.name == program_name else None
            if control is not None:
                control.queryAction().doAction(0)
                return
        time.sleep(0.5)
    sys.exit(f"no control named {name!r} showed within {seconds} s")


def main(args):
    presses = []
    while args[:1] == ["--press"]:
        presses.append(args[1])
        args = args[2:]
    scale, out, seconds, program = float(args[0]), args[1], float(args[2]), args[3:]
    node = screen_cast(set_scale(scale))
    app = subprocess.Popen(program, env=dict(os.environ, QT_QPA_PLATFORM="wayland",
                                             QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    for name in presses:
        press(name, os.path.basename(program[0]))
    time.sleep(seconds)
    # keepalive-time: the compositor sends a frame only where something
    # changed; the last one is sent again for the pipeline to end.
    frames = os.path.join(os.path.dirname(os.path.abspath(out)), "frame-%d.png")
    subprocess.run(["gst-launch-1.0", "-q", "pipewiresrc", f"target-object={node}", "keepalive-time=500",
                    "num-buffers=3", "!", "videoconvert", "!", "pngenc", "!", "multifilesink",
                    f"location={frames}"], check=True, timeout=60)
    os.replace(frames % 2, out)
    for i in (0, 1):
        os.remove(frames % i)
    app.terminate()
    app.wait()


if __name__ == "__main__":
    main(sys.argv[1:])
