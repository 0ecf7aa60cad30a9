"""The judge at the tables: a game for each table whose owner starts one.

The owner of a text table starts its game; a voice table has no start button, so
its game starts by itself once clients hold every seat the plan deals, or, when the
plan gives a fill time, that long after a client sits, scripted players taking the
free seats. A plan without a variant plays the variant of the room the table's
owner came from. When a
table's game starts, the judge is built from the players seated at that moment
and the scenario's game plan. While it runs, the game's messages of the
players and spectators at the table go to the judge, a player who leaves hands
his seat to a scripted player, and once the game is over the table is handed
back to the hall, waiting for the next game. A scripted player who plays on his own and is
given a gift gives one back and thanks with an emote.
"""

from __future__ import annotations

import dataclasses
import itertools
import logging
import random
import threading

from .gameplan import ON_THEIR_OWN, TEXT, VOICE, GamePlan
from .journal import Journal
from .judge import Judge, JudgeError, TablePlayer, start_judge
from .presents import after_play_of
from .requests import MAGIC_EMOTES, numbered
from .table import NO_OWNER, Member, Table, TableHall, seat_record

log = logging.getLogger("tablegame")

# How long a scripted player takes to answer a gift, at the plan's time scale.
GIFT_ANSWER_MS = 1500


class TableGames:
    """The running games of one hall by table id; safe to use from the connections' threads."""

    def __init__(self, hall: TableHall, plan: GamePlan, clock, journal: Journal | None = None,
                 rng: random.Random | None = None):
        self._hall = hall
        self._plan = plan
        self._clock = clock
        self._journal = journal
        self._rng = rng or random.Random()
        self._games: dict[int, Judge] = {}
        # The dealt seats held at each table when its people last changed.
        self._held: dict[int, int] = {}
        self._lock = threading.Lock()
        self._filter_ids = itertools.count(1)
        hall.on_game_start = self.start
        hall.on_leave = self.left
        shown = hall.on_people_change

        def changed(table: Table) -> None:
            shown(table)
            self._start_when_full(table)

        hall.on_people_change = changed
        hall.floor_of = self.floor_of
        hall.plays = self.plays
        seated = hall.seated

        def seated_in_game(table: Table) -> dict[int, str]:
            judge = self.judge(table.table_id)
            return seated(table) | ({state.seat: state.name for state in judge.seats} if judge else {})

        hall.seated = seated_in_game

    def judge(self, table_id: int) -> Judge | None:
        with self._lock:
            return self._games.get(table_id)

    def floor_of(self, table: Table) -> tuple[str, str] | None:
        judge = self.judge(table.table_id)
        return judge.floor() if judge is not None else None

    def plays(self, table: Table) -> bool:
        """A table plays from its start until its game is over; its players, who ask for the table
        again right after the game over, find it waiting."""
        judge = self.judge(table.table_id)
        return table.running and (judge is None or not judge.over)

    def start(self, table: Table) -> None:
        """The owner started the table's game: the judge deals the seats held now."""
        players = [TablePlayer(seat, str(member.account.userId), member.account.userName, seat_record(member.account))
                   for seat, member in enumerate(table.seats) if member is not None]
        try:
            judge = start_judge(table.table_id, players, self._variant_of(table), self._plan, send=self._sender(table),
                                broadcast=table.send_all, clock=self._clock,
                                spectators=table.spectator_field, on_over=lambda judge: self._over(table, judge),
                                on_day=lambda judge: self._clock.call_later(0, lambda: self._show_day(table, judge)),
                                rng=self._rng)
        except JudgeError as error:
            # The seats do not fit the plan: no game, the table waits again.
            log.warning("table %d: no game: %s", table.table_id, error)
            self._note({"table": table.table_id, "refused": f"no game: {error}"})
            self._hall.end_game(table)
            return
        with self._lock:
            self._games[table.table_id] = judge
        table.scripted = sum(not state.real for state in judge.seats)
        self._hall.on_people_change(table)

    def deliver(self, member: Member, kind: str, fields: list[tuple[str, str]]) -> bool:
        """A message from a member of a table: True when the table's running game took it."""
        table = self._hall.table_of(member)
        judge = self.judge(table.table_id) if table is not None else None
        if judge is None:
            return False
        return judge.on_client_message(str(member.account.userId), kind, fields)

    def answer_gift(self, member: Member, fields: dict[str, str]) -> None:
        """A gift the server granted at the member's table: a scripted player who plays on his
        own and got it gives one back and thanks with an emote."""
        table = self._hall.table_of(member)
        judge = self.judge(table.table_id) if table is not None else None
        if judge is None or self._plan.scripted != ON_THEIR_OWN:
            return
        giver = judge.seats.of_user(str(member.account.userId))
        receiver = next((state for state in judge.seats if not state.real and state.in_play
                         and str(state.seat) == fields.get("xuanChairId")), None)
        if giver is None or receiver is None:
            return
        gift = fields.get("presentId", "")
        answers = [numbered("ServerPresent", [table.table_id, giver.seat, gift, self._filter_id(), after_play_of(gift)]),
                   numbered("ServerBiaoQingMessage", [table.table_id, receiver.seat, receiver.user_id,
                                                      self._rng.choice(sorted(MAGIC_EMOTES)), self._filter_id()])]

        def answer() -> None:
            if self.judge(table.table_id) is judge and not judge.over:
                for text in answers:
                    table.send_all(text)

        self._clock.call_later(GIFT_ANSWER_MS, answer)

    def _filter_id(self) -> str:
        return f"g{next(self._filter_ids)}"

    def left(self, table: Table, member: Member) -> None:
        judge = self.judge(table.table_id)
        if judge is not None and judge.seats.of_user(str(member.account.userId)) is not None:
            judge.player_left(str(member.account.userId))
            table.scripted += 1

    def _variant_of(self, table: Table) -> str:
        """The plan's variant, or the variant of the room the table's owner came from."""
        if self._plan.variant is not None:
            return self._plan.variant
        owner = table.seats[table.owner] if table.owner != NO_OWNER else None
        return VOICE if owner is not None and owner.voice else TEXT

    def _start_when_full(self, table: Table) -> None:
        """A waiting voice table starts when a player takes the last free dealt seat (the hall's
        lock is held), or a fill time after a player sits; the end of a game with every seat
        still held starts none."""
        dealt = len(self._plan.seats)
        held = sum(member is not None for member in table.seats[:dealt])
        sat_down = held > self._held.get(table.table_id, 0)
        self._held[table.table_id] = held
        if table.running or not sat_down or self._variant_of(table) != VOICE:
            return
        if held == dealt:
            self._hall.start(table.seats[table.owner])
        elif self._plan.timing(VOICE)["fillMs"] > 0:
            self._clock.call_later(self._plan.timing(VOICE)["fillMs"], lambda: self._fill(table))

    def _fill(self, table: Table) -> None:
        """The fill time is up: scripted players take the free dealt seats of a table still waiting."""
        with self._hall.lock:
            if not table.running and table.owner != NO_OWNER:
                self._hall.start(table.seats[table.owner])

    def _show_day(self, table: Table, judge: Judge) -> None:
        """A new day of the table's game, for the lobby's catalogue."""
        with self._hall.lock:
            if self.judge(table.table_id) is judge:
                table.day = judge.day
                self._hall.on_people_change(table)

    def _over(self, table: Table, judge: Judge) -> None:
        # The judge's problems (a result other than the plan's) count as the server's problems.
        self._note({"table": table.table_id, "gameOver": judge.result, "problems": list(judge.problems),
                    "refusals": [dataclasses.asdict(refusal) for refusal in judge.refusals]})
        # The judge calls this holding its own lock; the hall's is taken after it is let go, as
        # a leaving player takes the two in the other order.
        self._clock.call_later(0, lambda: self._hand_back(table, judge))

    def _hand_back(self, table: Table, judge: Judge) -> None:
        with self._lock:
            if self._games.get(table.table_id) is judge:
                del self._games[table.table_id]
        self._hall.end_game(table)
        # A voice table has no start button: with a fill time it plays the next game by itself.
        fill = self._plan.timing(VOICE)["fillMs"]
        if fill > 0 and self._variant_of(table) == VOICE:
            self._clock.call_later(fill, lambda: self._fill(table))

    def _sender(self, table: Table):
        def send(user_id: str, text: str) -> None:
            for member in table.members():
                if str(member.account.userId) == user_id:
                    member.send(text)

        return send

    def _note(self, entry: dict) -> None:
        if self._journal is not None:
            self._journal.add("game", entry)
