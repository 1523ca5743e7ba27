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
# Needs: cmake, ninja, Xvfb, python3, and for the watcher libx11-dev,
# libxdamage-dev, libxfixes-dev and libxtst-dev.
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
work=$(mktemp -d "${TMPDIR:-/tmp}/kivra-bench.XXXXXX")
[[ -n "$out" ]] || out=$root/build-bench/bench-results.md

for tool in cmake ninja Xvfb python3; do
  command -v "$tool" >/dev/null || { echo "run_bench: $tool is missing (scripts/setup.sh --test)" >&2; exit 1; }
done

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

# Our own X server on a display it picks itself; only it is stopped at the end.
xvfb_pid=""
cleanup() {
  if declare -F stop_screen_reader >/dev/null; then
    stop_screen_reader || true
  fi
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 50); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
[[ -s "$work/display" ]] || { echo "run_bench: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -1 "$work/display")
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
echo "== X server $DISPLAY (pid $xvfb_pid), 800 x 600 x 24"

if ((screen_reader)); then
  # What the session helpers need of the test library.
  WORK=$work
  SKIP=1
  wait_for() {
    local tries=$(($1 * 10))
    shift
    until "$@"; do
      tries=$((tries - 1))
      ((tries > 0)) || return 1
      sleep 0.1
    done
  }
  fail() { echo "run_bench: $*" >&2; exit 1; }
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
  python3 - "$work" "$runs" <<'EOF'
import statistics, sys

work, runs = sys.argv[1], int(sys.argv[2])

def load(kind):
    rows = []
    for i in range(1, runs + 1):
        values = {}
        with open(f"{work}/{kind}-{i}.txt") as f:
            for line in f:
                name, value = line.split()
                values.setdefault(name, []).append(float(value))
        rows.append(values)
    return rows

game, floor = load("game"), load("floor")

def series(rows, name):
    return [v for row in rows for v in row.get(name, [])]

def cell(values, fmt):
    if not values:
        return "-"
    median = statistics.median(values)
    return f"{fmt(median)} ({fmt(min(values))}-{fmt(max(values))})"

ms = lambda v: f"{v:.1f}"
mb = lambda v: f"{v / 1024:.1f}"

lines = []
verdicts = []

def row(label, name, fmt, floor_name=None, goal="", judge=None, scale=None):
    g = series(game, name)
    f = series(floor, floor_name) if floor_name else []
    g = [scale(v) for v in g] if scale else g
    f = [scale(v) for v in f] if scale else f
    ratio = "-"
    if g and f and statistics.median(f) > 0:
        ratio = f"{statistics.median(g) / statistics.median(f):.2f}"
    verdict = ""
    if judge and g:
        verdict = "met" if judge(g, f) else "NOT met"
    lines.append(f"| {label} | {cell(g, fmt)} | {cell(f, fmt)} | {ratio} | {goal} | {verdict} |")

med = statistics.median
row("start to first window mapped, ms", "first_map_ms", ms, "first_map_ms")
row("start to first window drawn, ms", "first_drawn_ms", ms, "first_drawn_ms", "1.2 x floor",
    lambda g, f: med(g) <= 1.2 * med(f))
row("start to level window drawn, ms (animation 4.7 s + begin.wav 2.1 s)", "level_drawn_ms", ms)
row("Enter to main window mapped, ms", "ok_to_main_map_ms", ms)
row("Enter to main window drawn, ms", "ok_to_main_drawn_ms", ms)
row("click to answer in the balloon, ms (every click)", "answer_ms", ms, "answer_ms", "16 ms, every click",
    lambda g, f: max(g) <= 16)
row("VmRSS after start-up, MB", "rss_kb", mb, "rss_kb", "floor + 15 MB",
    lambda g, f: med(g) - med(f) <= 15 * 1024)
row("VmHWM over the run (a played game for KIVRA), MB", "hwm_kb", mb, "hwm_kb", "floor + 15 MB",
    lambda g, f: med(g) - med(f) <= 15 * 1024)
row("CPU over 5 s idle, ms", "idle_cpu_ms", ms, "idle_cpu_ms", "floor + 10 ms",
    lambda g, f: max(g) <= max(f) + 10)
row("drawings over 5 s idle", "idle_draws", lambda v: f"{v:.0f}", "idle_draws")
pct = lambda cpu, wall: [100 * c / w for c, w in zip(cpu, wall) if w > 0]
begin = pct(series(game, "begin_sound_cpu_ms"), series(game, "begin_sound_wall_ms"))
miss = pct(series(game, "miss_sound_cpu_ms"), series(game, "miss_sound_wall_ms"))
played = pct(series(game, "game_cpu_ms"), series(game, "game_wall_ms"))
percent = lambda v: f"{v:.1f} %"
for label, values in (("CPU while begin.wav plays (2.1 s)", begin),
                      ("CPU while wrong.wav plays (0.44 s)", miss),
                      ("CPU over a whole game played at level 3 (sounds all through)", played)):
    verdict = ("met" if max(values) <= 5 else "NOT met") if values else ""
    lines.append(f"| {label} | {cell(values, percent)} | - | - | sleeps: 5 % | {verdict} |")

print("| Measure | KIVRA median (min-max) | floor median (min-max) | ratio | goal | |")
print("|---|---|---|---|---|---|")
print("\n".join(lines))
wall = series(game, "game_wall_ms")
cpu = series(game, "game_cpu_ms")
if wall:
    print()
    print(f"The played game took {med(wall) / 1000:.1f} s (median) for "
          f"{int(series(game, 'game_submits')[0])} submissions, with {med(cpu):.0f} ms of processor time; "
          f"the end-of-game prompt appeared in {int(sum(series(game, 'game_over_prompt')))} of {len(wall)} runs.")
EOF
} >"$out"

echo
cat "$out"
echo
echo "run_bench: the table is in $out"
