#!/bin/bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the package's own tests (debian/tests) as Debian runs them: builds the
# .deb from a copy of the source tree, then lets autopkgtest install it on
# this machine and run every test against the installed /usr/games/kivra.
# Afterwards it removes the package and whatever autopkgtest installed for
# the tests, and fails if the machine's packages differ from before.
#
# Usage: autopkgtest_test.sh <source folder> <scratch folder>
# Needs root (autopkgtest installs the package). autopkgtest's output folder,
# with a failing test's screenshot, is kept in <scratch folder>/out.
set -u

readonly SRC=${1:?usage: autopkgtest_test.sh <source folder> <scratch folder>}
readonly SCRATCH=${2:?usage: autopkgtest_test.sh <source folder> <scratch folder>}

fail() { echo "FAIL: $*" >&2; exit 1; }

# shellcheck source=dpkg_lock.sh
source "$(dirname "$0")/dpkg_lock.sh"

for tool in autopkgtest dpkg-buildpackage flock; do
    command -v "$tool" >/dev/null || fail "$tool is not installed; scripts/setup.sh --test installs it"
done
[ "$(id -u)" -eq 0 ] || fail "autopkgtest installs the package, which needs root"

take_dpkg_lock

installed_packages() {
    dpkg-query -W -f '${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 ~ /^.i/ { print $2 }' | sort
}
! dpkg-query -W -f '${db:Status-Abbrev}' kivra 2>/dev/null | grep -q '^.i' ||
    fail "kivra is installed on this machine; the test would replace it, so it stops (dpkg --purge kivra first)"
installed_packages >"$SCRATCH.before" || fail "cannot list the installed packages"

rm -rf "$SCRATCH"
mkdir -p "$SCRATCH"
copy_source_tree "$SRC" "$SCRATCH/src" || fail "cannot copy the source tree"

# The build-time tests run in the package tests that build it for that; here
# only the installed package counts.
started=$(date +%s)
(cd "$SCRATCH/src" && DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -b -J"$(nproc)" \
    >"$SCRATCH/build.log" 2>&1 </dev/null) ||
    { tail -n 60 "$SCRATCH/build.log"; fail "dpkg-buildpackage failed"; }
echo "dpkg-buildpackage took $(($(date +%s) - started)) s"
deb=$(ls "$SCRATCH"/kivra_*.deb) || fail "dpkg-buildpackage made no kivra .deb: $(ls "$SCRATCH")"

# However the run ends: the package goes, and so does anything installed for
# the tests that was not there before.
restore_machine() {
    local extra
    if dpkg-query -W -f '${db:Status-Abbrev}' kivra 2>/dev/null | grep -q '^.i'; then
        dpkg --purge kivra >"$SCRATCH/purge.log" 2>&1 || cat "$SCRATCH/purge.log" >&2
    fi
    extra=$(installed_packages | comm -13 "$SCRATCH.before" -)
    if [ -n "$extra" ]; then
        echo "removing what the tests installed: $extra"
        # shellcheck disable=SC2086 # one package a word
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq $extra >"$SCRATCH/purge.log" 2>&1 </dev/null ||
            cat "$SCRATCH/purge.log" >&2
    fi
}
trap 'restore_machine; rm -f "$SCRATCH.before"' EXIT

started=$(date +%s)
autopkgtest --output-dir "$SCRATCH/out" "$deb" "$SCRATCH/src" -- null </dev/null >"$SCRATCH/autopkgtest.log" 2>&1
status=$?
echo "autopkgtest took $(($(date +%s) - started)) s"
sed -n '/@@@@@@@@@@@@@@@@@@@@ summary/,$p' "$SCRATCH/autopkgtest.log"
# 0: all passed; 2: some skipped; anything else failed.
if [ "$status" -ne 0 ]; then
    tail -n 120 "$SCRATCH/autopkgtest.log"
    fail "autopkgtest ended with status $status; its output is in $SCRATCH/out"
fi

restore_machine
trap 'rm -f "$SCRATCH.before"' EXIT
after=$(installed_packages | diff "$SCRATCH.before" - | grep '^[<>]')
[ -z "$after" ] || fail "the machine's packages differ from before the test: $after"
echo "the package's own tests passed against the installed package, and it is gone again"
