# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Shell helpers that give a private X server a screen reader, as a blind
# player's desktop has one: a D-Bus session bus with the accessibility bus,
# speech-dispatcher whose only voice writes each utterance to a file, and Orca.
# Source it after e2e_lib.sh and start_x_server; it needs SKIP and WORK.
# start_screen_reader sets SPEECH, the file of what was spoken, one utterance
# a line, and ORCA_DEBUG, Orca's debug log, which says why an event was
# spoken or dropped. start_accessibility_bus alone gives the session and its
# accessibility bus without a screen reader, for a test that reads the
# program's accessibility tree itself.

for tool in dbus-daemon speech-dispatcher spd-say orca /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit $SKIP
    fi
done

ACCESSIBILITY_TREE=$(realpath "$(dirname "${BASH_SOURCE[0]}")/accessibility_tree.py")
SPEECH="$WORK/speech.log"
ORCA_DEBUG="$WORK/orca-debug.log"
BUS_PID=""
A11Y_PID=""
SPEECHD_PID=""
ORCA_PID=""

# Stops one process this file started, by its id, and waits for it; one that
# is still there after 5 s is killed.
stop_pid() {
    [ -n "$1" ] && kill -0 "$1" 2>/dev/null || return 0
    kill "$1" 2>/dev/null
    wait_for 5 pid_gone "$1" || kill -9 "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}

pid_gone() {
    ! kill -0 "$1" 2>/dev/null || [ "$(ps -o stat= -p "$1" 2>/dev/null | cut -c1)" = Z ]
}

stop_screen_reader() {
    stop_pid "$ORCA_PID"
    stop_pid "$SPEECHD_PID"
    stop_pid "$A11Y_PID"
    stop_pid "$BUS_PID"
    ORCA_PID="" SPEECHD_PID="" A11Y_PID="" BUS_PID=""
}

# The speech log from line $1 on.
speech_since() {
    tail -n "+$1" "$SPEECH" 2>/dev/null
}

speech_lines() {
    if [ -f "$SPEECH" ]; then wc -l <"$SPEECH"; else echo 0; fi
}

# True once the speech log, from line $1 on, holds the text $2 (a fixed text,
# matched without regard to case).
spoken_since() {
    speech_since "$1" | grep -qiF -- "$2"
}

# A desktop session of the player's own, private to this test: its HOME,
# runtime folder and settings, so that nothing of the machine's user, root
# included, is read or changed; its session bus, and the accessibility bus on
# which a program shows its tree.
start_accessibility_bus() {
    export HOME="$WORK/home"
    export XDG_RUNTIME_DIR="$WORK/runtime"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
    export GSETTINGS_BACKEND=memory
    export NO_AT_BRIDGE=0
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS

    # The session bus, which also starts the accessibility bus on demand.
    dbus-daemon --session --nofork --nopidfile --print-address=3 \
        --address="unix:path=$XDG_RUNTIME_DIR/bus" 3>"$WORK/bus-address" >"$WORK/dbus.log" 2>&1 &
    BUS_PID=$!
    wait_for 20 test -s "$WORK/bus-address" || { cat "$WORK/dbus.log" >&2; fail "the session bus did not start"; }
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$WORK/bus-address")
    export DBUS_SESSION_BUS_ADDRESS

    # The accessibility bus, on which the program and Orca meet; it also
    # switches accessibility on for the session.
    /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$WORK/at-spi.log" 2>&1 &
    A11Y_PID=$!
    wait_for 20 accessibility_bus_up || { cat "$WORK/at-spi.log" >&2; fail "the accessibility bus did not start"; }
}

# The session with a screen reader: the accessibility bus, speech-dispatcher
# and Orca.
start_screen_reader() {
    start_accessibility_bus

    # speech-dispatcher with one output module, whose "synthesis" appends the
    # text to the speech log. It still needs an audio method, never used.
    local conf="$WORK/speechd"
    mkdir -p "$conf/modules"
    cat >"$conf/speechd.conf" <<EOF
LogLevel 3
LogDir "$WORK"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "logger" "sd_generic" "logger.conf"
DefaultModule logger
DefaultLanguage "en"
EOF
    cat >"$conf/modules/logger.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>'$SPEECH'"
GenericStripPunctChars ""
GenericRecodeFallback "?"
AddVoice "en" "MALE1" "logger"
DefaultVoice "logger"
GenericLanguage "en" "en" "utf-8"
EOF
    # Clients start a speech-dispatcher of their own when they find none, and
    # that one would win the race with this one, speak through the machine's
    # voices and outlive the test: the session's user settings forbid it.
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
    echo "DisableAutoSpawn" >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
    speech-dispatcher --run-single --timeout 0 --config-dir "$conf" \
        --communication-method unix_socket --socket-path default >"$WORK/speechd.out" 2>&1 &
    SPEECHD_PID=$!
    : >"$SPEECH"
    wait_for 30 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" &&
        wait_for 30 speech_path_works || {
        cat "$WORK/speechd.out" "$WORK"/speech-dispatcher.log >&2 2>/dev/null
        fail "speech-dispatcher did not write to the speech log"
    }

    # Orca with preferences of its own, and its debug log.
    mkdir -p "$WORK/orca-prefs"
    orca --replace -u "$WORK/orca-prefs" --debug-file="$ORCA_DEBUG" >"$WORK/orca.out" 2>&1 &
    ORCA_PID=$!
    wait_for 60 orca_listening || { tail -n 40 "$WORK/orca.out" "$ORCA_DEBUG" >&2; fail "Orca did not start"; }
    echo "screen reader running"
}

accessibility_bus_up() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}

speech_path_works() {
    timeout 10 spd-say -w "speech check" >/dev/null 2>&1 && grep -q "speech check" "$SPEECH"
}

# Orca has registered its event listeners and said it is on.
orca_listening() {
    program_running_pid "$ORCA_PID" || return 1
    grep -q "Screen reader on" "$SPEECH" 2>/dev/null || grep -qi "Loading Orca" "$SPEECH" 2>/dev/null ||
        grep -q "ORCA: Startup complete" "$ORCA_DEBUG" 2>/dev/null
}

program_running_pid() {
    [ -n "$1" ] && kill -0 "$1" 2>/dev/null
}

# Reads the program's accessibility tree: "lines" prints every object as
# "role|name|description" after the locale the program reports, "reviewable
# WANTED" counts what a review of the screen would read (accessibility_tree.py
# says more). Debian's own Python has the accessibility bindings Orca uses.
# A program that stops answering would hold the read up: 30 s end it.
accessibility_tree() {
    timeout 30 /usr/bin/python3 "$ACCESSIBILITY_TREE" "$@"
}

# The tree as last read by the helpers below, one object a line, and what the
# read said on standard error; a failure shows both.
TREE="$WORK/tree.txt"

# Records, from now on, every piece of news the program gives screen
# readers, whichever way its Qt gives it, one a line.
ANNOUNCED="$WORK/announced.txt"
listen_for_announcements() {
    timeout 300 /usr/bin/python3 "$ACCESSIBILITY_TREE" announcements 280 >"$ANNOUNCED" 2>"$WORK/announced.err" &
    wait_for 20 grep -qx listening "$ANNOUNCED" ||
        { cat "$WORK/announced.err" >&2; fail "the accessibility bus did not take the listener"; }
}

# Waits until the program has announced exactly the given text.
expect_announced() {
    if ! wait_for 30 grep -qxF -- "$1" "$ANNOUNCED"; then
        echo "--- announced so far:" >&2
        cat "$ANNOUNCED" "$WORK/announced.err" >&2
        fail_with_tree "the program never announced: $1"
    fi
    echo "   announced: $1"
}

# True once the tree holds a line that is exactly the given one.
tree_has() {
    accessibility_tree lines >"$TREE" 2>"$WORK/tree.err"
    grep -qxF -- "$1" "$TREE"
}

# Fails with the message, after the tree as last read.
fail_with_tree() {
    program_running || echo "--- the program has ended" >&2
    echo "--- the accessibility tree as last read:" >&2
    cat "$TREE" "$WORK/tree.err" >&2
    fail "$1"
}

# Reads the tree until it holds the line. A read can take seconds on a busy
# machine, so the limit is 90 seconds of the clock, however many reads that is.
expect_in_tree() {
    local deadline=$((SECONDS + 90))
    until tree_has "$1"; do
        [ "$SECONDS" -lt "$deadline" ] && program_running && sleep 0.2 && continue
        fail_with_tree "the tree never held: $1"
    done
    echo "   found: $1"
}
