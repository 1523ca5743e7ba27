#!/bin/bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the real program as a person would, on a private X server of 800 x 600
# pixels: the title windows slide in, the level window comes up, Enter chooses
# LEVEL 1, the keypad keys in 42, the submit button answers in the balloon,
# and EXIT ends the program with exit code 0.
#
# Usage: e2e_test.sh <path to the built kivra>
# Set KIVRA_SCREENSHOTS to a folder to keep pictures of the title animation
# and the level window there.

set -u

readonly KIVRA=${1:?usage: e2e_test.sh <path to kivra>}
readonly SKIP=77

# shellcheck source=../../support/e2e_lib.sh
source "$(dirname "$0")/../../support/e2e_lib.sh"

start_x_server 800x600x24

# The program chooses X itself when no platform is set.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
mkdir -m 700 "$WORK/runtime"
XDG_RUNTIME_DIR="$WORK/runtime" SDL_AUDIODRIVER=dummy "$KIVRA" >"$WORK/kivra.log" 2>&1 &
APP_PID=$!

# The title windows appear at the screen's edges and slide towards the middle,
# 50 twips a tick of 40 ms or later: the slide from -2580 and 11850 twips to
# 3320 and 5950 takes 118 ticks, at least 4.7 s however loaded the machine,
# so readings every 100 ms cannot miss it; load only makes it slower.
wait_for 20 titles_shown || fail "the title windows did not appear"
first=$(title_lefts)
echo "title windows at x = $first"
title_lefts_differ_from() {
    local now
    now=$(title_lefts)
    [ -n "$now" ] && [ "$now" != "$1" ]
}
wait_for 20 title_lefts_differ_from "$first" || fail "the title windows did not move from x = $first"
echo "title windows moved to x = $(title_lefts)"

# They meet at 221 and 397 (3320 and 5950 twips) and stand there while
# begin.wav plays: the sound holds the program for 2.1 s, during which the
# windows cannot go.
wait_for 30 title_lefts_are "221 397 " || fail "the title windows did not meet at 221 397: $(title_lefts)"
echo "title windows met at x = 221 397"
if [ -n "${KIVRA_SCREENSHOTS:-}" ]; then
    # Held, so that the picture shows them met, with the credit line.
    hold_program
    import -window root "$KIVRA_SCREENSHOTS/screenshot-startup.png"
    release_program
fi

# The level window: 4920 x 3900 twips at 3045, 900; the title windows go.
wait_for 30 has_window 328x260+203+60 || fail "the level window did not appear"
wait_for 10 titles_gone || fail "the title windows did not close"
echo "level window shown, title windows closed"
if [ -n "${KIVRA_SCREENSHOTS:-}" ]; then
    settled_pixels 328x260+203+60 10 >/dev/null
    import -window root "$KIVRA_SCREENSHOTS/screenshot-level.png"
fi

# Enter, once the level window has the keyboard, chooses LEVEL 1: the main
# window fills the screen's top.
press_key_in 328x260+203+60 Return
wait_for 10 has_window 800x585+0+0 || fail "Enter did not bring up the main window"
wait_for 10 lacks_window 328x260+203+60 || fail "the level window did not close"
echo "main window shown, level window closed"

# The keypad keys in 42: the entry display (5160, 1680, 4215 x 855) changes
# from what it shows once the window is drawn and still.
readonly ENTRY=281x57+344+112
wait_for 10 shows_more_colours_than "$(twips_rect 4680 3960 1575 615)" 2 || fail "the keypad was not drawn"
entryBefore=$(settled_pixels $ENTRY 10) || fail "the entry display did not settle"
click_twips 4680 3960 1575 615 # Cmd4
click_twips 6600 3060 1575 615 # cmd2
wait_for 10 pixels_differ_from $ENTRY "$entryBefore" || fail "the keypad did not reach the entry display"
echo "keyed in 42"

# The submit button answers in the balloon (Label1 at 2280, 3720, 1815 x 1695).
readonly BALLOON=121x113+152+248
balloonBefore=$(settled_pixels $BALLOON 10) || fail "the balloon did not settle"
click_twips 5640 6840 3495 1455 # cmdg
wait_for 15 pixels_differ_from $BALLOON "$balloonBefore" || fail "no answer appeared in the balloon"
echo "the balloon answered"

# EXIT ends the program at once, with exit code 0.
click_twips 0 3900 1335 1300 # Command3
wait_for 10 program_ended || fail "EXIT did not end the program"
wait "$APP_PID"
status=$?
APP_PID=""
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "PASS: the program ended with exit code 0"
