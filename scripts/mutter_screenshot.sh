#!/bin/bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes a picture of a program on GNOME's compositor at a fractional scale,
# as docs/screenshot-level-gnome-150.png was taken on Debian 13 (mutter 48,
# Qt 6.8, which draws at the screen's own fractional scale):
#   scripts/mutter_screenshot.sh 1.5 out.png 9 /usr/games/kivra
# and, with the first level chosen through the accessibility bus, the main
# window (docs/screenshot-main-gnome-150.png):
#   scripts/mutter_screenshot.sh --press "LEVEL 1, 10 chances" --press OK \
#     1.5 out.png 3 /usr/games/kivra
# mutter runs headless on one 1920 x 1080 monitor without Xwayland, with
# PipeWire for its screen cast. Needs mutter, pipewire, wireplumber,
# python3-gi, python3-pyatspi, at-spi2-core, gstreamer1.0-pipewire, gstreamer1.0-tools and
# gstreamer1.0-plugins-good (not part of the set-up: the picture is taken by
# hand).
set -euo pipefail
(($# >= 4)) || { echo "usage: $0 [--press NAME]... SCALE OUT.png SECONDS PROGRAM [ARGUMENT...]" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
mkdir -p "$scratch/config/glib-2.0/settings"
# Fractional scales are an experimental feature of mutter, read here from a
# key file instead of the desktop's settings service.
printf '[org/gnome/mutter]\nexperimental-features=['"'"'scale-monitor-framebuffer'"'"']\n' \
  >"$scratch/config/glib-2.0/settings/keyfile"
cat >"$scratch/session.sh" <<'SESSION'
#!/bin/bash
pipewire >"$SCRATCH/pipewire.log" 2>&1 &
wireplumber >"$SCRATCH/wireplumber.log" 2>&1 &
mutter --wayland --headless --virtual-monitor 1920x1080 --no-x11 >"$SCRATCH/mutter.log" 2>&1 &
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/wayland-0" ] && break; sleep 0.1; done
export WAYLAND_DISPLAY=wayland-0
sleep 2
python3 "$HERE/mutter_screenshot.py" "$@"
status=$?
kill $(jobs -p) 2>/dev/null
exit $status
SESSION
chmod +x "$scratch/session.sh"
SCRATCH=$scratch HERE=$here HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime \
  GSETTINGS_BACKEND=keyfile SDL_AUDIODRIVER=dummy dbus-run-session -- "$scratch/session.sh" "$@"
