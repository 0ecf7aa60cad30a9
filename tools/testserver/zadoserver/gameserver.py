"""The game socket: accepts clients, logs them in, records what they send and
plays the scenario on every connection."""

from __future__ import annotations

import dataclasses
import logging
import socket
import threading

from . import wardrobe
from .accounts import FIGURE_SLOTS, Account, AccountBook
from .clocks import TimerClock
from .families import FamilyBook, pass_family_notice
from .forums import ForumBook
from .gamewire import ClientMessage, Frame, FrameReader, KindSpec, build_server_message, parse_client_message
from .journal import Journal
from .scenario import Scenario, ScenarioRun
from .tablegame import TableGames
from .webapi import voice_room_ids

log = logging.getLogger("game")

LOGIN_INFO_HEAD = ["userId", "userName", "grade", "baseMoney", "gameRoomId", "money", "win", "lose", "escapeNum"]
LOGIN_INFO_TAIL = ["figureFlag", "silver", "crown"]


def login_info(account: Account, room_id: str) -> str:
    """The login reply: the account's record in the 29 fields' fixed order."""
    values = {**dataclasses.asdict(account), "gameRoomId": room_id, "figureFlag": int(account.has_figure)}
    fields = [(name, values[name]) for name in LOGIN_INFO_HEAD]
    fields += [(slot, account.figure_value(slot)) for slot in FIGURE_SLOTS]
    fields += [(name, values[name]) for name in LOGIN_INFO_TAIL]
    return build_server_message("LoginInfo", [fields])


class Connection:
    def __init__(self, conn_id: int, sock: socket.socket, server: GameServer):
        self.id = conn_id
        self._sock = sock
        self._server = server
        self._write_lock = threading.Lock()
        self.open = True
        self.account: Account | None = None
        self.room_id = ""
        self.refused: str | None = None
        self.told_pet = False
        self.run = ScenarioRun(server.scenario.steps, self.send, self.close, self.placeholder_values)

    def send(self, text: str) -> bool:
        """Writes one server message as given; False when the connection is gone."""
        with self._write_lock:
            if not self.open:
                return False
            try:
                self._sock.sendall(text.encode("utf-8"))
            except OSError:
                return False
        self._server.journal.add("sent", {"conn": self.id, "raw": text})
        return True

    def close(self) -> None:
        with self._write_lock:
            if not self.open:
                return
            self.open = False
            try:
                self._sock.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            self._sock.close()
        self.run.stop()

    @property
    def voice(self) -> bool:
        return self.room_id in self._server.voice_rooms

    def placeholder_values(self) -> dict[str, str]:
        values = {"conn": str(self.id), "roomId": self.room_id}
        if self.account is not None:
            values |= {f"account.{key}": str(value) for key, value in dataclasses.asdict(self.account).items()}
        return values

    def status(self) -> dict:
        return {
            "conn": self.id,
            "open": self.open,
            "userName": self.account.userName if self.account else None,
            "roomId": self.room_id,
            "refused": self.refused,
            "scenario": self.run.status(),
        }

    def serve(self) -> None:
        reader = FrameReader()
        self.run.start()
        try:
            while self.open:
                data = self._sock.recv(65536)
                if not data:
                    break
                for frame in reader.feed(data):
                    self._handle(frame)
        except OSError:
            pass
        finally:
            if reader.pending:
                self._server.journal.add("game", {"conn": self.id, "unfinished": reader.pending.decode("utf-8", "replace")})
            self.close()
            if self._server.scenario.tables is not None:
                self._server.scenario.tables.leave(self, tell_leaver=False)
            log.info("connection %d closed", self.id)

    def _handle(self, frame: Frame) -> None:
        if frame.preamble:
            self._server.journal.add("game", {"conn": self.id, "preamble": frame.text, "problems": frame.problems})
            return
        message = parse_client_message(frame, self._server.kinds)
        message.problems += self._session_problems(message)
        if message.kind == wardrobe.SOCKET_SAVE:
            message.problems += wardrobe.socket_save(self.account, dict(message.group.fields))
        self._server.journal.add("game", {"conn": self.id, **message.as_json()})
        log.info("conn %d received %s", self.id, message.kind)
        if message.kind == "UserLogin" and self._server.scenario.auto_login:
            self._log_in(message)
        self._answer_lobby(message)
        self._answer_table(message)
        pass_family_notice(self._server.families, self, message, self._server.connections(), self._server.journal)
        refusal = self._server.scenario.requests.answer(self, message, self._server.connections(), self._server.accounts)
        if refusal is not None:
            self._server.journal.add("requests", {"conn": self.id, "kind": message.kind, "refused": refusal})
        elif message.kind == "ClientSongLiWu" and self._server.table_games is not None:
            self._server.table_games.answer_gift(self, dict(message.group.fields))
        self.run.deliver(message)

    def _answer_lobby(self, message: ClientMessage) -> None:
        """The catalogue and the seating replies, once the connection has logged in."""
        lobby = self._server.scenario.lobby
        if lobby is None or self.account is None:
            return
        if message.kind == "GetChairStatusData":
            for text in lobby.catalogue():
                self.send(text)
            pet = lobby.pet_notice(self.account)
            if pet is not None and not self.told_pet:
                self.told_pet = True
                self.send(pet)
        elif message.kind == "UserSelectGameTable":
            self.send(lobby.seating_reply(message.group.value("tableId"), self.room_id))

    def _answer_table(self, message: ClientMessage) -> None:
        """Entering, sitting, starting and leaving, once the connection has logged in."""
        tables = self._server.scenario.tables
        if tables is None or self.account is None:
            return
        value = message.group.value
        if message.kind == "GetTableMessagePlayer":
            table_id = _whole_number(value("tableId"))
            if table_id is None:
                self._server.journal.add("game", {"conn": self.id, "refused": "a table id that is no number"})
                return
            tables.enter(self, table_id)
        elif message.kind == "ClientAgreeStart":
            seat = _whole_number(value("chairId"))
            if seat is None or not tables.sit(self, seat):
                self._server.journal.add("game", {"conn": self.id, "refused": f"seat {value('chairId')!r}"})
        elif message.kind == "ClientFangZhuStartGame":
            if not tables.start(self):
                self._server.journal.add("game", {"conn": self.id, "refused": "a start by a player who is no owner"})
        elif message.kind == "ClientTuiChu":
            tables.leave(self)
        elif self._server.table_games is not None:
            self._server.table_games.deliver(self, message.kind, message.group.fields)

    def _session_problems(self, message: ClientMessage) -> list[str]:
        """What is wrong with a message in the light of the session so far."""
        if message.kind == "A":
            if self.account is None:
                return ["keep-alive before the login"]
            if message.group.value("N") != self.account.userName:
                return [f"keep-alive names {message.group.value('N')!r}, the login was {self.account.userName!r}"]
        if message.kind == "UserLogin" and self.account is not None:
            return ["a second login on one connection"]
        return []

    def _log_in(self, message: ClientMessage) -> None:
        name, password = message.group.value("userName"), message.group.value("passWord")
        account = self._server.accounts.authenticate(name, password)
        if account is None or account.locked:
            # The server answers a refused login by ending the connection.
            self.refused = "locked" if account else "unknown account or wrong password"
            log.info("conn %d login of %r refused: %s", self.id, name, self.refused)
            self.close()
            return
        self.account = account
        self.room_id = message.group.value("gameroomId")
        self.send(login_info(account, self.room_id))


def _whole_number(text: str | None) -> int | None:
    try:
        return int(text or "")
    except ValueError:
        return None


class GameServer:
    def __init__(self, host: str, port: int, accounts: AccountBook, scenario: Scenario, journal: Journal,
                 kinds: dict[str, KindSpec], clock=None, rng=None):
        self.accounts = accounts
        self.scenario = scenario
        self.journal = journal
        self.kinds = kinds
        self.voice_rooms = voice_room_ids(scenario.web)
        self.families = FamilyBook(scenario.web.get("families"))
        self.forums = ForumBook(scenario.web.get("forums"))
        self._listener = socket.create_server((host, port))
        self.port = self._listener.getsockname()[1]
        self._lock = threading.Lock()
        self._connections: list[Connection] = []
        scenario.requests.hall = scenario.tables
        if scenario.tables is not None and scenario.lobby is not None:
            scenario.tables.on_people_change = scenario.lobby.show_people
        self.table_games = None
        if scenario.tables is not None and scenario.judge is not None:
            self.table_games = TableGames(scenario.tables, scenario.judge, clock or TimerClock(), journal, rng)

    def start(self) -> None:
        threading.Thread(target=self._accept, daemon=True).start()

    def stop(self) -> None:
        self._listener.close()
        for connection in self.connections():
            connection.close()

    def connections(self) -> list[Connection]:
        with self._lock:
            return list(self._connections)

    def connection(self, conn_id: int | None = None) -> Connection | None:
        """That connection, or the latest open one when no id is given."""
        candidates = [c for c in self.connections() if (c.id == conn_id if conn_id is not None else c.open)]
        return candidates[-1] if candidates else None

    def _accept(self) -> None:
        while True:
            try:
                sock, address = self._listener.accept()
            except OSError:
                return
            sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            with self._lock:
                connection = Connection(len(self._connections) + 1, sock, self)
                self._connections.append(connection)
            log.info("connection %d from %s", connection.id, address)
            threading.Thread(target=connection.serve, daemon=True).start()
