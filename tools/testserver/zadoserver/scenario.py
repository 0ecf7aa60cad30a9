"""Scenarios: data files that script what the server does on each game connection.

A scenario holds a "web" part (the data the web replies are built from, read by
the web service) and a "game" part: a list of steps played from the start on
every game connection. A step waits for a client message of a kind (and, if
given, with field values), then waits a delay, then sends messages, then
closes the connection; each of the four is optional. See README.md.
"""

from __future__ import annotations

import json
import queue
import string
import threading
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable

from .gameplan import GamePlan, GamePlanError
from .gamewire import DEFAULT_GROUP, ClientMessage, build_server_message
from .leaderboards import check_leaderboards
from .presents import check_presents
from .lobby import Lobby, LobbyError
from .notices import notice_fields, notice_problem
from .requests import RequestsError, TableRequests
from .table import TableHall, TablesError
from .xmldoc import as_text

SCENARIO_KEYS = {"web", "game", "note"}
GAME_KEYS = {"autoLogin", "steps", "lobby", "tables", "judge", "requests", "note"}
WEB_KEYS = {"serviceInfo", "rooms", "occupancy", "resources", "catalogue", "mediaServer", "mediaProject", "leaderboards",
            "presents", "families", "forums", "weddings", "note"}
STEP_KEYS = {"expect", "fields", "delay", "send", "close", "note"}
MESSAGE_KEYS = {"kind", "fields", "groups", "group", "cdata", "raw", "notice", "values"}


class ScenarioError(ValueError):
    """The scenario file is not of the documented form."""


@dataclass
class Step:
    expect: str | None = None
    fields: dict[str, str] = field(default_factory=dict)
    delay_ms: int = 0
    send: list[dict] = field(default_factory=list)
    close: bool = False

    def matches(self, message: ClientMessage, values: dict[str, str]) -> bool:
        """Whether the message is the awaited one; wanted values may hold placeholders."""
        if message.kind != self.expect:
            return False
        return all((name, fill_placeholders(want, values)) in message.group.fields for name, want in self.fields.items())

    def describe(self) -> str:
        return f"{self.expect} {self.fields}" if self.fields else str(self.expect)


@dataclass
class Scenario:
    web: dict = field(default_factory=dict)
    auto_login: bool = True
    steps: list[Step] = field(default_factory=list)
    # Answers the lobby's requests on its own; None leaves them to the steps.
    lobby: Lobby | None = None
    # Keeps the tables' people and answers the table requests; None leaves them to the steps.
    tables: TableHall | None = None
    # The game the judge plays when a table's owner starts one.
    judge: GamePlan | None = None
    # Judges and answers the table's requests.
    requests: TableRequests = field(default_factory=TableRequests)

    @classmethod
    def load(cls, path: Path | None) -> Scenario:
        if path is None:
            # Without a scenario the server plays a room of tables, so a client run by hand
            # reaches the lobby and sits at its tables.
            return cls(lobby=Lobby(pets=True), tables=TableHall())
        try:
            data = json.loads(Path(path).read_text(encoding="utf-8"))
        except json.JSONDecodeError as error:
            raise ScenarioError(f"{path}: {error}") from None
        return cls.from_json(data)

    @classmethod
    def from_json(cls, data: dict) -> Scenario:
        _require(isinstance(data, dict), "a scenario is a JSON object")
        _require_keys(data, SCENARIO_KEYS, "scenario")
        web, game = data.get("web", {}), data.get("game", {})
        _require(isinstance(web, dict) and isinstance(game, dict), '"web" and "game" are objects')
        _require_keys(web, WEB_KEYS, '"web"')
        _require_keys(game, GAME_KEYS, '"game"')
        problems = check_leaderboards(web.get("leaderboards", {}))
        if "presents" in web:
            problems += check_presents(web["presents"])
        _require(not problems, "; ".join(problems))
        steps = [_parse_step(index, step) for index, step in enumerate(game.get("steps", []))]
        try:
            lobby = Lobby.from_json(game.get("lobby"))
            tables = TableHall.from_json(game.get("tables"))
            requests = TableRequests.from_json(game.get("requests"))
        except (LobbyError, TablesError, RequestsError) as error:
            raise ScenarioError(str(error)) from None
        try:
            judge = GamePlan.from_json(game["judge"]) if "judge" in game else None
        except GamePlanError as error:
            raise ScenarioError(f'"judge": {error}') from None
        return cls(web, bool(game.get("autoLogin", True)), steps, lobby, tables, judge, requests)


def _parse_step(index: int, data: dict) -> Step:
    where = f"step {index + 1}"
    _require(isinstance(data, dict) and data, f"{where}: a step is a non-empty object")
    _require_keys(data, STEP_KEYS, where)
    _require("fields" not in data or "expect" in data, f'{where}: "fields" needs "expect"')
    send = messages_of(data.get("send", []), where)
    fields = {name: as_text(value) for name, value in data.get("fields", {}).items()}
    return Step(data.get("expect"), fields, int(data.get("delay", 0)), send, bool(data.get("close", False)))


def messages_of(send: dict | list, where: str) -> list[dict]:
    """One message or a list of them, checked for the documented form."""
    messages = send if isinstance(send, list) else [send]
    for message in messages:
        _require(isinstance(message, dict) and set(message) <= MESSAGE_KEYS, f"{where}: bad message {message}")
        forms = [key for key in ("kind", "raw", "notice") if key in message]
        _require(len(forms) == 1, f'{where}: a message has one of "kind", "raw" or "notice"')
        _require("values" not in message or "notice" in message, f'{where}: "values" needs "notice"')
        _require("notice" not in message or set(message) <= {"notice", "values"},
                 f'{where}: a notice has only "notice" and "values"')
        if "notice" in message:
            problem = notice_problem(message)
            _require(problem is None, f"{where}: {problem}")
    return messages


def _require(condition: bool, text: str) -> None:
    if not condition:
        raise ScenarioError(text)


def _require_keys(data: dict, allowed: set[str], where: str) -> None:
    unknown = set(data) - allowed
    _require(not unknown, f"{where}: unknown keys {sorted(unknown)}")


class _Placeholders(string.Template):
    # ${account.userId}, ${received.tableId}
    idpattern = r"[A-Za-z_][A-Za-z0-9_.]*"


def fill_placeholders(value: object, values: dict[str, str]) -> str:
    """The text of a value with its placeholders filled in; KeyError for one without value."""
    return _Placeholders(as_text(value)).substitute(values)


def render_message(message: dict, values: dict[str, str]) -> str:
    """The wire text of a scenario message, placeholders filled in."""

    def fill(value: object) -> str:
        return fill_placeholders(value, values)

    if "raw" in message:
        return fill(message["raw"])
    if "notice" in message:
        return build_server_message(message["notice"], [[(name, fill(value)) for name, value in notice_fields(message)]])
    groups = message.get("groups", [message.get("fields", {})])
    return build_server_message(
        message["kind"],
        [[(name, fill(value)) for name, value in _pairs(group)] for group in groups],
        message.get("group", DEFAULT_GROUP),
        bool(message.get("cdata", False)),
    )


def _pairs(fields: dict | list) -> list[tuple[str, object]]:
    """Fields as an object, or as [name, value] pairs where a name repeats."""
    return list(fields.items()) if isinstance(fields, dict) else [tuple(pair) for pair in fields]


class ScenarioRun:
    """Plays the steps for one connection on a thread of its own."""

    def __init__(self, steps: list[Step], send: Callable[[str], None], close: Callable[[], None],
                 values: Callable[[], dict[str, str]]):
        self._steps = steps
        self._send = send
        self._close = close
        self._values = values
        self._inbox: queue.Queue[ClientMessage | None] = queue.Queue()
        self._stopped = threading.Event()
        self._lock = threading.Lock()
        self._step = 0
        self._error: str | None = None
        self._received: dict[str, str] = {}
        self._thread = threading.Thread(target=self._play, daemon=True)

    def start(self) -> None:
        self._thread.start()

    def deliver(self, message: ClientMessage) -> None:
        self._inbox.put(message)

    def stop(self) -> None:
        self._stopped.set()
        self._inbox.put(None)

    def status(self) -> dict:
        with self._lock:
            current = self._steps[self._step] if self._step < len(self._steps) else None
            return {
                "step": self._step,
                "steps": len(self._steps),
                "done": current is None and self._error is None,
                "waitingFor": current.describe() if current and current.expect and not self._error else None,
                "error": self._error,
            }

    def _play(self) -> None:
        try:
            for index, step in enumerate(self._steps):
                if not self._play_step(step):
                    return
                with self._lock:
                    self._step = index + 1
                if self._stopped.is_set():
                    return
        except KeyError as error:
            self._fail(f"no value for placeholder {error}")
        except ValueError as error:
            self._fail(f"bad placeholder: {error}")

    def _fail(self, text: str) -> None:
        with self._lock:
            self._error = text

    def _play_step(self, step: Step) -> bool:
        """Plays one step; False when the connection ended before it was played."""
        if step.expect is not None and not self._await(step):
            return False
        if step.delay_ms and self._stopped.wait(step.delay_ms / 1000):
            return False
        values = self._placeholder_values()
        for text in [render_message(message, values) for message in step.send]:
            self._send(text)
        if step.close:
            self._close()
        return True

    def _await(self, step: Step) -> bool:
        while True:
            message = self._inbox.get()
            if message is None:
                return False
            if step.matches(message, self._placeholder_values()):
                self._received = dict(message.group.fields)
                return True

    def _placeholder_values(self) -> dict[str, str]:
        return {**self._values(), **{f"received.{name}": value for name, value in self._received.items()}}
