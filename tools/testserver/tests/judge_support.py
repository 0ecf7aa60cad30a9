"""Fake clients and a table on a manual clock, for whole games played against the judge."""

from __future__ import annotations

from collections import deque
from pathlib import Path

from zadoserver import xmldoc
from zadoserver.clocks import ManualClock
from zadoserver.gameplan import DETECTIVE, DOCTOR, KILLER, SNIPER, GamePlan
from zadoserver.gamewire import END_MARKER
from zadoserver.judge import start_judge

SCENARIOS = Path(__file__).resolve().parent.parent / "scenarios"
TABLE_ID = "7"
FIRST_USER_ID = 10001
ACTION_KINDS = {KILLER: "ClientZevEduPiao", DETECTIVE: "ClientYanRenPiao", DOCTOR: "ClientZhaZhenPiao",
                SNIPER: "ClientJuJiPiao"}


def parse_server_message(text: str) -> tuple[str, list[str]]:
    """The kind and the values of c0, c1, ... in order."""
    assert text.endswith(END_MARKER), text
    root = xmldoc.parse(text.removesuffix(END_MARKER)).root
    (group,) = root.elements
    names = [element.name for element in group.elements]
    assert names == [f"c{index}" for index in range(len(names))], names
    return root.name, [element.value for element in group.elements]


class FakeClient:
    """Records what it receives; with a plan, plays its seat's part of it on the wire, as a
    client whose player taps what the plan says as soon as he can."""

    def __init__(self, user_id: str, seat: int | None, plan: GamePlan | None):
        self.user_id = user_id
        self.seat = seat
        self.plan = plan
        self.received: list[tuple[str, list[str]]] = []
        self.outbox: deque[tuple[str, dict[str, str]]] = deque()
        self._nights = 0
        self._pk = False
        self._speech_token = "null"

    def receive(self, text: str) -> None:
        kind, values = parse_server_message(text)
        self.received.append((kind, values))
        if self.plan is not None:
            self._play(kind, values)

    def kinds(self) -> list[str]:
        return [kind for kind, _ in self.received]

    def values_of(self, kind: str) -> list[list[str]]:
        return [values for received, values in self.received if received == kind]

    def judge_texts(self) -> list[str]:
        return [values[1] for values in self.values_of("ServerFaGuanMess")]

    def pop_ups(self) -> list[str]:
        return [values[2] for values in self.values_of("ServerTanChuMess")]

    def send(self, kind: str, **fields: object) -> None:
        self.outbox.append((kind, {name: str(value) for name, value in fields.items()}))

    def act(self, kind: str, target: int, token: str) -> None:
        self.send(kind, tableId=TABLE_ID, chairId=self.seat, uid=self.user_id, xuanChairId=target, syncId=token)

    def _play(self, kind: str, values: list[str]) -> None:
        role = self.plan.seats[self.seat].role
        if kind == "ServerHeiTianSync":
            self._nights += 1
            target = self.plan.night(self._nights).actions.get(self.seat)
            if target is not None:
                self.act(ACTION_KINDS[role], target, values[1 + self.seat])
        elif kind == "ServerBaoFeiSyncId" and self.seat in self.plan.night(self._nights).exposes:
            self.send("ClientBaoFei", tableId=TABLE_ID, chairId=self.seat, uid=self.user_id, syncId=values[2])
        elif kind == "ServerPKChairId":
            self._pk = True
        elif kind == "ServerTouPiaoTimeSync":
            day = self.plan.day(self._nights)
            target = (day.pk_votes if self._pk else day.votes).get(self.seat)
            self._pk = False
            if target is not None:
                self.act("ClientTouPiao", target, values[1 + self.seat])
        elif kind in ("ServerBaiTianFaYan", "ServerYiYan") and values[1] == self.user_id:
            if len(values) == 6:
                self._speech_token = values[4]
            self.send("ClientJieShuFaYan", tableId=TABLE_ID, uid=self.user_id, syncId=self._speech_token)


class TableRun:
    """A table whose game the judge plays: clients at some seats, one spectator, a manual clock.
    What the clients write reaches the judge after the judge's own step, as on a socket."""

    def __init__(self, plan: GamePlan, variant: str, real_seats: list[int], playing: bool = True):
        self.plan = plan
        self.clock = ManualClock()
        self.clients = {seat: FakeClient(str(FIRST_USER_ID + seat), seat, plan if playing else None)
                        for seat in real_seats}
        self.spectator = FakeClient("20001", None, None)
        self._by_user = {client.user_id: client for client in self.clients.values()}
        players = [(seat, client.user_id, f"player{seat + 1}") for seat, client in self.clients.items()]
        self.judge = start_judge(TABLE_ID, players, variant, plan, self._send, self._broadcast, self.clock,
                                 spectators=lambda: "watcher")

    @classmethod
    def of_scenario(cls, name: str, variant: str, real_seats: list[int], playing: bool = True) -> TableRun:
        return cls(GamePlan.load(SCENARIOS / name), variant, real_seats, playing)

    def leave(self, seat: int) -> FakeClient:
        """The client at the seat leaves the table; the judge is told, as the table would."""
        client = self.clients.pop(seat)
        self.judge.player_left(client.user_id)
        return client

    def _send(self, user_id: str, text: str) -> None:
        self._by_user[user_id].receive(text)

    def _broadcast(self, text: str) -> None:
        for client in [*self.clients.values(), self.spectator]:
            client.receive(text)

    def deliver(self) -> None:
        """Hands every message the clients wrote to the judge, the answers' answers too."""
        while any(client.outbox for client in self.clients.values()):
            for client in self.clients.values():
                while client.outbox:
                    kind, fields = client.outbox.popleft()
                    self.judge.on_client_message(client.user_id, kind, fields)

    def run_until(self, done) -> None:
        """Lets time pass, step by step, until done() holds; fails when the game stalls."""
        self.deliver()
        while not done():
            due = self.clock.next_due_ms()
            assert due is not None, "the game stalled"
            self.clock.advance(due - self.clock.now_ms)
            self.deliver()

    def play(self) -> None:
        self.run_until(lambda: self.judge.over)
