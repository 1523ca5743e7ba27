# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the test that builds and checks the Debian package: it holds
# /tmp/kivra-dpkg-<release>.lock while it works with a release's chroots, so
# that two runs of it for one release (two clones, or CI beside a run by
# hand) never fight over the cached chroot tarball or the machine's cores,
# while the builds of two releases may run side by side. A test started
# under "flock /tmp/kivra-dpkg-<release>.lock ..." already holds it through
# that command, and waiting for it again would wait for ever: then it goes on
# at once.
KIVRA_DPKG_LOCK=

lock_held_by_an_ancestor() {
    local pid=$PPID args
    while [ "$pid" -gt 1 ] 2>/dev/null; do
        args=$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)
        case "$args" in
        flock*"$KIVRA_DPKG_LOCK"*) return 0 ;;
        esac
        pid=$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -d' ' -f2) || return 1
    done
    return 1
}

# Takes the lock of the release $1.
take_dpkg_lock() {
    KIVRA_DPKG_LOCK=/tmp/kivra-dpkg-$1.lock
    lock_held_by_an_ancestor && return 0
    exec 9>>"$KIVRA_DPKG_LOCK"
    if ! flock -n 9; then
        echo "waiting for $KIVRA_DPKG_LOCK, held by another package build"
        flock -w 3600 9 || { echo "FAIL: $KIVRA_DPKG_LOCK stayed busy for an hour" >&2; exit 1; }
    fi
}

# Copies the files a clone has, as they are now in the working tree, from the
# source folder to an empty folder: no build folder, no .git.
copy_source_tree() {
    local from=$1 to=$2
    mkdir -p "$to"
    if git -C "$from" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        (cd "$from" && git ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
            tar --null --files-from=- -cf -) | tar -xf - -C "$to"
    else
        tar -C "$from" --exclude='./.git' --exclude='./build*' --exclude='./obj-*' -cf - . | tar -xf - -C "$to"
    fi
}

# Runs a command with only standard input, output and error open. Tools that
# hand a pipe's number to /bin/sh (mmdebstrap does, through apt) fail when
# that number has two digits, which dash cannot read, and it has two where
# the test runner and this script left file descriptors open: the lock's,
# the runner's own.
with_standard_fds_only() {
    (
        for fd in /proc/$BASHPID/fd/*; do
            fd=${fd##*/}
            [ "$fd" -gt 2 ] && eval "exec $fd>&-" 2>/dev/null
        done
        exec "$@"
    )
}
