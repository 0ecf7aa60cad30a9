"""The judge's messages to one table: each built with the table id first and the c0, c1,
... elements the client reads, and sent to one client or to everybody at the table."""

from __future__ import annotations

import itertools
from collections import Counter
from typing import Callable

from .gameplan import CIVILIAN, DETECTIVE, DOCTOR, KILLER, SNIPER
from .gamewire import build_server_message
from .judgeseats import Seats, SeatState


class TableWire:
    def __init__(self, table_id: str, send: Callable[[str, str], None], broadcast: Callable[[str], None]):
        self.table_id = table_id
        self._send = send
        self._broadcast = broadcast
        self._ids = itertools.count(1)

    def message(self, kind: str, *values: object) -> str:
        fields = [(f"c{index}", value) for index, value in enumerate((self.table_id, *values))]
        return build_server_message(kind, [fields])

    def broadcast(self, kind: str, *values: object) -> None:
        self._broadcast(self.message(kind, *values))

    def send(self, user_id: str, kind: str, *values: object) -> None:
        self._send(user_id, self.message(kind, *values))

    def filter_id(self) -> str:
        """A fresh filter id: no message of the judge repeats one."""
        return f"j{self.table_id}x{next(self._ids)}"

    def token(self, prefix: str) -> str:
        return f"{prefix}{self.table_id}x{next(self._ids)}"

    def announce(self, text: str) -> None:
        self.broadcast("ServerFaGuanMess", text, self.filter_id())

    def tell(self, state: SeatState, text: str) -> None:
        """A pop-up text for the player of a seat; a scripted player needs none."""
        if state.real:
            self.send(state.user_id, "ServerTanChuMess", state.user_id, text, self.filter_id())

    def snapshots(self, seats: Seats, day: int, speaker: SeatState | None, spectators: str) -> None:
        """Each client its own view of the running game."""
        for viewer in seats.real():
            self.send(viewer.user_id, "STPlayerInfo", *seats.column(lambda state: state.user_id, "0"),
                      *seats.column(lambda state: state.record_for(viewer), ""), spectators, day, "1",
                      speaker.user_id if speaker else "0", speaker.name if speaker else "", "-1", self.filter_id())

    def counts(self, seats: Seats) -> None:
        """The roles in play, announced."""
        cards = Counter(state.card for state in seats.in_play())
        self.broadcast("JingShaMinCountMess", cards[DETECTIVE], cards[KILLER], cards[CIVILIAN], cards[DOCTOR],
                       cards[SNIPER], "true", self.filter_id(), cards["5"], cards["6"], cards["7"], cards["8"])
