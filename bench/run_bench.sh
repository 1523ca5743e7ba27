#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The benchmark: KIVRA beside the toolkit's floor (bench/floor/floor.cpp, one
# window of the same shape and nothing else), both built for release, each
# started several times on a private X server and watched by bench/watch.
# It reports; it is not a test and fails only when it cannot measure.
#
#   bench/run_bench.sh [--runs N] [--no-build] [--out FILE] [--screen-reader]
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
while (($#)); do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --no-build) build=0; shift ;;
    --out) out=$2; shift 2 ;;
    --screen-reader) screen_reader=1; shift ;;
    *) echo "usage: $0 [--runs N] [--no-build] [--out FILE] [--screen-reader]" >&2; exit 2 ;;
  esac
done

tree=$root/build-bench/release
bin=$tree/bin
[[ -n "$out" ]] || out=$root/build-bench/bench-results.md

for tool in cmake ninja Xvfb python3; do
  command -v "$tool" >/dev/null || { echo "run_bench: $tool is missing (scripts/setup.sh --test)" >&2; exit 1; }
done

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
start_x_server 800x600x24
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
echo "== X server $DISPLAY (pid $XVFB_PID), 800 x 600 x 24"

if ((screen_reader)); then
  set +eu
  # shellcheck source=../tests/support/screen_reader_lib.sh
  source "$root/tests/support/screen_reader_lib.sh"
  start_screen_reader
  set -eu
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  echo "== Orca (pid $ORCA_PID) listens; the accessibility bridge is on"
fi

floor_run() {
  "$bin/kivra_watch" --mode floor --log "$work/floor.log" -- "$bin/kivra_floor" >"$1"
}
game_run() {
  SDL_AUDIODRIVER=dummy "$bin/kivra_watch" --mode game --play --log "$work/kivra.log" -- "$bin/kivra" >"$1"
}

# One run of each first, not counted: it fills the disk cache and the font cache.
echo "== warm-up run of each"
floor_run "$work/warm-floor.txt"
game_run "$work/warm-game.txt"
for i in $(seq "$runs"); do
  echo "== run $i of $runs"
  floor_run "$work/floor-$i.txt"
  game_run "$work/game-$i.txt"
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
  echo "- Qt $qt, SDL $sdl (audio driver: dummy), Xvfb 800 x 600 x 24, no window manager"
  if ((screen_reader)); then
    echo "- Accessibility bridge on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1), Orca $(dpkg-query -W -f='${Version}' orca 2>/dev/null) listening on the accessibility bus"
  fi
  echo "- Date: $(date -u '+%Y-%m-%d %H:%M UTC'), $runs runs of each after one warm-up run"
}

{
  echo "### Run of $(date -u '+%Y-%m-%d')"
  echo
  machine
  echo
  python3 "$root/bench/report.py" "$work" "$runs"
} >"$out"

echo
cat "$out"
echo
echo "run_bench: the table is in $out"
