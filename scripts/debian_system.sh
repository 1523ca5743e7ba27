#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command in a Debian system of another release than this machine's,
# with a copy of this source tree, as a player's or a developer's machine of
# that release would run it:
#   scripts/debian_system.sh trixie scripts/test.sh --stage normal
# The system is made once with mmdebstrap (Debian's packages, from the mirror
# this machine's apt uses) and kept in $KIVRA_SYSTEMS/<release>, by default
# ~/.cache/kivra/systems/<release>; what the command installs there stays for
# the next run. Delete the folder to start again from a fresh system.
#
# The command runs as root of that system, entered with unshare: its own
# mount, process, host-name and IPC namespaces, with the system as the root
# of its mounts, the machine's /dev and /sys, a fresh /proc, /tmp, /run and
# /dev/shm, and the machine's network (for apt). Every process it starts ends with it. The tree is copied to
# /root/kivra with its git history, the files git tracks and those it does not
# ignore, as they stand in the working tree; what the command leaves there
# stays for a look until the next run.
set -euo pipefail

readonly USAGE="usage: $0 <release> <command> [argument...]"
release=${1:?$USAGE}
shift
(($# > 0)) || { echo "$USAGE" >&2; exit 2; }
cd "$(dirname "$0")/.."
src=$PWD

fail() { echo "debian_system: $*" >&2; exit 1; }

[[ "$(id -u)" == 0 ]] || fail "it makes and enters a system as root; run it as root or through sudo"
for tool in mmdebstrap unshare chroot git; do
  command -v "$tool" >/dev/null || fail "$tool is not installed; scripts/setup.sh --test installs it"
done

# shellcheck source=scripts/debian_mirror.sh
source scripts/debian_mirror.sh

systems=${KIVRA_SYSTEMS:-$HOME/.cache/kivra/systems}
root=$systems/$release
mkdir -p "$systems"

# One run at a time in one system: a second waits for the first.
exec 8>>"$systems/$release.lock"
flock -w 5400 8 || fail "$systems/$release.lock stayed busy for an hour and a half"

if [[ ! -x "$root/usr/bin/apt-get" ]]; then
  mirror=$(debian_mirror_for_release "$release") ||
    fail "no Debian mirror in this machine's apt sources to make a $release system from"
  echo "debian_system: making a $release system in $root from $mirror"
  partial=$systems/.partial-$release
  rm -rf "$partial"
  # git: the copy of the tree keeps its history, which the tests of the
  # files' licences read. The rest comes from the project's own set-up
  # script, run in the system as on any fresh machine of that release.
  # A testing release's Release file can pass its Valid-Until date on a
  # mirror that is not refreshed; a stable release has none.
  mmdebstrap --variant=apt --include=git,ca-certificates \
    --aptopt='Acquire::Check-Valid-Until "false"' --dpkgopt=force-unsafe-io \
    "$release" "$partial" "$mirror" </dev/null >"$systems/$release-mmdebstrap.log" 2>&1 ||
    { tail -n 30 "$systems/$release-mmdebstrap.log"; rm -rf "$partial"; fail "mmdebstrap could not make the $release system"; }
  rm -rf "$root"
  mv "$partial" "$root"
fi
echo "debian_system: in $(. "$root/etc/os-release" && echo "$PRETTY_NAME")"

# The copy of the tree, anew at every run.
rm -rf "$root/root/kivra"
mkdir -p "$root/root/kivra"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [[ -e "$f" ]] && printf '%s\0' "$f"; done |
  tar --null --files-from=- -cf - .git | tar -xf - -C "$root/root/kivra"

cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

# The variables a run keeps: the CI flag and the project's own settings.
keep=(CI="${CI:-}")
while IFS='=' read -r name value; do
  keep+=("$name=$value")
done < <(env | grep -E '^KIVRA_[A-Z_]+=' || true)

# The system becomes the root of the new mount namespace (pivot_root), not
# merely the root of a chroot: the kernel lets no chrooted process make a user
# namespace, and sbuild, autopkgtest and piuparts make them.
# shellcheck disable=SC2016 # expanded by the inner shell
exec unshare --mount --pid --fork --kill-child --uts --ipc --propagation private -- \
  bash -c '
    set -e
    root=$1; shift
    mount --rbind "$root" "$root"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    mount -t tmpfs -o mode=0755 tmpfs "$root/run"
    hostname kivra-"$(. "$root/etc/os-release" && echo "$VERSION_CODENAME")"
    mkdir -p "$root/run/old-root"
    cd "$root"
    pivot_root . run/old-root
    cd /
    umount -l /run/old-root
    rmdir /run/old-root
    # Only standard input, output and error go in: the lock stays with this
    # script, and a tool inside that hands a pipe number to /bin/sh, as
    # mmdebstrap does, gets a number of one digit, which dash can read.
    for fd in /proc/$$/fd/*; do
      fd=${fd##*/}
      [ "$fd" -gt 2 ] && { eval "exec $fd>&-" 2>/dev/null || true; }
    done
    exec /usr/bin/env -i \
      HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      LANG=C.UTF-8 TERM="${TERM:-dumb}" "$@"' \
  bash "$root" "${keep[@]}" /bin/bash -c 'cd /root/kivra && exec "$@"' bash "$@"
