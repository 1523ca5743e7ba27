#!/bin/bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Proves that the real program speaks German on a German desktop: it runs on
# a private X server with LANGUAGE=de and LANG=de_DE.UTF-8, its level window
# and main window are read from the accessibility tree (as a screen reader
# reads them), a miss is played with the mouse, and the answer, the range and
# the announcement must be German; the locale the program tells the
# accessibility bus must be German too, so that a screen reader picks a German
# voice.
#
# The clock stands still at 10:00:00 (libfaketime), so that every round hides
# |0 + 0 - 19| = 19 and 50 is a miss.
#
# Usage: e2e_language_test.sh <path to the built kivra>

set -u

KIVRA=$(realpath "${1:?usage: e2e_language_test.sh <path to kivra>}")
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

# The tree as last read, one object a line: "role|name|description".
TREE="$WORK/tree.txt"

# True once the tree holds a line that is exactly the given one.
tree_has() {
    accessibility_tree lines >"$TREE" 2>"$WORK/tree.err"
    grep -qxF -- "$1" "$TREE"
}

# Reads the tree until it holds the line. A read can take seconds on a busy
# machine, so the limit is 90 seconds of the clock, however many reads that is.
expect_in_tree() {
    local deadline=$((SECONDS + 90))
    until tree_has "$1"; do
        [ "$SECONDS" -lt "$deadline" ] && program_running && sleep 0.2 && continue
        program_running || echo "--- the program has ended" >&2
        echo "--- the accessibility tree as last read:" >&2
        cat "$TREE" "$WORK/tree.err" >&2
        fail "the tree never held: $1"
    done
    echo "   found: $1"
}

echo "-- the program starts in German"
(cd "$WORK" && exec env -u LC_ALL -u LC_MESSAGES LANGUAGE=de LANG=de_DE.UTF-8 \
    LD_PRELOAD="$FAKETIME_LIB" FAKETIME="2026-01-01 10:00:00" DONT_FAKE_MONOTONIC=1 \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy "$KIVRA") >"$WORK/kivra.log" 2>&1 &
APP_PID=$!

expect_in_tree "locale|de_DE"
expect_in_tree "label|STUFE WÄHLEN:|"
expect_in_tree "radio button|STUFE 1, 10 Leben|"

echo "-- OK in the level window"
# The level window's OK..., inside the level window at 3045, 900 twips.
click_twips $((3045 + 1680)) $((900 + 3240)) 1215 495
expect_in_tree "push button|Spielstand öffnen|"
expect_in_tree "label|LEBEN|"
expect_in_tree "label|     VON 1 BIS 100|Der Bereich der versteckten Zahl"

echo "-- 5, 0 and submit: a miss"
click_twips 6600 3960 1575 615
expect_in_tree "label|5|Die eingegebene Zahl"
click_twips 7560 5880 2535 615
expect_in_tree "label|50|Die eingegebene Zahl"
click_twips 5640 6840 3495 1455
expect_in_tree "label|Nochmal versuchen|Was der Spielleiter sagt"
expect_in_tree "label|VON  0  BIS  50|Der Bereich der versteckten Zahl"
expect_in_tree "notification|Nochmal versuchen. Von 0 bis 50. Noch 9 Leben.|"

echo "PASS: the program speaks German"
