"""End-to-end harness: the scripted test server and the real client, driven headless.

A test starts the server on free ports and the client pointed at it, drives the
client through its line-based JSON driver, asserts on what the screen shows, on
the notices the client reported as they came and went, and on what the server
received, and stops both, also when it fails. Every wait has a time-out, so a
client or server that stops answering fails the test instead of hanging it. A
client that does not end cleanly (a non-zero exit, a signal, a sanitizer report
in its log) fails the test at tear-down.
"""

from __future__ import annotations

import contextlib
import json
import os
import queue
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.error
import urllib.request
from dataclasses import dataclass, field
from pathlib import Path

SOURCE_ROOT = Path(__file__).resolve().parents[2]
SERVER_SCRIPT = SOURCE_ROOT / "tools" / "testserver" / "server.py"
BINARY_VARIABLE = "ZADO_BINARY"
# The build's generated content-server art, served by every test server a test starts.
CONTENT_VARIABLE = "ZADO_CONTENT"

# A sanitizer build runs the client several times slower: the time limits that stand for what a
# player waits are stretched by this much there, and the optimised build keeps them as they are.
SANITIZED = os.environ.get("ZADO_SANITIZED") == "1"
SLOWDOWN = 3.0 if SANITIZED else 1.0

START_TIMEOUT = 10.0
# One driver command guards against a client that hangs; on a loaded machine a sanitized client
# can take that long over a full table's frame or tree, so the guard stretches with it.
COMMAND_TIMEOUT = 10.0 * SLOWDOWN
STOP_TIMEOUT = 3.0
QUIT_TIMEOUT = 2.0 * SLOWDOWN
POLL_INTERVAL = 0.02
NOTICE_TIMEOUT = 5.0
# What the sanitizers write when they find a fault; any of them in the client's log fails the test.
SANITIZER_MARKERS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:")


class HarnessError(AssertionError):
    """The server or the client did not behave as the harness needs."""


class DriverError(HarnessError):
    """The driver answered a command with ok false."""


class _Lines:
    """Lines of a child's output, read on a thread so that every read can time out. A line that
    divert takes (returns true for) goes there instead, in its order among the others."""

    def __init__(self, stream, divert=None):
        self._lines: queue.Queue[str | None] = queue.Queue()
        self._divert = divert or (lambda _line: False)
        threading.Thread(target=self._pump, args=(stream,), daemon=True).start()

    def _pump(self, stream) -> None:
        with stream:
            for line in stream:
                line = line.rstrip("\n")
                if not self._divert(line):
                    self._lines.put(line)
        self._lines.put(None)

    def next(self, timeout: float, what: str) -> str:
        try:
            line = self._lines.get(timeout=timeout)
        except queue.Empty:
            raise HarnessError(f"waited {timeout:g} s in vain for {what}") from None
        if line is None:
            raise HarnessError(f"output ended while waiting for {what}")
        return line


def _stop_process(process: subprocess.Popen) -> int:
    """Ends a child: politely first, then for sure."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(STOP_TIMEOUT)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    return process.returncode


def _log_tail(path: Path, lines: int = 40) -> str:
    text = path.read_text(encoding="utf-8", errors="replace") if path.exists() else ""
    return "\n".join(text.splitlines()[-lines:])


def _wait_until(predicate, timeout: float, what: str):
    deadline = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() >= deadline:
            raise HarnessError(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(POLL_INTERVAL)


# Server -----------------------------------------------------------------


@dataclass
class GameMessage:
    """One message the client wrote on the game socket, as the server read it."""

    entry: dict

    @property
    def kind(self) -> str | None:
        return self.entry.get("kind")

    @property
    def fields(self) -> list[tuple[str, str]]:
        return [tuple(pair) for pair in self.entry.get("fields", [])]

    @property
    def problems(self) -> list[str]:
        return self.entry.get("problems", [])

    def field(self, name: str, default: str | None = None) -> str | None:
        return next((value for field_name, value in self.fields if field_name == name), default)

    def has_fields(self, wanted: dict[str, object]) -> bool:
        return all((name, str(value)) in self.fields for name, value in wanted.items())


class TestServer:
    """The scripted test server in a child process of its own."""

    __test__ = False  # not a test case, whatever its name

    def __init__(self, workdir: Path, scenario: dict | Path | None = None, accounts: Path | None = None,
                 data: Path | None = None, media_server: str | None = None, options: list[str] = ()):
        self._workdir = Path(workdir)
        self._log = self._workdir / "server.log"
        arguments = [sys.executable, str(SERVER_SCRIPT), "--stop-on-eof", "--verbose"]
        if isinstance(scenario, dict):
            path = self._workdir / "scenario.json"
            path.write_text(json.dumps(scenario, ensure_ascii=False), encoding="utf-8")
            scenario = path
        for option, value in (("--scenario", scenario), ("--accounts", accounts), ("--data", data),
                              ("--media-server", media_server),
                              ("--content", os.environ.get(CONTENT_VARIABLE) or None)):
            if value is not None:
                arguments += [option, str(value)]
        self._arguments = arguments + list(options)
        self._process: subprocess.Popen | None = None
        self.ports: dict[str, int] = {}

    def start(self) -> TestServer:
        with open(self._log, "w", encoding="utf-8") as log:
            self._process = subprocess.Popen(self._arguments, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                             stderr=log, text=True, env={**os.environ, "PYTHONDONTWRITEBYTECODE": "1"})
        try:
            self.ports = json.loads(_Lines(self._process.stdout).next(START_TIMEOUT, "port line from the server"))
        except (HarnessError, json.JSONDecodeError) as error:
            self.stop()
            raise HarnessError(f"the test server did not start: {error}\n{_log_tail(self._log)}") from None
        return self

    def stop(self) -> None:
        if self._process is not None:
            with contextlib.suppress(BrokenPipeError):
                self._process.stdin.close()
            _stop_process(self._process)

    def log_tail(self) -> str:
        return _log_tail(self._log)

    @property
    def pid(self) -> int | None:
        """The server's process id while it runs, for measurements."""
        return self._process.pid if self._process is not None else None

    @property
    def web_url(self) -> str:
        return f"http://127.0.0.1:{self.ports['web']}"

    @property
    def game_port(self) -> int:
        return self.ports["game"]

    # What the server received

    def received(self) -> dict[str, list[dict]]:
        return self._control("GET", "/control/received")[1]

    def game_messages(self, kind: str | None = None) -> list[GameMessage]:
        messages = [GameMessage(entry) for entry in self.received()["game"]]
        return [message for message in messages if kind is None or message.kind == kind]

    def web_requests(self, path: str | None = None) -> list[dict]:
        return [entry for entry in self.received()["web"] if path is None or entry["path"] == path]

    def configure_module(self, **command) -> None:
        """Sets the launcher's module service: "version" announced, "fault" played (or None)."""
        self._expect_ok(self._control("POST", "/control/module", command))

    def wait_for_message(self, kind: str, fields: dict[str, object] | None = None, timeout: float = 5.0) -> GameMessage:
        """The first message of that kind (with those field values) the client sent."""
        def find():
            return next((m for m in self.game_messages(kind) if m.has_fields(fields or {})), None)
        return _wait_until(find, timeout, f"the client to send {kind} {fields or ''}".rstrip())

    def wait_for_request(self, path: str, timeout: float = 5.0) -> dict:
        return _wait_until(lambda: next(iter(self.web_requests(path)), None), timeout, f"a request to {path}")

    def problems(self) -> list[str]:
        """Every departure from the wire formats found in what was received."""
        return [
            f"{entry.get('path') or entry.get('kind') or 'preamble'}: {problem}"
            for channel in ("game", "web")
            for entry in self.received()[channel]
            for problem in entry.get("problems", [])
        ]

    def connections(self) -> list[dict]:
        return self._control("GET", "/control/connections")[1]

    # Acting on the game socket

    def send(self, kind: str, fields: dict | list | None = None, conn: int | None = None, **options) -> None:
        """Sends one server message; options are those of a scenario message."""
        self._send({"kind": kind, "fields": fields or {}, **options}, conn)

    def send_raw(self, text: str, conn: int | None = None) -> None:
        self._send({"raw": text}, conn)

    def push_table_status(self, table_id: int, table_data: str) -> None:
        """The lobby's status update of one table, as the game server pushes it."""
        self._expect_ok(self._control("POST", "/control/table", {"tableId": table_id, "tableData": table_data}))

    def propose(self, table_id: str, proposer: str, conn: int | None = None) -> None:
        """The player seated as proposer at a scripted table proposes to the connection's player."""
        command = {"tableId": table_id, "from": proposer} | ({} if conn is None else {"conn": conn})
        self._expect_ok(self._control("POST", "/control/propose", command))

    def close_connection(self, conn: int | None = None) -> None:
        self._expect_ok(self._control("POST", "/control/close", {} if conn is None else {"conn": conn}))

    def _send(self, message: dict, conn: int | None) -> None:
        command = {"message": message} if conn is None else {"message": message, "conn": conn}
        self._expect_ok(self._control("POST", "/control/send", command))

    @staticmethod
    def _expect_ok(result: tuple[int, dict]) -> None:
        status, reply = result
        if status != 200:
            raise HarnessError(f"control request refused ({status}): {reply.get('error')}")

    def _control(self, method: str, path: str, command: dict | None = None) -> tuple[int, object]:
        body = None if command is None else json.dumps(command).encode("utf-8")
        request = urllib.request.Request(self.web_url + path, body, {"Content-Type": "application/json"}, method=method)
        try:
            with urllib.request.urlopen(request, timeout=COMMAND_TIMEOUT) as reply:
                return reply.status, json.load(reply)
        except urllib.error.HTTPError as error:
            return error.code, json.load(error)


# Client -----------------------------------------------------------------


@dataclass
class View:
    """One node of the driver's dump, in design-space coordinates."""

    cls: str
    name: str
    text: str
    x: float
    y: float
    width: float
    height: float
    visible: bool
    children: list[View] = field(default_factory=list)

    @classmethod
    def from_json(cls, node: dict) -> View:
        return cls(node.get("class", ""), node.get("name", ""), node.get("text", ""), node.get("x", 0),
                   node.get("y", 0), node.get("width", 0), node.get("height", 0), node.get("visible", True),
                   [cls.from_json(child) for child in node.get("children", [])])

    def walk(self, only_visible: bool = True):
        """This view and its descendants, depth first; hidden subtrees skipped unless asked."""
        if only_visible and not self.visible:
            return
        yield self
        for child in self.children:
            yield from child.walk(only_visible)

    def find(self, name: str) -> View | None:
        return next((view for view in self.walk() if view.name == name), None)

    def texts(self) -> list[str]:
        return [view.text for view in self.walk() if view.text]


@dataclass(frozen=True)
class Notice:
    """A notice the client reported: shown or removed, its kind ("prompt", "system", ...), its text."""

    change: str
    kind: str
    text: str


class _NoticeLog:
    """The client's notice events in their order, filled by the output thread."""

    CHANGES = ("shown", "removed")

    def __init__(self):
        self._notices: list[Notice] = []
        self._changed = threading.Condition()

    def take(self, line: str) -> bool:
        """Keeps the line if it is a notice event; the ready event and the answers are not."""
        try:
            event = json.loads(line)
        except json.JSONDecodeError:
            return False
        if not isinstance(event, dict) or event.get("event") not in self.CHANGES:
            return False
        with self._changed:
            self._notices.append(Notice(event["event"], event.get("kind", ""), event.get("text", "")))
            self._changed.notify_all()
        return True

    def all(self) -> list[Notice]:
        with self._changed:
            return list(self._notices)

    def wait_for(self, matches, since: int, timeout: float, what: str) -> Notice:
        deadline = time.monotonic() + timeout
        with self._changed:
            while True:
                found = next((n for n in self._notices[since:] if matches(n)), None)
                if found is not None:
                    return found
                left = deadline - time.monotonic()
                if left <= 0:
                    raise HarnessError(f"waited {timeout:g} s in vain for {what}; the notices were "
                                       f"{self._notices[since:]}")
                self._changed.wait(left)


class ZadoClient:
    """The real client, headless, read and written through its driver."""

    def __init__(self, binary: Path, workdir: Path, service_url: str, arguments: list[str] = ()):
        self._workdir = Path(workdir)
        self._log = self._workdir / "client.log"
        data_dir = self._workdir / "client-data"
        data_dir.mkdir(exist_ok=True)
        self._arguments = [str(binary), "--headless", "--driver", "--service", service_url,
                           "--data-dir", str(data_dir), *arguments]
        self._process: subprocess.Popen | None = None
        self._lines: _Lines | None = None
        self._notices = _NoticeLog()
        self._quit_refused: str | None = None
        self.exit_code: int | None = None

    def start(self) -> ZadoClient:
        with open(self._log, "w", encoding="utf-8") as log:
            self._process = subprocess.Popen(self._arguments, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                             stderr=log, text=True, encoding="utf-8", bufsize=1)
        self._lines = _Lines(self._process.stdout, self._notices.take)
        try:
            event = self._read("the ready event", START_TIMEOUT)
            if event != {"event": "ready"}:
                raise HarnessError(f"the client's first line is {event}, not the ready event")
        except HarnessError as error:
            self.exit_code = _stop_process(self._process)
            raise HarnessError(f"the client did not start: {error}\n{self.log_tail()}") from None
        return self

    @property
    def pid(self) -> int | None:
        return self._process.pid if self._process is not None else None

    def stop(self) -> int | None:
        """Asks the client to quit if it still runs, and makes sure it ends."""
        if self._process is None:
            return None
        if self._process.poll() is None:
            try:
                self.quit(timeout=QUIT_TIMEOUT)
            except HarnessError as error:
                self._quit_refused = str(error)
        self.exit_code = _stop_process(self._process)
        with contextlib.suppress(BrokenPipeError):
            self._process.stdin.close()
        return self.exit_code

    def exit_problems(self) -> list[str]:
        """Why the client's end was not clean: it had to be stopped, it exited with another code
        than 0 or by a signal, or a sanitizer reported in its log. Empty for a clean end."""
        if self._process is None or self.exit_code is None:
            return []
        problems = [f"the client did not quit when asked: {self._quit_refused}"] if self._quit_refused else []
        if self.exit_code < 0:
            problems.append(f"the client ended by signal {signal.Signals(-self.exit_code).name}")
        elif self.exit_code != 0:
            problems.append(f"the client exited with code {self.exit_code}")
        log = self._log.read_text(encoding="utf-8", errors="replace") if self._log.exists() else ""
        problems += [f"sanitizer report: {line}" for line in log.splitlines()
                     if any(marker in line for marker in SANITIZER_MARKERS)]
        return problems

    def log_tail(self) -> str:
        return _log_tail(self._log)

    def log_text(self) -> str:
        return self._log.read_text(encoding="utf-8", errors="replace") if self._log.exists() else ""

    def command(self, command: dict, timeout: float = COMMAND_TIMEOUT) -> dict:
        """Sends one driver command and returns its answer; DriverError when not ok."""
        if self._process is None or self._process.poll() is not None:
            raise HarnessError(f"the client is not running (exit code {self._process and self._process.returncode})")
        try:
            self._process.stdin.write(json.dumps(command, ensure_ascii=False) + "\n")
            self._process.stdin.flush()
        except BrokenPipeError:
            raise HarnessError("the client closed its input") from None
        answer = self._read(f"an answer to {command['cmd']}", timeout)
        if not answer.get("ok"):
            raise DriverError(f"{command} failed: {answer.get('error')}")
        return answer

    def _read(self, what: str, timeout: float) -> dict:
        line = self._lines.next(timeout, what)
        try:
            return json.loads(line)
        except json.JSONDecodeError:
            raise HarnessError(f"the client wrote a line that is no JSON while waiting for {what}: {line!r}") from None

    # The commands

    def tap(self, name: str | None = None, *, x: float | None = None, y: float | None = None) -> None:
        self.command({"cmd": "tap", "name": name} if name is not None else {"cmd": "tap", "x": x, "y": y})

    def drag(self, x: float, y: float, to_x: float, to_y: float, steps: int = 10) -> None:
        """A finger pressed at one point, moved in steps and lifted at the other: a swipe."""
        self.command({"cmd": "drag", "x": x, "y": y, "toX": to_x, "toY": to_y, "steps": steps})

    def type_text(self, text: str) -> None:
        """Types into the field that has the focus, as a player's keyboard does."""
        self.command({"cmd": "type", "text": text})

    def tap_and_type(self, field: str, text: str) -> None:
        """Taps the view a player taps to type there (a field, or what opens an editor), then types."""
        self.tap(field)
        self.type_text(text)

    def key(self, key: str) -> None:
        self.command({"cmd": "key", "key": key})

    def advance(self, ms: int) -> None:
        self.command({"cmd": "advance", "ms": ms})

    def run(self, ms: int) -> None:
        self.command({"cmd": "run", "ms": ms}, timeout=COMMAND_TIMEOUT + ms / 1000)

    def dump(self) -> View:
        return View.from_json(self.command({"cmd": "dump"})["tree"])

    def speaker(self) -> dict:
        """What the headless client's voice rooms played: "samples", "peak" and the latest
        "frequencyHz" (0 for silence)."""
        answer = self.command({"cmd": "speaker"})
        return {key: answer[key] for key in ("samples", "peak", "frequencyHz")}

    def lines(self, name: str) -> list[list[tuple[str, str]]]:
        """The paragraphs of the shown view of that name (a log, a text), each as its pieces of
        text with their colours ("#rrggbb")."""
        answer = self.command({"cmd": "lines", "name": name})
        return [[(piece["text"], piece["color"]) for piece in line] for line in answer["lines"]]

    def wait_text(self, text: str, timeout_ms: int = 5000) -> bool:
        answer = self.command({"cmd": "waitText", "text": text, "timeoutMs": timeout_ms},
                              timeout=COMMAND_TIMEOUT + timeout_ms / 1000)
        return bool(answer.get("found"))

    # The notices, as the client reported them: nothing shown in between is missed.

    def notices(self, kind: str | None = None) -> list[Notice]:
        """Every notice event so far, in order."""
        return [notice for notice in self._notices.all() if kind is None or notice.kind == kind]

    def notice_mark(self) -> int:
        """The number of notice events so far: a since for wait_notice that skips them."""
        return len(self._notices.all())

    def wait_notice(self, text: str, kind: str | None = None, change: str = "shown", since: int = 0,
                    timeout: float = NOTICE_TIMEOUT) -> Notice:
        """The first notice event from the since-th on whose text holds text (of that kind and
        change); it may have come before the call."""
        def matches(notice: Notice) -> bool:
            return notice.change == change and text in notice.text and kind in (None, notice.kind)
        what = f"the notice {text!r} to be {change}" + (f" as {kind}" if kind else "")
        return self._notices.wait_for(matches, since, timeout, what)

    def peak_memory_mb(self) -> float:
        """The most memory the client has held resident so far (its VmHWM), in MiB."""
        status = Path(f"/proc/{self._process.pid}/status").read_text(encoding="ascii")
        for line in status.splitlines():
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
        raise HarnessError("the client's status names no peak memory")

    def answer_seconds(self) -> float:
        """How long the client takes to answer a driver command that does no work of its own:
        the time its loop is held by whatever it is doing."""
        start = time.monotonic()
        self.command({"cmd": "run", "ms": 0})
        return time.monotonic() - start

    def screenshot(self, path: Path) -> None:
        self.command({"cmd": "screenshot", "path": str(path)})

    def quit(self, timeout: float = COMMAND_TIMEOUT) -> int:
        """Quits and returns the exit code."""
        self.command({"cmd": "quit"}, timeout)
        try:
            self.exit_code = self._process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise HarnessError(f"the client did not exit within {timeout:g} s of quit") from None
        return self.exit_code


# What a screen shows -----------------------------------------------------

PET_VIEW = "ZadoPetFigureMain"


def shown_pets(root: View) -> list[View]:
    return [view for view in root.walk() if view.cls == PET_VIEW]


def is_composed(seat: View | None) -> bool:
    """Whether the view shows a complete figure with at least one part file in it."""
    figure = seat.find("renWuXingXiangUI") if seat is not None else None
    return figure is not None and any(view.cls == "AnimationClip" for view in figure.walk())


def shows_part(figure: View, word: str) -> bool:
    """Whether the figure's holder of that part shows a decoded part file."""
    holder = figure.find(word)
    return holder is not None and any(child.cls == "AnimationClip" for child in holder.walk())


def views_of(tree: View, cls: str) -> list[View]:
    return [view for view in tree.walk() if view.cls == cls]


def centred_in(view: View, box: View) -> bool:
    centre_x, centre_y = view.x + view.width / 2, view.y + view.height / 2
    return box.x <= centre_x < box.x + box.width and box.y <= centre_y < box.y + box.height


def gifts_on(tree: View, seat: int) -> list[View]:
    """The gift animations standing over the table's seat."""
    box = tree.find(f"seat{seat}")
    players = [view for view in views_of(tree, "LoaderPresentUI") if views_of(view, "AnimationClip")]
    return [view for view in players if box is not None and centred_in(view, box)]


def emote_shown(tree: View, seat: int) -> bool:
    """Whether an emote plays on the table's seat."""
    box = tree.find(f"seat{seat}")
    return box is not None and any(view.name == "MV" for view in views_of(box, "AnimationClip"))


# Test case --------------------------------------------------------------

LAUNCHER_VARIABLE = "ZADO_LAUNCHER"
# The module service's tools and files for the test server's --module: packer, key, payload.
MODULE_VARIABLE = "ZADO_MODULE"


def setting(name: str) -> str:
    value = os.environ.get(name)
    if not value:
        raise HarnessError(f"set {name} (CTest does)")
    return value


def client_binary() -> Path:
    return Path(setting(BINARY_VARIABLE))


class E2ETestCase(unittest.TestCase):
    """Starts a server with the class's scenario and a client against it for each test."""

    scenario: dict | Path | None = None
    accounts: Path | None = None
    data: Path | None = None
    # "{web_url}" in an argument stands for the test server's web address.
    client_arguments: list[str] = []
    # Further options of the test server, such as its time scale.
    server_arguments: list[str] = []

    def setUp(self):
        workdir = tempfile.TemporaryDirectory(prefix="zado-e2e-")
        self.addCleanup(workdir.cleanup)
        self.workdir = Path(workdir.name)
        self.server = TestServer(self.workdir, self.scenario, self.accounts, self.data,
                                 options=self.server_arguments)
        self.addCleanup(self._stop, self.server, "server")
        self.server.start()
        arguments = [argument.format(web_url=self.server.web_url) for argument in self.client_arguments]
        self.client = ZadoClient(self.client_program(), self.workdir, self.server.web_url, arguments)
        self.addCleanup(self._stop, self.client, "client")
        self.client.start()

    def another_client(self, folder: str) -> ZadoClient:
        """One more client against the test's server, with its own data folder of that name, started."""
        workdir = self.workdir / folder
        workdir.mkdir()
        arguments = [argument.format(web_url=self.server.web_url) for argument in self.client_arguments]
        client = ZadoClient(self.client_program(), workdir, self.server.web_url, arguments)
        self.addCleanup(self._stop, client, f"{folder} client")
        return client.start()

    def client_program(self) -> Path:
        """The executable each client of the test runs."""
        return client_binary()

    def _stop(self, process: TestServer | ZadoClient, name: str) -> None:
        process.stop()
        # CTest shows this only for a failing test.
        tail = process.log_tail()
        if tail:
            print(f"--- {name} log (last lines) ---\n{tail}", file=sys.stderr)
        problems = process.exit_problems() if isinstance(process, ZadoClient) else []
        if problems:
            raise HarnessError("the client did not end cleanly:\n" + "\n".join(problems))

    def assertShows(self, text: str, timeout_ms: int = 5000) -> None:
        if not self.client.wait_text(text, timeout_ms):
            self.fail(f"the screen does not show {text!r}; it shows {self.client.dump().texts()}")

    def log_in(self, name: str, password: str) -> None:
        """Logs in from the launcher-path login screen as a player does: its fields open the
        pop-up editor, whose backdrop closes it again."""
        self.client.tap_and_type("userName", name)
        self.client.tap_and_type("passwdInput", password)
        self.client.tap("loginTextBackdrop")
        self.client.tap("loginBtn")

    def assertNotice(self, text: str, kind: str | None = None, since: int = 0,
                     timeout: float = NOTICE_TIMEOUT) -> Notice:
        """The client showed a notice holding text, also one that is gone again by now."""
        try:
            return self.client.wait_notice(text, kind, since=since, timeout=timeout)
        except HarnessError as error:
            self.fail(str(error))

    def assertWireClean(self) -> None:
        """Everything the client sent so far kept to the wire formats."""
        self.assertEqual([], self.server.problems())
