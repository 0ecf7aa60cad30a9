"""The table side of the game socket: who sits at which table.

The server keeps one state per table id, shared by every connection at that
table. A client that asks for a table's players ("GetTableMessagePlayer") joins
the table as a spectator and gets its snapshot ("TPlayerInfo") and its tokens
("ServerSyncId"); the others are told of the arrival ("ServerEnterTableMsg",
"SendPangGuanZheInfo"). One from a voice room is also told the table's voice room and who
holds its floor ("ServerSayUserId"), so that his client joins the room. A spectator takes a free seat of a waiting table with
"ClientAgreeStart" ("PlayerAgreeStartGameMessage" to everyone at the table,
"ServerPlayerAgreeStart" to him); the first seated player owns the table and
starts the game with "ClientFangZhuStartGame", which hands the table to the
hall's game-start hook. "ClientTuiChu" or a closed connection leaves the table
("PlayerOutTable" to everyone at it, the leaver included, so his client goes
back to the lobby).
"""

from __future__ import annotations

import itertools
import threading
from dataclasses import dataclass, field
from typing import Callable, Protocol

from .accounts import FIGURE_SLOTS, Account
from . import pets
from .gamewire import build_server_message
from .parts import switched_part

SEATS = 16
NO_OWNER = -1
TABLES_KEYS = {"seatOnEntry", "note"}


class TablesError(ValueError):
    """The scenario's tables part is not of the documented form."""


class Member(Protocol):
    """A connection as the tables see it."""

    id: int
    account: Account | None
    # Whether the member came from a voice room: then each table he enters names its voice room.
    voice: bool

    def send(self, text: str) -> bool: ...


def seat_record(account: Account) -> str:
    """The twelve parts of an occupied seat's record: name, hidden card, wins, losses, escapes,
    out flag, figure, charm, big picture, family nickname, spouse, moderator flag."""
    return ",".join(
        str(part)
        for part in (account.userName, -1, account.win, account.lose, account.escapeNum, 0, figure_string(account),
                     account.record.get("charm", 0), account.largePic, "", spouse_of(account), 0))


def player_out(table_id: object, account: Account, spectators: str, owner: int, filter_id: str) -> str:
    """"PlayerOutTable": the account has left the table, which keeps those spectators and owner."""
    return build_server_message("PlayerOutTable", [[
        ("tableId", table_id), ("userId", account.userId), ("userName", account.userName),
        ("panGuanName", spectators), ("fangZhu", owner), ("filterId", filter_id)]])


def figure_string(account: Account) -> str:
    figure = ";".join(str(account.figure_value(slot)) for slot in FIGURE_SLOTS)
    return pets.with_pet(figure, pets.pet_string(account.petId, account.putOnClothing))


def spouse_of(account: Account) -> str:
    return "" if account.spouse == "-1" else account.spouse


@dataclass
class Table:
    """One table and the connections at it; change it only through the hall."""

    table_id: int
    seats: list[Member | None] = field(default_factory=lambda: [None] * SEATS)
    spectators: list[Member] = field(default_factory=list)
    owner: int = NO_OWNER
    running: bool = False
    # While a game runs: its day (0 before the first night) and the seats scripted players hold.
    day: int = 0
    scripted: int = 0

    def members(self) -> list[Member]:
        return [member for member in self.seats if member is not None] + self.spectators

    def seat_of(self, member: Member) -> int:
        return next((seat for seat, held in enumerate(self.seats) if held is member), -1)

    def people(self) -> int:
        return len(self.members())

    def spectator_field(self) -> str:
        """The spectators' names joined by ","; no family nicknames follow, as none are kept."""
        return ",".join(member.account.userName for member in self.spectators)

    def send_all(self, text: str) -> None:
        for member in self.members():
            member.send(text)


class TableHall:
    """Every table of the server by id; safe to use from the connections' threads."""

    def __init__(self, seat_on_entry: bool = False):
        self.seat_on_entry = seat_on_entry
        # Called with the table when its owner starts the game; the judge plugs in here.
        self.on_game_start: Callable[[Table], None] = lambda table: None
        # Called with the table and the member before he leaves it; a running game hands his seat on.
        self.on_leave: Callable[[Table, Member], None] = lambda table, member: None
        # Called with the table after each change of its people, for the lobby's catalogue.
        self.on_people_change: Callable[[Table], None] = lambda table: None
        # Who holds the table's floor and his live name, None for nobody; the judge plugs in here.
        self.floor_of: Callable[[Table], tuple[str, str] | None] = lambda table: None
        # Whether the table's game still runs as its players see it; the judge plugs in here, so
        # that a game just over reads as over before the table is handed back.
        self.plays: Callable[[Table], bool] = lambda table: table.running
        # The name in each held seat; the judge plugs in here, so that scripted players count too.
        self.seated: Callable[[Table], dict[int, str]] = lambda table: {
            seat: member.account.userName for seat, member in enumerate(table.seats) if member is not None}
        self._tables: dict[int, Table] = {}
        self._where: dict[int, Table] = {}
        self._filter_ids = itertools.count(1)
        self.lock = threading.RLock()

    @classmethod
    def from_json(cls, data: object) -> TableHall | None:
        """The hall of a scenario's "tables" value: true or an object; false or absent is none."""
        data = switched_part(data, "tables", TABLES_KEYS, TablesError)
        if data is None:
            return None
        seat_on_entry = data.get("seatOnEntry", False)
        if not isinstance(seat_on_entry, bool):
            raise TablesError('"tables": seatOnEntry is true or false')
        return cls(seat_on_entry)

    def table(self, table_id: int) -> Table | None:
        with self.lock:
            return self._tables.get(table_id)

    def table_of(self, member: Member) -> Table | None:
        with self.lock:
            return self._where.get(member.id)

    # --- What the clients ask ---

    def enter(self, member: Member, table_id: int) -> None:
        """"GetTableMessagePlayer": the member joins the table, leaving any other first; asked
        again at the same table, it only answers with the table as it stands."""
        with self.lock:
            current = self._where.get(member.id)
            if current is not None and current.table_id == table_id:
                self._welcome(current, member)
                return
            if current is not None:
                self.leave(member)
            table = self._tables.setdefault(table_id, Table(table_id))
            self._where[member.id] = table
            others = table.members()
            table.spectators.append(member)
            seat = self._free_seat(table) if self.seat_on_entry and not table.running else -1
            if seat != -1:
                self._seat(table, member, seat)
            self._welcome(table, member)
            arrival = build_server_message("ServerEnterTableMsg", [[("c0", table_id), ("c1", member.account.userName)]])
            for other in others:
                other.send(arrival)
            if seat != -1:
                self._tell_seated(table, member, seat, others)
            else:
                self._tell_spectators(table, others)
            self.on_people_change(table)

    def sit(self, member: Member, seat: int) -> bool:
        """"ClientAgreeStart": a spectator takes a free seat of a waiting table; False when refused."""
        with self.lock:
            table = self._where.get(member.id)
            if table is None or table.running or member not in table.spectators:
                return False
            if not 0 <= seat < SEATS or table.seats[seat] is not None:
                return False
            self._seat(table, member, seat)
            self._tell_seated(table, member, seat, table.members())
            self.on_people_change(table)
            return True

    def start(self, member: Member) -> bool:
        """"ClientFangZhuStartGame": the owner of a waiting table starts its game."""
        with self.lock:
            table = self._where.get(member.id)
            if table is None or table.running or table.owner == NO_OWNER or table.seats[table.owner] is not member:
                return False
            table.running = True
            self.on_game_start(table)
            return True

    def end_game(self, table: Table) -> None:
        """The table's game is over: it waits for the next one."""
        with self.lock:
            table.running = False
            table.day = table.scripted = 0
            self.on_people_change(table)

    def leave(self, member: Member, tell_leaver: bool = True) -> None:
        """"ClientTuiChu" or a closed connection: the member leaves his table, if any."""
        with self.lock:
            table = self._where.pop(member.id, None)
            if table is None:
                return
            self.on_leave(table, member)
            seat = table.seat_of(member)
            if seat != -1:
                table.seats[seat] = None
                if table.owner == seat:
                    table.owner = next((k for k, held in enumerate(table.seats) if held is not None), NO_OWNER)
            else:
                table.spectators.remove(member)
            out = player_out(table.table_id, member.account, table.spectator_field(), table.owner, self._filter_id())
            if tell_leaver:
                member.send(out)
            table.send_all(out)
            if not table.members():
                table.running = False
                table.owner = NO_OWNER
            self.on_people_change(table)

    # --- What the server writes ---

    def snapshot(self, table: Table, kind: str = "TPlayerInfo") -> str:
        """The whole table in its forty fields "c0" to "c39"."""
        with self.lock:
            ids = [member.account.userId if member else 0 for member in table.seats]
            records = [seat_record(member.account) if member else "" for member in table.seats]
            values = [table.table_id, *ids, *records, table.spectator_field(), 0, int(self.plays(table)), 0, "",
                      table.owner, self._filter_id()]
            return build_server_message(kind, [[(f"c{k}", value) for k, value in enumerate(values)]])

    def _welcome(self, table: Table, member: Member) -> None:
        """What a member who enters is told: the table as it stands, his tokens and, from a
        voice room, the table's voice room with whoever holds the floor ("0" for nobody)."""
        member.send(self.snapshot(table))
        member.send(self._sync_ids(table, member))
        if member.voice:
            speaker, live_name = self.floor_of(table) or ("0", "0")
            values = [table.table_id, member.account.userId, speaker, live_name, self._filter_id()]
            member.send(build_server_message("ServerSayUserId", [[(f"c{k}", v) for k, v in enumerate(values)]]))

    def _sync_ids(self, table: Table, member: Member) -> str:
        """The waiting-phase tokens of this member: sit-down, join-queue and exit."""
        values = [table.table_id, member.account.userId, int(self.plays(table)), f"zb{member.id}", f"ks{member.id}",
                  f"tc{member.id}", self._filter_id()]
        return build_server_message("ServerSyncId", [[(f"c{k}", value) for k, value in enumerate(values)]])

    def _seat(self, table: Table, member: Member, seat: int) -> None:
        table.spectators.remove(member)
        table.seats[seat] = member
        if table.owner == NO_OWNER:
            table.owner = seat

    def _tell_seated(self, table: Table, member: Member, seat: int, audience: list[Member]) -> None:
        account = member.account
        values = [table.table_id, account.userId, seat, account.userName, account.win, account.lose,
                  account.escapeNum, 0, figure_string(account), account.record.get("charm", 0), account.largePic, "",
                  spouse_of(account), table.spectator_field(), table.owner, self._filter_id(), 0]
        sat = build_server_message("PlayerAgreeStartGameMessage", [[(f"c{k}", v) for k, v in enumerate(values)]])
        for other in audience:
            other.send(sat)
        member.send(build_server_message("ServerPlayerAgreeStart", [[
            ("tableId", table.table_id), ("userId", account.userId), ("chairId", seat),
            ("filterId", self._filter_id())]]))

    def _tell_spectators(self, table: Table, audience: list[Member]) -> None:
        text = build_server_message("SendPangGuanZheInfo", [[
            ("c0", table.table_id), ("c1", table.spectator_field()), ("c2", self._filter_id())]])
        for other in audience:
            other.send(text)

    @staticmethod
    def _free_seat(table: Table) -> int:
        return next((seat for seat, held in enumerate(table.seats) if held is None), -1)

    def _filter_id(self) -> str:
        return f"t{next(self._filter_ids)}"
