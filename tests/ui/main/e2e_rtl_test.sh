#!/bin/bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Proves that the real program runs mirrored on a Hebrew desktop: it runs on
# a private X server with LANGUAGE=he and LANG=he_IL.UTF-8, and the places of
# its controls are read from the accessibility tree, as a screen reader's
# review of the screen finds them. OPEN stands at the main window's right
# edge, the keypad keeps its keys in their order (1 2 3 from the left, DEL
# before 0), and a miss keyed on those keys is answered in Hebrew with the
# numbers as keyed.
#
# The clock stands still at 10:00:00 (libfaketime), so that every round hides
# |0 + 0 - 19| = 19 and 50 is a miss.
#
# Usage: e2e_rtl_test.sh <path to the built kivra>

set -u

KIVRA=$(realpath "${1:?usage: e2e_rtl_test.sh <path to kivra>}")
readonly KIVRA
readonly SKIP=77

# shellcheck source=../../support/e2e_lib.sh
source "$(dirname "$0")/../../support/e2e_lib.sh"

find_faketime
start_x_server 800x600x24
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# shellcheck source=../../support/screen_reader_lib.sh
source "$(dirname "$0")/../../support/screen_reader_lib.sh"
trap 'stop_screen_reader; cleanup' EXIT
start_accessibility_bus

# The place "x y w h" of the showing object with the role and name, once the
# tree has it; 90 seconds of the clock at most.
place_of() {
    local role=$1 name=$2 deadline=$((SECONDS + 90)) place
    while :; do
        accessibility_tree places >"$TREE" 2>"$WORK/tree.err"
        place=$(awk -F'|' -v r="$role" -v n="$name" '$1 == r && $2 == n { print $3; exit }' "$TREE")
        [ -n "$place" ] && { echo "$place"; return 0; }
        [ "$SECONDS" -lt "$deadline" ] && program_running && sleep 0.2 && continue
        fail_with_tree "no place for: $role|$name" >&2
        return 1
    done
}

# Clicks the middle of a place "x y w h".
click_place() {
    local x y w h
    read -r x y w h <<<"$1"
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
}

echo "-- the program starts in Hebrew"
(cd "$WORK" && exec env -u LC_ALL -u LC_MESSAGES LANGUAGE=he LANG=he_IL.UTF-8 \
    LD_PRELOAD="$FAKETIME_LIB" FAKETIME="2026-01-01 10:00:00" DONT_FAKE_MONOTONIC=1 \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy "$KIVRA") >"$WORK/kivra.log" 2>&1 &
APP_PID=$!

expect_in_tree "locale|he_IL"
expect_in_tree "radio button|שלב 1, 10 ניסיונות|"

echo "-- OK in the level window, found where the tree has it"
ok=$(place_of "push button" "אישור") || exit 1
click_place "$ok"

echo "-- the command buttons stand at the right edge of the 800-pixel window"
open=$(place_of "push button" "פתיחת משחק שמור") || exit 1
read -r x y w h <<<"$open"
echo "   OPEN at $open"
if [ $((x + w)) -ne 800 ] || [ "$y" -ne 0 ]; then
    fail "OPEN is not in the top right corner: $open"
fi

echo "-- the keypad keeps its order: 1 2 3 from the left, DEL before 0"
left_of() { local a b; read -r a _ <<<"$1"; read -r b _ <<<"$2"; [ "$a" -lt "$b" ]; }
one=$(place_of "push button" 1) && two=$(place_of "push button" 2) && three=$(place_of "push button" 3) &&
    zero=$(place_of "push button" 0) && del=$(place_of "push button" "מחיקת המספר") || exit 1
echo "   1 at $one, 2 at $two, 3 at $three, DEL at $del, 0 at $zero"
if ! left_of "$one" "$two" || ! left_of "$two" "$three"; then
    fail "the keys do not read 1 2 3 from the left"
fi
left_of "$del" "$zero" || fail "DEL does not stand left of 0"
# The keypad as a block stands left of the middle, where the mirror puts it.
left_of "$three" "400 0" || fail "the keypad is not mirrored: 3 at $three"

echo "-- 5, 0 and submit: a miss, answered in Hebrew"
five=$(place_of "push button" 5) || exit 1
click_place "$five"
expect_in_tree "label|5|המספר שהוקלד"
click_place "$zero"
expect_in_tree "label|50|המספר שהוקלד"
submit=$(place_of "push button" "שליחת המספר") || exit 1
listen_for_announcements
click_place "$submit"
expect_in_tree "label|נסו שוב|מה שהמנחה אומר"
expect_in_tree "label|מן  0  עד  50|הטווח של המספר הנסתר"
expect_announced "נסו שוב. מ־0 עד 50. נותרו 9 ניסיונות."

echo "PASS: the program runs mirrored in Hebrew"
