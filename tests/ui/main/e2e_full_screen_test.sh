#!/bin/bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the real program on a 3840 x 2160 X server (a 4K monitor at scale 1)
# under openbox. A double click on the main window's background maximizes
# it and the drawing fills the screen's height, centred; another gives the
# window back. F11 fills the screen, a guess is answered there, and Escape
# gives the window back at its earlier size.
#
# Usage: e2e_full_screen_test.sh <path to kivra> [WIDTHxHEIGHT]
# Set KIVRA_SCREENSHOTS to a folder to keep pictures of the desktop.

set -u

readonly KIVRA=${1:?usage: e2e_full_screen_test.sh <path to kivra> [WIDTHxHEIGHT]}
SCREEN_SIZE=${2:-3840x2160}
readonly SKIP=77

# shellcheck source=../../support/e2e_lib.sh
source "$(dirname "$0")/../../support/e2e_lib.sh"
command -v openbox >/dev/null || { echo "FAIL: openbox is not installed (scripts/setup.sh --test)"; exit 1; }
trap 'stop_window_manager; cleanup' EXIT

unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR
mkdir -m 700 "$WORK/runtime"
export XDG_RUNTIME_DIR="$WORK/runtime" SDL_AUDIODRIVER=dummy

start_x_server "${SCREEN_SIZE}x24"
start_window_manager openbox
readonly SCREEN_WIDTH=${SCREEN_SIZE%x*} SCREEN_HEIGHT=${SCREEN_SIZE#*x}

"$KIVRA" >"$WORK/kivra.log" 2>&1 &
APP_PID=$!

shot() {
    [ -n "${KIVRA_SCREENSHOTS:-}" ] && import -window root "$KIVRA_SCREENSHOTS/full-screen-$1.png"
}

level_window="328x260+203+60"
wait_for 40 has_window "$level_window" || fail "the level window did not appear at $level_window"
press_key_in "$level_window" Return

wait_for 20 main_window_place_is 800x585+0+0 || fail "the main window did not come up at 800x585+0+0: $(main_window_place)"

drawing_fills_the_height() {
    main_window_found && [ "${WIDTH}x${HEIGHT}+${X}+${Y}" = "${SCREEN_WIDTH}x${SCREEN_HEIGHT}+0+0" ] &&
        keypad_drawn_at_scale
}
double_click_background() {
    local point
    main_window_found || fail "the main window is gone"
    point=$(scene_point 4700 8400)
    # shellcheck disable=SC2086
    xdotool mousemove $point click --repeat 2 --delay 80 1
}

# A double click on the background maximizes the window: without a frame it
# takes the whole screen, and the drawing its whole height.
double_click_background
wait_for 10 drawing_fills_the_height || fail "a double click did not maximize the window with the drawing filling it: $(main_window_place), $(scene_colour 6700 4260) at $(scene_point 6700 4260)"
echo "maximized: $(main_window_place)"
shot maximized
double_click_background
wait_for 10 main_window_place_is 800x585+0+0 || fail "a second double click did not give the window back: $(main_window_place)"
echo "given back: $(main_window_place)"

# F11 fills the screen; a guess is answered there.
xdotool windowfocus --sync "$MAIN" 2>/dev/null
xdotool key F11
wait_for 10 drawing_fills_the_height || fail "F11 did not fill the screen with the drawing: $(main_window_place), $(scene_colour 6700 4260) at $(scene_point 6700 4260)"
echo "full screen: $(main_window_place)"
main_window_found
read -r bx by <<<"$(scene_point 2280 3720)"
balloon_rect="80x80+$bx+$by"
before=$(pixels "$balloon_rect")
for point in "7387 4267" "8827 6187" "7387 7567"; do
    # shellcheck disable=SC2086
    click_scene $point
done
wait_for 10 pixels_differ_from "$balloon_rect" "$before" || fail "the guess was not answered in full screen"
echo "a guess was answered in full screen"
shot answered
xdotool key Escape
wait_for 10 main_window_place_is 800x585+0+0 || fail "Escape did not give the window back at 800x585+0+0: $(main_window_place)"
echo "back at $(main_window_place)"

kill "$APP_PID" 2>/dev/null
wait "$APP_PID" 2>/dev/null
APP_PID=""
echo "PASS"
