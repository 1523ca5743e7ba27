#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the saved-game tests that hang on permission bits as a user without
# root's rights, and fails unless every one of them ran and passed: root
# ignores those bits, so under root they would only skip.
# Usage: run_as_user.sh TEST-BINARY GTEST-FILTER
set -euo pipefail

binary=$1
filter=$2

# Under root in /tmp itself: a TMPDIR of root's own may be closed to the user.
if [[ $(id -u) -eq 0 ]]; then
    work=$(mktemp -d /tmp/kivra-as-user.XXXXXX)
else
    work=$(mktemp -d "${TMPDIR:-/tmp}/kivra-as-user.XXXXXX")
fi
trap 'rm -rf "$work"' EXIT
log=$work/output.txt

if [[ $(id -u) -eq 0 ]]; then
    user=nobody
    command -v setpriv >/dev/null || { echo "setpriv (util-linux) is needed to drop root's rights" >&2; exit 1; }
    # The user may not reach the build folder, so the binary runs from a
    # folder of its own; the tests' files go there too.
    mkdir "$work/home"
    cp "$binary" "$work/home/tests"
    chmod 0755 "$work" "$work/home/tests"
    # A sanitizer's suppressions file may lie where the user cannot read it.
    if [[ ${LSAN_OPTIONS:-} =~ (^|:)suppressions=([^:]*) ]]; then
        cp "${BASH_REMATCH[2]}" "$work/home/lsan.supp"
        LSAN_OPTIONS=${LSAN_OPTIONS/suppressions=${BASH_REMATCH[2]}/suppressions=$work/home/lsan.supp}
        export LSAN_OPTIONS
    fi
    chown -R "$user:$(id -gn "$user")" "$work/home"
    run=(setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups
         env HOME="$work/home" TMPDIR="$work/home" "$work/home/tests")
else
    user=$(id -un)
    mkdir "$work/home"
    run=(env TMPDIR="$work/home" "$binary")
fi

status=0
(cd "$work/home" && "${run[@]}" --gtest_filter="$filter" --gtest_color=no) >"$log" 2>&1 || status=$?
cat "$log"
echo "(run as user $user)"

if [[ $status -ne 0 ]]; then
    exit "$status"
fi
if grep -q '^\[  SKIPPED \]' "$log"; then
    echo "FAILED: permission tests skipped as user $user" >&2
    exit 1
fi
if ! grep -Eq '^\[  PASSED  \] [1-9][0-9]* tests?\.' "$log"; then
    echo "FAILED: no permission test ran as user $user" >&2
    exit 1
fi
