"""Chat while the judge runs a game: public lines in the table's layout, team chat to the
team, and the talk of players who are out with the spectators."""

from __future__ import annotations

from typing import Callable

from .gameplan import VOICE
from .judgeseats import TEAMS, Seats, SeatState
from .judgewire import TableWire

# What a client reads as the line of a player who is out (voice: the mark; text: the prefix).
OUT_PLAYER_MARK = "出局者信息--"
PUBLIC_MARK = "公共"
NO_TEAM = "-1"


class ChatRelay:
    def __init__(self, seats: Seats, wire: TableWire, variant: str, refuse: Callable[[str, str, str], bool],
                 speaker: Callable[[], SeatState | None]):
        self._seats = seats
        self._wire = wire
        self._variant = variant
        self._refuse = refuse
        self._speaker = speaker

    def public(self, user_id: str, kind: str, fields: dict) -> bool:
        state = self._seats.of_user(user_id)
        if state is None:
            # A spectator's chat is the table's to relay.
            return False
        if fields.get("userId") != user_id:
            return self._refuse(user_id, kind, "the message names another player")
        self.say(state, fields.get("chatStr", ""))
        return True

    def say(self, state: SeatState, text: str) -> None:
        """A public line of the seat's player, for everybody at the table."""
        out_line = state.out and self._speaker() is not state
        if self._variant == VOICE:
            mark = OUT_PLAYER_MARK if out_line else PUBLIC_MARK
            self._wire.broadcast("ServerChat", state.seat, mark, state.name, "0", text, state.family)
        else:
            shown = OUT_PLAYER_MARK + text if out_line else text
            self._wire.broadcast("ServerChat", state.seat, shown, state.family, "0", state.name, f"({state.label})")

    def team(self, user_id: str, kind: str, fields: dict) -> bool:
        state = self._seats.of_user(user_id)
        card = fields.get("chairCard")
        text = fields.get("chatStr", "")
        if card == NO_TEAM:
            if state is None:
                return False
            if state.in_play:
                return self._refuse(user_id, kind, "a player in play talks to his team, not to the spectators")
            self._wire.broadcast("ServerTeamChat", NO_TEAM, NO_TEAM, text, "")
            return True
        if state is None or card not in TEAMS or state.card != card or fields.get("chairId") != str(state.seat):
            return self._refuse(user_id, kind, "the team is not the sender's")
        for mate in self._seats.real(card):
            self._wire.send(mate.user_id, "ServerTeamChat", card, state.seat, text, state.family)
        return True
