#!/bin/bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the real program on a 1280 x 1024 X server under openbox, with a
# panel that reserves 40 pixels at the top of the screen and 60 at its left, as
# a desktop's panels do. The window manager then reports a work area of
# 1220 x 984 at 60, 40, but the game's places count from the monitor's own
# corner, not from the work area's: the title windows must start and meet
# where they do on a bare 1280-pixel screen, centred on x = 640 at y = 230,
# and the level window must stand at 203, 60. The main window opens at
# the free area's corner, out from under the panel.
#
# Usage: e2e_panel_test.sh <path to kivra>
# Set KIVRA_SCREENSHOTS to a folder to keep pictures of the desktop.

set -u

readonly KIVRA=${1:?usage: e2e_panel_test.sh <path to kivra>}
readonly SKIP=77

# shellcheck source=../../support/e2e_lib.sh
source "$(dirname "$0")/../../support/e2e_lib.sh"
for tool in openbox xprop xmessage; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/setup.sh --test)"; exit 1; }
done
trap 'stop_panel; stop_window_manager; cleanup' EXIT

# The program chooses its platform itself when none is set.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR
mkdir -m 700 "$WORK/runtime"
export XDG_RUNTIME_DIR="$WORK/runtime" SDL_AUDIODRIVER=dummy

start_x_server 1280x1024x24
start_window_manager openbox

# The panel: any window that asks the window manager, through its struts, to
# keep the top 40 and the left 60 pixels of the screen for itself (left,
# right, top, bottom, then where along each edge the reservation reaches). It
# stands away from the places the game's windows take.
start_panel 120x40+1100+900 "60,0,40,0,0,1023,0,0,0,1279,0,0" "60,0,40,0" "60, 40, 1220, 984"

"$KIVRA" >"$WORK/kivra.log" 2>&1 &
APP_PID=$!

shot() {
    [ -n "${KIVRA_SCREENSHOTS:-}" ] && import -window root "$KIVRA_SCREENSHOTS/panel-$1.png"
}

# Where every window of the title windows' size stands, at any height.
title_places() {
    xwininfo -root -tree 2>/dev/null | awk '/^ +0x/ && $(NF - 1) ~ /^180x98\+/ { print $NF }' | sort | tr '\n' ' '
}
titles_anywhere() {
    [ -n "$(title_places)" ]
}

# The title windows stand at y = 230 (title_lefts finds them only there), KIV
# starting 68 and RA 1030 pixels from the left, and keep x = 640 between them
# as they slide.
wait_for 20 titles_anywhere || fail "the title windows did not appear"
places=$(title_places)
titles_shown || fail "the title windows stand at $places, not at y = 230"
read -r kiv ra <<<"$(title_lefts)"
echo "title windows first seen at x = $kiv $ra"
[ "$kiv" -ge 68 ] && [ "$kiv" -lt 640 ] || fail "KIV started at x = $kiv, not at the monitor's stretch"
# A reading may fall between the two windows' moves of one tick.
[ $((kiv + ra)) -ge 1093 ] && [ $((kiv + ra)) -le 1103 ] || fail "the windows are not centred on x = 640: $kiv $ra"

# They meet 179 and 3 pixels left of the monitor's middle.
wait_for 30 title_lefts_are "461 637 " || fail "the title windows did not meet at x = 461 637: $(title_lefts)"
echo "title windows met at x = 461 637"
shot titles

level_window="328x260+203+60"
wait_for 30 has_window "$level_window" || fail "the level window did not appear at $level_window"
echo "level window at $level_window"
shot level
press_key_in "$level_window" Return

# The main window opens at the free area's corner, out from under the panel.
wait_for 20 main_window_found || fail "Enter did not bring up the main window"
wait_for 10 main_window_place_is 800x585+60+40 || fail "the main window stands at $(main_window_place), not 800x585+60+40"
echo "main window at $(main_window_place)"
shot main

kill "$APP_PID" 2>/dev/null
wait "$APP_PID" 2>/dev/null
APP_PID=""
echo "PASS"
