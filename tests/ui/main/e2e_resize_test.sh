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
PANEL_PID=""
stop_panel() {
    if [ -n "$PANEL_PID" ] && kill -0 "$PANEL_PID" 2>/dev/null; then
        kill "$PANEL_PID" 2>/dev/null
        wait "$PANEL_PID" 2>/dev/null
    fi
}
trap 'stop_panel; stop_window_manager; cleanup' EXIT

unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR
mkdir -m 700 "$WORK/runtime"
export XDG_RUNTIME_DIR="$WORK/runtime" SDL_AUDIODRIVER=dummy

start_x_server 1024x600x24
start_window_manager openbox

# The panel: a window that keeps the top 32 pixels through its struts.
xmessage -geometry 120x40+880+500 -title kivra-panel panel >"$WORK/panel.log" 2>&1 &
PANEL_PID=$!
panel_window() {
    xdotool search --name '^kivra-panel$' 2>/dev/null | head -n1
}
panel_shown() {
    [ -n "$(panel_window)" ]
}
wait_for 20 panel_shown || fail "the panel window did not appear"
panel=$(panel_window)
# Openbox may hold a request to show a window made while it starts until
# something else happens; asking again wakes it.
panel_on_screen() {
    xwininfo -id "$panel" 2>/dev/null | grep -q 'Map State: IsViewable' && return 0
    xdotool windowmap "$panel" 2>/dev/null
    return 1
}
wait_for 20 panel_on_screen || fail "openbox did not show the panel"
xprop -id "$panel" -f _NET_WM_STRUT_PARTIAL 32c \
    -set _NET_WM_STRUT_PARTIAL "0,0,32,0,0,0,0,0,0,1023,0,0" || fail "the panel's struts could not be set"
xprop -id "$panel" -f _NET_WM_STRUT 32c -set _NET_WM_STRUT "0,0,32,0" || fail "the panel's struts could not be set"
work_area_is_reserved() {
    xprop -root _NET_WORKAREA 2>/dev/null | grep -q '= 0, 32, 1024, 568,'
}
wait_for 20 work_area_is_reserved || fail "openbox did not leave the panel its room: $(xprop -root _NET_WORKAREA 2>&1)"

"$KIVRA" >"$WORK/kivra.log" 2>&1 &
APP_PID=$!

shot() {
    [ -n "${KIVRA_SCREENSHOTS:-}" ] && import -window root "$KIVRA_SCREENSHOTS/resize-$1.png"
}

level_window="328x260+203+60"
wait_for 40 has_window "$level_window" || fail "the level window did not appear at $level_window"
press_key_in "$level_window" Return

# The main window: the one shown window titled KIVRA once the level window
# has gone. Sets X, Y, WIDTH and HEIGHT.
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
wait_for 20 main_window_found || fail "Enter did not bring up the main window"

# Whole between the panel and the bottom: 568 of 585 pixels, the width alike.
wait_for 10 place_is 777x568+0+32 || fail "the main window stands at $(place), not whole at 777x568+0+32"
echo "main window at $(place)"
shot start

# Where a point of the layout (in twips, from the window's corner at scale 1)
# is on the screen with the window at X, Y drawn at SCALE (a fraction
# NUMERATOR/585 of the layout's height) centred in WIDTH x HEIGHT.
at() {
    local left=$1 top=$2 scene_width=$((800 * HEIGHT / 585))
    [ "$scene_width" -gt "$WIDTH" ] && scene_width=$WIDTH
    local scene_height=$((scene_width * 585 / 800))
    local ox=$(((WIDTH - scene_width) / 2)) oy=$(((HEIGHT - scene_height) / 2))
    echo "$((X + ox + left * scene_width / 12000)) $((Y + oy + top * scene_width / 12000))"
}
click_at() {
    local point
    point=$(at "$1" "$2")
    # shellcheck disable=SC2086
    xdotool mousemove $point click 1
}
# The colour of one pixel of the screen, as "r,g,b".
colour_at() {
    local point
    point=$(at "$1" "$2")
    import -window root -crop "1x1+${point/ /+}" -depth 8 txt:- 2>/dev/null | tail -n1 | sed -n 's/.*(\([0-9]*,[0-9]*,[0-9]*\).*/\1/p'
}
# The keypad's 5 is olive a little inside its left edge, at any size.
key_is_drawn_there() {
    main_window_found && [ "$(colour_at 6700 4260)" = "128,128,0" ]
}

# A guess: 5, 0 and the picture button, each where the smaller drawing has it.
wait_for 10 key_is_drawn_there || fail "the keypad is not drawn at the window's scale: $(colour_at 6700 4260) at $(at 6700 4260)"
balloon=$(at 2280 3720)
balloon_rect="40x40+${balloon/ /+}"
before=$(pixels "$balloon_rect")
click_at 7387 4267
click_at 8827 6187
click_at 7387 7567
wait_for 10 pixels_differ_from "$balloon_rect" "$before" || fail "the guess was not answered in the balloon"
echo "a guess was answered at $(place)"
shot answered

# The background (below the keypad, left of the picture button), once dragged
# past the few pixels that tell a drag from a click, moves the window.
read -r bx by <<<"$(at 4700 8400)"
xdotool mousemove "$bx" "$by" mousedown 1 sleep 0.3 mousemove $((bx + 12)) "$by" sleep 0.3 \
    mousemove $((bx + 112)) "$by" sleep 0.3 mouseup 1
moved() {
    main_window_found && [ "$X" -ge 90 ] && [ "$Y" -eq 32 ] && [ "${WIDTH}x${HEIGHT}" = 777x568 ]
}
wait_for 10 moved || fail "dragging the background did not move the window 100 pixels: $(place)"
echo "dragged to $(place)"

# The bottom-right corner resizes it, and the drawing follows.
main_window_found
cx=$((X + WIDTH - 3)) cy=$((Y + HEIGHT - 3))
xdotool mousemove "$cx" "$cy" mousedown 1 sleep 0.3 mousemove $((cx - 100)) $((cy - 100)) sleep 0.3 \
    mousemove $((cx - 200)) $((cy - 168)) sleep 0.3 mouseup 1
resized() {
    main_window_found && [ "$WIDTH" -le 600 ] && [ "$HEIGHT" -le 420 ]
}
wait_for 10 resized || fail "dragging the corner did not resize the window: $(place)"
wait_for 10 key_is_drawn_there || fail "the drawing did not follow the window's size $(place): $(colour_at 6700 4260) at $(at 6700 4260)"
smaller=$(place)
echo "resized to $smaller"
shot resized

# F11 fills the screen; the drawing takes the screen's height, centred.
xdotool windowfocus --sync "$MAIN" 2>/dev/null
xdotool key F11
wait_for 10 place_is 1024x600+0+0 || fail "F11 did not fill the screen: $(place)"
wait_for 10 key_is_drawn_there || fail "the drawing does not fill the screen's height: $(colour_at 6700 4260) at $(at 6700 4260)"
echo "full screen"
shot full-screen
xdotool key Escape
wait_for 10 place_is "$smaller" || fail "Escape did not give the window back at $smaller: $(place)"
echo "back at $(place)"

kill "$APP_PID" 2>/dev/null
wait "$APP_PID" 2>/dev/null
APP_PID=""
echo "PASS"
