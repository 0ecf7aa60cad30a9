"""The seats of a game the judge plays: who holds each dealt seat, with which card, and
who is still in play."""

from __future__ import annotations

import random
from dataclasses import dataclass
from typing import Callable, Iterator

from . import figures, pets
from .gameplan import DETECTIVE, GOOD_WIN, KILLER, KILLERS_WIN, RANDOM_DEAL, GamePlan

SEAT_COUNT = 16
SCRIPTED_USER_ID_BASE = 90001
# The seat record: name, card, wins, losses, escapes, out flag, figure, charm, big picture,
# family nickname, spouse, moderator mark.
RECORD_LENGTH = 12
CARD, WINS, LOSSES, OUT, FAMILY = 1, 2, 3, 5, 9
TEAMS = (KILLER, DETECTIVE)
HIDDEN_CARD = "0"


class JudgeError(ValueError):
    """The table and the game plan do not fit together."""


@dataclass(frozen=True)
class TablePlayer:
    """A client seated at the table when the game starts."""

    seat: int
    user_id: str
    name: str
    # The seat record the table shows; its card and out flag are the judge's.
    record: str | None = None


@dataclass
class SeatState:
    seat: int
    user_id: str
    name: str
    card: str
    # Held by a client; the other seats are scripted players.
    real: bool
    record: list[str]
    out: bool = False

    @property
    def in_play(self) -> bool:
        return not self.out

    @property
    def label(self) -> str:
        return f"{self.seat + 1}号"

    @property
    def family(self) -> str:
        return self.record[FAMILY]

    def count(self, position: int) -> int:
        try:
            return int(self.record[position])
        except ValueError:
            return 0

    def record_for(self, viewer: SeatState) -> str:
        """The seat record as the viewer may see it: the card only his own or a team mate's. A hidden
        card reads "0", as a civilian's: "-1" would tell the client the seat was not dealt, and it
        offers no night action or vote on such a seat."""
        shown = self.seat == viewer.seat or (viewer.card in TEAMS and self.card == viewer.card)
        record = list(self.record)
        record[CARD] = self.card if shown else HIDDEN_CARD
        record[OUT] = "1" if self.out else "0"
        return ",".join(record)


class Seats:
    def __init__(self, states: list[SeatState]):
        self._states = states
        self._by_user = {state.user_id: state for state in states if state.real}

    @classmethod
    def deal(cls, plan: GamePlan, players: list[TablePlayer], rng: random.Random | None = None) -> Seats:
        """The plan's cards on its seats (shuffled for a random deal): the clients' seats as the
        table has them, scripted players on the others."""
        by_seat = {}
        for player in players:
            if not 0 <= player.seat < len(plan.seats):
                raise JudgeError(f"the plan deals {len(plan.seats)} seats, a player sits at seat {player.seat}")
            if player.seat in by_seat:
                raise JudgeError(f"two players sit at seat {player.seat}")
            by_seat[player.seat] = player
        cards = [seat_plan.role for seat_plan in plan.seats]
        if plan.deal == RANDOM_DEAL:
            (rng or random.Random()).shuffle(cards)
        states = []
        for seat, seat_plan in enumerate(plan.seats):
            player = by_seat.get(seat)
            if player is not None:
                name, user_id = player.name, str(player.user_id)
            else:
                name = seat_plan.name or f"Bot{seat + 1}"
                user_id = seat_plan.user_id or str(SCRIPTED_USER_ID_BASE + seat)
            record = _record(player.record if player is not None else None, name, seat)
            states.append(SeatState(seat, user_id, name, cards[seat], player is not None, record))
        return cls(states)

    def __iter__(self) -> Iterator[SeatState]:
        return iter(self._states)

    def __len__(self) -> int:
        return len(self._states)

    def __getitem__(self, seat: int) -> SeatState:
        return self._states[seat]

    def of_user(self, user_id: str) -> SeatState | None:
        """The seat a client holds; None for a spectator."""
        return self._by_user.get(user_id)

    def release(self, user_id: str) -> SeatState | None:
        """The client of a seat has left: a scripted player takes the seat over."""
        state = self._by_user.pop(user_id, None)
        if state is not None:
            state.real = False
        return state

    def in_play(self, card: str | None = None) -> list[SeatState]:
        return [state for state in self._states if state.in_play and card in (None, state.card)]

    def real(self, card: str | None = None) -> list[SeatState]:
        return [state for state in self._states if state.real and card in (None, state.card)]

    def seat_in_play(self, text: str | None) -> int | None:
        """The seat a message names, when it is dealt and in play."""
        try:
            seat = int(text or "")
        except ValueError:
            return None
        return seat if 0 <= seat < len(self._states) and self._states[seat].in_play else None

    def column(self, value: Callable[[SeatState], object], empty: str) -> list[str]:
        """One value per table seat 0 to 15, empty for the seats the game does not deal."""
        return [str(value(self._states[seat])) if seat < len(self._states) else empty for seat in range(SEAT_COUNT)]

    def winner(self) -> str | None:
        cards = [state.card for state in self.in_play()]
        if KILLER not in cards:
            return GOOD_WIN
        detectives_dealt = any(state.card == DETECTIVE for state in self._states)
        if (detectives_dealt and DETECTIVE not in cards) or all(card in TEAMS for card in cards):
            return KILLERS_WIN
        return None


def _record(text: str | None, name: str, seat: int) -> list[str]:
    if not text:
        figure = pets.with_pet(figures.scripted_figure(seat), pets.scripted_pet(seat))
        return [name, "-1", "0", "0", "0", "0", figure, "0", "", "", "", "0"]
    parts = text.split(",")
    return parts + [""] * (RECORD_LENGTH - len(parts))
