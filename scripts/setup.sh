#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages KIVRA needs, only those that are missing, on
# Debian 13 (trixie) or Debian 12 (bookworm).
#   scripts/setup.sh          what building and playing needs
#   scripts/setup.sh --test   that, plus what the tests, the fuzzer and packaging need
#   scripts/setup.sh --bench  that, plus the faces of a font-rich desktop for bench/run_bench.sh
# debian/control's Build-Depends name the same build packages.
set -euo pipefail
cd "$(dirname "$0")/.."

build_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libsdl2-dev
  libxcb1-dev libwayland-dev
  help2man # the manual page, made from kivra --help
  qt6-tools-dev qt6-l10n-tools # lupdate and lrelease for the translations
  # msgfmt merges the translations into the menu entry, the metainfo and the
  # saved-game type, by the ITS rules that appstream and shared-mime-info ship.
  gettext appstream shared-mime-info
)
# qt6-wayland: the game runs on a Wayland desktop that has no X server.
# qt6-translations-l10n: Qt's own dialog and message-box buttons in the player's language.
run_packages=(qt6-qpa-plugins qt6-wayland libqt6svg6 qt6-translations-l10n)
# The faces that the font table in platform/Fonts.cpp maps the game's font
# names onto; the package's dependencies read the same list.
mapfile -t font_packages < platform/font-packages.txt
run_packages+=("${font_packages[@]}")
# The faces of the other scripts, which the package recommends.
mapfile -t script_font_packages < platform/script-font-packages.txt
run_packages+=("${script_font_packages[@]}")
# The names that differ between releases. The sanitizers' runtime comes with
# the release's default clang, whose version is in the package's name.
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
case "$release" in
  bookworm) sanitizer_runtime=(libclang-rt-14-dev) ;;
  trixie) sanitizer_runtime=(libclang-rt-19-dev) ;;
  *)
    # A later release: the version its clang package depends on, once apt
    # knows the release's packages.
    clang_version=$(apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: clang-\([0-9]*\)$/\1/p' | head -n 1)
    sanitizer_runtime=(${clang_version:+"libclang-rt-$clang_version-dev"})
    ;;
esac
test_packages=(
  libgtest-dev libgmock-dev
  xvfb xauth xdotool x11-utils imagemagick openbox
  x11-xserver-utils # xrandr, which splits the X server's screen into monitors
  clang "${sanitizer_runtime[@]}"
  desktop-file-utils dpkg-dev file
  build-essential debhelper lintian reuse man-db # the Debian package and its checks
  # The package built and tested in clean chroots as Debian does it: the
  # tarball, the build, its own tests, installing and purging, and the report
  # where two builds differ. uidmap maps ids into the user namespaces.
  mmdebstrap sbuild autopkgtest piuparts uidmap diffoscope-minimal
  libglib2.0-bin libxml2-utils
  libx11-dev libxdamage-dev libxfixes-dev libxtst-dev python3
  util-linux # setpriv, which runs the permission tests as an unprivileged user
  strace     # makes each system call of SAVE and OPEN fail in turn
  locales-all libc-l10n # a saved game's message with the system's text in German
  # The screen-reader test: Orca on the accessibility bus, speech-dispatcher
  # (its generic module writes the speech to a log), a session bus, Debian's
  # accessibility bindings for Python, and a clock that stands still.
  orca speech-dispatcher at-spi2-core dbus python3-pyatspi faketime
  # The compositors of GNOME and KDE, headless, with their Xwayland.
  mutter kwin-wayland xwayland
)

wanted=("${build_packages[@]}" "${run_packages[@]}")
case "${1:-}" in
  --test) wanted+=("${test_packages[@]}") ;;
  --bench)
    mapfile -t rich_font_packages < <(grep -v '^#' bench/font-rich-packages.txt)
    wanted+=("${test_packages[@]}" "${rich_font_packages[@]}")
    ;;
  "") ;;
  *) echo "usage: $0 [--test | --bench]" >&2; exit 2 ;;
esac

sudo=()
if [[ "$(id -u)" != 0 ]]; then
  sudo=(sudo)
fi

# sbuild, autopkgtest and piuparts map root's ids into their user namespaces
# through a subordinate range, which a machine set up before may lack. The
# new range starts after every range the file already gives.
if [[ "${1:-}" == --test || "${1:-}" == --bench ]]; then
  for ids in /etc/subuid /etc/subgid; do
    if ! grep -q '^root:' "$ids" 2>/dev/null; then
      first=$(awk -F: 'BEGIN { n = 100000 } $2 + $3 > n { n = $2 + $3 } END { print n }' "$ids" 2>/dev/null ||
        echo 100000)
      echo "setup: giving root the subordinate ids from $first, 65536 of them, in $ids"
      echo "root:$first:65536" | "${sudo[@]}" tee -a "$ids" >/dev/null
    fi
  done
fi

installed() {
  [[ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" == "installed" ]]
}

# A wanted entry may name alternatives, "fonts-culmus | culmus", where
# releases call one package by two names: any of them installed is enough,
# else the first that the release has is installed.
missing=()
for entry in "${wanted[@]}"; do
  IFS='|' read -r -a names <<<"$entry"
  found=false
  for name in "${names[@]}"; do
    installed "${name// /}" && found=true && break
  done
  $found || missing+=("$entry")
done

if ((${#missing[@]} == 0)); then
  echo "setup: all ${#wanted[@]} packages are installed"
  exit 0
fi

"${sudo[@]}" apt-get update -qq
chosen=()
for entry in "${missing[@]}"; do
  IFS='|' read -r -a names <<<"$entry"
  choice=${names[0]// /}
  for name in "${names[@]}"; do
    if apt-cache show --no-all-versions "${name// /}" >/dev/null 2>&1; then
      choice=${name// /}
      break
    fi
  done
  chosen+=("$choice")
done
echo "setup: installing ${chosen[*]}"
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${chosen[@]}"
