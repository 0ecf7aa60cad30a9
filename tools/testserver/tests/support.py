"""Runs the servers in-process on free ports and speaks to them as the client would."""

from __future__ import annotations

import json
import logging
import socket
import tempfile
import unittest
import urllib.error
import urllib.request
from pathlib import Path

from zadoserver import xmldoc
from zadoserver.app import Options, Servers
from zadoserver.gamewire import END_MARKER

TIMEOUT = 15

# The server logs what it finds wrong; here the tests assert on it instead.
logging.getLogger().setLevel(logging.ERROR)


def envelope(group: str, fields: list[tuple[str, str]], cdata: tuple[str, ...] = ()) -> str:
    """A named envelope as the client writes it."""
    inner = "".join(xmldoc.text_element(name, value, name in cdata) for name, value in fields)
    return f"<ROOT><{group}>{inner}</{group}></ROOT>"


def client_message(kind: str, fields: list[tuple[str, str]], wrapper: str = "root", cdata: bool = True) -> str:
    inner = "".join(xmldoc.text_element(name, value, cdata) for name, value in fields)
    return f"<{kind}><{wrapper}>{inner}</{wrapper}></{kind}>"


def user_login(name: str, password: str, room: str = "1") -> str:
    return client_message(
        "UserLogin",
        [("userName", name), ("passWord", password), ("gameroomId", room), ("version", "1.00"), ("deviceType", "android")],
    )


class ServerTestCase(unittest.TestCase):
    """Starts fresh servers for every test, with the scenario the test names."""

    scenario: dict | None = None

    def setUp(self):
        self.scenario_dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.scenario_dir.cleanup)
        self.start_servers(self.scenario)

    def start_servers(self, scenario: dict | None) -> None:
        path = None
        if scenario is not None:
            path = Path(self.scenario_dir.name) / "scenario.json"
            path.write_text(json.dumps(scenario), encoding="utf-8")
        self.servers = Servers(Options(scenario=path)).start()
        self.addCleanup(self.servers.stop)
        self.base = f"http://127.0.0.1:{self.servers.web.port}"

    def post(self, path: str, body: str, content_type: str = "text/xml") -> tuple[int, str]:
        request = urllib.request.Request(self.base + path, body.encode("utf-8"), {"Content-Type": content_type})
        try:
            with urllib.request.urlopen(request, timeout=TIMEOUT) as reply:
                return reply.status, reply.read().decode("utf-8")
        except urllib.error.HTTPError as error:
            return error.code, error.read().decode("utf-8")

    def get(self, path: str) -> tuple[int, bytes]:
        try:
            with urllib.request.urlopen(self.base + path, timeout=TIMEOUT) as reply:
                return reply.status, reply.read()
        except urllib.error.HTTPError as error:
            return error.code, error.read()

    def control(self, path: str, command: dict | None = None) -> tuple[int, object]:
        if command is None:
            status, body = self.get(path)
            return status, json.loads(body)
        status, text = self.post(path, json.dumps(command), "application/json")
        return status, json.loads(text)

    def received(self, channel: str) -> list[dict]:
        return self.control("/control/received")[1][channel]

    def connect(self) -> GameClient:
        client = GameClient(self.servers.game.port)
        self.addCleanup(client.close)
        return client


class GameClient:
    def __init__(self, port: int):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=TIMEOUT)
        self.buffer = b""

    def write(self, text: str | bytes) -> None:
        self.sock.sendall(text if isinstance(text, bytes) else text.encode("utf-8"))

    def send(self, message: str) -> None:
        self.write(message + "\n")

    def read_message(self) -> xmldoc.Element:
        """The next server message, parsed; fails the test on a time-out."""
        marker = END_MARKER.encode()
        while marker not in self.buffer:
            data = self.sock.recv(65536)
            if not data:
                raise ConnectionError("the server closed the connection")
            self.buffer += data
        text, self.buffer = self.buffer.split(marker, 1)
        return xmldoc.parse(text.decode("utf-8")).root

    def wait_closed(self) -> bool:
        """True when the server ends the connection (after any pending data)."""
        try:
            while self.sock.recv(65536):
                pass
        except TimeoutError:
            return False
        except ConnectionResetError:
            pass
        return True

    def close(self) -> None:
        self.sock.close()


def fields_of(message: xmldoc.Element) -> list[tuple[str, str]]:
    """The fields of a server message: every group's children in order."""
    return [(field.name, field.value) for group in message.elements for field in group.elements]
