#!/usr/bin/env python3
"""An evening's figures: a client at a full table of figures and pets, beside bare references.

Run from the source root after building (one command; bench/goals.py runs it with the others):

    python3 bench/evening.py [--build build] [--idle-seconds 6] [--runs 2] [--logins 3]

The measured client (`zado --driver`, real clock) logs in to the scripted test server on free
ports, chooses the voice room and sits at the hall's first table; fifteen scripted players take
the other seats, each with a figure and a pet of its own, and the judge starts a game with a long
first night. Once the client has fetched every figure's and pet's files (no content request
for two seconds), it is left alone; after the measures, one look at its display tree checks that
all sixteen figures are composed and sixteen pets play. Each evening is played --runs times headless, and as often with a window (on an Xvfb
display of its own; skipped when Xvfb is not installed).

- Login to the hall: the time from the tap on the login button to the room-type screen, plus
  from the tap on the voice room to the hall's first table rows shown; the median over every
  login (the measured client's and --logins more clients an evening that only log in and
  quit, one after the other). Beside it, the bare reference: the same web requests and the socket login that the client sent,
  replayed by a bare Python client in the same order, each waiting for its answer.
- CPU while the table waits between messages: utime + stime from /proc/<pid>/stat over
  --idle-seconds of the first night, when the server writes nothing to the table; as a share of
  one core. Beside it, the same client idle at the login screen before it logs in, and the bare
  reference bench_bare_start idle on its input (headless, and with --window showing its picture
  in a window on the same display), measured the same way over the same interval.
- Peak memory (VmHWM) of the measured client after the night, beside the bare reference's of the
  same mode, and the test server's.

A benchmark, not a test: it prints figures and fails only when a process does not start or a
screen does not show.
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
from harness import CONTENT_VARIABLE, TestServer  # noqa: E402
from startup_memory import Driven  # noqa: E402

# The test server's own accounts: Alice, measured, has a figure and a pet; Bob only logs in.
ALICE = {"userName": "alice", "passWord": "alice123", "userId": 10001}
BOB = {"userName": "bob", "passWord": "bob12345", "userId": 10002}
SEATS = 16
TIMEOUT = 30.0
POLL_S = 0.01
# The hall's first row, in design points.
ROW_X, ROW_Y = 150, 304
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def scenario(night_ms: int, media: str | None) -> dict:
    web = {"mediaServer": media} if media else {}
    # The measured client takes seat 0, a civilian's: at night it waits with nothing to do.
    seats = ["0", "1", "2"] + ["0"] * (SEATS - 3)
    return {"web": web, "game": {"lobby": True, "tables": {"seatOnEntry": True}, "judge": {
        "variant": "voice", "seats": seats, "result": "killers", "nights": [{"actions": {}}], "days": [],
        "timing": {"fillMs": 500, "startMs": 1000, "nightMs": night_ms, "pauseMs": 1000}}}}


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


def walk(node: dict):
    yield node
    for child in node.get("children", []):
        yield from walk(child)


def quiet(server: TestServer, seconds: float) -> None:
    """Waits until the server has answered no new web request (content files) for seconds."""
    count, since = len(server.web_requests()), time.monotonic()
    deadline = since + TIMEOUT
    while time.monotonic() - since < seconds:
        if time.monotonic() > deadline:
            raise RuntimeError("the client kept asking for content")
        time.sleep(0.2)
        if (now := len(server.web_requests())) != count:
            count, since = now, time.monotonic()


def table_dressed(client: Driven) -> bool:
    """Whether every seat shows its pet and a figure composed of part files."""
    views = list(walk(client.command({"cmd": "dump"})["tree"]))
    pets = sum(1 for view in views if view.get("class") == "ZadoPetFigureMain")
    figures = [view for view in views if view.get("name") == "renWuXingXiangUI"]
    composed = sum(1 for figure in figures if any(part.get("class") == "AnimationClip" for part in walk(figure)))
    return pets >= SEATS and composed >= SEATS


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


def started(arguments: list[str], display: str | None) -> Driven:
    """The process started on the display, or headless with none."""
    environment = dict(os.environ)
    if display:
        environment["DISPLAY"] = display
    with _environment(environment):
        return Driven(arguments)


class Evening:
    """One table against one server: the measured client and the scripted players."""

    def __init__(self, build: Path, workdir: Path, night_ms: int, display: str | None):
        self.build, self.workdir, self.display = build, workdir, display
        # The table's voice room, when nginx with its RTMP module is here: the measured client
        # then holds its play stream through the night, as at a real voice table.
        self.media = None if mediaserver.missing() else mediaserver.MediaServer(workdir).start()
        self.server = TestServer(workdir, scenario(night_ms, self.media.address if self.media else None)).start()
        self.clients: list[Driven] = []
        self.login_times: list[float] = []
        self.measured_conn: int | None = None

    def client(self, display: str | None) -> Driven:
        data = self.workdir / f"data-{len(self.clients)}"
        data.mkdir()
        arguments = [str(self.build / "zado"), "--driver", "--service", self.server.web_url,
                     "--data-dir", str(data)]
        if display is None:
            arguments.insert(1, "--headless")
        client = started(arguments, display)
        self.clients.append(client)
        return client

    def to_hall(self, client: Driven, account: dict) -> None:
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
        self.login_times.append((rooms - tapped) + (hall - chosen))

    def sit(self, client: Driven, account: dict) -> None:
        self.to_hall(client, account)
        client.command({"cmd": "run", "ms": 1000})
        client.command({"cmd": "tap", "x": ROW_X, "y": ROW_Y})
        client.command({"cmd": "run", "ms": 200})
        client.command({"cmd": "tap", "name": "okBtn"})
        uid = str(account["userId"])
        wait_for("the table's players asked for", lambda: any(
            m.has_fields({"uid": uid}) for m in self.server.game_messages("GetTableMessagePlayer")))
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


def bare_login(server: TestServer) -> float:
    """The web requests and the socket login the client sent, replayed one after the other."""
    received = server.received()
    started_at = time.perf_counter()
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
    return time.perf_counter() - started_at


def evening(build: Path, display: str | None, idle_seconds: float, logins: int) -> dict:
    with tempfile.TemporaryDirectory(prefix="zado-evening-") as folder:
        table = Evening(build, Path(folder), int((idle_seconds + 30) * 1000), display)
        try:
            for _ in range(logins):
                client = table.client(None)
                table.to_hall(client, BOB)
                client.command({"cmd": "quit"})
            measured = table.client(display)
            time.sleep(1.0)
            login_screen = idle_share(measured.process.pid, idle_seconds)
            table.sit(measured, ALICE)
            wait_for("the first night", lambda: table.sent_to_measured("ServerHeiTianSync"))
            # No look at the display tree until the peak is read: its dump of a full table is
            # megabytes of text the client would hold for the driver alone.
            quiet(table.server, 2.0)
            time.sleep(1.0)
            pid = measured.process.pid
            before = len(table.server.received()["sent"])
            share = idle_share(pid, idle_seconds)
            during = len(table.server.received()["sent"]) - before
            client_kb = peak_kilobytes(pid)
            if not table_dressed(measured):
                raise RuntimeError("the table did not show sixteen figures and pets")
            figures = {"cpu": share, "login_screen_cpu": login_screen, "messages": during, "client_kb": client_kb,
                       "server_kb": peak_kilobytes(table.server.pid), "logins": table.login_times,
                       "bare_login": bare_login(table.server), "voice": table.playing_in_voice_room()}
        finally:
            table.stop()
    return figures


def bare_reference(build: Path, display: str | None, idle_seconds: float) -> tuple[float, int]:
    """The bare process's idle CPU share and peak memory, in a window on the display or headless."""
    reference = started([str(build / "bench_bare_start"), *(["--window"] if display else [])], display)
    try:
        time.sleep(1.0)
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


def add_options(parser: argparse.ArgumentParser) -> None:
    parser.add_argument("--idle-seconds", type=float, default=6.0)
    parser.add_argument("--runs", type=int, default=2, help="evenings per mode")
    parser.add_argument("--logins", type=int, default=3, help="clients an evening that only log in")


def measure(build: Path, options: argparse.Namespace) -> dict:
    """Every mode's evenings and bare references: {"modes": {mode: {...}}, "login": {...}}."""
    os.environ.setdefault(CONTENT_VARIABLE, str(build / "content"))
    with xvfb() as display:
        displays = {"headless": None} | ({"window": display} if display else {})
        modes = {}
        for name, shown_on in displays.items():
            reference_cpu, reference_kb = bare_reference(build, shown_on, options.idle_seconds)
            runs = [evening(build, shown_on, options.idle_seconds, options.logins) for _ in range(options.runs)]
            modes[name] = {
                "cpu": statistics.median(run["cpu"] for run in runs),
                "login_screen_cpu": statistics.median(run["login_screen_cpu"] for run in runs),
                "client_kb": max(run["client_kb"] for run in runs),
                "server_kb": max(run["server_kb"] for run in runs),
                "messages": max(run["messages"] for run in runs),
                "voice": all(run["voice"] for run in runs),
                "reference_cpu": reference_cpu, "reference_kb": reference_kb, "runs": runs}
    runs = [run for mode in modes.values() for run in mode["runs"]]
    logins = [seconds for run in runs for seconds in run["logins"]]
    login = {"count": len(logins), "median": statistics.median(logins),
             "bare": statistics.median(run["bare_login"] for run in runs)}
    return {"modes": modes, "login": login, "idle_seconds": options.idle_seconds}


def report(figures: dict) -> None:
    login = figures["login"]
    print(f"login tap to the hall's rows (less the room choice), median of {login['count']} logins: "
          f"{login['median'] * 1000:.0f} ms; bare replay of the same requests {login['bare'] * 1000:.1f} ms "
          f"(ratio {login['median'] / login['bare']:.1f})")
    print(f"CPU shares resolve to {1 / (CLOCK_TICKS * figures['idle_seconds']):.2%} of a core (one clock tick "
          f"over the interval)")
    for name, mode in figures["modes"].items():
        voice = "in its voice room" if mode["voice"] else "no voice room (nginx missing or not joined)"
        print(f"{name}: client {voice}, idle CPU at the table {mode['cpu']:.2%} of a core over "
              f"{figures['idle_seconds']:g} s ({mode['messages']} server messages meanwhile); the same client idle "
              f"at the login screen {mode['login_screen_cpu']:.2%}; bare reference {mode['reference_cpu']:.2%}")
        print(f"{name}: VmHWM {mode['client_kb'] / 1024:.1f} MB, bare reference {mode['reference_kb'] / 1024:.1f} MB "
              f"(ratio {mode['client_kb'] / mode['reference_kb']:.2f}); test server {mode['server_kb'] / 1024:.1f} MB")
    if "window" not in figures["modes"]:
        print("window: not measured (Xvfb is not installed)")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=Path, default=SOURCE_ROOT / "build")
    add_options(parser)
    options = parser.parse_args()
    report(measure(options.build.resolve(), options))
    return 0


if __name__ == "__main__":
    sys.exit(main())
