#!/bin/bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the real program on the desktops players have besides the 800 x 600
# screen: a 1920 x 1080 screen under openbox, where the title windows must
# meet at the middle with the credit as one line and Enter must reach the
# level window; a screen at scale factor 2, where the pictures must be drawn
# from their sharp versions; and no display at all, where the program must
# say so in one line and end with exit status 1.
#
# Under the compositors of the two great desktops, GNOME's mutter and KDE's
# KWin, each headless on a 1920 x 1080 monitor with its Xwayland, the program
# takes the X server as on those desktops: the title windows must meet at the
# middle, the level window must come up and take the keyboard, and Enter must
# bring up the main window.
#
# Usage: e2e_desktops_test.sh wide|scale2|nodisplay|mutter|kwin <path to kivra> <assets folder>
# Set KIVRA_SCREENSHOTS to a folder to keep the pictures taken, and
# KIVRA_WINDOW_MANAGER=xfwm4 to run the wide screen under xfwm4 instead.

set -u

readonly MODE=${1:?usage: e2e_desktops_test.sh wide|scale2|nodisplay|mutter|kwin <kivra> <assets folder>}
readonly KIVRA=${2:?usage: e2e_desktops_test.sh wide|scale2|nodisplay|mutter|kwin <kivra> <assets folder>}
readonly ASSETS=${3:?usage: e2e_desktops_test.sh wide|scale2|nodisplay|mutter|kwin <kivra> <assets folder>}
readonly SKIP=77

# shellcheck source=../../support/e2e_lib.sh
source "$(dirname "$0")/../../support/e2e_lib.sh"
for tool in openbox xprop compare convert; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/setup.sh --test)"; exit 1; }
done
COMPOSITOR_PID=""
stop_compositor() {
    # The compositor, its D-Bus session and what it started, one process group.
    if [ -n "$COMPOSITOR_PID" ] && kill -0 "$COMPOSITOR_PID" 2>/dev/null; then
        kill -- -"$COMPOSITOR_PID" 2>/dev/null
        wait "$COMPOSITOR_PID" 2>/dev/null
    fi
    COMPOSITOR_PID=""
}
trap 'stop_window_manager; stop_compositor; cleanup' EXIT

# The program chooses its platform itself when none is set.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR
mkdir -m 700 "$WORK/runtime"
export XDG_RUNTIME_DIR="$WORK/runtime" SDL_AUDIODRIVER=dummy

start_program() {
    "$KIVRA" >"$WORK/kivra.log" 2>&1 &
    APP_PID=$!
}

exit_with_exit_button() {
    local scale=$1
    # The button (0, 3900 twips, 1335 x 1300) drawn: the window takes clicks.
    wait_for 10 shows_more_colours_than \
        "$((1335 * scale / 15))x$((1300 * scale / 15))+0+$((3900 * scale / 15))" 2 ||
        fail "the EXIT button was not drawn"
    xdotool mousemove $((667 * scale / 15)) $((4550 * scale / 15)) click 1 # Command3, EXIT
    wait_for 10 program_ended || fail "EXIT did not end the program"
    wait "$APP_PID"
    local status=$?
    APP_PID=""
    [ "$status" -eq 0 ] || fail "the program ended with exit code $status"
}

# How many pixels of a colour a rectangle WxH+X+Y of the screen holds.
count_colour() {
    import -window root -crop "$1" +repage "$WORK/count.png" 2>/dev/null
    convert "$WORK/count.png" -fill black +opaque "$2" -fill white -opaque "$2" \
        -format '%[fx:round(mean*w*h)]' info: 2>/dev/null
}

# Whether a rectangle of the screen equals a picture file exactly.
screen_matches() {
    local rect=$1 picture=$2
    import -window root -crop "$rect" +repage "$WORK/shot.png" 2>/dev/null
    [ "$(compare -metric AE "$WORK/shot.png" "$picture" null: 2>&1)" = 0 ]
}

case "$MODE" in
wide)
    start_x_server 1920x1080x24
    start_window_manager "${KIVRA_WINDOW_MANAGER:-openbox}"
    start_program

    # 28800 twips wide: the windows start at the edges of the 800-pixel stretch
    # in the middle (560 to 1360), KIV at 388 and RA at 1350, and keep the
    # middle between them as they slide.
    wait_for 20 titles_shown || fail "the title windows did not appear"
    read -r kiv ra <<<"$(title_lefts)"
    echo "title windows first seen at x = $kiv $ra"
    [ "$kiv" -ge 388 ] && [ "$kiv" -lt 700 ] || fail "KIV started at x = $kiv, not near 388"
    # A reading may fall between the two windows' moves of one tick.
    [ $((kiv + ra)) -ge 1733 ] && [ $((kiv + ra)) -le 1743 ] || fail "the windows are not centred: $kiv $ra"

    # 11720 and 14350 twips: 70 twips of overlap round the middle, 960. They
    # stand there while begin.wav plays, which holds the program for 2.1 s:
    # readings every 100 ms cannot miss that.
    wait_for 30 title_lefts_are "781 957 " || fail "the title windows did not meet at 781 957: $(title_lefts)"
    echo "title windows met at x = 781 957"
    # Held there, the program cannot close them while the credit is looked
    # at; it is let go between readings until the credit, painted before the
    # sound, has reached the screen.
    credit_shown() {
        hold_program
        title_lefts_are "781 957 " || { release_program; fail "the title windows left before the credit was seen"; }
        # The credit's light yellow (0x80FFFF) on both sides of the join, on
        # one row band: "BY T " ends at RA's left edge and "AVO" begins there.
        left=$(count_colour 56x25+901+302 '#FFFF80')
        right=$(count_colour 41x25+957+302 '#FFFF80')
        [ "${left:-0}" -gt 20 ] && [ "${right:-0}" -gt 20 ] && return 0
        release_program
        return 1
    }
    wait_for 10 credit_shown ||
        fail "the credit line is not shown across the join: $left and $right light yellow pixels"
    echo "credit pixels left and right of the join: $left $right"
    [ -n "${KIVRA_SCREENSHOTS:-}" ] && import -window root "$KIVRA_SCREENSHOTS/startup-1920.png"
    release_program

    wait_for 30 has_window 328x260+203+60 || fail "the level window did not appear at its place"
    wait_for 10 titles_gone || fail "the title windows did not close"
    # The window manager gives the new window the keyboard.
    press_key_in 328x260+203+60 Return
    wait_for 10 has_window 800x585+0+0 || fail "Enter did not reach the level window under a window manager"
    echo "Enter applied the level under ${KIVRA_WINDOW_MANAGER:-openbox}"
    exit_with_exit_button 1
    ;;
scale2)
    start_x_server 1600x1200x24
    export QT_SCALE_FACTOR=2
    start_program
    # Everything at twice its size: the level window, then its logo at 8, 8.
    wait_for 40 has_window 656x520+406+120 || fail "the level window did not appear at scale 2"
    # Each picture is awaited as the sharp version, for as long as drawing
    # may take; only a picture drawn and still not sharp fails, and an
    # upscaled one is named as such.
    convert "$ASSETS/layout/logo.bmp" -filter point -resize 200% "$WORK/logo-upscaled.png"
    if ! wait_for 10 screen_matches 160x130+422+136 "$ASSETS/layout/logo@2x.png"; then
        screen_matches 160x130+422+136 "$WORK/logo-upscaled.png" && fail "the logo is the 1x picture upscaled"
        fail "the logo is not its sharp version"
    fi
    echo "the logo is drawn from its sharp version"
    [ -n "${KIVRA_SCREENSHOTS:-}" ] && import -window root "$KIVRA_SCREENSHOTS/level-scale2.png"

    press_key_in 656x520+406+120 Return
    wait_for 10 has_window 1600x1170+0+0 || fail "Enter did not bring up the main window"
    # The host at 0, 5040 twips, below the EXIT button that overlaps its top:
    # 440 x 458 device pixels from its 40th row down to the window's bottom.
    convert "$ASSETS/data/boss2.bmp" -filter point -resize 200% -crop 440x458+0+40 +repage "$WORK/host-upscaled.png"
    convert "$ASSETS/data/boss2@2x.png" -crop 440x458+0+40 +repage "$WORK/host-sharp.png"
    if ! wait_for 10 screen_matches 440x458+0+712 "$WORK/host-sharp.png"; then
        screen_matches 440x458+0+712 "$WORK/host-upscaled.png" && fail "the host is the 1x picture upscaled"
        fail "the host is not its sharp version"
    fi
    echo "the host is drawn from its sharp version"
    # The submit button at 5640, 6840 twips, its 460 x 186 picture centred.
    convert "$ASSETS/layout/cmdg.bmp" -filter point -resize 200% "$WORK/submit-upscaled.png"
    if ! wait_for 10 screen_matches 460x186+754+916 "$ASSETS/layout/cmdg@2x.bmp"; then
        screen_matches 460x186+754+916 "$WORK/submit-upscaled.png" && fail "the submit button is the 1x picture upscaled"
        fail "the submit button is not its sharp version"
    fi
    echo "the submit button is drawn from its sharp version"
    [ -n "${KIVRA_SCREENSHOTS:-}" ] && import -window root "$KIVRA_SCREENSHOTS/main-scale2.png"
    exit_with_exit_button 2
    ;;
mutter | kwin)
    for tool in dbus-run-session setsid Xwayland "${MODE/kwin/kwin_wayland}"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh --test)"
    done
    # The session's first program tells the test the displays it was given,
    # then stays until the test ends the session.
    cat >"$WORK/session.sh" <<EOF
#!/bin/sh
env | grep -E '^(DISPLAY|WAYLAND_DISPLAY|XAUTHORITY)=' >"$WORK/session.partial" && mv "$WORK/session.partial" "$WORK/session.env"
exec sleep 600
EOF
    chmod +x "$WORK/session.sh"
    unset DISPLAY
    export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" GSETTINGS_BACKEND=memory
    mkdir -p "$XDG_CONFIG_HOME"
    if [ "$MODE" = mutter ]; then
        setsid dbus-run-session -- mutter --wayland --headless --virtual-monitor 1920x1080 -- "$WORK/session.sh" \
            >"$WORK/compositor.log" 2>&1 &
    else
        # A copy drops the file capability that KWin's package gives it, which
        # a container may refuse to grant.
        cp "$(command -v kwin_wayland)" "$WORK/kwin_wayland"
        setsid dbus-run-session -- "$WORK/kwin_wayland" --virtual --xwayland --width 1920 --height 1080 \
            --exit-with-session "$WORK/session.sh" >"$WORK/compositor.log" 2>&1 &
    fi
    COMPOSITOR_PID=$!
    wait_for 60 test -s "$WORK/session.env" || { cat "$WORK/compositor.log" >&2; fail "$MODE did not start its session"; }
    DISPLAY=$(sed -n 's/^DISPLAY=//p' "$WORK/session.env")
    WAYLAND_DISPLAY=$(sed -n 's/^WAYLAND_DISPLAY=//p' "$WORK/session.env")
    XAUTHORITY=$(sed -n 's/^XAUTHORITY=//p' "$WORK/session.env")
    export DISPLAY WAYLAND_DISPLAY XAUTHORITY XDG_SESSION_TYPE=wayland
    [ -n "$XAUTHORITY" ] || unset XAUTHORITY
    [ -n "$DISPLAY" ] || { cat "$WORK/compositor.log" >&2; fail "$MODE gave its session no Xwayland display"; }
    wait_for 30 x_server_answers || { cat "$WORK/compositor.log" >&2; fail "$MODE's Xwayland on $DISPLAY takes no connection"; }
    echo "$MODE: Xwayland on $DISPLAY, Wayland on $WAYLAND_DISPLAY"
    start_program

    wait_for 30 titles_shown || fail "the title windows did not appear under $MODE"
    wait_for 30 title_lefts_are "781 957 " || fail "the title windows did not meet at 781 957 under $MODE: $(title_lefts)"
    echo "title windows met at x = 781 957"
    # A compositor places the window where it likes; only its size is known.
    # The first shown window of that size: under KWin its frame's and the
    # program's own, which has the keyboard, is the last.
    level_windows() {
        local id
        for id in $(xwininfo -root -tree 2>/dev/null | awk '/^ +0x/ && $(NF - 1) ~ /^328x260\+/ { print $1 }'); do
            xwininfo -id "$id" 2>/dev/null | grep -q IsViewable && echo "$id"
        done
    }
    level_window_shown() { [ -n "$(level_windows)" ]; }
    wait_for 30 level_window_shown || fail "the level window did not appear under $MODE"
    echo "the level window stands at $(xwininfo -id "$(level_windows | tail -n 1)" | sed -n 's/^ *-geometry //p')"
    wait_for 10 titles_gone || fail "the title windows did not close"
    # The compositor gives the new window the keyboard; Enter reaches it.
    level_has_keyboard() { window_has_keyboard "$(level_windows | tail -n 1)"; }
    wait_for 10 level_has_keyboard || fail "$MODE did not give the level window the keyboard"
    xdotool key Return
    main_window_shown() { xwininfo -root -tree 2>/dev/null | grep -qE ' 800x585\+'; }
    wait_for 10 main_window_shown || fail "Enter did not bring up the main window under $MODE"
    echo "Enter applied the level under $MODE"
    ;;
nodisplay)
    unset DISPLAY
    "$KIVRA" >"$WORK/out.log" 2>"$WORK/err.log" &
    APP_PID=$!
    wait_for 20 program_ended || fail "without a display the program did not end"
    wait "$APP_PID"
    status=$?
    APP_PID=""
    cat "$WORK/err.log"
    [ "$status" -eq 1 ] || fail "without a display the program ended with exit code $status, not 1"
    [ "$(wc -l <"$WORK/err.log")" -eq 1 ] || fail "without a display the program wrote more than one line"
    grep -q 'cannot open an X or Wayland display' "$WORK/err.log" || fail "the line does not say what is wrong"
    ;;
*)
    fail "unknown mode $MODE"
    ;;
esac
echo "PASS: $MODE"
