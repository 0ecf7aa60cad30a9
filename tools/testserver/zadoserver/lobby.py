"""The lobby side of the game socket: the table catalogue that answers
"GetChairStatusData", the seating reply to "UserSelectGameTable" and the
table-status updates that a test pushes.

A table string is the state of one table as comma-separated fields: 0 not read
by the client (this server writes the table id), 1 the day of the running game
("0" while none runs), 2 the people at the table, 3 the user id of the password
owner ("-1" for none).
"""

from __future__ import annotations

import threading
from dataclasses import dataclass, field

from .gamewire import build_server_message
from .parts import switched_part

LOBBY_KEYS = {"tableCount", "tables", "seating", "userMaxText", "emptyRoom", "pets", "note"}
SEATING_REPLIES = ("SitDownTable", "UserMax", "TableIpFail")
# A room of 24 groups of four and a closing group of three: ids 1 to 99.
DEFAULT_TABLE_COUNT = 99
MAX_TABLE_COUNT = 10000
DEFAULT_USER_MAX_TEXT = "该房间人数已满!"
TABLES_PER_GROUP = 4
# The closing message carries one string fewer than a group, beside the count.
TABLES_IN_CLOSING_GROUP = 3


class LobbyError(ValueError):
    """The scenario's lobby part is not of the documented form."""


def default_table_string(table_id: int) -> str:
    """A room as players leave it: some tables running a game, some waiting, many empty."""
    kind = table_id % 6
    if kind == 0:
        return f"{table_id},{table_id % 5 + 1},{12 + table_id % 5},-1"
    if kind == 1:
        return f"{table_id},0,{3 + table_id % 9},-1"
    if kind == 2:
        return f"{table_id},0,13,-1"
    return f"{table_id},0,0,-1"


@dataclass
class Lobby:
    table_count: int = DEFAULT_TABLE_COUNT
    tables: dict[int, str] = field(default_factory=dict)
    seating: dict[str, str] = field(default_factory=dict)
    user_max_text: str = DEFAULT_USER_MAX_TEXT
    # Tables the scenario does not list start empty, rather than as a busy room.
    empty_room: bool = False
    # A player with a pet is told, once in the hall, that he takes it along ("UserTakingPetInfo").
    pets: bool = False
    _lock: threading.Lock = field(default_factory=threading.Lock, repr=False, compare=False)

    @classmethod
    def from_json(cls, data: object) -> Lobby | None:
        """The lobby of a scenario's "lobby" value: true or an object; false or absent is none."""
        data = switched_part(data, "lobby", LOBBY_KEYS, LobbyError)
        if data is None:
            return None
        count = data.get("tableCount", DEFAULT_TABLE_COUNT)
        _require(isinstance(count, int) and 0 <= count <= MAX_TABLE_COUNT,
                 f'"lobby": tableCount is a whole number from 0 to {MAX_TABLE_COUNT}')
        tables = data.get("tables", {})
        _require(isinstance(tables, dict) and all(isinstance(v, str) for v in tables.values()),
                 '"lobby": tables maps table ids to table strings')
        seating = {str(key): value for key, value in data.get("seating", {}).items()}
        bad = sorted(value for value in seating.values() if value not in SEATING_REPLIES)
        _require(not bad, f'"lobby": seating replies are {list(SEATING_REPLIES)}, not {bad}')
        try:
            table_strings = {int(key): value for key, value in tables.items()}
        except ValueError:
            raise LobbyError('"lobby": table ids are whole numbers') from None
        empty_room = data.get("emptyRoom", False)
        pets = data.get("pets", False)
        _require(isinstance(empty_room, bool) and isinstance(pets, bool), '"lobby": emptyRoom and pets are true or false')
        return cls(count, table_strings, seating, str(data.get("userMaxText", DEFAULT_USER_MAX_TEXT)), empty_room,
                   pets)

    def table_string(self, table_id: int) -> str:
        with self._lock:
            if table_id in self.tables:
                return self.tables[table_id]
            return f"{table_id},0,0,-1" if self.empty_room else default_table_string(table_id)

    def set_table_string(self, table_id: int, table_string: str) -> None:
        """A later catalogue shows the table as the latest update left it."""
        with self._lock:
            self.tables[table_id] = table_string

    def show_people(self, table) -> None:
        """A later catalogue counts the people now at the table, scripted players included, and
        tells the day of the game it plays."""
        day = max(table.day, 1) if table.running else 0
        self.set_table_string(table.table_id, f"{table.table_id},{day},{table.people() + table.scripted},-1")

    def catalogue(self) -> list[str]:
        """The run of messages that answers "GetChairStatusData": groups of four table strings,
        closed by a group of three with the table count."""
        strings = [self.table_string(table_id) for table_id in range(1, self.table_count + 1)]
        full_groups = max(0, (len(strings) - TABLES_IN_CLOSING_GROUP + TABLES_PER_GROUP - 1) // TABLES_PER_GROUP)
        messages = []
        for group in range(full_groups):
            chunk = strings[group * TABLES_PER_GROUP:(group + 1) * TABLES_PER_GROUP]
            fields = [("groupId", group)] + [(f"tableStr{k}", text) for k, text in enumerate(chunk)]
            messages.append(build_server_message("FourChairStatusData", [fields]))
        rest = strings[full_groups * TABLES_PER_GROUP:]
        rest += [""] * (TABLES_IN_CLOSING_GROUP - len(rest))
        fields = [("groupId", full_groups)] + [(f"tableStr{k}", text) for k, text in enumerate(rest)]
        fields.append(("count", self.table_count))
        messages.append(build_server_message("FourChairStatusDataOver", [fields]))
        return messages

    def pet_notice(self, account) -> str | None:
        """What tells a player in the hall the pet he takes along; None without one or without pets."""
        if not self.pets or not account.petId:
            return None
        fields = [("userPetId", account.petId), ("petClothing", account.putOnClothing), ("nextRefreshTime", 0)]
        return build_server_message("UserTakingPetInfo", [fields])

    def seating_reply(self, table_id: str, room_id: str) -> str:
        """The answer to a seat request: the table's own rule, else the default one, else a seat."""
        reply = self.seating.get(table_id, self.seating.get("default", "SitDownTable"))
        if reply == "SitDownTable":
            return build_server_message(reply, [[("tableId", table_id), ("gameRoomIdStr", room_id)]])
        if reply == "UserMax":
            # The client shows this field's text as the server sent it.
            return build_server_message(reply, [[("tableId", self.user_max_text)]])
        return build_server_message(reply, [[("tableId", table_id)]])

    def status_update(self, table_id: int, table_string: str | None = None) -> str:
        """"TableStatusDataToClient" with the table's new string (or its current one)."""
        if table_string is not None:
            self.set_table_string(table_id, table_string)
        return build_server_message("TableStatusDataToClient",
                                    [[("tableId", table_id), ("tableData", self.table_string(table_id))]])


def _require(condition: bool, text: str) -> None:
    if not condition:
        raise LobbyError(text)
