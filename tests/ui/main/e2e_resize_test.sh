#!/bin/bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the real program on a netbook's 1024 x 600 X server under openbox,
# with a panel that keeps the top 32 pixels: 568 pixels are left, less than
# the main window's 585. The main window must open whole between the panel
# and the screen's bottom, drawn smaller, and a guess must be answered there.
# Then the player drags its background (the window follows), its corner (the
# window and the drawing in it grow smaller), and fills the screen with F11
# (the drawing fills the screen's height, centred) and leaves with Escape
# (the window comes back at its earlier size).
#
# Usage: e2e_resize_test.sh <path to kivra>
# Set KIVRA_SCREENSHOTS to a folder to keep pictures of the desktop.

set -u

readonly KIVRA=${1:?usage: e2e_resize_test.sh <path to kivra>}
readonly SKIP=77

# shellcheck source=../../support/e2e_lib.sh
source "$(dirname "$0")/../../support/e2e_lib.sh"
for tool in openbox xprop xmessage; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/setup.sh --test)"; exit 1; }
done
trap 'stop_panel; stop_window_manager; cleanup' EXIT

unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR
mkdir -m 700 "$WORK/runtime"
export XDG_RUNTIME_DIR="$WORK/runtime" SDL_AUDIODRIVER=dummy

start_x_server 1024x600x24
start_window_manager openbox

# The panel: a window that keeps the top 32 pixels through its struts.
start_panel 120x40+880+500 "0,0,32,0,0,0,0,0,0,1023,0,0" "0,0,32,0" "0, 32, 1024, 568"

"$KIVRA" >"$WORK/kivra.log" 2>&1 &
APP_PID=$!

shot() {
    [ -n "${KIVRA_SCREENSHOTS:-}" ] && import -window root "$KIVRA_SCREENSHOTS/resize-$1.png"
}

level_window="328x260+203+60"
wait_for 40 has_window "$level_window" || fail "the level window did not appear at $level_window"
press_key_in "$level_window" Return

wait_for 20 main_window_found || fail "Enter did not bring up the main window"

# Whole between the panel and the bottom: 568 of 585 pixels, the width alike.
wait_for 10 main_window_place_is 777x568+0+32 || fail "the main window stands at $(main_window_place), not whole at 777x568+0+32"
echo "main window at $(main_window_place)"
shot start

# A guess: 5, 0 and the picture button, each where the smaller drawing has it.
wait_for 10 keypad_drawn_at_scale || fail "the keypad is not drawn at the window's scale: $(scene_colour 6700 4260) at $(scene_point 6700 4260)"
balloon=$(scene_point 2280 3720)
balloon_rect="40x40+${balloon/ /+}"
before=$(pixels "$balloon_rect")
click_scene 7387 4267
click_scene 8827 6187
click_scene 7387 7567
wait_for 10 pixels_differ_from "$balloon_rect" "$before" || fail "the guess was not answered in the balloon"
echo "a guess was answered at $(main_window_place)"
shot answered

# The background (below the keypad, left of the picture button), once dragged
# past the few pixels that tell a drag from a click, moves the window.
read -r bx by <<<"$(scene_point 4700 8400)"
drag_main_window "$bx" "$by" 100 0
moved() {
    main_window_found && [ "$X" -ge 100 ] && [ "$Y" -eq 32 ] && [ "${WIDTH}x${HEIGHT}" = 777x568 ]
}
wait_for 10 moved || fail "dragging the background did not move the window 100 pixels: $(main_window_place)"
echo "dragged to $(main_window_place)"

# The bottom-right corner resizes it, and the drawing follows.
main_window_found
drag_main_window $((X + WIDTH - 3)) $((Y + HEIGHT - 3)) -200 -168
resized() {
    main_window_found && [ "$WIDTH" -le 577 ] && [ "$HEIGHT" -le 400 ]
}
wait_for 10 resized || fail "dragging the corner did not resize the window: $(main_window_place)"
wait_for 10 keypad_drawn_at_scale || fail "the drawing did not follow the window's size $(main_window_place): $(scene_colour 6700 4260) at $(scene_point 6700 4260)"
smaller=$(main_window_place)
echo "resized to $smaller"
shot resized

# F11 fills the screen; the drawing takes the screen's height, centred.
xdotool windowfocus --sync "$MAIN" 2>/dev/null
xdotool key F11
wait_for 10 main_window_place_is 1024x600+0+0 || fail "F11 did not fill the screen: $(main_window_place)"
wait_for 10 keypad_drawn_at_scale || fail "the drawing does not fill the screen's height: $(scene_colour 6700 4260) at $(scene_point 6700 4260)"
echo "full screen"
shot full-screen
xdotool key Escape
wait_for 10 main_window_place_is "$smaller" || fail "Escape did not give the window back at $smaller: $(main_window_place)"
echo "back at $(main_window_place)"

kill "$APP_PID" 2>/dev/null
wait "$APP_PID" 2>/dev/null
APP_PID=""
echo "PASS"
