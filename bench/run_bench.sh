#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The benchmark: KIVRA beside the toolkit's floor (bench/floor/floor.cpp, one
# window of the same shape and nothing else), both built for release, each
# started several times on a private X server and watched by bench/watch.
# It reports; it is not a test and fails only when it cannot measure.
#
#   bench/run_bench.sh [--runs N] [--no-build] [--out FILE] [--screen-reader]
#                      [--desktop few|rich|both] [--resize]
#
# Both programs are measured on two desktops in one run, a run of each in
# turn, so that the machine's ups and downs fall on both alike:
#   few   the game's own faces only: FONTCONFIG_FILE points at a font
#         configuration whose only folders are those of the packages in
#         platform/font-packages.txt (about 55 faces);
#   rich  every face installed, as on a desktop set up for many scripts; it
#         needs the packages of bench/font-rich-packages.txt (about 2,400
#         faces with the script faces the game recommends), which
#         scripts/setup.sh --bench installs.
# --desktop picks one of them; the default is both.
#
# --resize measures on a 3840 x 2160 screen instead: once each program's
# window stands (for KIVRA, the main window after LEVEL 1), the watcher
# drags its size from 800 x 585 to the whole screen in 12 steps and times
# each step to the window drawn whole at its new size, then times the
# answers to clicks at that size. KIVRA draws its whole layout larger at
# each step; the floor's controls stay as they are, so its figures are what
# the toolkit costs to resize and fill a window that large.
#
# --screen-reader runs both programs with Qt's accessibility bridge switched
# on and a screen reader listening: a session bus, the accessibility bus,
# speech-dispatcher writing to a log, and Orca (tests/support/screen_reader_lib.sh).
#
# The table comes from bench/report.py; the X server, the clean-up and the
# helpers wait_for and fail from tests/support/e2e_lib.sh, as in the
# end-to-end tests.
#
# Needs: cmake, ninja, Xvfb, python3, what tests/support/e2e_lib.sh checks
# for (xdotool, xwininfo, ImageMagick's import), and for the watcher
# libx11-dev, libxdamage-dev, libxfixes-dev and libxtst-dev.
# Environment: KIVRA_BENCH_JOBS (default 2) build jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

runs=7
build=1
out=""
screen_reader=0
desktops=(few rich)
usage="usage: $0 [--runs N] [--no-build] [--out FILE] [--screen-reader] [--desktop few|rich|both] [--resize]"
resize=0
while (($#)); do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --no-build) build=0; shift ;;
    --out) out=$2; shift 2 ;;
    --screen-reader) screen_reader=1; shift ;;
    --resize) resize=1; shift ;;
    --desktop)
      case "$2" in
        few | rich) desktops=("$2") ;;
        both) desktops=(few rich) ;;
        *) echo "$usage" >&2; exit 2 ;;
      esac
      shift 2 ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done

tree=$root/build-bench/release
bin=$tree/bin
[[ -n "$out" ]] || out=$root/build-bench/bench-results.md

for tool in cmake ninja Xvfb python3 fc-list; do
  command -v "$tool" >/dev/null || { echo "run_bench: $tool is missing (scripts/setup.sh --bench)" >&2; exit 1; }
done
if [[ " ${desktops[*]} " == *" rich "* ]]; then
  mapfile -t rich_packages < <(grep -v '^#' "$root/bench/font-rich-packages.txt")
  for p in "${rich_packages[@]}"; do
    if [[ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" != "installed" ]]; then
      echo "run_bench: $p is not installed; scripts/setup.sh --bench installs the font-rich desktop" >&2
      exit 1
    fi
  done
fi

# WORK, a clean-up on exit, start_x_server, wait_for and fail. A tool it
# lacks ends the run with status SKIP: the bench cannot measure without it.
SKIP=1
# fail keeps a screenshot there, beside the bench's build, not in the tree.
export KIVRA_FAILURE_DIR=${KIVRA_FAILURE_DIR:-$root/build-bench/failures}
# shellcheck source=../tests/support/e2e_lib.sh
source "$root/tests/support/e2e_lib.sh"
work=$WORK

if ((build)); then
  echo "== building KIVRA and the floor for release in $tree"
  cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVRA_BUILD_TESTS=OFF >"$work/configure.log" ||
    { cat "$work/configure.log" >&2; exit 1; }
  ninja -C "$tree" -j "${KIVRA_BENCH_JOBS:-2}" kivra kivra_data kivra_floor kivra_watch >"$work/build.log" ||
    { tail -30 "$work/build.log" >&2; exit 1; }
fi
for program in kivra kivra_floor kivra_watch; do
  [[ -x "$bin/$program" ]] || { echo "run_bench: $bin/$program was not built" >&2; exit 1; }
done

# Our own X server on a display it picks itself; only it, and the screen
# reader's session when there is one, are stopped at the end.
stop_everything() {
  if declare -F stop_screen_reader >/dev/null; then
    stop_screen_reader || true
  fi
  cleanup
}
trap stop_everything EXIT
screen=800x600
((resize)) && screen=3840x2160
start_x_server "${screen}x24"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
echo "== X server $DISPLAY (pid $XVFB_PID), ${screen/x/ x } x 24"

if ((screen_reader)); then
  set +eu
  # shellcheck source=../tests/support/screen_reader_lib.sh
  source "$root/tests/support/screen_reader_lib.sh"
  start_screen_reader
  set -eu
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  echo "== Orca (pid $ORCA_PID) listens; the accessibility bridge is on"
fi

# The few-faces desktop: a font configuration with the folders of the game's
# own Latin faces and the system's rules (aliases, hinting), and a cache of
# its own.
few_faces=$work/few-faces
mkdir -p "$few_faces"
mapfile -t own_packages < "$root/platform/font-packages.txt"
{
  echo '<?xml version="1.0"?>'
  echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
  echo '<fontconfig>'
  dpkg-query -L "${own_packages[@]}" | grep -E '\.(ttf|otf|ttc|pfb)$' | xargs -r -n1 dirname | sort -u |
    sed 's|.*|  <dir>&</dir>|'
  echo "  <cachedir>$few_faces/cache</cachedir>"
  echo '  <include ignore_missing="yes">/etc/fonts/conf.d</include>'
  echo '</fontconfig>'
} >"$few_faces/fonts.conf"

# Runs a command on one desktop.
on_desktop() {
  local desktop=$1
  shift
  if [[ "$desktop" == few ]]; then
    FONTCONFIG_FILE=$few_faces/fonts.conf "$@"
  else
    "$@"
  fi
}
faces() {
  on_desktop "$1" fc-list | wc -l
}
floor_run() {
  local resizing=()
  ((resize)) && resizing=(--resize)
  on_desktop "$1" "$bin/kivra_watch" --mode floor "${resizing[@]}" --log "$work/floor.log" -- "$bin/kivra_floor" >"$2"
}
game_run() {
  # A resized run plays no whole game: LEVEL 1, then the resize and the clicks.
  local mode=(--play)
  ((resize)) && mode=(--resize)
  SDL_AUDIODRIVER=dummy on_desktop "$1" "$bin/kivra_watch" --mode game "${mode[@]}" --log "$work/kivra.log" -- \
    "$bin/kivra" >"$2"
}

for desktop in "${desktops[@]}"; do
  mkdir -p "$work/$desktop"
  echo "== the $desktop desktop has $(faces "$desktop") faces"
done
# One run of each first, not counted: it fills the disk cache and the font cache.
echo "== warm-up run of each"
for desktop in "${desktops[@]}"; do
  floor_run "$desktop" "$work/$desktop/warm-floor.txt"
  game_run "$desktop" "$work/$desktop/warm-game.txt"
done
for i in $(seq "$runs"); do
  for desktop in "${desktops[@]}"; do
    echo "== run $i of $runs, $desktop desktop"
    floor_run "$desktop" "$work/$desktop/floor-$i.txt"
    game_run "$desktop" "$work/$desktop/game-$i.txt"
  done
done

machine() {
  local cpu mem qt sdl
  cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
  mem=$(awk '/^MemTotal/ { printf "%.1f GB", $2 / 1048576 }' /proc/meminfo)
  qt=$(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo unknown)
  sdl=$(dpkg-query -W -f='${Version}' libsdl2-2.0-0 2>/dev/null || echo unknown)
  echo "- Processors: $(nproc) ($cpu)"
  echo "- Memory: $mem"
  echo "- System: Debian $(cat /etc/debian_version), kernel $(uname -r)"
  echo "- Qt $qt, SDL $sdl (audio driver: dummy), Xvfb ${screen/x/ x } x 24, no window manager"
  if ((screen_reader)); then
    echo "- Accessibility bridge on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1), Orca $(dpkg-query -W -f='${Version}' orca 2>/dev/null) listening on the accessibility bus"
  fi
  echo "- Date: $(date -u '+%Y-%m-%d %H:%M UTC'), $runs runs of each on each desktop after one warm-up run"
}

{
  echo "### Run of $(date -u '+%Y-%m-%d')"
  echo
  machine
  for desktop in "${desktops[@]}"; do
    echo
    echo "#### The $desktop desktop: $(faces "$desktop") faces"
    echo
    python3 "$root/bench/report.py" "$work/$desktop" "$runs"
  done
  if ((${#desktops[@]} == 2)); then
    echo
    echo "#### The two desktops side by side"
    echo
    python3 "$root/bench/report.py" --desktops "$work/few" "$(faces few)" "$work/rich" "$(faces rich)" "$runs"
  fi
} >"$out"

echo
cat "$out"
echo
echo "run_bench: the table is in $out"
