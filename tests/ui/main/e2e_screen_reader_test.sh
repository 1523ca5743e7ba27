#!/bin/bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Proves that a blind player can follow a whole game by ear: the real program
# runs under the real screen reader, Orca, whose speech goes to a log, and is
# played from the keyboard alone (arrow keys, Enter, Tab, Space, "+"): the
# level window, digits, a miss, an out-of-range try, DEL, a hit, five rounds
# to the end-of-game question, YES, and OPEN of a saved game through the file
# dialog. After each step the log must hold what the step has to say, once.
# It also proves that a review of the main window finds the side titles'
# "KIVRA?" once, not twice.
#
# The clock stands still at 10:00:00 (libfaketime), so that every round hides
# |0 + 0 - 19| = 19.
#
# Usage: e2e_screen_reader_test.sh <path to the built kivra>
# Set KIVRA_SPEECH_LOG to a file to keep what Orca said there, and
# KIVRA_ORCA_DEBUG_LOG to keep Orca's debug log, which says why it spoke or
# dropped each event.

set -u

KIVRA=$(realpath "${1:?usage: e2e_screen_reader_test.sh <path to kivra>}")
readonly KIVRA
readonly SKIP=77

# shellcheck source=../../support/e2e_lib.sh
source "$(dirname "$0")/../../support/e2e_lib.sh"

find_faketime

start_x_server 1280x1024x24
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
start_window_manager openbox
# shellcheck source=../../support/screen_reader_lib.sh
source "$(dirname "$0")/../../support/screen_reader_lib.sh"
trap 'keep_speech; stop_screen_reader; cleanup' EXIT

keep_speech() {
    [ -n "${KIVRA_SPEECH_LOG:-}" ] && cp "$SPEECH" "$KIVRA_SPEECH_LOG" 2>/dev/null
    [ -n "${KIVRA_ORCA_DEBUG_LOG:-}" ] && cp "$ORCA_DEBUG" "$KIVRA_ORCA_DEBUG_LOG" 2>/dev/null
    return 0
}

start_screen_reader
mkdir "$WORK/saves"
# A game at level 2 in its third round: FROM 12 TO 57, 5 chances left.
printf '2\r\n3\r\n40\r\n12\r\n57\r\n35\r\n8\r\n' >"$WORK/saves/halfway.kvr"

# Where the speech of the step now under way begins.
MARK=1
step() {
    MARK=$(($(speech_lines) + 1))
    echo "-- $*"
}

fail_speech() {
    echo "--- what Orca said for this step:" >&2
    speech_since "$MARK" >&2
    echo "--- Orca's debug log, last lines:" >&2
    tail -n 60 "$ORCA_DEBUG" >&2
    fail "$@"
}

# The speech since the step began, as one line: speech-dispatcher hands the
# log one sentence at a time.
said() {
    speech_since "$MARK" | tr '\n' ' ' | tr -s ' '
}

said_has() {
    said | grep -qF -- "$1"
}

# Waits for Orca to say the text, then checks that it said it once.
expect_said() {
    wait_for 30 said_has "$1" || fail_speech "Orca did not say \"$1\""
    # Anything said twice would follow within moments.
    sleep 0.5
    local times
    times=$(said | grep -oF -- "$1" | wc -l)
    [ "$times" -eq 1 ] || fail_speech "Orca said \"$1\" $times times"
    echo "   said: $1"
}

# Orca says a button's role as the accessibility library names it: "push
# button" before at-spi2-core 2.52 (Debian 12), "button" since (Debian 13).
# What it said for the named button, if it said it.
said_button() {
    local form
    for form in "$1 push button" "$1 button"; do
        said_has "$form" && echo "$form" && return 0
    done
    return 1
}

expect_said_button() {
    wait_for 30 said_button "$1" >/dev/null || fail_speech "Orca did not say \"$1\" as a button"
    expect_said "$(said_button "$1")"
}

# Moves the focus with Tab until Orca reads the named button; at most one
# round of the window's controls.
focus_button() {
    local name=$1 tries=20
    while [ "$tries" -gt 0 ]; do
        step "Tab to $name"
        xdotool key Tab
        if wait_for 10 said_has "button"; then
            said_button "$name" >/dev/null && return 0
        fi
        tries=$((tries - 1))
    done
    fail "Tab never reached the button \"$name\""
}

press_button() {
    focus_button "$1"
    step "Space on $1"
    xdotool key space
}

# Keys a number in on the keypad, digit by digit, checking the entry's echo.
key_in() {
    local number=$1 i
    for ((i = 1; i <= ${#number}; i++)); do
        press_button "${number:i-1:1}"
        expect_said "${number:0:i}"
    done
}

# Orca has written nothing to its debug log for a second: its queue is empty.
orca_quiet() {
    local before
    before=$(stat -c %s "$ORCA_DEBUG")
    sleep 1
    [ "$(stat -c %s "$ORCA_DEBUG")" = "$before" ]
}

submit() {
    step "+ submits $1"
    xdotool key plus
}

# How many objects that a review of the screen would read (showing and
# visible) the accessibility tree holds with the given name, or with the given
# role when the argument is "role:NAME".
reviewable() {
    accessibility_tree reviewable "$1"
}

step "the program starts"
(cd "$WORK/saves" && LD_PRELOAD="$FAKETIME_LIB" FAKETIME="2026-01-01 10:00:00" DONT_FAKE_MONOTONIC=1 \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy exec "$KIVRA") >"$WORK/kivra.log" 2>&1 &
APP_PID=$!
# Orca 48 says the window's name as the window comes up and again before the
# option that takes the focus; Orca 43 says it once.
wait_for 30 said_has "Select a level" || fail_speech "Orca did not say \"Select a level\""
expect_said "LEVEL 1, 10 chances"

step "Down in the level window"
xdotool key Down
expect_said "LEVEL 2, 8 chances"
step "Up in the level window"
xdotool key Up
expect_said "LEVEL 1, 10 chances"
step "Enter in the level window"
xdotool key Return
expect_said_button "Open a saved game"

step "a review of the main window"
titles=$(reviewable "KIVRA?")
[ "$titles" = 1 ] || fail "a review finds \"KIVRA?\" $titles times"
echo "   \"KIVRA?\" is found once"

key_in 50
submit "50, a miss"
expect_said "Try Again. From 0 to 50. 9 chances left."
bars=$(reviewable "role:status bar")
[ "$bars" = 0 ] || fail "a review finds $bars status bars"
news=$(reviewable "Try Again. From 0 to 50. 9 chances left.")
[ "$news" = 0 ] || fail "a review finds the news after it was spoken"
echo "   a review finds neither the news nor its status bar"

key_in 70
submit "70, out of range"
expect_said "Invalid Number. The number must be from 0 to 50."

press_button "Delete the number"
expect_said "cleared"

for round in 1 2 3 4; do
    key_in 19
    submit "19, a hit in round $round"
    expect_said "You're Right. New round. 10 chances left."
done

key_in 19
submit "19, a hit in the fifth round"
expect_said "DO YOU WANT TO DEAL AGAIN? Your score is 100. Yes or No."

press_button "Yes, deal again"
expect_said "New game. 10 chances left."

press_button "Open a saved game"
wait_for 30 said_has "Open" || fail_speech "the Open dialog was not read"
# The file name field has the focus when the dialog opens; the keys go there
# once the window manager has given the dialog the keyboard.
# Qt names it "Open", and the window manager reads "Open — KIVRA".
open_dialog_has_keyboard() {
    [[ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" == Open* ]]
}
wait_for 30 open_dialog_has_keyboard || fail_speech "the Open dialog did not take the keyboard"
step "the saved game's path and Enter in the Open dialog"
xdotool type --delay 60 "$WORK/saves/halfway.kvr"
# Each typed character makes the dialog send a dozen events. With more than
# 50 waiting, Orca 43 throws away the showing events of everything but the
# focus (a "flood"), news included; a player types slowly enough, the test
# lets Orca catch up before Enter.
wait_for 60 orca_quiet || fail_speech "Orca did not catch up with the typing"
xdotool key Return
expect_said "Game opened. From 12 to 57. 5 chances left."

echo "PASS: Orca read every step"
