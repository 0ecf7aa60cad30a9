"""The judge of one game at one table.

It deals the roles of a game plan to the seats, runs the nights and days on the
clock it is given, answers the players' actions (night actions, self-exposure,
votes, the end of a speech, public and team chat) and ends the game with the
reveal, each player's result and the game over. Seats that no client holds are
scripted players: they act as the plan says. Every entry takes one lock, so the
clients' threads and the clock's calls may come from anywhere.
"""

from __future__ import annotations

import itertools
import threading
from collections import Counter, deque
from dataclasses import dataclass, field
from typing import Callable, Iterable

from .clocks import Handle
from .gameplan import (CIVILIAN, DETECTIVE, DOCTOR, GOOD_WIN, KILLER, KILLERS_WIN, NIGHT_ROLES, SNIPER, TEXT,
                       VOICE, GamePlan, GamePlanError)
from .gamewire import build_server_message

VARIANTS = {"voice": VOICE, "yuyin": VOICE, "text": TEXT}
SEAT_COUNT = 16
SCRIPTED_USER_ID_BASE = 90001
# The seat record: name, card, wins, losses, escapes, out flag, figure, charm, big picture,
# family nickname, spouse, moderator mark.
RECORD_LENGTH = 12
CARD, WINS, LOSSES, OUT = 1, 2, 3, 5
DEFAULT_FIGURE = ";".join(["1"] + ["-1"] * 16)
SELF_EXPOSURE_MIN_PLAYERS = 12

NIGHT_ACTIONS = {"ClientZevEduPiao": KILLER, "ClientYanRenPiao": DETECTIVE, "ClientZhaZhenPiao": DOCTOR,
                 "ClientJuJiPiao": SNIPER}
NIGHT_SUCCESS = {KILLER: "杀人成功", DETECTIVE: "验人成功", DOCTOR: "扎针成功", SNIPER: "暗杀成功"}
TEAM_HINTS = {KILLER: "ServerZevEduPiao", DETECTIVE: "ServerYanRenPiao"}
WIN_TEXTS = {KILLERS_WIN: "卧底胜利了", GOOD_WIN: "侦探和平民胜利"}
# What a voice client reads from field 3 of a public line of a player who is out.
OUT_PLAYER_MARK = "出局者信息--"
PUBLIC_MARK = "公共"
SPECTATOR_LABEL = "(旁观)"

# Phases of the game.
DEALT, NIGHT, TURNS, FREE_SPEECH, VOTE, OUTSIDE_DEBATE, OVER = (
    "dealt", "night", "turns", "free speech", "vote", "outside debate", "over")
SPEECH, LAST_WORDS = "speech", "last words"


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
class Refusal:
    user_id: str
    kind: str
    reason: str


@dataclass
class SeatState:
    seat: int
    user_id: str
    name: str
    card: str
    real: bool
    record: list[str]
    out: bool = False

    @property
    def in_play(self) -> bool:
        return not self.out

    @property
    def label(self) -> str:
        return f"{self.seat + 1}号"

    def count(self, position: int) -> int:
        try:
            return int(self.record[position])
        except ValueError:
            return 0


@dataclass
class Turn:
    seat: int
    kind: str
    token: str = ""


@dataclass
class Night:
    # Per role, acting seat to chosen seat, in the order the seats first chose.
    choices: dict[str, dict[int, int]] = field(default_factory=lambda: {role: {} for role in NIGHT_ROLES})
    snipers_may_shoot: bool = False


class Judge:
    def __init__(self, table_id: int | str, players: Iterable[TablePlayer], variant: str, plan: GamePlan,
                 send: Callable[[str, str], None], broadcast: Callable[[str], None], clock,
                 spectators: Callable[[], str] = lambda: "", on_over: Callable[[Judge], None] | None = None):
        if variant not in VARIANTS:
            raise JudgeError(f"the variant is one of {sorted(VARIANTS)}, not {variant!r}")
        self.variant = VARIANTS[variant]
        if plan.variant not in (None, self.variant):
            raise JudgeError(f"the plan is for the {plan.variant} variant, the table plays {self.variant}")
        self.table_id = str(table_id)
        self.plan = plan
        self.timing = plan.timing(self.variant)
        self._send = send
        self._broadcast = broadcast
        self._clock = clock
        self._spectators = spectators
        self._on_over = on_over
        self.seats = _deal(plan, list(players))
        self._seat_of_user = {state.user_id: state.seat for state in self.seats if state.real}
        self.refusals: list[Refusal] = []
        self.problems: list[str] = []
        self.result: str | None = None
        self.phase = DEALT
        self.day = 0
        self._lock = threading.RLock()
        self._ids = itertools.count(1)
        self._timer: Handle | None = None
        self._generation = 0
        self._tokens: dict[int, str] = {}
        self._exposure_tokens: dict[int, str] = {}
        self._night = Night()
        self._snipers_who_shot: set[int] = set()
        self._votes: dict[int, int] = {}
        self._pk_seats: list[int] | None = None
        self._turns: deque[Turn] = deque()
        self._after_turns: Callable[[], None] = lambda: None
        self._turn: Turn | None = None
        self._handlers = {kind: self._client_night_action for kind in NIGHT_ACTIONS} | {
            "ClientBaoFei": self._client_exposure,
            "ClientTouPiao": self._client_vote,
            "ClientJieShuFaYan": self._client_end_speech,
            "ClientKaiShiFaYan": self._client_queue,
            "CChat": self._client_chat,
            "ClientTeamChatMessage": self._client_team_chat,
        }

    # The table's side.

    def start(self) -> None:
        """Deals the roles and begins: the first night follows the start's pause."""
        with self._lock:
            self._broadcast_message("ServerGameStart", self._filter_id())
            self._send_snapshots()
            self._send_counts()
            self._announce("游戏已经开始30秒后进入天黑")
            self._after(self.timing["startMs"], self._begin_night)

    def on_client_message(self, user_id: str, kind: str, fields) -> bool:
        """Answers a client's message while the game runs; False for one that is not the game's."""
        with self._lock:
            handler = self._handlers.get(kind)
            if handler is None or self.phase == OVER:
                return False
            return handler(str(user_id), kind, dict(fields))

    def stop(self) -> None:
        """Ends the game without a result, as when the table closes."""
        with self._lock:
            self._cancel_timer()
            self.phase = OVER

    @property
    def over(self) -> bool:
        return self.phase == OVER

    # The night.

    def _begin_night(self) -> None:
        self.day += 1
        if self.day > self.plan.max_days:
            self._announce("游戏天数已满")
            self._game_over(KILLERS_WIN)
            return
        self.phase = NIGHT
        self._night = Night(snipers_may_shoot=any(self._may_shoot(state) for state in self._in_play(SNIPER)))
        self._tokens = self._new_tokens("n")
        self._broadcast_message("ServerGameState", "heitian", self._filter_id())
        self._announce("天黑请闭眼，卧底和侦探都出来行动吧")
        tokens = [self._tokens.get(seat, "") for seat in range(SEAT_COUNT)]
        sniper_flag = "0" if self._night.snipers_may_shoot else "1"
        self._broadcast_message("ServerHeiTianSync", *tokens, sniper_flag, self._filter_id())
        self._exposure_tokens = {}
        for state in self._in_play(KILLER):
            token = self._exposure_tokens[state.seat] = self._new_token("b")
            if state.real:
                self._send_message(state.user_id, "ServerBaoFeiSyncId", state.user_id, token, self._filter_id())
        plan = self.plan.night(self.day)
        for actor, target in plan.actions.items():
            state = self.seats[actor]
            if not state.real and state.in_play and self._acts_tonight(state):
                self._choose_at_night(state, target)
        for seat in plan.exposes:
            if not self.seats[seat].real and self.seats[seat].in_play:
                self._expose(self.seats[seat])
        if self.phase == NIGHT:
            self._after(self.timing["nightMs"], self._end_night)
            self._close_night_when_all_acted()

    def _client_night_action(self, user_id: str, kind: str, fields: dict) -> bool:
        state = self._acting_seat(user_id, kind, fields)
        if state is None:
            return True
        role = NIGHT_ACTIONS[kind]
        if self.phase != NIGHT:
            return self._refuse(user_id, kind, "night actions wait for the night")
        if state.card != role:
            return self._refuse(user_id, kind, "the player's role has no such action")
        if fields.get("syncId") != self._tokens.get(state.seat):
            return self._refuse(user_id, kind, "the token is not this night's token of the seat")
        if role == SNIPER and not self._may_shoot(state):
            return self._refuse(user_id, kind, "the sniper has shot already")
        target = self._seat_in_play(fields.get("xuanChairId"))
        if target is None:
            return self._refuse(user_id, kind, "the chosen seat is not in play")
        self._choose_at_night(state, target)
        self._close_night_when_all_acted()
        return True

    def _choose_at_night(self, state: SeatState, target: int) -> None:
        if not self.seats[target].in_play:
            self.problems.append(f"night {self.day}: seat {state.seat} picks seat {target}, which is out")
            return
        choices = self._night.choices[state.card]
        choices.pop(state.seat, None)
        choices[state.seat] = target
        self._tell(state, NIGHT_SUCCESS[state.card])
        hint = TEAM_HINTS.get(state.card)
        if hint is not None:
            for mate in self._real(state.card):
                self._send_message(mate.user_id, hint, state.seat, target, self._filter_id())

    def _close_night_when_all_acted(self) -> None:
        actors = [state for state in self.seats if state.in_play and self._acts_tonight(state)]
        if all(state.seat in self._night.choices[state.card] for state in actors):
            self._after(self.timing["pauseMs"], self._end_night)

    def _acts_tonight(self, state: SeatState) -> bool:
        if state.card == SNIPER:
            return self._night.snipers_may_shoot and self._may_shoot(state)
        return state.card in NIGHT_ROLES

    def _may_shoot(self, state: SeatState) -> bool:
        return state.seat not in self._snipers_who_shot

    def _end_night(self) -> None:
        choices = self._night.choices
        checked = _most_chosen(choices[DETECTIVE])
        if checked is not None:
            for detective in self._real(DETECTIVE):
                if detective.in_play:
                    self._send_message(detective.user_id, "ServerChaRenChairCard", checked,
                                       self.seats[checked].card, self._filter_id())
        injected = list(dict.fromkeys(choices[DOCTOR].values()))
        self._broadcast_message("InjectInfo", ",".join(str(seat) for seat in injected), self._filter_id())
        knocked_out = []
        killed = _most_chosen(choices[KILLER])
        if killed is not None and killed not in injected:
            knocked_out.append(killed)
        self._snipers_who_shot.update(choices[SNIPER])
        knocked_out += [seat for seat in choices[SNIPER].values() if seat not in knocked_out]
        self._begin_day(knocked_out)

    # The day.

    def _begin_day(self, knocked_out: list[int]) -> None:
        self._broadcast_message("ServerGameState", "baitian", self._filter_id())
        # The day's phase, without which a text client keeps the night's ban on public chat.
        self._broadcast_message("BackWanJiaGameState", "1", self._filter_id())
        self._announce("天亮了，请睁眼")
        if not knocked_out:
            self._announce("昨晚是平安夜")
        else:
            self._announce("、".join(self.seats[seat].label for seat in knocked_out) + "玩家被击倒了")
            if self._put_out(knocked_out):
                return
        self._run_turns([Turn(seat, LAST_WORDS) for seat in knocked_out], self._begin_speeches)

    def _begin_speeches(self) -> None:
        # Free speech comes first: it reopens the public chat that last words closed on text clients.
        if not self.plan.day(self.day).free_speech:
            self._speech_turns()
            return
        self.phase = FREE_SPEECH
        self._broadcast_message("ServerBaiTianGongGongFaYan", "0", self._filter_id())
        self._after(self.timing["freeSpeechMs"], self._speech_turns)

    def _speech_turns(self) -> None:
        plan = self.plan.day(self.day)
        order = plan.order if plan.order is not None else [state.seat for state in self.seats]
        self._run_turns([Turn(seat, SPEECH) for seat in order], self._begin_vote)

    def _run_turns(self, turns: list[Turn], then: Callable[[], None]) -> None:
        self._turns = deque(turns)
        self._after_turns = then
        self._next_turn()

    def _next_turn(self) -> None:
        while self._turns:
            turn = self._turns.popleft()
            if turn.kind == LAST_WORDS or self.seats[turn.seat].in_play:
                self._open_turn(turn)
                return
        self._turn = None
        self._after_turns()

    def _open_turn(self, turn: Turn) -> None:
        self.phase = TURNS
        self._turn = turn
        state = self.seats[turn.seat]
        turn.token = self._new_token("f")
        live_name = f"zado{state.user_id}"
        if turn.kind == SPEECH:
            self._broadcast_message("ServerBaiTianFaYan", state.user_id, state.seat, live_name, turn.token,
                                    self._filter_id())
        elif self.variant == VOICE:
            self._broadcast_message("ServerYiYan", state.user_id, state.seat, live_name, turn.token, self._filter_id())
        else:
            self._broadcast_message("ServerYiYan", state.user_id, state.seat, self._filter_id())
        speech = self.plan.day(self.day).speeches.get(state.seat)
        if not state.real and speech is not None and turn.kind == SPEECH:
            self._broadcast(self._public_line(state, speech))
        if state.real:
            length = self.timing["speechMs" if turn.kind == SPEECH else "lastWordsMs"]
        else:
            length = self.timing["scriptedSpeechMs"]
        self._after(length, self._end_turn)

    def _end_turn(self) -> None:
        state = self.seats[self._turn.seat]
        self._broadcast_message("ServerOverSay", state.user_id, self._filter_id())
        self._next_turn()

    def _client_end_speech(self, user_id: str, kind: str, fields: dict) -> bool:
        turn = self._turn
        if self.phase != TURNS or turn is None or self.seats[turn.seat].user_id != user_id or not self.seats[turn.seat].real:
            return self._refuse(user_id, kind, "the player does not hold the floor")
        # A text client's last words come without a token: it sends the one it kept from before.
        tokenless = self.variant == TEXT and turn.kind == LAST_WORDS
        if not tokenless and fields.get("syncId") != turn.token:
            return self._refuse(user_id, kind, "the token is not this turn's")
        self._end_turn()
        return True

    def _client_queue(self, user_id: str, kind: str, _fields: dict) -> bool:
        return self._refuse(user_id, kind, "the microphone queue is closed while a game runs")

    # The vote and the debate.

    def _begin_vote(self, pk_seats: list[int] | None = None) -> None:
        self.phase = VOTE
        self._votes = {}
        self._pk_seats = pk_seats
        self._tokens = self._new_tokens("v")
        if pk_seats is not None:
            self._broadcast_message("ServerPKChairId", _seat_list(pk_seats), self._filter_id())
        self._announce("发言结束，请开始投票")
        tokens = [self._tokens.get(seat, "") for seat in range(SEAT_COUNT)]
        self._broadcast_message("ServerTouPiaoTimeSync", *tokens, self._filter_id())
        plan = self.plan.day(self.day)
        for voter, target in (plan.pk_votes if pk_seats is not None else plan.votes).items():
            state = self.seats[voter]
            if not state.real and state.in_play and self._open_to_vote(target):
                self._count_vote(state, target)
        self._after(self.timing["voteMs"], self._end_vote)
        self._close_vote_when_all_voted()

    def _client_vote(self, user_id: str, kind: str, fields: dict) -> bool:
        state = self._acting_seat(user_id, kind, fields)
        if state is None:
            return True
        if self.phase != VOTE:
            return self._refuse(user_id, kind, "votes wait for the vote")
        if fields.get("syncId") != self._tokens.get(state.seat):
            return self._refuse(user_id, kind, "the token is not this vote's token of the seat")
        target = self._seat_in_play(fields.get("xuanChairId"))
        if target is None or not self._open_to_vote(target):
            return self._refuse(user_id, kind, "the chosen seat is not open to this vote")
        self._count_vote(state, target)
        self._close_vote_when_all_voted()
        return True

    def _open_to_vote(self, target: int) -> bool:
        return self.seats[target].in_play and (self._pk_seats is None or target in self._pk_seats)

    def _count_vote(self, voter: SeatState, target: int) -> None:
        self._votes.pop(voter.seat, None)
        self._votes[voter.seat] = target
        self._tell(voter, "投票成功")
        count = sum(1 for chosen in self._votes.values() if chosen == target)
        label = self.seats[target].label
        self._announce(f"{voter.label}投给了{label}，{label}现有{count}票")

    def _close_vote_when_all_voted(self) -> None:
        if all(state.seat in self._votes for state in self.seats if state.in_play):
            self._after(self.timing["pauseMs"], self._end_vote)

    def _end_vote(self) -> None:
        counts = Counter(self._votes.values())
        if not counts:
            self._announce("无人投票，没有玩家出局")
            self._after(self.timing["pauseMs"], self._begin_night)
            return
        ranked = sorted(counts.items(), key=lambda item: (-item[1], item[0]))
        self._announce("投票结束：" + "、".join(f"{self.seats[seat].label}{count}票" for seat, count in ranked))
        most = [seat for seat, count in ranked if count == ranked[0][1]]
        if len(most) == 1:
            self._announce(f"{self.seats[most[0]].label}玩家被公投出局")
            if not self._put_out(most):
                self._run_turns([Turn(most[0], LAST_WORDS)], self._begin_night)
        elif self._pk_seats is not None:
            self._announce("再次平票，没有玩家出局")
            self._after(self.timing["pauseMs"], self._begin_night)
        else:
            self._begin_debate(most)

    def _begin_debate(self, debaters: list[int]) -> None:
        self._broadcast_message("ServerPkInfo", _seat_list(debaters), self._filter_id())
        self._announce("、".join(self.seats[seat].label for seat in debaters) + "玩家现在开始辩论")
        for state in self._real():
            flag = "true" if state.seat in debaters else "false"
            self._send_message(state.user_id, "ServerNoPkUserNoFaYan", flag, self._filter_id())
        self._run_turns([Turn(seat, SPEECH) for seat in debaters], lambda: self._outside_debate(debaters))

    def _outside_debate(self, debaters: list[int]) -> None:
        self.phase = OUTSIDE_DEBATE
        self._announce("其他玩家现在开始场外辩论")
        for state in self._real():
            flag = "false" if state.seat in debaters else "true"
            self._send_message(state.user_id, "ServerChangWaiFaYan", flag, self._filter_id())
        self._after(self.timing["debateMs"], lambda: self._begin_vote(debaters))

    # Self-exposure.

    def _client_exposure(self, user_id: str, kind: str, fields: dict) -> bool:
        state = self._acting_seat(user_id, kind, fields)
        if state is None:
            return True
        if self.phase != NIGHT or state.card != KILLER:
            return self._refuse(user_id, kind, "only an undercover killer exposes himself, at night")
        if fields.get("syncId") != self._exposure_tokens.get(state.seat):
            return self._refuse(user_id, kind, "the token is not the seat's self-exposure token")
        self._expose(state)
        return True

    def _expose(self, state: SeatState) -> None:
        if len(self.seats) < SELF_EXPOSURE_MIN_PLAYERS:
            self._tell(state, "玩家数量不足12人不能暴匪。")
        elif len(self._in_play(KILLER)) == 1:
            self._tell(state, "最后一名杀手不能暴匪。")
        else:
            self._tell(state, "暴匪成功")
            self._announce(f"{state.label}玩家暴卧底")
            for choices in self._night.choices.values():
                choices.pop(state.seat, None)
            if not self._put_out([state.seat]):
                self._close_night_when_all_acted()

    # Chat.

    def _client_chat(self, user_id: str, kind: str, fields: dict) -> bool:
        seat = self._seat_of_user.get(user_id)
        if seat is None:
            # A spectator's chat is the table's to relay.
            return False
        if fields.get("userId") != user_id:
            return self._refuse(user_id, kind, "the message names another player")
        self._broadcast(self._public_line(self.seats[seat], fields.get("chatStr", "")))
        return True

    def _public_line(self, state: SeatState, text: str) -> str:
        speaking = self._turn is not None and self._turn.seat == state.seat
        out_line = state.out and not speaking
        if self.variant == VOICE:
            mark = OUT_PLAYER_MARK if out_line else PUBLIC_MARK
            return self._message("ServerChat", state.seat, mark, state.name, "0", text, state.record[9])
        shown = OUT_PLAYER_MARK + text if out_line else text
        return self._message("ServerChat", state.seat, shown, state.record[9], "0", state.name, f"({state.label})")

    def _client_team_chat(self, user_id: str, kind: str, fields: dict) -> bool:
        seat = self._seat_of_user.get(user_id)
        card = fields.get("chairCard")
        text = fields.get("chatStr", "")
        if card == "-1":
            if seat is not None and self.seats[seat].in_play:
                return self._refuse(user_id, kind, "a player in play talks to his team, not to the spectators")
            if seat is None:
                return False
            self._broadcast_message("ServerTeamChat", "-1", "-1", text, "")
            return True
        state = self.seats[seat] if seat is not None else None
        if state is None or card not in TEAM_HINTS or state.card != card or fields.get("chairId") != str(state.seat):
            return self._refuse(user_id, kind, "the team is not the sender's")
        for mate in self._real(card):
            self._send_message(mate.user_id, "ServerTeamChat", card, state.seat, text, state.record[9])
        return True

    # The end.

    def _put_out(self, seats: list[int]) -> bool:
        """Takes the seats out of the game; True when that ended it."""
        for seat in seats:
            self.seats[seat].out = True
        self._send_snapshots()
        self._send_counts()
        winner = self._winner()
        if winner is not None:
            self._game_over(winner)
        return winner is not None

    def _winner(self) -> str | None:
        in_play = [state.card for state in self.seats if state.in_play]
        if KILLER not in in_play:
            return GOOD_WIN
        detectives_dealt = any(state.card == DETECTIVE for state in self.seats)
        if detectives_dealt and DETECTIVE not in in_play:
            return KILLERS_WIN
        if all(card in (KILLER, DETECTIVE) for card in in_play):
            return KILLERS_WIN
        return None

    def _game_over(self, winner: str) -> None:
        self._cancel_timer()
        self.phase = OVER
        self.result = winner
        if winner != self.plan.result:
            self.problems.append(f"the game ended with {winner}, the plan expects {self.plan.result}")
        self._announce(WIN_TEXTS[winner])
        cards = ",".join(f"{state.seat}:{state.card}" for state in self.seats)
        self._broadcast_message("ShowPlayerShenFenInfo", cards, self._filter_id())
        won = {state.seat: (state.card == KILLER) == (winner == KILLERS_WIN) for state in self.seats}
        for state in self._real():
            verdict = "您赢了！" if won[state.seat] else "您输了。"
            self._send_message(state.user_id, "ServerGameResultMess", state.user_id,
                               f"{WIN_TEXTS[winner]}，{verdict}", self._filter_id())
        by_seat = {state.seat: state for state in self.seats}

        def column(value: Callable[[SeatState], object], empty: str) -> list[str]:
            return [str(value(by_seat[seat])) if seat in by_seat else empty for seat in range(SEAT_COUNT)]

        self._broadcast_message(
            "ServerGameOver",
            *column(lambda state: state.user_id, "0"),
            *column(lambda state: state.count(WINS) + won[state.seat], "0"),
            *column(lambda state: state.count(LOSSES) + (not won[state.seat]), "0"),
            self._filter_id(),
            *column(lambda state: 1 if won[state.seat] else -1, "0"),
            *column(lambda state: state.card, "-1"),
        )
        if self._on_over is not None:
            self._on_over(self)

    # What every client sees.

    def _send_snapshots(self) -> None:
        """Each client's own view of the seats: his own card and, in a team, his mates' cards."""
        for viewer in self._real():
            self._send(viewer.user_id, self._snapshot(viewer))

    def _snapshot(self, viewer: SeatState) -> str:
        by_seat = {state.seat: state for state in self.seats}
        user_ids, records = [], []
        for seat in range(SEAT_COUNT):
            state = by_seat.get(seat)
            user_ids.append(state.user_id if state else "0")
            records.append(self._record_for(viewer, state) if state else "")
        speaker = self.seats[self._turn.seat] if self._turn is not None else None
        return self._message("STPlayerInfo", *user_ids, *records, self._spectators(), self.day, "1",
                             speaker.user_id if speaker else "0", speaker.name if speaker else "", "-1",
                             self._filter_id())

    @staticmethod
    def _record_for(viewer: SeatState, state: SeatState) -> str:
        shown = state.seat == viewer.seat or (viewer.card in TEAM_HINTS and state.card == viewer.card)
        record = list(state.record)
        record[CARD] = state.card if shown else "-1"
        record[OUT] = "1" if state.out else "0"
        return ",".join(record)

    def _send_counts(self) -> None:
        cards = Counter(state.card for state in self.seats if state.in_play)
        self._broadcast_message("JingShaMinCountMess", cards[DETECTIVE], cards[KILLER], cards[CIVILIAN],
                                cards[DOCTOR], cards[SNIPER], "true", self._filter_id(),
                                cards["5"], cards["6"], cards["7"], cards["8"])

    def _announce(self, text: str) -> None:
        self._broadcast_message("ServerFaGuanMess", text, self._filter_id())

    def _tell(self, state: SeatState, text: str) -> None:
        if state.real:
            self._send_message(state.user_id, "ServerTanChuMess", state.user_id, text, self._filter_id())

    # Helpers.

    def _acting_seat(self, user_id: str, kind: str, fields: dict) -> SeatState | None:
        """The sender's seat for a seat action, or None once the action is refused."""
        seat = self._seat_of_user.get(user_id)
        if seat is None:
            self._refuse(user_id, kind, "the sender holds no seat in the game")
            return None
        if fields.get("uid") != user_id or fields.get("chairId") != str(seat):
            self._refuse(user_id, kind, "the message names another player or seat")
            return None
        if self.seats[seat].out:
            self._refuse(user_id, kind, "the player is out")
            return None
        return self.seats[seat]

    def _seat_in_play(self, text: str | None) -> int | None:
        try:
            seat = int(text or "")
        except ValueError:
            return None
        return seat if 0 <= seat < len(self.seats) and self.seats[seat].in_play else None

    def _in_play(self, card: str) -> list[SeatState]:
        return [state for state in self.seats if state.card == card and state.in_play]

    def _real(self, card: str | None = None) -> list[SeatState]:
        return [state for state in self.seats if state.real and (card is None or state.card == card)]

    def _refuse(self, user_id: str, kind: str, reason: str) -> bool:
        self.refusals.append(Refusal(user_id, kind, reason))
        return True

    def _new_tokens(self, prefix: str) -> dict[int, str]:
        return {state.seat: self._new_token(prefix) for state in self.seats if state.in_play}

    def _new_token(self, prefix: str) -> str:
        return f"{prefix}{self.table_id}x{next(self._ids)}"

    def _filter_id(self) -> str:
        return f"j{self.table_id}x{next(self._ids)}"

    def _message(self, kind: str, *values: object) -> str:
        return build_server_message(kind, [[(f"c{index}", value) for index, value in enumerate((self.table_id, *values))]])

    def _broadcast_message(self, kind: str, *values: object) -> None:
        self._broadcast(self._message(kind, *values))

    def _send_message(self, user_id: str, kind: str, *values: object) -> None:
        self._send(user_id, self._message(kind, *values))

    def _after(self, delay_ms: int, call: Callable[[], None]) -> None:
        """The game's one pending step: a new one replaces it."""
        self._cancel_timer()
        generation = self._generation

        def run() -> None:
            with self._lock:
                # A call cancelled while it waited for the lock stays undone.
                if generation == self._generation and self.phase != OVER:
                    call()

        self._timer = self._clock.call_later(delay_ms, run)

    def _cancel_timer(self) -> None:
        self._generation += 1
        if self._timer is not None:
            self._timer.cancel()
            self._timer = None


def _deal(plan: GamePlan, players: list[TablePlayer]) -> list[SeatState]:
    by_seat = {}
    for player in players:
        if not 0 <= player.seat < len(plan.seats):
            raise JudgeError(f"the plan deals {len(plan.seats)} seats, a player sits at seat {player.seat}")
        if player.seat in by_seat:
            raise JudgeError(f"two players sit at seat {player.seat}")
        by_seat[player.seat] = player
    seats = []
    for seat, seat_plan in enumerate(plan.seats):
        player = by_seat.get(seat)
        if player is not None:
            name, user_id = player.name, str(player.user_id)
        else:
            name = seat_plan.name or f"Bot{seat + 1}"
            user_id = seat_plan.user_id or str(SCRIPTED_USER_ID_BASE + seat)
        record = _record(player.record if player and player.record else None, name)
        seats.append(SeatState(seat, user_id, name, seat_plan.role, player is not None, record))
    return seats


def _record(text: str | None, name: str) -> list[str]:
    if text is None:
        return [name, "-1", "0", "0", "0", "0", DEFAULT_FIGURE, "0", "", "", "", "0"]
    parts = text.split(",")
    return parts + [""] * (RECORD_LENGTH - len(parts))


def _most_chosen(choices: dict[int, int]) -> int | None:
    """The seat chosen most often; of equals, the one chosen first."""
    if not choices:
        return None
    counts = Counter(choices.values())
    best = max(counts.values())
    return next(seat for seat in choices.values() if counts[seat] == best)


def _seat_list(seats: list[int]) -> str:
    return ",".join(str(seat) for seat in seats)


def start_judge(table_id: int | str, table_players: Iterable[TablePlayer | tuple], variant: str,
                scenario: GamePlan | dict, send: Callable[[str, str], None], broadcast: Callable[[str], None],
                clock, **options) -> Judge:
    """Builds the judge of a table whose owner started the game, and starts it.

    table_players are TablePlayer values or (seat, user id, name) tuples; scenario is a game
    plan or the "judge" part of a scenario; options are Judge's spectators and on_over."""
    plan = scenario if isinstance(scenario, GamePlan) else GamePlan.from_json(scenario)
    players = [player if isinstance(player, TablePlayer) else TablePlayer(int(player[0]), str(player[1]), player[2])
               for player in table_players]
    judge = Judge(table_id, players, variant, plan, send, broadcast, clock, **options)
    judge.start()
    return judge


__all__ = ["Judge", "JudgeError", "GamePlanError", "Refusal", "TablePlayer", "start_judge"]
