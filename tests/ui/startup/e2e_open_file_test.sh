#!/bin/bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Proves that a saved game named on the command line, as a file manager names
# it, is on the screen once the level is chosen: the range and chances
# displays look exactly as after OPEN of the same file, and the Open dialog
# comes up holding it; and that a malformed file brings up a message box
# titled "KIVRA", after which the new round plays on.
#
# Usage: e2e_open_file_test.sh <path to the built kivra>
# Set KIVRA_SCREENSHOTS to a folder to keep pictures of the opened game, the
# Open dialog and the message box there.

set -u

KIVRA=$(realpath "${1:?usage: e2e_open_file_test.sh <path to kivra>}")
readonly KIVRA
readonly SKIP=77

# shellcheck source=../../support/e2e_lib.sh
source "$(dirname "$0")/../../support/e2e_lib.sh"
find_faketime

start_x_server 800x600x24
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
mkdir -m 700 "$WORK/runtime"
mkdir "$WORK/saves"

readonly MAIN_SIZE=800x585
readonly LEVEL_SIZE=328x260
RANGE=$(twips_rect 5160 1080 4215 495)  # txtfrmto
CHANCES=$(twips_rect 6600 120 1335 855) # txtch
readonly RANGE CHANCES
readonly BALLOON=121x113+152+248

snapshot() {
    [ -n "${KIVRA_SCREENSHOTS:-}" ] && import -window root "$KIVRA_SCREENSHOTS/$1.png"
    return 0
}

# Starts the program in the saves folder with the given arguments, and
# chooses LEVEL 1 with Enter once the level window is up. The clock stands at
# 10:00:00, so a new round hides 19: a guess of 5 can only be a miss, which
# uses a chance, whatever the time of the run.
start_and_choose_level() {
    (cd "$WORK/saves" && XDG_RUNTIME_DIR="$WORK/runtime" SDL_AUDIODRIVER=dummy \
        LD_PRELOAD="$FAKETIME_LIB" FAKETIME="2026-01-01 10:00:00" DONT_FAKE_MONOTONIC=1 \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
        exec "$KIVRA" "$@") >"$WORK/kivra.log" 2>&1 &
    APP_PID=$!
    wait_for 40 has_window "$LEVEL_SIZE+203+60" || fail "the level window did not appear"
    press_key_in "$LEVEL_SIZE+203+60" Return
    wait_for 10 has_window "$MAIN_SIZE+0+0" || fail "Enter did not bring up the main window"
}

key_in_and_submit() {
    local twips
    for twips in "$@"; do
        # shellcheck disable=SC2086
        click_twips $twips
    done
    click_twips 5640 6840 3495 1455 # cmdg
}

end_program() {
    click_twips 0 3900 1335 1300 # EXIT
    wait_for 10 program_ended || fail "EXIT did not end the program"
    wait "$APP_PID"
    APP_PID=""
}

# The file of a game at level 2 in its third round: FROM 12 TO 57, 5 left.
printf '2\r\n3\r\n40\r\n12\r\n57\r\n35\r\n8\r\n' >"$WORK/saves/my game.kvr"

# A relative name, with a blank in it, as a terminal would pass it.
start_and_choose_level "my game.kvr"
# Border, background and text: the displays are drawn.
wait_for 10 shows_more_colours_than "$RANGE" 2 || fail "the range display was not drawn"
wait_for 10 shows_more_colours_than "$CHANCES" 2 || fail "the chances display was not drawn"
atStart=$(settled_pixels "$RANGE" 10) || fail "the range display did not settle"
chancesAtStart=$(settled_pixels "$CHANCES" 10) || fail "the chances display did not settle"
echo "the main window shows the game opened at the start"
snapshot opened-at-start

# 20 lies inside the file's range, below its hidden number: both displays move.
key_in_and_submit "6600 3060 1575 615" "7560 5880 2535 615" # cmd2, Cmd0
wait_for 10 pixels_differ_from "$RANGE" "$atStart" || fail "the guess did not change the range display"
wait_for 10 pixels_differ_from "$CHANCES" "$chancesAtStart" || fail "the guess did not use a chance"
echo "a guess narrowed the opened range"

# OPEN: the dialog holds the file, so Enter alone opens it again.
click_twips 0 0 1335 1300 # cmdopen
dialog=""
# shellcheck disable=SC2016 # expanded by the eval, in this shell
wait_for 15 eval 'dialog=$(other_window_titled "[^K].*" "$MAIN_SIZE")' || fail "the Open dialog did not appear"
snapshot open-dialog
focus_window "$dialog"
xdotool key Return
wait_for 10 window_gone "$dialog" || fail "Enter did not open the held file"
[ "$(settled_pixels "$RANGE" 10)" = "$atStart" ] ||
    fail "the range display after OPEN differs from the one after the start"
[ "$(settled_pixels "$CHANCES" 10)" = "$chancesAtStart" ] ||
    fail "the chances display after OPEN differs from the one after the start"
echo "OPEN of the held file shows the same displays"
end_program

# A file that ends after its third line, named by its full path.
printf '2\r\n3\r\n40\r\n' >"$WORK/saves/broken.kvr"
start_and_choose_level "$WORK/saves/broken.kvr"
box=""
# shellcheck disable=SC2016 # expanded by the eval, in this shell
wait_for 15 eval 'box=$(other_window_titled KIVRA "$MAIN_SIZE" "$LEVEL_SIZE")' || fail "no message box titled KIVRA appeared"
echo "a message box titled KIVRA appeared"
[ -n "${KIVRA_SCREENSHOTS:-}" ] && settled_pixels 800x600+0+0 10 >/dev/null
snapshot refused-at-start
focus_window "$box"
xdotool key Return
wait_for 10 window_gone "$box" || fail "Enter did not close the message box"

chances=$(settled_pixels "$CHANCES" 10) || fail "the chances display did not settle"
balloon=$(pixels "$BALLOON")
key_in_and_submit "6600 3960 1575 615" # Cmd5
wait_for 15 pixels_differ_from "$BALLOON" "$balloon" || fail "no answer appeared in the balloon"
wait_for 10 pixels_differ_from "$CHANCES" "$chances" || fail "the guess did not use a chance"
echo "the new round plays on"
end_program
echo "PASS"
