#!/bin/sh
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The second, varied build of the reproducibility check. sbuild runs it as
# root inside its chroot once the first build is over (a finished-build
# command), so both builds see the same installed packages and the
# Build-Depends are installed only once. It unpacks the same source package
# again and builds it as the build user with everything varied that can vary
# there:
#   the build folder's path      another, deeper one
#   the environment              one more variable, HOME, PATH (one more folder)
#   the locale and language      French (Switzerland) instead of C.UTF-8
#   the time zone                GMT-14 instead of UTC
#   the umask                    0002 instead of 0022
#   the time                     398 days ahead (faketime)
#   the kernel                   2.6 as uname reports it (setarch)
#   address-space randomisation  off (setarch -R)
#   the host and domain names    others (a UTS namespace)
#   the number of build jobs     one more than the first build's
# The file order (disorderfs) cannot vary here: the chroot has no FUSE.
# Its tests are not run again (nocheck): the first build ran them, and they
# leave no trace in the packages.
#
# Usage: varied_build.sh <output folder> <sbuild's build folder> <source package .dsc> <jobs>
# The output folder is a folder of the machine mounted into the chroot; the
# packages, the log and the seconds taken go there. It ends with status 0
# even when the build fails (the missing packages say so), so that sbuild's
# own result stays that of the first build.
set -u

out=$1
build=$2
dsc=$3
jobs=$4
# sbuild names the .dsc as the machine sees it; the build folder has a copy.
dsc=$build/$(basename "$dsc")
log=$out/varied-build.log
started=$(date +%s)

(
    # Only after a successful first build: without its packages there is
    # nothing to compare with.
    if ! ls "$build"/*.deb >/dev/null 2>&1; then
        echo "the first build made no package; no varied build"
        exit 0
    fi
    set -e
    user=$(stat -c %U "$build")
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends faketime
    top=/build/varied-i-capture-the-build-path
    rm -rf "$top"
    mkdir -p "$top/deeper"
    chown -R "$user:" "$top"
    setpriv --reuid="$user" --regid="$user" --init-groups \
        dpkg-source -x "$dsc" "$top/deeper/kivra"
    # A UTS namespace of its own, for the other host and domain names; root
    # in sbuild's namespace may make one.
    uts=
    if unshare --uts true 2>/dev/null; then
        uts="unshare --uts"
    else
        echo "no UTS namespace: the host name stays"
    fi
    cd "$top/deeper/kivra"
    umask 0002
    $uts sh -c '
        if [ -n "$0" ]; then hostname i-capture-the-hostname; domainname i-capture-the-domain; fi
        exec "$@"' "$uts" \
        setpriv --reuid="$user" --regid="$user" --init-groups \
        env -i \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:/i_capture_the_path \
        HOME=/nonexistent/second-build \
        LANG=fr_CH.UTF-8 LC_ALL=fr_CH.UTF-8 LANGUAGE=fr_CH:fr \
        TZ=GMT-14 \
        CAPTURE_ENVIRONMENT=i_capture_the_environment \
        DEB_BUILD_OPTIONS="nocheck parallel=$((jobs + 1))" \
        setarch "$(uname -m)" --uname-2.6 -R \
        faketime '+398 days' \
        sh -c 'echo "varied: $(id -un) on $(uname -n), kernel $(uname -r), $(date), umask $(umask), in $PWD"
            exec "$@"' sh \
        dpkg-buildpackage -us -uc -B
    cp "$top/deeper"/*.deb "$out/"
    echo "the varied build is done"
) >"$log" 2>&1
echo "$(($(date +%s) - started))" >"$out/seconds"
exit 0
