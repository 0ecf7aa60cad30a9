#!/usr/bin/env python3
"""The client's cost goals, each figure beside its bare reference measured in the same run.

Run from the source root after building (one command):

    python3 bench/goals.py [--build build] [--start-runs 15] [--runs 2] [--idle-seconds 6]

It runs bench/launcher_start.py (cold start through the launcher) and bench/evening.py (a full
sixteen-seat table of figures and pets, headless and in a window on Xvfb), prints their own
figures, then one table: each figure measured, its reference, the ratio, the goal and whether
the figure meets it. A benchmark, not a test: it fails only when a process does not start or a
screen does not show.
"""

from __future__ import annotations

import argparse
import sys
from pathlib import Path

SOURCE_ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(SOURCE_ROOT / "bench"))

import evening  # noqa: E402
import launcher_start  # noqa: E402

MB = 1024


def rows(start: dict, table: dict) -> list[tuple[str, str, str, float | None, str, bool]]:
    """(figure, measured, reference, ratio, goal, met) for each goal; no ratio to a reference of
    nothing (a bare process idle spends no measurable CPU)."""
    result = []
    launcher, bare = start[launcher_start.STORED][0], start[launcher_start.BARE][0]
    bare_splash = start[launcher_start.BARE_SPLASH][0]
    result.append(("cold start to the login screen, through the launcher", f"{launcher * 1000:.0f} ms",
                   f"{bare * 1000:.0f} ms bare", launcher / bare, "within 2x", launcher / bare <= 2.0))
    # The same work done bare: a process that plays a clip of the splash's frames before its screen.
    result.append(("  the same beside a bare process playing the splash", f"{launcher * 1000:.0f} ms",
                   f"{bare_splash * 1000:.0f} ms bare with splash", launcher / bare_splash, "(within 2x)",
                   launcher / bare_splash <= 2.0))
    # The splash plays its frames whatever the start costs: the rest is what the client spends.
    rest = launcher - launcher_start.splash_seconds()
    result.append(("  the same, less the splash's own playing time", f"{rest * 1000:.0f} ms", f"{bare * 1000:.0f} ms bare",
                   rest / bare, "(within 2x)", rest / bare <= 2.0))
    login = table["login"]
    result.append(("login tap to the lobby hall shown", f"{login['median'] * 1000:.0f} ms",
                   f"{login['bare'] * 1000:.0f} ms bare replay", login["median"] / login["bare"], "under 1 s",
                   login["median"] < 1.0))
    memory_goals = {"headless": ("at most 2.5x bare", lambda kb, ratio: ratio <= 2.5),
                    "window": ("at most 80 MB", lambda kb, ratio: kb <= 80 * MB)}
    cpu_goals = {"headless": 0.02, "window": 0.05}
    for mode, figures in table["modes"].items():
        client, reference = figures["client_kb"], figures["reference_kb"]
        goal, met = memory_goals[mode]
        result.append((f"peak memory at the full table, {mode}", f"{client / MB:.1f} MB", f"{reference / MB:.1f} MB bare",
                       client / reference, goal, met(client, client / reference)))
        cpu, reference_cpu = figures["cpu"], figures["reference_cpu"]
        ratio = cpu / reference_cpu if reference_cpu > 0 else None
        result.append((f"idle CPU at the full table, {mode}", f"{cpu:.2%}", f"{reference_cpu:.2%} bare", ratio,
                       f"under {cpu_goals[mode]:.0%}", cpu < cpu_goals[mode]))
    return result


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=Path, default=SOURCE_ROOT / "build")
    parser.add_argument("--start-runs", type=int, default=15, help="cold starts of each kind")
    evening.add_options(parser)
    options = parser.parse_args()
    build = options.build.resolve()

    start = launcher_start.measure(build, options.start_runs)
    launcher_start.report(start, options.start_runs)
    table = evening.measure(build, options)
    evening.report(table)
    if "window" not in table["modes"]:
        print("the window's figures are missing: Xvfb is not installed")

    print()
    header = ("figure", "measured", "reference", "ratio", "goal", "met")
    lines = [(name, measured, reference, "-" if ratio is None else f"{ratio:.2f}", goal, "yes" if met else "NO")
             for name, measured, reference, ratio, goal, met in rows(start, table)]
    widths = [max(len(line[column]) for line in [header, *lines]) for column in range(len(header))]
    for line in [header, *lines]:
        print("  ".join(cell.ljust(width) for cell, width in zip(line, widths)).rstrip())
    return 0


if __name__ == "__main__":
    sys.exit(main())
