# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shell helpers for the end-to-end tests, which play the real program on a
# private X server with the mouse and keyboard. Source it after setting KIVRA
# and SKIP; it sets up WORK, a clean-up on exit, and the helpers below.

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

# Where a failing test keeps its screenshot: the folder the test runner
# names, else autopkgtest's artifacts, else the folder the test runs in (CTest
# runs it in the build folder).
failure_folder() {
    echo "${KIVRA_FAILURE_DIR:-${AUTOPKGTEST_ARTIFACTS:-$PWD/e2e-failures}}"
}

# Says what went wrong and everything the test could see at that moment: the
# windows with their places and whether they are shown, the title windows'
# edges, which window has the keyboard, a screenshot kept beside the build,
# and the program's output. One failure should be enough to find the cause.
fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
        echo "--- windows on the screen (id, title, WxH+X+Y, shown or not):" >&2
        xwininfo -root -tree 2>&1 | grep -E '^ +0x' | while read -r id rest; do
            state=$(xwininfo -id "$id" 2>/dev/null | sed -n 's/^ *Map State: //p')
            # Qt's many hidden helper windows say nothing.
            [[ "$rest" == '(has no name)'* && "$state" != IsViewable ]] && continue
            echo "  $id $rest ${state:-gone}"
        done >&2
        echo "--- title windows' left edges: $(title_lefts)" >&2
        echo "--- window with the keyboard: $(xdotool getwindowfocus 2>&1)" >&2
        local folder shot
        folder=$(failure_folder)
        shot="$folder/$(basename "$0" .sh)${MODE:+-$MODE}-$(date +%Y%m%d-%H%M%S)-$$.png"
        if mkdir -p "$folder" && import -window root "$shot" 2>/dev/null; then
            echo "--- screenshot: $shot" >&2
        else
            echo "--- no screenshot could be written to $folder" >&2
        fi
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

# The ids of the shown windows whose size and place on the screen are exactly
# the given WxH+X+Y: under a window manager both its frame and the program's
# window inside it. A window that Qt has created but not yet mapped, or has
# hidden, does not count: keys and clicks would not reach it.
shown_windows() {
    local id found=1
    for id in $(xwininfo -root -tree 2>/dev/null | awk -v g="$1" '/^ +0x/ {
            size = $(NF - 1); sub(/\+.*/, "", size); if (size $NF == g) print $1 }'); do
        if xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable'; then
            echo "$id"
            found=0
        fi
    done
    return $found
}

has_window() {
    shown_windows "$1" >/dev/null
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

# Whether the title windows' left edges are exactly the given list, as
# title_lefts prints it ("221 397 ").
title_lefts_are() {
    [ "$(title_lefts)" = "$1" ]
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

# Stops the program where it stands, so that a passing state (windows at a
# place they leave again) can be looked at for as long as the test needs: the
# X server keeps the windows as they are. release_program lets it go on.
hold_program() {
    kill -STOP "$APP_PID" 2>/dev/null
}

release_program() {
    kill -CONT "$APP_PID" 2>/dev/null
    return 0
}

program_running() {
    kill -0 "$APP_PID" 2>/dev/null
}

program_ended() {
    ! program_running
}

# Starts a private X server with the screen given as WxHxD, and any further
# arguments for Xvfb, and exports its DISPLAY; -displayfd lets it choose a
# free display number itself and tells it once it accepts connections.
x_server_answers() {
    xdpyinfo >/dev/null 2>&1
}

# Starts a private X server and waits until a client can connect to it: on a
# busy machine, with other tests starting and ending their own servers, the
# number a server reports is not always one a client reaches at once. A
# server that takes no connection is replaced by a fresh one, once.
# -noreset: by default the server resets itself each time its last client
# leaves, and a program that connects while it does is refused; the check
# below is such a last client, and so is every tool between two programs.
start_x_server() {
    local attempt
    for attempt in 1 2; do
        Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset "${@:2}" 3>"$WORK/display" 2>"$WORK/xvfb.log" &
        XVFB_PID=$!
        wait_for 20 test -s "$WORK/display" || { cat "$WORK/xvfb.log" >&2; fail "Xvfb did not start"; }
        DISPLAY=":$(head -n1 "$WORK/display")"
        export DISPLAY
        if wait_for 10 x_server_answers; then
            echo "X server on $DISPLAY"
            return 0
        fi
        echo "X server on $DISPLAY takes no connection (attempt $attempt)" >&2
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
        : >"$WORK/display"
    done
    cat "$WORK/xvfb.log" >&2
    fail "no X server took a connection"
}

# A control's rectangle given in twips, 15 to a pixel, as "WxH+X+Y".
twips_rect() {
    echo "$(($3 / 15))x$(($4 / 15))+$(($1 / 15))+$(($2 / 15))"
}

# The checksum of a rectangle once it has stayed the same for half a second;
# fails after the given seconds.
settled_pixels() {
    local rect=$1 seconds=$2 previous="" now
    local tries=$((seconds * 5))
    while [ "$tries" -gt 0 ]; do
        sleep 0.1
        now=$(pixels "$rect")
        if [ "$now" = "$previous" ]; then
            sleep 0.4
            [ "$(pixels "$rect")" = "$now" ] && { echo "$now"; return 0; }
        fi
        previous=$now
        tries=$((tries - 1))
    done
    return 1
}

# The ids of the shown windows whose title is exactly the given text.
windows_titled() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null
}

# The id of a shown window titled as given whose size is none of the given
# WxH sizes, e.g. a message box beside the main window and a level window
# still closing, which all take the program's name as their title.
other_window_titled() {
    local title=$1 id WINDOW X Y WIDTH HEIGHT SCREEN
    shift
    for id in $(windows_titled "$title"); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        case " $* " in
        *" ${WIDTH}x${HEIGHT} "*) ;;
        *)
            echo "$id"
            return 0
            ;;
        esac
    done
    return 1
}

# Gives a window the keyboard, as a window manager would on a click.
focus_window() {
    xdotool windowfocus --sync "$1"
}

# Whether the window of the given id (decimal or 0x hex) has the keyboard.
window_has_keyboard() {
    local focused
    focused=$(xdotool getwindowfocus 2>/dev/null) || return 1
    [ "$(($1))" = "$((focused))" ]
}

# Whether the shown window of the given WxH+X+Y has the keyboard.
has_keyboard() {
    local id
    for id in $(shown_windows "$1"); do
        window_has_keyboard "$id" && return 0
    done
    return 1
}

# Presses a key once the window of the given WxH+X+Y has taken the keyboard
# itself: a key pressed before then would go nowhere. Fails after 20 seconds.
press_key_in() {
    wait_for 20 has_keyboard "$1" || fail "the window $1 did not take the keyboard, so $2 would be lost"
    xdotool key "$2"
}

window_gone() {
    ! xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'
}

# True once a rectangle shows more than the given number of colours: a
# control drawn with its text, rather than a bare background.
shows_more_colours_than() {
    local count
    count=$(import -window root -crop "$1" png:- 2>/dev/null | identify -format %k - 2>/dev/null)
    [ -n "$count" ] && [ "$count" -gt "$2" ]
}

# Starts a window manager (openbox, or xfwm4 without its compositor) on the
# X server in DISPLAY, with a HOME and settings of its own under WORK, and
# waits until it has taken charge of the screen. Sets WM_PID.
WM_PID=""
start_window_manager() {
    local name=$1
    mkdir -p "$WORK/wm-home/.config"
    case "$1" in
    openbox) set -- openbox --sm-disable ;;
    # xfwm4 reads its settings through xfconf, which needs a D-Bus session.
    xfwm4) set -- dbus-run-session -- xfwm4 --compositor=off --sm-client-disable ;;
    esac
    HOME="$WORK/wm-home" XDG_CONFIG_HOME="$WORK/wm-home/.config" "$@" >"$WORK/wm.log" 2>&1 &
    WM_PID=$!
    wait_for 20 window_manager_running || { cat "$WORK/wm.log" >&2; fail "the window manager $name did not start"; }
    echo "window manager $name running"
}

# A window manager that follows the desktop conventions names itself on the root window.
window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

stop_window_manager() {
    if [ -n "$WM_PID" ] && kill -0 "$WM_PID" 2>/dev/null; then
        kill "$WM_PID" 2>/dev/null
        wait "$WM_PID" 2>/dev/null
    fi
    WM_PID=""
}

# Debian's libfaketime, for runs that stop the program's clock so that every
# hidden number is known (at 10:00:00 it is 19); the run skips without it.
# Preload it with: LD_PRELOAD="$FAKETIME_LIB" FAKETIME="2026-01-01 10:00:00"
# DONT_FAKE_MONOTONIC=1, which keeps Qt's timers on the real monotonic clock,
# and, for a sanitizer build, verify_asan_link_order=0 in ASAN_OPTIONS.
find_faketime() {
    local candidate
    FAKETIME_LIB=""
    for candidate in /usr/lib/*/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1; do
        [ -e "$candidate" ] && FAKETIME_LIB=$candidate && return 0
    done
    echo "SKIP: libfaketime is not installed"
    exit $SKIP
}

# A desktop panel under the window manager: a small window at the given
# xmessage geometry that asks, through its struts, to keep part of the
# screen's edges for itself (_NET_WM_STRUT_PARTIAL's twelve numbers, then
# _NET_WM_STRUT's four), until the root window's work area begins with the
# given "left, top, width, height". Sets PANEL_PID; stop_panel ends it.
PANEL_PID=""
start_panel() {
    local geometry=$1 partial=$2 strut=$3 area=$4 panel
    xmessage -geometry "$geometry" -title kivra-panel panel >"$WORK/panel.log" 2>&1 &
    PANEL_PID=$!
    wait_for 20 panel_window >/dev/null || fail "the panel window did not appear"
    panel=$(panel_window)
    # Openbox, when it is still starting as the panel asks to be shown, can
    # read that request and then hold it until some other event reaches it,
    # so the panel would stay unmapped, its struts unread, as long as nothing
    # else happens on the screen. Asking again until it stands there wakes it.
    wait_for 20 panel_on_screen "$panel" ||
        fail "the window manager did not show the panel: $(xwininfo -id "$panel" 2>&1 | grep 'Map State')"
    xprop -id "$panel" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL "$partial" ||
        fail "the panel's struts could not be set"
    xprop -id "$panel" -f _NET_WM_STRUT 32c -set _NET_WM_STRUT "$strut" || fail "the panel's struts could not be set"
    wait_for 20 work_area_begins "$area" ||
        fail "the window manager did not leave the panel its room: $(xprop -root _NET_WORKAREA 2>&1)"
    xprop -root _NET_WORKAREA
}

panel_window() {
    local id
    id=$(xdotool search --name '^kivra-panel$' 2>/dev/null | head -n1)
    [ -n "$id" ] && echo "$id"
}

panel_on_screen() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' && return 0
    xdotool windowmap "$1" 2>/dev/null
    return 1
}

work_area_begins() {
    xprop -root _NET_WORKAREA 2>/dev/null | grep -q "= $1,"
}

stop_panel() {
    if [ -n "$PANEL_PID" ] && kill -0 "$PANEL_PID" 2>/dev/null; then
        kill "$PANEL_PID" 2>/dev/null
        wait "$PANEL_PID" 2>/dev/null
    fi
    PANEL_PID=""
}

# The game's main window: the shown window titled KIVRA that is not the
# level window (328 x 260). Sets MAIN, X, Y, WIDTH and HEIGHT.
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

# The main window's place as "WxH+X+Y".
main_window_place() {
    main_window_found || return 1
    echo "${WIDTH}x${HEIGHT}+${X}+${Y}"
}

main_window_place_is() {
    [ "$(main_window_place)" = "$1" ]
}

# Where a point of the main window's layout, given in twips from its corner,
# stands on the screen ("x y"), the layout drawn at the largest scale that
# fits the window and centred in it. Reads X, Y, WIDTH and HEIGHT as
# main_window_found set them.
scene_point() {
    local left=$1 top=$2 scene_width=$((800 * HEIGHT / 585))
    [ "$scene_width" -gt "$WIDTH" ] && scene_width=$WIDTH
    local scene_height=$((scene_width * 585 / 800))
    local ox=$(((WIDTH - scene_width) / 2)) oy=$(((HEIGHT - scene_height) / 2))
    echo "$((X + ox + left * scene_width / 12000)) $((Y + oy + top * scene_width / 12000))"
}

# Clicks a point of the main window's layout, given in twips.
click_scene() {
    local point
    point=$(scene_point "$1" "$2")
    # shellcheck disable=SC2086
    xdotool mousemove $point click 1
}

# The colour of the screen at a point of the main window's layout, as "r,g,b".
scene_colour() {
    local point
    point=$(scene_point "$1" "$2")
    import -window root -crop "1x1+${point/ /+}" -depth 8 txt:- 2>/dev/null | tail -n1 |
        sed -n 's/.*(\([0-9]*,[0-9]*,[0-9]*\).*/\1/p'
}

# Whether the keypad's 5 is drawn where the main window's scale puts it: its
# olive face a little inside its left edge, clear of the digit.
keypad_drawn_at_scale() {
    main_window_found && [ "$(scene_colour 6700 4260)" = "128,128,0" ]
}

# Drags the main window by the pointer from a point (x y) by DX DY pixels,
# as a player holding the button does. The window system takes over only
# once the program has seen the pointer moving with the button held, which a
# loaded machine may see late; so the pointer creeps on until the window
# has begun to follow, and only then travels DX DY more before it is let go.
# Fails when the window does not begin to follow within 10 seconds.
drag_main_window() {
    local x=$1 y=$2 dx=$3 dy=$4 before step_x step_y tries=200 i
    before=$(main_window_place)
    step_x=$((dx > 0 ? 2 : dx < 0 ? -2 : 0)) step_y=$((dy > 0 ? 2 : dy < 0 ? -2 : 0))
    xdotool mousemove "$x" "$y" mousedown 1
    while [ "$(main_window_place)" = "$before" ]; do
        tries=$((tries - 1))
        if [ "$tries" -le 0 ]; then
            xdotool mouseup 1
            fail "the window did not follow the pointer dragged from $x, $y: $(main_window_place)"
        fi
        x=$((x + step_x)) y=$((y + step_y))
        xdotool mousemove "$x" "$y"
        sleep 0.05
    done
    for i in $(seq 10); do
        xdotool mousemove $((x + dx * i / 10)) $((y + dy * i / 10))
        sleep 0.05
    done
    sleep 0.3
    xdotool mouseup 1
}
