#!/usr/bin/env python3
"""An evening's figures: a client at a table during a game, beside bare references.

Run from the source root after building (one command):

    python3 bench/evening.py [--build build] [--idle-seconds 6] [--runs 5]

Four clients (`zado --driver`, real clock) log in to the scripted test server on free ports,
choose the voice room and sit at the hall's first table; the fourth seat starts its game, which
the server judges with long phases. The first client is measured; the three others only fill
the table. Each evening is played twice: headless, and with a window (on an Xvfb display of its
own; skipped when Xvfb is not installed).

- Login to the hall: the time from the tap on the login button to the room-type screen, and
  from the tap on the voice room to the hall's first table rows shown; the median of --runs
  logins (every client of every evening logs in). Beside it, the bare reference: the same web
  requests and the socket login that the client sent, replayed by a bare Python client in the
  same order, each waiting for its answer.
- CPU while the table waits between messages: utime + stime from /proc/<pid>/stat over
  --idle-seconds of the first night, when the server writes nothing to the table; as a share
  of one core. Beside it, the same client idle at the login screen before it logs in (what the
  backend costs by itself), and the bare reference bench_bare_start idle on its input, measured
  the same way over the same interval (the measurement's floor).
- Peak memory (VmHWM) of the measured client after the night, of the test server, and of the
  bare reference.

Goals: client memory under 80 MB; idle CPU under 1% of a core headless and under 5% with a
window; login to the hall under 1 s. A benchmark, not a test: it prints figures and fails only
when a process does not start or a screen does not show.
"""

from __future__ import annotations

import argparse
import contextlib
import json
import os
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.request
from pathlib import Path

SOURCE_ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(SOURCE_ROOT / "tests" / "e2e"))
sys.path.insert(0, str(SOURCE_ROOT / "bench"))

import mediaserver  # noqa: E402
from harness import TestServer  # noqa: E402
from startup_memory import Driven  # noqa: E402

ACCOUNTS = SOURCE_ROOT / "tests" / "e2e" / "evening_accounts.json"
SEATS = 4
TIMEOUT = 20.0
POLL_S = 0.01
# The hall's first row, in design points.
ROW_X, ROW_Y = 150, 304
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def scenario(night_ms: int, media: str | None) -> dict:
    web = {"mediaServer": media} if media else {}
    return {"web": web, "game": {"lobby": True, "tables": {"seatOnEntry": True}, "judge": {
        "variant": "voice", "seats": ["1", "2", "0", "0"], "result": "killers",
        "timing": {"startMs": 1000, "nightMs": night_ms, "pauseMs": 1000}}}}


def peak_kilobytes(pid: int) -> int:
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def cpu_seconds(pid: int) -> float:
    # The command name may hold spaces: the fields after it are counted from its closing ")".
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def idle_share(pid: int, seconds: float) -> float:
    """The process's CPU time over seconds of wall time, as a share of one core."""
    cpu, wall = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return (cpu_seconds(pid) - cpu) / (time.monotonic() - wall)


def wait_for(what: str, condition) -> float:
    """Polls condition until it holds; gives the moment it did."""
    deadline = time.monotonic() + TIMEOUT
    while not condition():
        if time.monotonic() > deadline:
            raise RuntimeError(f"timed out waiting for {what}")
        time.sleep(POLL_S)
    return time.perf_counter()


def shows(client: Driven, name: str) -> bool:
    return f'"name": "{name}"' in json.dumps(client.command({"cmd": "dump"})["tree"])


def hall_rows_shown(client: Driven) -> bool:
    return '"TableItemRenderer"' in json.dumps(client.command({"cmd": "dump"})["gpu"])


class Evening:
    """One table of clients against one server; the first client is measured."""

    def __init__(self, build: Path, workdir: Path, night_ms: int, window_display: str | None):
        self.build, self.workdir = build, workdir
        # The table's voice room, when nginx with its RTMP module is here: the measured client
        # then holds its play stream through the night, as at a real voice table.
        self.media = None if mediaserver.missing() else mediaserver.MediaServer(workdir).start()
        self.server = TestServer(workdir, scenario(night_ms, self.media.address if self.media else None),
                                 ACCOUNTS).start()
        self.display = window_display
        self.clients: list[Driven] = []
        self.login_times: list[tuple[float, float]] = []
        self.measured_conn: int | None = None

    def client(self, window: bool) -> Driven:
        data = self.workdir / f"data-{len(self.clients)}"
        data.mkdir()
        arguments = [str(self.build / "zado"), "--driver", "--service", self.server.web_url,
                     "--data-dir", str(data)]
        environment = dict(os.environ)
        if window:
            environment["DISPLAY"] = self.display
        else:
            arguments.insert(1, "--headless")
        with _environment(environment):
            client = Driven(arguments)
        self.clients.append(client)
        return client

    def sit(self, client: Driven, account: dict) -> None:
        client.command({"cmd": "tap", "name": "userName"})
        client.command({"cmd": "type", "text": account["userName"]})
        client.command({"cmd": "tap", "name": "passwdInput"})
        client.command({"cmd": "type", "text": account["passWord"]})
        client.command({"cmd": "tap", "name": "loginTextBackdrop"})
        tapped = time.perf_counter()
        client.command({"cmd": "tap", "name": "loginBtn"})
        rooms = wait_for("the room-type screen", lambda: shows(client, "select1Btn"))
        chosen = time.perf_counter()
        client.command({"cmd": "tap", "name": "select1Btn"})
        hall = wait_for("the hall's rows", lambda: hall_rows_shown(client))
        self.login_times.append((rooms - tapped, hall - chosen))
        client.command({"cmd": "run", "ms": 1000})
        client.command({"cmd": "tap", "x": ROW_X, "y": ROW_Y})
        client.command({"cmd": "run", "ms": 200})
        client.command({"cmd": "tap", "name": "okBtn"})
        uid = str(account["userId"])
        wait_for("the table's players asked for", lambda: any(
            m.has_fields({"uid": uid}) for m in self.server.game_messages("GetTableMessagePlayer")))
        if self.measured_conn is None:
            (self.measured_conn,) = [c["conn"] for c in self.server.connections() if c["userName"] == account["userName"]]

    def sent_to_measured(self, kind: str) -> list[dict]:
        sent = self.server.received()["sent"]
        return [entry for entry in sent if entry["conn"] == self.measured_conn and entry["raw"].startswith(f"<{kind}>")]

    def playing_in_voice_room(self) -> bool:
        """Whether nginx saw a play stream on the table's voice room (nginx logs each "play:")."""
        return self.media is not None and "play: name=" in self.media.log_tail(10_000)

    def stop(self) -> None:
        for client in self.clients:
            with contextlib.suppress(Exception):
                client.command({"cmd": "quit"})
            client.stop()
        self.server.stop()
        if self.media:
            self.media.stop()


@contextlib.contextmanager
def _environment(environment: dict):
    kept = dict(os.environ)
    os.environ.clear()
    os.environ.update(environment)
    try:
        yield
    finally:
        os.environ.clear()
        os.environ.update(kept)


def bare_login(server: TestServer) -> float:
    """The web requests and the socket login the client sent, replayed one after the other."""
    received = server.received()
    started = time.perf_counter()
    for request in received["web"]:
        if request["method"] != "POST" or request["path"].startswith("/control"):
            continue
        if request["path"] == "/web/ZadoGame/GetAllInfor.do":
            break
        body = request["body"].encode("utf-8")
        urllib.request.urlopen(urllib.request.Request(server.web_url + request["path"], body,
                                                      {"Content-Type": "text/xml"}), timeout=TIMEOUT).read()
    login = next(entry["raw"] for entry in received["game"] if entry.get("kind") == "UserLogin")
    with socket.create_connection(("127.0.0.1", server.game_port), timeout=TIMEOUT) as game:
        game.sendall(login.encode("utf-8") + b"\n")
        answer = b""
        while b"</over>" not in answer:
            answer += game.recv(65536)
    return time.perf_counter() - started


def evening(build: Path, window: bool, display: str | None, idle_seconds: float) -> dict:
    accounts = json.loads(ACCOUNTS.read_text(encoding="utf-8"))["accounts"]
    with tempfile.TemporaryDirectory(prefix="zado-evening-") as folder:
        table = Evening(build, Path(folder), int((idle_seconds + 4) * 1000), display)
        try:
            measured = table.client(window)
            time.sleep(1.0)
            login_screen = idle_share(measured.process.pid, idle_seconds)
            table.sit(measured, accounts[0])
            for seat in range(1, SEATS):
                table.sit(table.client(False), accounts[seat])
            wait_for("the first night", lambda: table.sent_to_measured("ServerHeiTianSync"))
            time.sleep(1.0)
            measured = measured.process.pid
            before = len(table.server.received()["sent"])
            share = idle_share(measured, idle_seconds)
            during = len(table.server.received()["sent"]) - before
            figures = {"cpu": share, "login_screen_cpu": login_screen, "messages": during, "client_kb": peak_kilobytes(measured),
                       "server_kb": peak_kilobytes(table.server.pid), "logins": table.login_times,
                       "bare_login": bare_login(table.server), "voice": table.playing_in_voice_room()}
        finally:
            table.stop()
    return figures


def bare_reference(build: Path, idle_seconds: float) -> tuple[float, int]:
    reference = Driven([str(build / "bench_bare_start")])
    try:
        return idle_share(reference.process.pid, idle_seconds), peak_kilobytes(reference.process.pid)
    finally:
        reference.stop()


@contextlib.contextmanager
def xvfb():
    """An Xvfb display of its own, or None when Xvfb is not installed."""
    binary = shutil.which("Xvfb")
    if binary is None:
        yield None
        return
    read, write = os.pipe()
    process = subprocess.Popen([binary, "-displayfd", str(write), "-screen", "0", "720x1280x24", "-nolisten", "tcp"],
                               pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as numbers:
        number = numbers.readline().strip()
    try:
        yield f":{number}"
    finally:
        process.terminate()
        process.wait(5)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=Path, default=SOURCE_ROOT / "build")
    parser.add_argument("--idle-seconds", type=float, default=6.0)
    parser.add_argument("--runs", type=int, default=2, help="evenings per mode")
    options = parser.parse_args()
    build = options.build.resolve()

    reference_cpu, reference_kb = bare_reference(build, options.idle_seconds)
    with xvfb() as display:
        modes = [("headless", False)] + ([("window", True)] if display else [])
        results = {name: [evening(build, window, display, options.idle_seconds) for _ in range(options.runs)]
                   for name, window in modes}

    logins = [times for runs in results.values() for run in runs for times in run["logins"]]
    rooms = statistics.median(t for t, _ in logins)
    hall = statistics.median(t for _, t in logins)
    bare = statistics.median(run["bare_login"] for runs in results.values() for run in runs)
    print(f"login to the hall, median of {len(logins)} logins: login tap to the room-type screen "
          f"{rooms * 1000:.0f} ms, room tap to the hall's rows {hall * 1000:.0f} ms, together "
          f"{(rooms + hall) * 1000:.0f} ms; bare replay of the same requests {bare * 1000:.1f} ms "
          f"(ratio {(rooms + hall) / bare:.1f})")
    print(f"CPU shares resolve to {1 / (CLOCK_TICKS * options.idle_seconds):.2%} of a core (one clock tick "
          f"over the interval)")
    print(f"bare reference (bench_bare_start): idle CPU {reference_cpu:.2%} of a core, "
          f"VmHWM {reference_kb / 1024:.1f} MB")
    for name, runs in results.items():
        cpu = statistics.median(run["cpu"] for run in runs)
        floor = statistics.median(run["login_screen_cpu"] for run in runs)
        client_kb = max(run["client_kb"] for run in runs)
        server_kb = max(run["server_kb"] for run in runs)
        messages = max(run["messages"] for run in runs)
        voice = "in its voice room" if all(run["voice"] for run in runs) else "no voice room (nginx missing or not joined)"
        print(f"{name}: client {voice}, idle CPU at the table {cpu:.2%} of a core over {options.idle_seconds:g} s "
              f"({messages} server messages meanwhile; median of {len(runs)}); the same client idle at the "
              f"login screen {floor:.2%}; VmHWM {client_kb / 1024:.1f} MB "
              f"(ratio {client_kb / reference_kb:.2f} to the bare reference); test server VmHWM "
              f"{server_kb / 1024:.1f} MB")
    if "window" not in results:
        print("window: not measured (Xvfb is not installed)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
