#!/bin/bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the real program on one X server of 3200 x 1080 pixels split into two
# monitors, 1280 x 1024 at the left and 1920 x 1080 at its right, under
# openbox. With the primary on the right the whole game must come up there:
# the title windows meet at its middle (x = 2240), the level window stands at
# 203, 60 from its corner, Enter shows the main window at its corner, and
# Change LEVEL opens the level window there again. With the primary on the
# left everything stands where it stands on a lone 1280-pixel screen.
#
# Usage: e2e_monitors_test.sh right|left <path to kivra>
# Set KIVRA_SCREENSHOTS to a folder to keep pictures of the desktop.

set -u

readonly MODE=${1:?usage: e2e_monitors_test.sh right|left <path to kivra>}
readonly KIVRA=${2:?usage: e2e_monitors_test.sh right|left <path to kivra>}
readonly SKIP=77

# shellcheck source=../../support/e2e_lib.sh
source "$(dirname "$0")/../../support/e2e_lib.sh"
for tool in openbox xprop xrandr; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/setup.sh --test)"; exit 1; }
done
trap 'stop_window_manager; cleanup' EXIT

# The primary's left edge and width in pixels, the monitor names given to
# xrandr, where a leading * makes a monitor the primary, and the middle of the
# other monitor.
case "$MODE" in
right)
    readonly CORNER=1280 WIDTH=1920 LEFT_MONITOR=LEFT RIGHT_MONITOR='*RIGHT' OTHER_MIDDLE=640
    ;;
left)
    readonly CORNER=0 WIDTH=1280 LEFT_MONITOR='*LEFT' RIGHT_MONITOR=RIGHT OTHER_MIDDLE=2240
    ;;
*)
    echo "FAIL: unknown mode $MODE" >&2
    exit 1
    ;;
esac

# The program chooses its platform itself when none is set.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR
mkdir -m 700 "$WORK/runtime"
export XDG_RUNTIME_DIR="$WORK/runtime" SDL_AUDIODRIVER=dummy

# The X server keeps the monitors only because start_x_server starts it with
# -noreset: a reset, when xrandr, its only client, leaves, would forget them.
start_x_server 3200x1080x24
# Xvfb's own monitor covering the whole screen stays listed beside these two;
# it cannot be deleted, and it is not the primary.
xrandr --setmonitor "$LEFT_MONITOR" 1280/339x1024/271+0+0 none || fail "xrandr did not make the left monitor"
xrandr --setmonitor "$RIGHT_MONITOR" 1920/508x1080/286+1280+0 none || fail "xrandr did not make the right monitor"
xrandr --listmonitors >"$WORK/monitors"
cat "$WORK/monitors"
grep -q "\*${MODE^^} ${WIDTH}/" "$WORK/monitors" || fail "the ${MODE} monitor is not the primary"

# Under a window manager, as every player has one: it must leave the windows
# where the program puts them. The pointer rests on the other monitor, so that
# a window placed where the pointer is, by the window manager or by Qt, shows.
start_window_manager openbox
xdotool mousemove "$OTHER_MIDDLE" 500
"$KIVRA" >"$WORK/kivra.log" 2>&1 &
APP_PID=$!

shot() {
    [ -n "${KIVRA_SCREENSHOTS:-}" ] && import -window root "$KIVRA_SCREENSHOTS/monitors-$MODE-$1.png"
}

# The title windows start at the edges of the 800-pixel stretch in the middle
# of the primary, KIV 388 and RA 1350 pixels right of its corner on a
# 1920-pixel monitor (68 and 1030 on a 1280-pixel one), and keep the middle
# between them as they slide.
middle=$((CORNER + WIDTH / 2))
wait_for 20 titles_shown || fail "the title windows did not appear"
read -r kiv ra <<<"$(title_lefts)"
echo "title windows first seen at x = $kiv $ra"
[ "$kiv" -ge $((middle - 572)) ] && [ "$kiv" -lt "$middle" ] || fail "KIV started at x = $kiv, not at the primary's stretch"
# A reading may fall between the two windows' moves of one tick.
[ $((kiv + ra)) -ge $((2 * middle - 187)) ] && [ $((kiv + ra)) -le $((2 * middle - 177)) ] ||
    fail "the windows are not centred on x = $middle: $kiv $ra"

# They meet with 70 twips of overlap round the middle and stand there while
# begin.wav plays: 179 and 3 pixels left of it, from exact twips rounded.
meeting="$((middle - 179)) $((middle - 3)) "
wait_for 30 title_lefts_are "$meeting" || fail "the title windows did not meet at x = $meeting: $(title_lefts)"
echo "title windows met at x = $meeting"
shot titles

level_window="328x260+$((CORNER + 203))+60"
main_window="800x585+$CORNER+0"
wait_for 30 has_window "$level_window" || fail "the level window did not appear at $level_window"
wait_for 10 titles_gone || fail "the title windows did not close"
echo "level window at $level_window"
shot level
press_key_in "$level_window" Return
wait_for 20 has_window "$main_window" || fail "Enter did not bring up the main window at $main_window"
wait_for 20 lacks_window "$level_window" || fail "the level window did not close"
echo "main window at $main_window"
shot main

# Change LEVEL (Command1 at 0, 2600 twips, 1335 x 1300), once the main window
# takes the player's input.
wait_for 20 has_keyboard "$main_window" || fail "the main window did not take the keyboard"
xdotool mousemove $((CORNER + 667 / 15)) $(((2600 + 650) / 15)) click 1
wait_for 20 has_window "$level_window" || fail "Change LEVEL did not open the level window at $level_window"
echo "Change LEVEL opened the level window at $level_window"
has_window "$main_window" || fail "the main window left $main_window"
press_key_in "$level_window" Return
wait_for 20 lacks_window "$level_window" || fail "Enter did not close the level window"

# EXIT (Command3) ends the program.
xdotool mousemove $((CORNER + 667 / 15)) $((4550 / 15)) click 1
wait_for 20 program_ended || fail "EXIT did not end the program"
wait "$APP_PID"
status=$?
APP_PID=""
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "PASS: $MODE"
