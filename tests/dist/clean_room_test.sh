#!/bin/bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds and tests the Debian package as Debian's own build and QA machines
# do, in clean systems that hold only what the package declares, not on this
# machine where every tool and library is already installed:
#   1. a "buildd" tarball of the release (build-essential and nothing more),
#      made by mmdebstrap from the mirror this machine's apt uses, or reused
#      from the cache folder when a former run made it;
#   2. sbuild in that tarball (unshare mode): only the Build-Depends are
#      installed, and the build's own tests (dh_auto_test) run; right after
#      it, in the same chroot, a second build with everything varied that can
#      vary there (varied_build.sh);
#   3. lintian on the source package and on sbuild's .changes: no error, no
#      warning, only the commented overrides;
#   4. the package's files, unpacked here: package_contents.sh;
#   5. autopkgtest: the package's own tests (debian/tests) in a fresh testbed
#      from the same tarball, so their Depends are proven to be enough;
#   6. piuparts on the same tarball: install, remove, purge, nothing left;
#   7. the varied build's packages against sbuild's, byte for byte, with
#      diffoscope's report where they differ.
# Every step uses the .deb from step 2; the package is built twice in all.
# With --build-only, steps 1 and 2 alone, without the varied build: the
# package builds and passes its own tests on that release.
#
# Usage: clean_room_test.sh [--build-only] [--release NAME] <source folder> <scratch folder> <end-to-end test script>
# The release is this machine's own (its VERSION_CODENAME) unless --release
# names another, such as trixie or forky: the check is then that of a
# machine of that release, with this machine's tools.
# The tarball lives in $KIVRA_SBUILD_CACHE, by default ~/.cache/sbuild, where
# sbuild looks for it too; delete it to start from a newer system. Needs
# user namespaces with a subordinate id range for the user (sbuild's unshare
# mode) and the mirror; without them it says what to do and fails. The logs
# stay in the scratch folder.
set -u

readonly USAGE="usage: clean_room_test.sh [--build-only] [--release NAME] <source folder> <scratch folder> <e2e script>"
build_only=false
DIST=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
while [ $# -gt 0 ]; do
    case "$1" in
    --build-only) build_only=true; shift ;;
    --release) DIST=${2:?$USAGE}; shift 2 ;;
    *) break ;;
    esac
done
readonly SRC=${1:?$USAGE}
readonly SCRATCH=${2:?$USAGE}
readonly E2E=${3:?$USAGE}
HERE=$(cd "$(dirname "$0")" && pwd)
readonly HERE
[ -n "$DIST" ] || { echo "FAIL: this machine's /etc/os-release names no release; say one with --release" >&2; exit 1; }
readonly DIST build_only

fail() { echo "FAIL: $*" >&2; exit 1; }

# shellcheck source=dpkg_lock.sh
source "$HERE/dpkg_lock.sh"

for tool in mmdebstrap sbuild autopkgtest piuparts lintian diffoscope dpkg-source dpkg-parsechangelog \
    newuidmap newgidmap unshare flock gzip; do
    command -v "$tool" >/dev/null || fail "$tool is not installed; scripts/setup.sh --test installs it"
done

arch=$(dpkg --print-architecture)
readonly CACHE=${KIVRA_SBUILD_CACHE:-$HOME/.cache/sbuild}
readonly TARBALL=$CACHE/$DIST-$arch.tar
# piuparts reads only a compressed tarball; the copy is made once per tarball.
readonly PIUPARTS_TARBALL=$CACHE/piuparts-$DIST-$arch.tgz

# sbuild, autopkgtest and piuparts each make a user namespace and map the
# user's subordinate ids into it.
user=$(id -un)
if ! grep -q "^$user:" /etc/subuid || ! grep -q "^$user:" /etc/subgid; then
    fail "$user has no subordinate ids, which sbuild's unshare mode maps; as root:
    echo '$user:100000:65536' >>/etc/subuid; echo '$user:100000:65536' >>/etc/subgid
(scripts/setup.sh --test does it for root)"
fi
if ! userns=$(unshare --user --map-root-user --map-auto true 2>&1); then
    echo "$userns" >&2
    fail "this machine cannot make user namespaces, which sbuild --chroot-mode=unshare needs; try
    unshare --user --map-root-user --map-auto true
and allow them (sysctl kernel.unprivileged_userns_clone=1, user.max_user_namespaces)"
fi

# shellcheck source=../../scripts/debian_mirror.sh
source "$HERE/../../scripts/debian_mirror.sh"
mirror=$(debian_mirror_for_release "$DIST") ||
    fail "no Debian mirror in /etc/apt/sources.list or /etc/apt/sources.list.d; add the one apt should use"

take_dpkg_lock "$DIST"
rm -rf "$SCRATCH"
mkdir -p "$SCRATCH" || fail "cannot make $SCRATCH"
/usr/lib/apt/apt-helper download-file "$mirror/dists/$DIST/InRelease" "$SCRATCH/InRelease" \
    >"$SCRATCH/mirror.log" 2>&1 ||
    { cat "$SCRATCH/mirror.log"; fail "cannot reach the mirror $mirror (from apt's sources); try
    /usr/lib/apt/apt-helper download-file $mirror/dists/$DIST/InRelease /tmp/InRelease"; }
echo "mirror: $mirror"

declare -A took
step_started=0
start_step() { step_started=$(date +%s); }
end_step() {
    took[$1]=$(($(date +%s) - step_started))
    echo "$1: ${took[$1]} s"
}

# 1. The tarball. A half-made one never takes the name sbuild looks for.
mkdir -p "$CACHE" || fail "cannot make $CACHE"
start_step
if [ -s "$TARBALL" ]; then
    echo "reusing $TARBALL from $(date -u -r "$TARBALL" '+%F %R UTC')"
    end_step "tarball reused"
else
    partial=$CACHE/.partial-$DIST-$arch.tar
    # force-unsafe-io: dpkg does not sync every file, as on Debian's buildds;
    # a chroot that is thrown away after the build needs no more.
    # Check-Valid-Until: a testing release's Release file can pass its date
    # on a mirror that is not refreshed; a stable release has none.
    with_standard_fds_only mmdebstrap --variant=buildd --architectures="$arch" --format=tar --dpkgopt=force-unsafe-io \
        --aptopt='Acquire::Check-Valid-Until "false"' \
        "$DIST" "$partial" "$mirror" >"$SCRATCH/mmdebstrap.log" 2>&1 </dev/null ||
        { tail -n 40 "$SCRATCH/mmdebstrap.log"; rm -f "$partial"
          fail "mmdebstrap could not make the $DIST tarball from $mirror"; }
    mv "$partial" "$TARBALL" || fail "cannot move the tarball to $TARBALL"
    end_step "tarball made"
fi
if [ ! "$PIUPARTS_TARBALL" -nt "$TARBALL" ]; then
    gzip -1 -c "$TARBALL" >"$PIUPARTS_TARBALL.partial" && mv "$PIUPARTS_TARBALL.partial" "$PIUPARTS_TARBALL" ||
        { rm -f "$PIUPARTS_TARBALL.partial"; fail "cannot compress the tarball for piuparts"; }
fi

# 2. The source package from the files a clone has, then sbuild.
version=$(dpkg-parsechangelog -l "$SRC/debian/changelog" -S Version) || fail "cannot read debian/changelog"
copy_source_tree "$SRC" "$SCRATCH/kivra-$version" || fail "cannot copy the source tree"
(cd "$SCRATCH" && dpkg-source -b "kivra-$version" >source.log 2>&1) ||
    { cat "$SCRATCH/source.log"; fail "dpkg-source failed"; }
dsc=$SCRATCH/kivra_$version.dsc
[ -f "$dsc" ] || fail "dpkg-source made no $(basename "$dsc"): $(ls "$SCRATCH")"

mkdir -p "$SCRATCH/sbuild" || fail "cannot make $SCRATCH/sbuild"
# The varied build writes into a folder of this machine mounted into the
# chroot, as the chroot's root, which is a subordinate id here: an id that
# may pass no folder of mode 0700 on the way, as a clone's own folder or
# root's home can be. So the folder is a fresh one in /tmp, reachable by
# everybody, and what it holds is moved into the scratch folder after.
varied=$SCRATCH/varied
mkdir -p "$varied" || fail "cannot make $varied"
exchange=
if ! $build_only; then
    exchange=$(mktemp -d /tmp/kivra-varied.XXXXXX) && chmod 0777 "$exchange" ||
        fail "cannot make a folder in /tmp for the varied build"
    trap 'rm -rf "$exchange"' EXIT
fi
# A configuration of its own, so that a ~/.sbuildrc changes nothing.
{
    if ! $build_only; then
        echo "\$unshare_bind_mounts = [ { directory => '$exchange', mountpoint => '/kivra-varied' } ];"
    fi
    echo "1;"
} >"$SCRATCH/sbuildrc"
varied_command=()
if ! $build_only; then
    varied_command=(--finished-build-commands="sh %SBUILD_PKGBUILD_DIR/tests/dist/varied_build.sh /kivra-varied %SBUILD_BUILD_DIR %SBUILD_DSC $(nproc)")
fi
jobs=$(nproc)
start_step
(cd "$SCRATCH/sbuild" && SBUILD_CONFIG="$SCRATCH/sbuildrc" sbuild --chroot-mode=unshare --chroot="$TARBALL" \
    --dist="$DIST" --arch="$arch" --arch-any --no-arch-all --no-source --jobs="$jobs" --nolog \
    --no-run-lintian --no-run-autopkgtest --no-run-piuparts \
    --chroot-setup-commands='echo "Acquire::Check-Valid-Until \"false\";" >/etc/apt/apt.conf.d/99kivra-valid-until' \
    "${varied_command[@]}" "$dsc") </dev/null >"$SCRATCH/sbuild.log" 2>&1
status=$?
if $build_only; then
    end_step "sbuild"
else
    end_step "sbuild, both builds"
    if [ -n "$(ls -A "$exchange")" ]; then
        cp -R "$exchange"/. "$varied"/ || fail "cannot copy the varied build's packages from $exchange"
    fi
    varied_seconds=$(cat "$varied/seconds" 2>/dev/null || echo '?')
    echo "  of which the varied build: $varied_seconds s"
fi
# sbuild's summary lists every package of the chroot as name_version.
qt=$(grep -m1 '^Package versions:' "$SCRATCH/sbuild.log" | grep -oE 'qt6-base-dev_[^ ]+' | cut -d_ -f2)
echo "sbuild's chroot: $DIST, Qt ${qt:-unknown}"
grep -E '^(Status|Fail-Stage|Build-Time|Install-Time|Package-Time):' "$SCRATCH/sbuild.log"
# What the build's own tests said.
grep -E '^[0-9]+% tests passed|tests failed out of' "$SCRATCH/sbuild.log"
if [ "$status" -ne 0 ] || ! grep -q '^Status: successful' "$SCRATCH/sbuild.log"; then
    grep -E -B2 -A20 'The following tests FAILED|^E: |Unsatisfiable|unmet dependencies' "$SCRATCH/sbuild.log" |
        tail -n 80
    tail -n 40 "$SCRATCH/sbuild.log"
    fail "sbuild could not build the package in a clean $DIST chroot (status $status); its log is $SCRATCH/sbuild.log"
fi
grep -q 'dh_auto_test' "$SCRATCH/sbuild.log" || fail "sbuild's build ran no dh_auto_test"
changes=$SCRATCH/sbuild/kivra_${version}_$arch.changes
deb=$SCRATCH/sbuild/kivra_${version}_$arch.deb
[ -f "$changes" ] && [ -f "$deb" ] || fail "sbuild made no $(basename "$changes") or $(basename "$deb")"
if $build_only; then
    echo "the package builds in a clean $DIST chroot and passes its own tests there"
    exit 0
fi

# 3. Debian's checker, as the archive runs it: no override anywhere. One
# hint has no place for an override, so it is let through here, word for
# word and nothing else: a .changes built in a chroot of another release
# than debian/changelog's target names the chroot's suite.
target=$(dpkg-parsechangelog -l "$SRC/debian/changelog" -S Distribution)
expected=
[ "$target" = "$DIST" ] || expected="W: kivra changes: distribution-and-changes-mismatch $DIST $target"
start_step
lintian --pedantic --fail-on error,warning "$dsc" "$changes" >"$SCRATCH/lintian.log" 2>&1
status=$?
grep -v '^running with root privileges' "$SCRATCH/lintian.log" | { if [ -n "$expected" ]; then grep -vxF "$expected"; else cat; fi; } >"$SCRATCH/lintian.hints"
if [ -s "$SCRATCH/lintian.hints" ]; then
    cat "$SCRATCH/lintian.hints"
    fail "lintian reported the hints above (status $status)"
fi
# Anything but the hint let through, a failing run for one, stops here.
if [ "$status" -ne 0 ] && ! { [ -n "$expected" ] && grep -qxF "$expected" "$SCRATCH/lintian.log"; }; then
    cat "$SCRATCH/lintian.log"
    fail "lintian failed (status $status)"
fi
end_step lintian

# 4. The files the package installs.
start_step
"$HERE/package_contents.sh" "$SRC" "$deb" "$SCRATCH/contents" "$E2E" ||
    fail "the package's files are not as they should be"
end_step "package contents"

# 5. The package's own tests in a fresh testbed. -U: the tarball holds no
# package lists. 0 is all passed; 2 would be a test skipped.
start_step
autopkgtest -U --output-dir "$SCRATCH/autopkgtest" "$deb" "$dsc" \
    -- unshare --release "$DIST" --arch "$arch" --tarball "$TARBALL" </dev/null >"$SCRATCH/autopkgtest.log" 2>&1
status=$?
end_step autopkgtest
sed -n '/@@@@@@@@@@@@@@@@@@@@ summary/,$p' "$SCRATCH/autopkgtest.log"
if [ "$status" -ne 0 ]; then
    tail -n 120 "$SCRATCH/autopkgtest.log"
    fail "autopkgtest ended with status $status; its output is in $SCRATCH/autopkgtest"
fi

# 6. Install, remove and purge in a clean system.
start_step
piuparts -b "$PIUPARTS_TARBALL" -d "$DIST" -m "$mirror" "$deb" </dev/null >"$SCRATCH/piuparts.log" 2>&1
status=$?
end_step piuparts
if [ "$status" -ne 0 ] || ! grep -q 'PASS: All tests' "$SCRATCH/piuparts.log"; then
    grep -E -A10 '^[0-9:. ]*(ERROR|FAIL)' "$SCRATCH/piuparts.log" | tail -n 60
    tail -n 30 "$SCRATCH/piuparts.log"
    fail "piuparts did not pass (status $status); its log is $SCRATCH/piuparts.log"
fi
grep 'PASS: All tests' "$SCRATCH/piuparts.log"

# 7. The varied build's packages, byte for byte the same as sbuild's: the
# program and its debugging symbols.
start_step
[ -f "$varied/varied-build.log" ] ||
    fail "the varied build wrote nothing, not even its log, into $exchange (mounted as /kivra-varied in sbuild's chroot): sbuild did not run it, or the chroot's root could not write there; see $SCRATCH/sbuild.log"
ls "$varied"/*.deb >/dev/null 2>&1 ||
    { tail -n 60 "$varied/varied-build.log"; fail "the varied build made no package; its log is $varied/varied-build.log"; }
differ=()
for first in "$SCRATCH"/sbuild/*.deb; do
    second=$varied/$(basename "$first")
    [ -f "$second" ] || fail "the varied build made no $(basename "$first")"
    if ! cmp -s "$first" "$second"; then
        differ+=("$(basename "$first")")
        diffoscope --text "$SCRATCH/diffoscope-$(basename "$first" .deb).txt" "$first" "$second" >/dev/null 2>&1
    fi
done
for second in "$varied"/*.deb; do
    [ -f "$SCRATCH/sbuild/$(basename "$second")" ] || fail "the varied build made $(basename "$second") as well"
done
end_step "comparison"
if [ "${#differ[@]}" -gt 0 ]; then
    head -n 80 "$SCRATCH"/diffoscope-*.txt
    fail "the varied build's ${differ[*]} differ from sbuild's; diffoscope's reports are $SCRATCH/diffoscope-*.txt"
fi
echo "two builds, the second varied, gave the same packages: $(cd "$varied" && echo *.deb)"

echo "times:"
for step in "tarball made" "tarball reused" "sbuild, both builds" lintian "package contents" autopkgtest piuparts comparison; do
    [ -n "${took[$step]:-}" ] && echo "  $step: ${took[$step]} s"
done
echo "  of which the varied build: $varied_seconds s"
echo "the package builds in a clean $DIST chroot, passes lintian, its own tests and piuparts, and is reproducible"
