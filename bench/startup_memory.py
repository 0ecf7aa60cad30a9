#!/usr/bin/env python3
"""Cold start and peak memory of the client beside a bare reference process.

Run from the source root after building (one command):

    python3 bench/startup_memory.py [--build build] [--runs 15]

Cold start: the time from starting `zado --headless --driver` to the answer of its first
`screenshot` (the login screen drawn), beside the time from starting bench_bare_start (SDL,
cairo and pango drawing one text into a 720 x 1280 image) to the answer of its first line;
the median of --runs runs of each, and their ratio.

Peak memory: VmHWM of the client at the login screen and at the room-type screen (logged in as
alice against the scripted test server on free ports), beside the bare reference's VmHWM.

A benchmark, not a test: it prints figures and fails only when a process does not start.
"""

from __future__ import annotations

import argparse
import json
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SOURCE_ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(SOURCE_ROOT / "tests" / "e2e"))

from harness import TestServer  # noqa: E402

TIMEOUT = 20.0


class Driven:
    """A process that speaks the client's driver lines on its standard input and output."""

    def __init__(self, arguments: list[str]):
        self.started = time.perf_counter()
        self.process = subprocess.Popen(arguments, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, encoding="utf-8",
                                        bufsize=1)
        first = self._line()
        if json.loads(first) != {"event": "ready"}:
            raise RuntimeError(f"{arguments[0]} started with {first!r}")

    def _line(self) -> str:
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError(f"the process ended (exit code {self.process.poll()})")
        return line

    def command(self, command: dict) -> dict:
        self.process.stdin.write(json.dumps(command) + "\n")
        self.process.stdin.flush()
        answer = json.loads(self._line())
        # The client also reports notices shown and taken away; only answers count here.
        while "event" in answer:
            answer = json.loads(self._line())
        if not answer.get("ok"):
            raise RuntimeError(f"{command} failed: {answer}")
        return answer

    def peak_kilobytes(self) -> int:
        for line in Path(f"/proc/{self.process.pid}/status").read_text().splitlines():
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
        raise RuntimeError("no VmHWM")

    def stop(self) -> None:
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def client_arguments(build: Path, service: str, workdir: Path) -> list[str]:
    data = workdir / f"data-{time.monotonic_ns()}"
    data.mkdir()
    return [str(build / "zado"), "--headless", "--driver", "--service", service,
            "--data-dir", str(data)]


def cold_start(arguments: list[str], shot: Path) -> tuple[float, int]:
    process = Driven(arguments)
    process.command({"cmd": "screenshot", "path": str(shot)})
    elapsed = time.perf_counter() - process.started
    peak = process.peak_kilobytes()
    process.stop()
    return elapsed, peak


def bench_options(description: str) -> argparse.Namespace:
    """The start benchmarks' options: the build folder (resolved) and the number of runs."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--build", type=Path, default=SOURCE_ROOT / "build")
    parser.add_argument("--runs", type=int, default=15)
    options = parser.parse_args()
    options.build = options.build.resolve()
    return options


def main() -> int:
    options = bench_options(__doc__.splitlines()[0])
    build = options.build
    with tempfile.TemporaryDirectory(prefix="zado-bench-") as folder:
        workdir = Path(folder)
        server = TestServer(workdir).start()
        try:
            shot = workdir / "shot.png"
            client_times, reference_times, reference_peaks = [], [], []
            for _ in range(options.runs):
                client_times.append(cold_start(client_arguments(build, server.web_url, workdir), shot)[0])
                elapsed, peak = cold_start([str(build / "bench_bare_start")], shot)
                reference_times.append(elapsed)
                reference_peaks.append(peak)

            client = Driven(client_arguments(build, server.web_url, workdir))
            client.command({"cmd": "screenshot", "path": str(shot)})
            login_peak = client.peak_kilobytes()
            client.command({"cmd": "tap", "name": "userName"})
            client.command({"cmd": "type", "text": "alice", "name": "userNameInput"})
            client.command({"cmd": "type", "text": "alice123", "name": "passwdInput"})
            client.command({"cmd": "tap", "name": "loginTextBackdrop"})
            client.command({"cmd": "tap", "name": "loginBtn"})
            server.wait_for_request("/web/ZadoGame/GetAllInfor.do", timeout=TIMEOUT)
            client.command({"cmd": "run", "ms": 300})
            tree = json.dumps(client.command({"cmd": "dump"})["tree"])
            if "select1Btn" not in tree:
                raise RuntimeError("the room-type screen did not show")
            client.command({"cmd": "screenshot", "path": str(shot)})
            rooms_peak = client.peak_kilobytes()
            client.command({"cmd": "quit"})
            client.stop()
        finally:
            server.stop()

    client_median = statistics.median(client_times)
    reference_median = statistics.median(reference_times)
    reference_peak = max(reference_peaks)
    print(f"cold start to the login screen drawn, median of {options.runs}: "
          f"client {client_median * 1000:.1f} ms, bare reference {reference_median * 1000:.1f} ms, "
          f"ratio {client_median / reference_median:.2f}")
    print(f"peak memory (VmHWM): bare reference {reference_peak / 1024:.1f} MB; client at the login "
          f"screen {login_peak / 1024:.1f} MB (ratio {login_peak / reference_peak:.2f}), at the "
          f"room-type screen {rooms_peak / 1024:.1f} MB (ratio {rooms_peak / reference_peak:.2f})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
