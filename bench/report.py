#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The benchmark's table, from the watcher's outputs.

    bench/report.py FOLDER RUNS
    bench/report.py --desktops FEW_FOLDER FEW_FACES RICH_FOLDER RICH_FACES RUNS

FOLDER holds game-1.txt ... game-RUNS.txt and floor-1.txt ... floor-RUNS.txt,
each one run of bench/watch (one "name value" pair a line, times in
milliseconds). Prints a Markdown table: each measure's median with its range
over the runs for KIVRA and for the floor, their ratio, the goal and whether
it was met; then a line about the played game. bench/run_bench.sh calls it.

With --desktops it sets KIVRA's runs on a desktop with the game's own faces
beside its runs on one with thousands, with the goals that the number of
faces must not move: the main window drawn within 1.2 x of its few-faces
time, and every click answered within one frame on both.
"""

import statistics
import sys

med = statistics.median


def load(folder, kind, runs):
    """Every run's values by name; a name may come more than once a run."""
    rows = []
    for i in range(1, runs + 1):
        values = {}
        with open(f"{folder}/{kind}-{i}.txt") as f:
            for line in f:
                name, value = line.split()
                values.setdefault(name, []).append(float(value))
        if "resize_ms" in values:
            values["resize_max_ms"] = [max(values["resize_ms"])]
        rows.append(values)
    return rows


def series(rows, name):
    return [v for row in rows for v in row.get(name, [])]


def cell(values, fmt):
    if not values:
        return "-"
    return f"{fmt(med(values))} ({fmt(min(values))}-{fmt(max(values))})"


def ms(v):
    return f"{v:.1f}"


def mb(kb):
    return f"{kb / 1024:.1f}"


def whole(v):
    return f"{v:.0f}"


def percent(v):
    return f"{v:.1f} %"


class Table:
    def __init__(self, game, floor):
        self.game, self.floor = game, floor
        self.lines = []

    def row(self, label, name, fmt, floor_name=None, goal="", judge=None, scale=None):
        """One measure: judge(kivra_values, floor_values) gives the verdict."""
        g = series(self.game, name)
        f = series(self.floor, floor_name) if floor_name else []
        g = [scale(v) for v in g] if scale else g
        f = [scale(v) for v in f] if scale else f
        ratio = "-"
        if g and f and med(f) > 0:
            ratio = f"{med(g) / med(f):.2f}"
        verdict = ""
        if judge and g:
            verdict = "met" if judge(g, f) else "NOT met"
        self.lines.append(f"| {label} | {cell(g, fmt)} | {cell(f, fmt)} | {ratio} | {goal} | {verdict} |")

    def sleep_row(self, label, values):
        """A share of a processor while the game waits for a sound."""
        verdict = ("met" if max(values) <= 5 else "NOT met") if values else ""
        self.lines.append(f"| {label} | {cell(values, percent)} | - | - | sleeps: 5 % | {verdict} |")


def percentages(cpu, wall):
    return [100 * c / w for c, w in zip(cpu, wall) if w > 0]


def main(folder, runs):
    game, floor = load(folder, "game", runs), load(folder, "floor", runs)
    t = Table(game, floor)
    t.row("start to first window mapped, ms", "first_map_ms", ms, "first_map_ms")
    t.row("start to first window drawn, ms", "first_drawn_ms", ms, "first_drawn_ms", "1.2 x floor",
          lambda g, f: med(g) <= 1.2 * med(f))
    t.row("first map to first drawing, longest of the windows, ms", "map_to_drawn_ms", ms, "map_to_drawn_ms",
          "16 ms", lambda g, f: max(g) <= 16)
    t.row("start to level window drawn, ms (animation 4.7 s + begin.wav 2.1 s)", "level_drawn_ms", ms)
    t.row("Enter to main window mapped, ms", "ok_to_main_map_ms", ms)
    t.row("Enter to main window drawn, ms", "ok_to_main_drawn_ms", ms)
    t.row("click to answer in the balloon, ms (every click)", "answer_ms", ms, "answer_ms", "16 ms, every click",
          lambda g, f: max(g) <= 16)
    if series(game, "resize_ms"):
        t.row("window dragged from 800 x 585 to the screen in 12 steps, longest step to drawn whole, ms",
              "resize_max_ms", ms, "resize_max_ms", "16 ms", lambda g, f: max(g) <= 16)
        t.row("the same, each step, ms", "resize_ms", ms, "resize_ms")
    t.row("VmRSS after start-up, MB", "rss_kb", mb, "rss_kb", "floor + 15 MB",
          lambda g, f: med(g) - med(f) <= 15 * 1024)
    t.row("VmHWM over the run (a played game for KIVRA), MB", "hwm_kb", mb, "hwm_kb", "floor + 15 MB",
          lambda g, f: med(g) - med(f) <= 15 * 1024)
    t.row("CPU over 5 s idle, ms", "idle_cpu_ms", ms, "idle_cpu_ms", "floor + 10 ms",
          lambda g, f: max(g) <= max(f) + 10)
    t.row("drawings over 5 s idle", "idle_draws", whole, "idle_draws")
    t.sleep_row("CPU while begin.wav plays (2.1 s)",
                percentages(series(game, "begin_sound_cpu_ms"), series(game, "begin_sound_wall_ms")))
    t.sleep_row("CPU while wrong.wav plays (0.44 s)",
                percentages(series(game, "miss_sound_cpu_ms"), series(game, "miss_sound_wall_ms")))
    t.sleep_row("CPU over a whole game played at level 3 (sounds all through)",
                percentages(series(game, "game_cpu_ms"), series(game, "game_wall_ms")))

    print("| Measure | KIVRA median (min-max) | floor median (min-max) | ratio | goal | |")
    print("|---|---|---|---|---|---|")
    print("\n".join(t.lines))
    wall = series(game, "game_wall_ms")
    cpu = series(game, "game_cpu_ms")
    if wall:
        print()
        print(f"The played game took {med(wall) / 1000:.1f} s (median) for "
              f"{int(series(game, 'game_submits')[0])} submissions, with {med(cpu):.0f} ms of processor time; "
              f"the end-of-game prompt appeared in {int(sum(series(game, 'game_over_prompt')))} of {len(wall)} runs.")


def desktops(few_folder, few_faces, rich_folder, rich_faces, runs):
    few, rich = load(few_folder, "game", runs), load(rich_folder, "game", runs)
    lines = []

    def row(label, name, goal="", judge=None):
        f, r = series(few, name), series(rich, name)
        ratio = f"{med(r) / med(f):.2f}" if f and r and med(f) > 0 else "-"
        verdict = ("met" if judge(f, r) else "NOT met") if judge and f and r else ""
        lines.append(f"| {label} | {cell(f, ms)} | {cell(r, ms)} | {ratio} | {goal} | {verdict} |")

    row("start to first window drawn, ms", "first_drawn_ms")
    row("start to level window drawn, ms", "level_drawn_ms")
    row("Enter to main window mapped, ms", "ok_to_main_map_ms")
    row("Enter to main window drawn, ms", "ok_to_main_drawn_ms", "1.2 x few faces",
        lambda f, r: med(r) <= 1.2 * med(f))
    row("click to answer in the balloon, ms (every click)", "answer_ms", "16 ms, every click on both",
        lambda f, r: max(f + r) <= 16)
    row("first map to first drawing, longest of the windows, ms", "map_to_drawn_ms")
    print(f"| KIVRA, measure | {few_faces} faces: median (min-max) | {rich_faces} faces: median (min-max) "
          "| ratio | goal | |")
    print("|---|---|---|---|---|---|")
    print("\n".join(lines))


if __name__ == "__main__":
    if len(sys.argv) == 7 and sys.argv[1] == "--desktops":
        desktops(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5], int(sys.argv[6]))
    elif len(sys.argv) == 3:
        main(sys.argv[1], int(sys.argv[2]))
    else:
        sys.exit(f"usage: {sys.argv[0]} FOLDER RUNS | --desktops FEW FEW_FACES RICH RICH_FACES RUNS")
