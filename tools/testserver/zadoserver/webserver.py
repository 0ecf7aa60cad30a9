"""The HTTP side: the web service under /web/, the content server under
/web/resources/images/, and the control endpoints under /control/ that tests
use to read what was received and to act on the game socket."""

from __future__ import annotations

import json
import logging
import mimetypes
import subprocess
import threading
from http import HTTPStatus
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path
from urllib.parse import unquote, urlsplit

from .accounts import AccountBook
from .gameserver import GameServer
from .families import FamilyBook, letter_values
from .forums import ForumBook
from .journal import Journal
from . import modules
from .scenario import ScenarioError, messages_of, render_message
from .webapi import ROUTES, WebSetup, read_request
from .xmldoc import XmlError

log = logging.getLogger("web")

CONTENT_PREFIX = "/web/resources/images/"
REQUEST_CONTENT_TYPE = "text/xml"


class WebServer(ThreadingHTTPServer):
    daemon_threads = True
    # A table of sixteen figures asks for some hundred part files at once.
    request_queue_size = 256

    def __init__(self, host: str, port: int, *, accounts: AccountBook, journal: Journal, images: list[Path]):
        super().__init__((host, port), _Handler)
        self.accounts = accounts
        self.journal = journal
        # The picture folders, searched in order: the fixtures, then the generated art.
        self.images = [folder.resolve() for folder in images]
        # Filled in once both ports are known.
        self.setup: WebSetup | None = None
        self.game: GameServer | None = None
        self.modules = modules.ModuleService(None)

    @property
    def port(self) -> int:
        return self.server_address[1]

    def start(self) -> None:
        threading.Thread(target=self.serve_forever, kwargs={"poll_interval": 0.05}, daemon=True).start()

    def stop(self) -> None:
        self.shutdown()
        self.server_close()


class _Handler(BaseHTTPRequestHandler):
    server: WebServer
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        log.debug("%s %s", self.address_string(), format % args)

    # GET -----------------------------------------------------------------

    def do_GET(self):
        path = unquote(urlsplit(self.path).path)
        if path == "/control/received":
            self._reply_json(self.server.journal.snapshot())
        elif path == "/control/connections":
            self._reply_json([connection.status() for connection in self.server.game.connections()])
        elif path.startswith(CONTENT_PREFIX):
            self._serve_content(path[len(CONTENT_PREFIX) :])
        elif path == modules.DOWNLOAD_PATH:
            self._serve_module()
        else:
            self._reply(HTTPStatus.NOT_FOUND, b"not found", "text/plain")

    def _serve_content(self, relative: str) -> None:
        file = self._content_file(relative)
        status = HTTPStatus.OK if file else HTTPStatus.NOT_FOUND
        self.server.journal.add("web", {"method": "GET", "path": self.path, "status": status.value})
        if file is None:
            self._reply(status, b"not found", "text/plain")
            return
        kind = mimetypes.guess_type(file.name)[0] or "application/octet-stream"
        self._reply(status, file.read_bytes(), kind)

    def _content_file(self, relative: str) -> Path | None:
        """The first picture folder's file for a content path; never one outside its folder."""
        for folder in self.server.images:
            file = (folder / relative).resolve()
            if file.is_relative_to(folder) and file.is_file():
                return file
        return None

    # POST ----------------------------------------------------------------

    def do_POST(self):
        path = urlsplit(self.path).path
        body = self.rfile.read(int(self.headers.get("Content-Length") or 0))
        if path == "/control/send":
            self._control(body, self._send_to_client)
        elif path == "/control/close":
            self._control(body, self._close_client)
        elif path == "/control/table":
            self._control(body, self._push_table_status)
        elif path == "/control/propose":
            self._control(body, self._propose)
        elif path == "/control/module":
            self._configure_modules(body)
        elif path == modules.VERSION_PATH:
            self._record_and_reply({"method": "POST", "path": path, "body": body.decode("utf-8", "replace")}, [],
                                   HTTPStatus.OK, self.server.modules.version_reply(), "text/xml; charset=utf-8")
        else:
            self._web_request(path, body)

    def _web_request(self, path: str, body: bytes) -> None:
        entry = {"method": "POST", "path": path, "body": body.decode("utf-8", "replace")}
        route = ROUTES.get(path)
        problems = []
        if urlsplit(self.path).query:
            problems.append("the address has a query string")
        if self.headers.get("Content-Type") != REQUEST_CONTENT_TYPE:
            problems.append(f"content type is {self.headers.get('Content-Type')!r}, expected {REQUEST_CONTENT_TYPE!r}")
        family_operation = FamilyBook.operation_of(path)
        if family_operation is not None:
            self._family_request(entry, problems, family_operation, body)
            return
        forum_operation = ForumBook.operation_of(path)
        if forum_operation is not None:
            self._family_request(entry, problems, forum_operation, body, self.server.game.forums)
            return
        if route is None:
            self._record_and_reply(entry, problems + ["no such request"], HTTPStatus.NOT_FOUND, "no such request")
            return
        try:
            request = read_request(body, route)
        except XmlError as error:
            self._record_and_reply(entry, problems + [f"not XML: {error}"], HTTPStatus.BAD_REQUEST, "not XML")
            return
        entry |= {"group": request.group.name, "fields": request.group.as_json()}
        reply = route.handler(request, self.server.setup, self.server.accounts)
        self._record_and_reply(entry, problems + request.problems, HTTPStatus.OK, reply, "text/xml; charset=utf-8")

    def _family_request(self, entry: dict, problems: list[str], operation: str, body: bytes,
                        book=None) -> None:
        try:
            values = letter_values(body)
        except (XmlError, UnicodeDecodeError) as error:
            self._record_and_reply(entry, problems + [f"not a letter: {error}"], HTTPStatus.BAD_REQUEST, "not a letter")
            return
        reply = (book or self.server.game.families).answer(operation, values, self.server.accounts)
        self._record_and_reply(entry | {"letter": values}, problems, HTTPStatus.OK, reply, "text/xml; charset=utf-8")

    def _record_and_reply(self, entry: dict, problems: list[str], status: HTTPStatus, text: str,
                          content_type: str = "text/plain; charset=utf-8") -> None:
        self.server.journal.add("web", {**entry, "problems": problems, "status": status.value})
        if problems:
            log.warning("%s: %s", entry["path"], "; ".join(problems))
        self._reply(status, text.encode("utf-8"), content_type)

    def _serve_module(self) -> None:
        try:
            container, fault = self.server.modules.download()
        except (LookupError, OSError, subprocess.SubprocessError) as error:
            self.server.journal.add("web", {"method": "GET", "path": self.path, "status": 404})
            self._reply(HTTPStatus.NOT_FOUND, str(error).encode("utf-8"), "text/plain")
            return
        self.server.journal.add("web", {"method": "GET", "path": self.path, "status": 200, "fault": fault})
        modules.send_download(self, container, fault)

    def _configure_modules(self, body: bytes) -> None:
        try:
            self._reply_json({"ok": True, **self.server.modules.configure(json.loads(body or b"{}"))})
        except (ValueError, AttributeError) as error:
            self._reply_json({"ok": False, "error": str(error)}, HTTPStatus.BAD_REQUEST)

    # Control -------------------------------------------------------------

    def _control(self, body: bytes, action) -> None:
        try:
            command = json.loads(body or b"{}")
            if not isinstance(command, dict):
                raise ValueError("the command is a JSON object")
            connection = self.server.game.connection(command.get("conn"))
            if connection is None or not connection.open:
                self._reply_json({"ok": False, "error": "no open game connection"}, HTTPStatus.CONFLICT)
                return
            self._reply_json({"ok": True, "conn": connection.id, **action(connection, command)})
        except (ValueError, ScenarioError, KeyError) as error:
            self._reply_json({"ok": False, "error": str(error)}, HTTPStatus.BAD_REQUEST)

    @staticmethod
    def _send_to_client(connection, command: dict) -> dict:
        messages = messages_of(command.get("messages", command.get("message", [])), "control/send")
        texts = [render_message(message, connection.placeholder_values()) for message in messages]
        return {"sent": sum(connection.send(text) for text in texts)}

    def _push_table_status(self, connection, command: dict) -> dict:
        lobby = self.server.game.scenario.lobby
        if lobby is None:
            raise ValueError("the scenario has no lobby")
        table_id = command.get("tableId")
        table_data = command.get("tableData")
        if not isinstance(table_id, int) or isinstance(table_id, bool):
            raise ValueError("tableId is a whole number")
        if table_data is not None and not isinstance(table_data, str):
            raise ValueError("tableData is a table string")
        return {"sent": int(connection.send(lobby.status_update(table_id, table_data)))}

    def _propose(self, connection, command: dict) -> dict:
        table_id, proposer = command.get("tableId"), command.get("from")
        if not isinstance(table_id, str) or not isinstance(proposer, str):
            raise ValueError("tableId and from are texts")
        self.server.game.scenario.requests.propose(connection, table_id, proposer)
        return {}

    @staticmethod
    def _close_client(connection, _command: dict) -> dict:
        connection.close()
        return {}

    # Replies -------------------------------------------------------------

    def _reply_json(self, value: object, status: HTTPStatus = HTTPStatus.OK) -> None:
        self._reply(status, json.dumps(value, ensure_ascii=False).encode("utf-8"), "application/json")

    def _reply(self, status: HTTPStatus, body: bytes, content_type: str) -> None:
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
