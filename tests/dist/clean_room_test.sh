#!/bin/bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds and tests the Debian package as Debian's own build and QA machines
# do, in clean systems that hold only what the package declares, not on this
# machine where every tool and library is already installed:
#   1. a bookworm "buildd" tarball (build-essential and nothing more), made by
#      mmdebstrap from the mirror this machine's apt uses, or reused from the
#      cache folder when a former run made it;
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
#
# Usage: clean_room_test.sh <source folder> <scratch folder> <end-to-end test script>
# The tarball lives in $KIVRA_SBUILD_CACHE, by default ~/.cache/sbuild, where
# sbuild looks for it too; delete it to start from a newer bookworm. Needs
# user namespaces with a subordinate id range for the user (sbuild's unshare
# mode) and the mirror; without them it says what to do and fails. The logs
# stay in the scratch folder.
set -u

readonly USAGE="usage: clean_room_test.sh <source folder> <scratch folder> <e2e script>"
readonly SRC=${1:?$USAGE}
readonly SCRATCH=${2:?$USAGE}
readonly E2E=${3:?$USAGE}
HERE=$(cd "$(dirname "$0")" && pwd)
readonly HERE
readonly DIST=bookworm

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

# The mirror this machine's apt uses for bookworm: a deb822 .sources file's
# URIs, or a one-line "deb" entry.
debian_mirror() {
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk -v dist="$DIST" 'BEGIN { RS = ""; FS = "\n" }
            {
                uri = ""; deb = 0; suite = 0
                for (i = 1; i <= NF; i++) {
                    n = split($i, w, /[ \t]+/)
                    if (w[1] == "Types:") for (j = 2; j <= n; j++) if (w[j] == "deb") deb = 1
                    if (w[1] == "URIs:") uri = w[2]
                    if (w[1] == "Suites:") for (j = 2; j <= n; j++) if (w[j] == dist) suite = 1
                }
                if (deb && suite && uri != "") { print uri; exit }
            }' "$f"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        awk -v dist="$DIST" '$1 == "deb" {
                i = 2
                if ($i ~ /^\[/) { while (i < NF && $i !~ /\]$/) i++; i++ }
                if ($(i + 1) == dist) { print $i; exit }
            }' "$f"
    done
}
mirror=$(debian_mirror | head -n 1)
[ -n "$mirror" ] ||
    fail "no Debian mirror for $DIST in /etc/apt/sources.list or /etc/apt/sources.list.d; add the one apt should use"
mirror=${mirror%/}

take_dpkg_lock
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
    mmdebstrap --variant=buildd --architectures="$arch" --format=tar --dpkgopt=force-unsafe-io \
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

# The varied build writes into a folder of this machine mounted into the
# chroot, as the chroot's root, which is a subordinate id here.
varied=$SCRATCH/varied
mkdir -p "$varied" "$SCRATCH/sbuild" && chmod 0777 "$varied" || fail "cannot make $varied"
# A configuration of its own, so that a ~/.sbuildrc changes nothing.
cat >"$SCRATCH/sbuildrc" <<EOF
\$unshare_bind_mounts = [ { directory => '$varied', mountpoint => '/kivra-varied' } ];
1;
EOF
jobs=$(nproc)
start_step
(cd "$SCRATCH/sbuild" && SBUILD_CONFIG="$SCRATCH/sbuildrc" sbuild --chroot-mode=unshare --chroot="$TARBALL" \
    --dist="$DIST" --arch="$arch" --arch-any --no-arch-all --no-source --jobs="$jobs" --nolog \
    --no-run-lintian --no-run-autopkgtest --no-run-piuparts \
    --finished-build-commands="sh %SBUILD_PKGBUILD_DIR/tests/dist/varied_build.sh /kivra-varied %SBUILD_BUILD_DIR %SBUILD_DSC $jobs" \
    "$dsc") </dev/null >"$SCRATCH/sbuild.log" 2>&1
status=$?
end_step "sbuild, both builds"
varied_seconds=$(cat "$varied/seconds" 2>/dev/null || echo '?')
echo "  of which the varied build: $varied_seconds s"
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

# 3. Debian's checker, as the archive runs it. The source package's and the
# binary package's overrides each say why. Two kinds of hint have no place
# for an override, so they are let through here, word for word and nothing
# else: the project's placeholder maintainer address (see
# debian/source/lintian-overrides) in the .changes and in the -dbgsym package
# that debhelper makes; and the .changes naming the suite of the chroot it
# was built in, bookworm, where debian/changelog names the upload's target.
readonly LINTIAN_EXPECTED="E: kivra-dbgsym: bogus-mail-host Maintainer kivra@invalid
E: kivra changes: bogus-mail-host Changed-By kivra@invalid
E: kivra changes: bogus-mail-host Maintainer kivra@invalid
W: kivra changes: distribution-and-changes-mismatch $DIST $(dpkg-parsechangelog -l "$SRC/debian/changelog" -S Distribution)"
start_step
lintian --pedantic --fail-on error,warning "$dsc" "$changes" >"$SCRATCH/lintian.log" 2>&1
status=$?
grep -v '^running with root privileges' "$SCRATCH/lintian.log" | grep -vxF "$LINTIAN_EXPECTED" >"$SCRATCH/lintian.hints"
if [ -s "$SCRATCH/lintian.hints" ]; then
    cat "$SCRATCH/lintian.hints"
    fail "lintian reported the hints above (status $status)"
fi
# Anything but the hints let through, a failing run for one, stops here.
if [ "$status" -ne 0 ] && ! grep -qxF "$LINTIAN_EXPECTED" "$SCRATCH/lintian.log"; then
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
