#!/bin/bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays SAVE in the real program, on a private X server, as a player who saves
# the same game twice: the second Save dialog opens in the folder of the
# first save with that file's name filled in and selected, and no settings
# are written to the player's configuration.
#
# Usage: e2e_save_dialog_test.sh <path to the built kivra>
# Set KIVRA_SCREENSHOTS to a folder to keep a picture of the second dialog.

set -u

readonly KIVRA=${1:?usage: e2e_save_dialog_test.sh <path to kivra>}
readonly SKIP=77

# shellcheck source=../../support/e2e_lib.sh
source "$(dirname "$0")/../../support/e2e_lib.sh"

start_x_server 800x600x24

# A home of the test's own, so that the first dialog's folder is known and
# the configuration can be seen to stay empty; Qt's own dialog, whatever the
# desktop around the test prefers.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config"
mkdir -p "$HOME/Documents" "$HOME/games" "$XDG_CONFIG_HOME"
mkdir -m 700 "$WORK/runtime"
XDG_RUNTIME_DIR="$WORK/runtime" SDL_AUDIODRIVER=dummy "$KIVRA" >"$WORK/kivra.log" 2>&1 &
APP_PID=$!

wait_for 30 has_window 328x260+203+60 || fail "the level window did not appear"
press_key_in 328x260+203+60 Return
wait_for 10 has_window 800x585+0+0 || fail "Enter did not bring up the main window"
echo "main window shown"

# The ids of the shown windows titled Save As: Qt's Save dialog, and its
# question before a file is replaced.
save_windows() {
    xdotool search --onlyvisible --name '^Save As$' 2>/dev/null | sort
}
save_dialog_shown() {
    [ "$(save_windows | wc -l)" -eq 1 ]
}
save_question_shown() {
    [ "$(save_windows | wc -l)" -eq 2 ]
}
no_save_window() {
    [ -z "$(save_windows)" ]
}
# Types into the dialog once it has the keyboard: without a window manager
# nothing else gives it the focus.
type_into_dialog() {
    local dialog
    dialog=$(save_windows | head -n1)
    xdotool windowfocus "$dialog"
    wait_for 10 window_has_keyboard "$dialog" || fail "the Save dialog did not take the keyboard"
    xdotool type --delay 30 "$1"
    xdotool key Return
}

# First SAVE: the dialog starts in Documents; a full path chooses the folder.
click_twips 0 1300 1335 1300 # cmdSave
wait_for 15 save_dialog_shown || fail "SAVE did not show the Save dialog"
type_into_dialog "$HOME/games/first.kvr"
wait_for 10 test -s "$HOME/games/first.kvr" || fail "the first save did not write games/first.kvr"
wait_for 10 no_save_window || fail "the Save dialog did not close"
echo "saved games/first.kvr"

# Second SAVE: typing replaces the selected name, in the folder of the first
# save. Were the folder not held, the file would land in Documents; were the
# name not selected, the typed name would be added to it.
click_twips 0 1300 1335 1300
wait_for 15 save_dialog_shown || fail "the second SAVE did not show the Save dialog"
if [ -n "${KIVRA_SCREENSHOTS:-}" ]; then
    settled_pixels 800x600+0+0 10 >/dev/null
    import -window root "$KIVRA_SCREENSHOTS/screenshot-save-dialog.png"
fi
type_into_dialog "second.kvr"
wait_for 10 test -s "$HOME/games/second.kvr" ||
    fail "the second save did not write games/second.kvr: $(cd "$HOME" && find . -name '*.kvr*' | tr '\n' ' ')"
wait_for 10 no_save_window || fail "the Save dialog did not close"
echo "saved games/second.kvr over the selected name"

# Third SAVE: Return at once takes the held name, second.kvr, which exists:
# the dialog asks before replacing it, and "y" says Yes.
printf 'x' >"$HOME/games/second.kvr"
click_twips 0 1300 1335 1300
wait_for 15 save_dialog_shown || fail "the third SAVE did not show the Save dialog"
type_into_dialog ""
wait_for 10 save_question_shown || fail "Return did not ask before replacing the held file"
question=$(save_windows | tail -n1)
xdotool windowfocus "$question"
wait_for 10 window_has_keyboard "$question" || fail "the question did not take the keyboard"
xdotool key y
saved_again() {
    [ "$(stat -c %s "$HOME/games/second.kvr")" -gt 1 ]
}
wait_for 10 saved_again ||
    fail "the held file games/second.kvr was not saved again"
wait_for 10 no_save_window || fail "the Save dialog did not close"
echo "the third dialog held games/second.kvr and asked before replacing it"

click_twips 0 3900 1335 1300 # Command3 (EXIT)
wait_for 10 program_ended || fail "EXIT did not end the program"
APP_PID=""

written=$(find "$XDG_CONFIG_HOME" "$HOME" -mindepth 1 \( -name '*.conf' -o -name '*.ini' -o -path '*/.config*' \) -print)
[ -z "$written" ] || fail "settings were written: $written"
echo "PASS: the Save dialog kept the last file, and no settings were written"
