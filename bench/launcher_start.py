#!/usr/bin/env python3
"""Cold start of the launcher beside the game module's own client, side by side.

Run from the source root after building (one command):

    python3 bench/launcher_start.py [--build build] [--runs 15]

Each run starts a process headless with its driver against the scripted test server (which
announces no newer module) and times it from its start to the login screen on its display
tree (polled every 10 ms of the client's own loop, the same for each). Runs of the four kinds
are interleaved and their medians compared:
- zado, the module's own start-up (client type "mobile": scaling, GPU layer, the splash, the
  login screen), the road the launcher takes in its place;
- zado, hosted as the launcher would host it (no splash), as `./scripts/run --direct` starts it;
- zado-launcher with its module stored (the usual start: read, check, load, hand over);
- zado-launcher on a first start (the packaged module checked, written and checked again);
- the bare reference bench_bare_start (SDL, cairo and pango drawing one text into a 720 x 1280
  image), timed from its start to the answer of its first screenshot;
- the same bare reference playing a clip of the splash's frames at the clips' rate first: the
  bare process doing the same work as a start that shows the splash.
With the peak resident set (VmHWM) of each at the login screen, and how long of the start the
splash clip plays by itself (its frames at the clips' frame rate), which no start can skip.

A benchmark, not a test: it prints figures and fails only when a process does not start.
"""

from __future__ import annotations

import json
import shutil
import statistics
import sys
import tempfile
import time
from pathlib import Path

SOURCE_ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(SOURCE_ROOT / "bench"))
sys.path.insert(0, str(SOURCE_ROOT / "tests" / "e2e"))

from harness import TestServer  # noqa: E402
from startup_memory import Driven, bench_options, cold_start  # noqa: E402

LOGIN_BUTTON = '"name":"loginBtn"'
TIMEOUT = 20.0
BARE = "bench_bare_start (bare reference)"
BARE_SPLASH = "bench_bare_start playing the splash"
SYMBOLS = SOURCE_ROOT / "assets" / "symbols.tsv"
SPLASH = "ShowMC"
CLIP_FRAMES_PER_SECOND = 24
STORED = "zado-launcher, module stored"
FIRST_START = "zado-launcher, first start"


def to_login(arguments: list[str]) -> tuple[float, int]:
    process = Driven(arguments)
    deadline = time.perf_counter() + TIMEOUT
    while LOGIN_BUTTON not in json_tree(process):
        if time.perf_counter() > deadline:
            raise RuntimeError(f"{arguments[0]} shows no login screen")
        process.command({"cmd": "run", "ms": 10})
    elapsed = time.perf_counter() - process.started
    peak = process.peak_kilobytes()
    process.command({"cmd": "quit"})
    process.stop()
    return elapsed, peak


def json_tree(process: Driven) -> str:
    return json.dumps(process.command({"cmd": "dump"})["tree"], separators=(",", ":"))


def measure(build: Path, runs: int) -> dict:
    """The median start of each kind and its largest peak: {kind: (seconds, kilobytes)}."""
    module = [str(build / "tools" / "modpack" / "zado-modpack"), str(build / "module-keys" / "publisher.secret"),
              str(build / "module-payload" / "libzado_game.so")]
    with tempfile.TemporaryDirectory(prefix="zado-bench-") as folder:
        workdir = Path(folder)
        server = TestServer(workdir, options=["--module", *module]).start()
        try:
            def arguments(binary: str, data: Path, *extra: str) -> list[str]:
                data.mkdir(exist_ok=True)
                return [str(build / binary), "--headless", "--driver", "--service", server.web_url,
                        "--data-dir", str(data), *extra]

            installed = workdir / "installed"
            to_login(arguments("zado-launcher", installed))
            shot = workdir / "bare.png"
            kinds = {
                "zado, own start-up (mobile)": lambda run: to_login(
                    arguments("zado", workdir / f"m{run}", "--client-type", "mobile")),
                "zado, hosted (--direct)": lambda run: to_login(arguments("zado", workdir / f"d{run}")),
                STORED: lambda run: to_login(arguments("zado-launcher", installed)),
                FIRST_START: lambda run: to_login(arguments("zado-launcher", workdir / f"f{run}")),
                BARE: lambda run: cold_start([str(build / "bench_bare_start")], shot),
                BARE_SPLASH: lambda run: cold_start(
                    [str(build / "bench_bare_start"), "--splash-frames", str(splash_frames())], shot),
            }
            times = {kind: [] for kind in kinds}
            peaks = {kind: [] for kind in kinds}
            for run in range(runs):
                for kind, start in kinds.items():
                    elapsed, peak = start(run)
                    times[kind].append(elapsed)
                    peaks[kind].append(peak)
                    shutil.rmtree(workdir / f"f{run}", ignore_errors=True)
        finally:
            server.stop()
    return {kind: (statistics.median(times[kind]), max(peaks[kind])) for kind in times}


def splash_frames() -> int:
    """The splash clip's frame count: the manifest's last column."""
    for line in SYMBOLS.read_text(encoding="utf-8").splitlines():
        columns = line.split("\t")
        if columns[0] == SPLASH:
            return int(columns[-1])
    raise RuntimeError(f"{SPLASH} is not in {SYMBOLS}")


def splash_seconds() -> float:
    """How long the splash clip plays at the rate the art library's clips play."""
    return splash_frames() / CLIP_FRAMES_PER_SECOND


def report(figures: dict, runs: int) -> None:
    print(f"cold start to the login screen, median of {runs} runs, side by side:")
    for kind, (median, peak) in figures.items():
        print(f"  {kind:34} {median * 1000:7.1f} ms  peak {peak / 1024:6.1f} MB")
    own = figures["zado, own start-up (mobile)"][0]
    direct = figures["zado, hosted (--direct)"][0]
    bare = figures[BARE][0]
    bare_splash = figures[BARE_SPLASH][0]
    for kind in (STORED, FIRST_START):
        median = figures[kind][0]
        print(f"  {kind}: {median / bare:.2f}x the bare reference, {median / bare_splash:.2f}x the bare reference "
              f"playing the splash, {median / own:.2f}x zado's own start-up, {median / direct:.2f}x zado hosted")
    splash = splash_seconds()
    stored = figures[STORED][0]
    print(f"  of each start through the launcher the splash plays {splash * 1000:.0f} ms by itself; the rest of the "
          f"stored start, {(stored - splash) * 1000:.0f} ms, is {(stored - splash) / bare:.2f}x the bare reference")


def main() -> int:
    options = bench_options(__doc__.splitlines()[0])
    report(measure(options.build, options.runs), options.runs)
    return 0


if __name__ == "__main__":
    sys.exit(main())
