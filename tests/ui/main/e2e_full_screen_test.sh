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

# The main window: the shown window titled KIVRA that is not the level
# window. Sets MAIN, X, Y, WIDTH and HEIGHT.
MAIN=""
main_window_found() {
    local id
    for id in $(windows_titled KIVRA); do
        eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
        [ "${WIDTH}x${HEIGHT}" = 328x260 ] && continue
        MAIN=$id
        return 0
    done
    return 1
}
place() {
    main_window_found || return 1
    echo "${WIDTH}x${HEIGHT}+${X}+${Y}"
}
place_is() {
    [ "$(place)" = "$1" ]
}
wait_for 20 place_is 800x585+0+0 || fail "the main window did not come up at 800x585+0+0: $(place)"

# Where a point of the layout (in twips from its corner) is on the screen,
# the drawing at the largest scale that fits the window, centred in it.
at() {
    local left=$1 top=$2 scene_width=$((800 * HEIGHT / 585))
    [ "$scene_width" -gt "$WIDTH" ] && scene_width=$WIDTH
    local scene_height=$((scene_width * 585 / 800))
    local ox=$(((WIDTH - scene_width) / 2)) oy=$(((HEIGHT - scene_height) / 2))
    echo "$((X + ox + left * scene_width / 12000)) $((Y + oy + top * scene_width / 12000))"
}
colour_at() {
    local point
    point=$(at "$1" "$2")
    import -window root -crop "1x1+${point/ /+}" -depth 8 txt:- 2>/dev/null | tail -n1 |
        sed -n 's/.*(\([0-9]*,[0-9]*,[0-9]*\).*/\1/p'
}
# The keypad's 5 is olive a little inside its left edge, at any size; the
# blue of the window stands beside a drawing narrower than the window.
key_is_drawn_there() {
    main_window_found && [ "$(colour_at 6700 4260)" = "128,128,0" ]
}
drawing_fills_the_height() {
    main_window_found && [ "${WIDTH}x${HEIGHT}+${X}+${Y}" = "${SCREEN_WIDTH}x${SCREEN_HEIGHT}+0+0" ] &&
        key_is_drawn_there
}
double_click_background() {
    local point
    main_window_found || fail "the main window is gone"
    point=$(at 4700 8400)
    # shellcheck disable=SC2086
    xdotool mousemove $point click --repeat 2 --delay 80 1
}

# A double click on the background maximizes the window: without a frame it
# takes the whole screen, and the drawing its whole height.
double_click_background
wait_for 10 drawing_fills_the_height || fail "a double click did not maximize the window with the drawing filling it: $(place), $(colour_at 6700 4260) at $(at 6700 4260)"
echo "maximized: $(place)"
shot maximized
double_click_background
wait_for 10 place_is 800x585+0+0 || fail "a second double click did not give the window back: $(place)"
echo "given back: $(place)"

# F11 fills the screen; a guess is answered there.
xdotool windowfocus --sync "$MAIN" 2>/dev/null
xdotool key F11
wait_for 10 drawing_fills_the_height || fail "F11 did not fill the screen with the drawing: $(place), $(colour_at 6700 4260) at $(at 6700 4260)"
echo "full screen: $(place)"
main_window_found
read -r bx by <<<"$(at 2280 3720)"
balloon_rect="80x80+$bx+$by"
before=$(pixels "$balloon_rect")
for point in "7387 4267" "8827 6187" "7387 7567"; do
    # shellcheck disable=SC2086
    xdotool mousemove $(at $point) click 1
done
wait_for 10 pixels_differ_from "$balloon_rect" "$before" || fail "the guess was not answered in full screen"
echo "a guess was answered in full screen"
shot answered
xdotool key Escape
wait_for 10 place_is 800x585+0+0 || fail "Escape did not give the window back at 800x585+0+0: $(place)"
echo "back at $(place)"

kill "$APP_PID" 2>/dev/null
wait "$APP_PID" 2>/dev/null
APP_PID=""
echo "PASS"
