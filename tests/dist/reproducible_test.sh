#!/bin/bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Proves that the package is reproducible: reprotest builds it twice from a
# copy of the source tree, the second time with everything varied that this
# machine lets vary, and the two sets of .deb files (the -dbgsym one too) must
# be byte for byte the same. A date or a build path that slips into the
# program, the manual page or a generated file fails it, and diffoscope's
# report of where the files differ is kept in <scratch folder>/out.
#
# Varied: the environment, the build folder's path, the kernel version that
# uname reports, ASLR, the number of CPUs, the time (faketime, months ahead),
# the order in which the file system lists files (disorderfs, over FUSE), the
# host and domain names (a user namespace), HOME, the locale, PATH, the time
# zone and the umask: all that reprotest knows but the user and group, which
# needs a second, unprivileged account with sudo rights made for it, more
# than a test should change on the machine it runs on.
#
# Usage: reproducible_test.sh <source folder> <scratch folder>
set -u

readonly SRC=${1:?usage: reproducible_test.sh <source folder> <scratch folder>}
readonly SCRATCH=${2:?usage: reproducible_test.sh <source folder> <scratch folder>}

fail() { echo "FAIL: $*" >&2; exit 1; }

# shellcheck source=dpkg_lock.sh
source "$(dirname "$0")/dpkg_lock.sh"

for tool in reprotest diffoscope disorderfs dpkg-buildpackage faketime flock; do
    command -v "$tool" >/dev/null || fail "$tool is not installed; scripts/setup.sh --test installs it"
done

take_dpkg_lock
rm -rf "$SCRATCH"
mkdir -p "$SCRATCH"
copy_source_tree "$SRC" "$SCRATCH/src" || fail "cannot copy the source tree"

readonly VARY=${KIVRA_REPROTEST_VARY:-+all,-user_group}
echo "reprotest varies: $VARY"
started=$(date +%s)
(cd "$SCRATCH" && reprotest --vary="$VARY" --store-dir="$SCRATCH/out" src -- null) \
    </dev/null >"$SCRATCH/reprotest.log" 2>&1
status=$?
echo "reprotest took $(($(date +%s) - started)) s"
grep -E '^(WARNING|ERROR|Reproduction|=======)' "$SCRATCH/reprotest.log"
if [ "$status" -ne 0 ] || ! grep -q 'Reproduction successful' "$SCRATCH/reprotest.log"; then
    tail -n 80 "$SCRATCH/reprotest.log"
    fail "the two builds differ or one failed (status $status); diffoscope's report is in $SCRATCH/out"
fi
rm -rf "$SCRATCH/src"
echo "two builds, varied, gave the same packages"
