#!/bin/bash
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

for tool in Xvfb xdotool xwininfo import md5sum; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit $SKIP
    fi
done

WORK=$(mktemp -d)
XVFB_PID=""
APP_PID=""

cleanup() {
    if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
        kill -9 "$APP_PID" 2>/dev/null
        wait "$APP_PID" 2>/dev/null
    fi
    if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ]; then
        echo "--- windows on the screen:" >&2
        xwininfo -root -tree 2>&1 | grep -E '^ +0x' >&2
    fi
    echo "--- program output:" >&2
    cat "$WORK/kivra.log" >&2 2>/dev/null
    exit 1
}

# Runs a command every 100 ms until it succeeds; fails after the given seconds.
wait_for() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    while ! "$@"; do
        tries=$((tries - 1))
        [ "$tries" -le 0 ] && return 1
        sleep 0.1
    done
}

# The geometry of every window as "WxH+X+Y", absolute, one a line.
windows() {
    xwininfo -root -tree 2>/dev/null | awk '/^ +0x/ { print $(NF - 1) }'
}

has_window() {
    windows | grep -qx -- "$1"
}

lacks_window() {
    ! has_window "$1"
}

# The left edges of the title windows (180 x 98 pixels at top 230).
title_lefts() {
    xwininfo -root -tree 2>/dev/null | awk '/^ +0x/ && $(NF - 1) ~ /^180x98\+/ && $NF ~ /\+230$/ {
        split($NF, at, "+"); print at[2] }' | sort -n | tr '\n' ' '
}

# A checksum of the screen's pixels in a rectangle WxH+X+Y.
pixels() {
    import -window root -crop "$1" rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}

titles_shown() {
    [ -n "$(title_lefts)" ]
}

titles_gone() {
    [ -z "$(title_lefts)" ]
}

pixels_differ_from() {
    [ "$(pixels "$1")" != "$2" ]
}

# Clicks the centre of a control given in twips, 15 to a pixel.
click_twips() {
    local left=$1 top=$2 width=$3 height=$4
    local x=$(((left + width / 2) / 15)) y=$(((top + height / 2) / 15))
    xdotool mousemove "$x" "$y" click 1
}

program_running() {
    kill -0 "$APP_PID" 2>/dev/null
}

program_ended() {
    ! program_running
}

# A private X server; -displayfd lets it choose a free display number itself
# and tells it once it accepts connections.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
wait_for 20 test -s "$WORK/display" || { cat "$WORK/xvfb.log" >&2; fail "Xvfb did not start"; }
DISPLAY=":$(head -n1 "$WORK/display")"
export DISPLAY
echo "X server on $DISPLAY"

# The program chooses X itself when no platform is set.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
mkdir -m 700 "$WORK/runtime"
XDG_RUNTIME_DIR="$WORK/runtime" SDL_AUDIODRIVER=dummy "$KIVRA" >"$WORK/kivra.log" 2>&1 &
APP_PID=$!

# The title windows appear at the screen's edges and slide towards the middle.
wait_for 20 titles_shown || fail "the title windows did not appear"
first=$(title_lefts)
echo "title windows at x = $first"
moved=""
for _ in $(seq 100); do
    now=$(title_lefts)
    if [ -n "$now" ] && [ "$now" != "$first" ]; then
        moved=$now
        break
    fi
    sleep 0.1
done
[ -n "$moved" ] || fail "the title windows did not move from x = $first"
echo "title windows moved to x = $moved"

if [ -n "${KIVRA_SCREENSHOTS:-}" ]; then
    # The windows stand still while begin.wav plays, with the credit line shown.
    previous=""
    for _ in $(seq 200); do
        now=$(title_lefts)
        [ -n "$now" ] && [ "$now" = "$previous" ] && break
        previous=$now
        sleep 0.1
    done
    import -window root "$KIVRA_SCREENSHOTS/screenshot-startup.png"
fi

# The level window: 4920 x 3900 twips at 3045, 900; the title windows go.
wait_for 30 has_window 328x260+203+60 || fail "the level window did not appear"
wait_for 10 titles_gone || fail "the title windows did not close"
echo "level window shown, title windows closed"
if [ -n "${KIVRA_SCREENSHOTS:-}" ]; then
    sleep 0.3
    import -window root "$KIVRA_SCREENSHOTS/screenshot-level.png"
fi

# Enter at once chooses LEVEL 1: the main window fills the screen's top.
xdotool key Return
wait_for 10 has_window 800x585+0+0 || fail "Enter did not bring up the main window"
wait_for 10 lacks_window 328x260+203+60 || fail "the level window did not close"
echo "main window shown, level window closed"

# The keypad keys in 42: the entry display (5160, 1680, 4215 x 855) changes.
readonly ENTRY=281x57+344+112
entryBefore=$(pixels $ENTRY)
click_twips 4680 3960 1575 615 # Cmd4
click_twips 6600 3060 1575 615 # cmd2
wait_for 10 pixels_differ_from $ENTRY "$entryBefore" || fail "the keypad did not reach the entry display"
echo "keyed in 42"

# The submit button answers in the balloon (Label1 at 2280, 3720, 1815 x 1695).
readonly BALLOON=121x113+152+248
balloonBefore=$(pixels $BALLOON)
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
