"""The judge of one game at one table.

It deals the roles of a game plan to the seats, runs the nights and days on the
clock it is given, answers the players' actions (night actions, self-exposure,
votes, the end of a speech, public and team chat) and ends the game with the
reveal, each player's result and the game over. Seats that no client holds are
scripted players: they act as the plan says. Every entry takes one lock, so the
clients' threads and the clock's calls may come from anywhere.
"""

from __future__ import annotations

import contextlib
import logging
import random
import threading
from collections import Counter, deque
from dataclasses import dataclass, field
from typing import Callable, Iterable

from . import judgebots
from .clocks import Handle
from .gameplan import (ANY_RESULT, DETECTIVE, DOCTOR, GOOD_WIN, KILLER, KILLERS_WIN, NIGHT_ROLES, ON_THEIR_OWN, SNIPER,
                       TEXT, VOICE, GamePlan, GamePlanError)
from .judgechat import ChatRelay
from .judgeseats import LOSSES, WINS, JudgeError, Seats, SeatState, TablePlayer
from .judgewire import TableWire

log = logging.getLogger("judge")

VARIANTS = {"voice": VOICE, "yuyin": VOICE, "text": TEXT}
SELF_EXPOSURE_MIN_PLAYERS = 12

NIGHT_ACTIONS = {"ClientZevEduPiao": KILLER, "ClientYanRenPiao": DETECTIVE, "ClientZhaZhenPiao": DOCTOR,
                 "ClientJuJiPiao": SNIPER}
NIGHT_SUCCESS = {KILLER: "杀人成功", DETECTIVE: "验人成功", DOCTOR: "扎针成功", SNIPER: "暗杀成功"}
TEAM_HINTS = {KILLER: "ServerZevEduPiao", DETECTIVE: "ServerYanRenPiao"}
WIN_TEXTS = {KILLERS_WIN: "卧底胜利了", GOOD_WIN: "侦探和平民胜利"}

# Phases of the game.
DEALT, NIGHT, TURNS, FREE_SPEECH, VOTE, OUTSIDE_DEBATE, OVER = (
    "dealt", "night", "turns", "free speech", "vote", "outside debate", "over")
SPEECH, LAST_WORDS = "speech", "last words"


@dataclass
class Refusal:
    user_id: str
    kind: str
    reason: str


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
                 spectators: Callable[[], str] = lambda: "", on_over: Callable[[Judge], None] | None = None,
                 on_day: Callable[[Judge], None] | None = None, rng: random.Random | None = None):
        if variant not in VARIANTS:
            raise JudgeError(f"the variant is one of {sorted(VARIANTS)}, not {variant!r}")
        self.variant = VARIANTS[variant]
        if plan.variant not in (None, self.variant):
            raise JudgeError(f"the plan is for the {plan.variant} variant, the table plays {self.variant}")
        self.plan = plan
        self.timing = plan.timing(self.variant)
        self._rng = rng or random.Random()
        self.seats = Seats.deal(plan, list(players), self._rng)
        self.refusals: list[Refusal] = []
        self.problems: list[str] = []
        self.result: str | None = None
        self.phase = DEALT
        self.day = 0
        self._wire = TableWire(str(table_id), send, broadcast)
        self._chat = ChatRelay(self.seats, self._wire, self.variant, self._refuse, self._speaker)
        self._clock = clock
        self._spectators = spectators
        self._on_over = on_over
        self._on_day = on_day
        self._lock = threading.RLock()
        self._timer: Handle | None = None
        self._generation = 0
        # Counts the phases; a scripted player's pending move belongs to the phase it was made in.
        self._epoch = 0
        # What the detectives found out so far: the seats they checked, and the killers among them.
        self._checked: set[int] = set()
        self._known_killers: set[int] = set()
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
            "CChat": self._chat.public,
            "ClientTeamChatMessage": self._chat.team,
        }

    # The table's side.

    def start(self) -> None:
        """Deals the roles and begins: the first night follows the start's pause."""
        with self._lock:
            self._wire.broadcast("ServerGameStart", self._wire.filter_id())
            self._show_seats()
            self._wire.announce("游戏已经开始30秒后进入天黑")
            self._after(self.timing["startMs"], self._begin_night)

    def on_client_message(self, user_id: str, kind: str, fields) -> bool:
        """Answers a client's message while the game runs; False for one that is not the game's."""
        with self._lock:
            handler = self._handlers.get(kind)
            if handler is None or self.phase == OVER:
                return False
            with self._guard(f"{kind} from {user_id}"):
                return handler(str(user_id), kind, dict(fields))
            return True

    def player_left(self, user_id: str) -> None:
        """A client left the table during the game: his seat plays on as a scripted player's,
        and a turn of his ends."""
        with self._lock, self._guard(f"the leaving of {user_id}"):
            state = self.seats.release(str(user_id))
            if state is not None and self.phase == TURNS and self._speaker() is state:
                self._after(self.timing["scriptedSpeechMs"], self._end_turn)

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
        if self._on_day is not None:
            self._on_day(self)
        if self.day > self.plan.max_days:
            self._wire.announce("游戏天数已满")
            self._game_over(KILLERS_WIN)
            return
        self._enter(NIGHT)
        self._night = Night(snipers_may_shoot=any(self._may_shoot(state) for state in self.seats.in_play(SNIPER)))
        self._tokens = self._new_tokens("n")
        self._wire.broadcast("ServerGameState", "heitian", self._wire.filter_id())
        self._wire.announce("天黑请闭眼，卧底和侦探都出来行动吧")
        sniper_flag = "0" if self._night.snipers_may_shoot else "1"
        self._wire.broadcast("ServerHeiTianSync", *self._token_column(), sniper_flag, self._wire.filter_id())
        self._exposure_tokens = {}
        for state in self.seats.in_play(KILLER):
            token = self._exposure_tokens[state.seat] = self._wire.token("b")
            if state.real:
                self._wire.send(state.user_id, "ServerBaoFeiSyncId", state.user_id, token, self._wire.filter_id())
        plan = self.plan.night(self.day)
        for actor, target in plan.actions.items():
            state = self.seats[actor]
            if not state.real and state.in_play and self._acts_tonight(state):
                self._choose_at_night(state, target)
        if self._on_their_own:
            for state in self.seats.in_play():
                if not state.real and state.seat not in plan.actions and self._acts_tonight(state):
                    self._in_a_while(judgebots.acts_at(self._rng, self.timing["nightMs"]),
                                     lambda state=state: self._scripted_night_action(state))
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
        target = self.seats.seat_in_play(fields.get("xuanChairId"))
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
        self._wire.tell(state, NIGHT_SUCCESS[state.card])
        hint = TEAM_HINTS.get(state.card)
        if hint is not None:
            for mate in self.seats.real(state.card):
                self._wire.send(mate.user_id, hint, state.seat, target, self._wire.filter_id())

    def _scripted_night_action(self, state: SeatState) -> None:
        target = judgebots.night_target(state, self.seats, self._rng, self._checked)
        if target is not None and state.in_play:
            self._choose_at_night(state, target)
            self._close_night_when_all_acted()

    def _close_night_when_all_acted(self) -> None:
        if self.plan.full_phases:
            return
        actors = [state for state in self.seats.in_play() if self._acts_tonight(state)]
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
            self._checked.add(checked)
            if self.seats[checked].card == KILLER:
                self._known_killers.add(checked)
            for detective in self.seats.real(DETECTIVE):
                if detective.in_play:
                    self._wire.send(detective.user_id, "ServerChaRenChairCard", checked, self.seats[checked].card,
                                    self._wire.filter_id())
        injected = list(dict.fromkeys(choices[DOCTOR].values()))
        self._wire.broadcast("InjectInfo", _seat_list(injected), self._wire.filter_id())
        knocked_out = []
        killed = _most_chosen(choices[KILLER])
        if killed is not None and killed not in injected:
            knocked_out.append(killed)
        self._snipers_who_shot.update(choices[SNIPER])
        knocked_out += [seat for seat in choices[SNIPER].values() if seat not in knocked_out]
        self._begin_day(knocked_out)

    # The day.

    def _begin_day(self, knocked_out: list[int]) -> None:
        self._wire.broadcast("ServerGameState", "baitian", self._wire.filter_id())
        # The day's phase, without which a text client keeps the night's ban on public chat.
        self._wire.broadcast("BackWanJiaGameState", "1", self._wire.filter_id())
        self._wire.announce("天亮了，请睁眼")
        if not knocked_out:
            self._wire.announce("昨晚是平安夜")
        else:
            self._wire.announce("、".join(self.seats[seat].label for seat in knocked_out) + "玩家被击倒了")
            if self._put_out(knocked_out):
                return
        self._run_turns([Turn(seat, LAST_WORDS) for seat in knocked_out], self._begin_speeches)

    def _begin_speeches(self) -> None:
        # Free speech comes first: it reopens the public chat that last words closed on text clients.
        if not self.plan.day(self.day).free_speech:
            self._speech_turns()
            return
        self._enter(FREE_SPEECH)
        self._wire.broadcast("ServerBaiTianGongGongFaYan", "0", self._wire.filter_id())
        self._after(self.timing["freeSpeechMs"], self._speech_turns)
        if self._on_their_own:
            for state in self.seats.in_play():
                if not state.real and self._rng.random() < 0.5:
                    self._in_a_while(judgebots.acts_at(self._rng, self.timing["freeSpeechMs"]),
                                     lambda state=state: self._chat.say(state, judgebots.free_talk(self._rng)))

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
        self._enter(TURNS)
        self._turn = turn
        state = self.seats[turn.seat]
        turn.token = self._wire.token("f")
        live_name = live_name_of(state)
        filter_id = self._wire.filter_id()
        if turn.kind == SPEECH:
            self._wire.broadcast("ServerBaiTianFaYan", state.user_id, state.seat, live_name, turn.token, filter_id)
        elif self.variant == VOICE:
            self._wire.broadcast("ServerYiYan", state.user_id, state.seat, live_name, turn.token, filter_id)
        else:
            self._wire.broadcast("ServerYiYan", state.user_id, state.seat, filter_id)
        speech = self.plan.day(self.day).speeches.get(state.seat)
        if not state.real and speech is not None and turn.kind == SPEECH:
            self._chat.say(state, speech)
        length = self.timing["speechMs" if turn.kind == SPEECH else "lastWordsMs"]
        if not state.real and self._on_their_own:
            length = judgebots.speaks_for(self._rng, length)
            if speech is None:
                self._speak_during(state, length)
        elif not state.real:
            length = self.timing["scriptedSpeechMs"]
        self._after(length, self._end_turn)

    def _speak_during(self, state: SeatState, length: int) -> None:
        """A scripted player's lines, spread over his turn."""
        lines = judgebots.speech_lines(state, self.seats, self._rng)
        for index, line in enumerate(lines):
            moment = int(length * (index + self._rng.random()) / (len(lines) + 1))
            self._in_a_while(moment, lambda line=line: self._chat.say(state, line))

    def _end_turn(self) -> None:
        state = self.seats[self._turn.seat]
        self._wire.broadcast("ServerOverSay", state.user_id, self._wire.filter_id())
        self._next_turn()

    def _speaker(self) -> SeatState | None:
        return self.seats[self._turn.seat] if self._turn is not None else None

    def floor(self) -> tuple[str, str] | None:
        """Who holds the floor now and his stream's live name; None between turns."""
        with self._lock:
            speaker = self._speaker()
            return (speaker.user_id, live_name_of(speaker)) if speaker is not None else None

    def _client_end_speech(self, user_id: str, kind: str, fields: dict) -> bool:
        turn = self._turn
        if self.phase != TURNS or turn is None or self.seats.of_user(user_id) is not self.seats[turn.seat]:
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
        self._enter(VOTE)
        self._votes = {}
        self._pk_seats = pk_seats
        self._tokens = self._new_tokens("v")
        if pk_seats is not None:
            self._wire.broadcast("ServerPKChairId", _seat_list(pk_seats), self._wire.filter_id())
        self._wire.announce("发言结束，请开始投票")
        self._wire.broadcast("ServerTouPiaoTimeSync", *self._token_column(), self._wire.filter_id())
        plan = self.plan.day(self.day)
        scripted_votes = plan.pk_votes if pk_seats is not None else plan.votes
        for voter, target in scripted_votes.items():
            state = self.seats[voter]
            if not state.real and state.in_play and self._open_to_vote(target):
                self._count_vote(state, target)
        self._after(self.timing["voteMs"], self._end_vote)
        if self._on_their_own:
            for state in self.seats.in_play():
                if not state.real and state.seat not in scripted_votes:
                    self._in_a_while(judgebots.acts_at(self._rng, self.timing["voteMs"]),
                                     lambda state=state: self._scripted_vote(state))
        self._close_vote_when_all_voted()

    def _scripted_vote(self, state: SeatState) -> None:
        target = judgebots.vote_target(state, self.seats, self._rng, self._open_to_vote, self._known_killers)
        if target is not None and state.in_play:
            self._count_vote(state, target)
            self._close_vote_when_all_voted()

    def _client_vote(self, user_id: str, kind: str, fields: dict) -> bool:
        state = self._acting_seat(user_id, kind, fields)
        if state is None:
            return True
        if self.phase != VOTE:
            return self._refuse(user_id, kind, "votes wait for the vote")
        if fields.get("syncId") != self._tokens.get(state.seat):
            return self._refuse(user_id, kind, "the token is not this vote's token of the seat")
        target = self.seats.seat_in_play(fields.get("xuanChairId"))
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
        self._wire.tell(voter, "投票成功")
        count = sum(1 for chosen in self._votes.values() if chosen == target)
        label = self.seats[target].label
        self._wire.announce(f"{voter.label}投给了{label}，{label}现有{count}票")

    def _close_vote_when_all_voted(self) -> None:
        if self.plan.full_phases:
            return
        if all(state.seat in self._votes for state in self.seats.in_play()):
            self._after(self.timing["pauseMs"], self._end_vote)

    def _end_vote(self) -> None:
        counts = Counter(self._votes.values())
        if not counts:
            self._wire.announce("无人投票，没有玩家出局")
            self._after(self.timing["pauseMs"], self._begin_night)
            return
        ranked = sorted(counts.items(), key=lambda item: (-item[1], item[0]))
        self._wire.announce("投票结束：" + "、".join(f"{self.seats[seat].label}{count}票" for seat, count in ranked))
        most = [seat for seat, count in ranked if count == ranked[0][1]]
        if len(most) == 1:
            self._wire.announce(f"{self.seats[most[0]].label}玩家被公投出局")
            if not self._put_out(most):
                self._run_turns([Turn(most[0], LAST_WORDS)], self._begin_night)
        elif self._pk_seats is not None:
            self._wire.announce("再次平票，没有玩家出局")
            self._after(self.timing["pauseMs"], self._begin_night)
        else:
            self._begin_debate(most)

    def _begin_debate(self, debaters: list[int]) -> None:
        self._wire.broadcast("ServerPkInfo", _seat_list(debaters), self._wire.filter_id())
        self._wire.announce("、".join(self.seats[seat].label for seat in debaters) + "玩家现在开始辩论")
        for state in self.seats.real():
            flag = "true" if state.seat in debaters else "false"
            self._wire.send(state.user_id, "ServerNoPkUserNoFaYan", flag, self._wire.filter_id())
        self._run_turns([Turn(seat, SPEECH) for seat in debaters], lambda: self._outside_debate(debaters))

    def _outside_debate(self, debaters: list[int]) -> None:
        self._enter(OUTSIDE_DEBATE)
        self._wire.announce("其他玩家现在开始场外辩论")
        for state in self.seats.real():
            flag = "false" if state.seat in debaters else "true"
            self._wire.send(state.user_id, "ServerChangWaiFaYan", flag, self._wire.filter_id())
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
            self._wire.tell(state, "玩家数量不足12人不能暴匪。")
        elif len(self.seats.in_play(KILLER)) == 1:
            self._wire.tell(state, "最后一名杀手不能暴匪。")
        else:
            self._wire.tell(state, "暴匪成功")
            self._wire.announce(f"{state.label}玩家暴卧底")
            for choices in self._night.choices.values():
                choices.pop(state.seat, None)
            if not self._put_out([state.seat]):
                self._close_night_when_all_acted()

    # The end.

    def _put_out(self, seats: list[int]) -> bool:
        """Takes the seats out of the game; True when that ended it."""
        for seat in seats:
            self.seats[seat].out = True
        self._show_seats()
        winner = self.seats.winner()
        if winner is not None:
            self._game_over(winner)
        return winner is not None

    def _show_seats(self) -> None:
        self._wire.snapshots(self.seats, self.day, self._speaker(), self._spectators())
        self._wire.counts(self.seats)

    def _game_over(self, winner: str) -> None:
        self._cancel_timer()
        self._enter(OVER)
        self.result = winner
        if self.plan.result != ANY_RESULT and winner != self.plan.result:
            self.problems.append(f"the game ended with {winner}, the plan expects {self.plan.result}")
        self._wire.announce(WIN_TEXTS[winner])
        cards = ",".join(f"{state.seat}:{state.card}" for state in self.seats)
        self._wire.broadcast("ShowPlayerShenFenInfo", cards, self._wire.filter_id())

        def won(state: SeatState) -> bool:
            return (state.card == KILLER) == (winner == KILLERS_WIN)

        for state in self.seats.real():
            verdict = "您赢了！" if won(state) else "您输了。"
            self._wire.send(state.user_id, "ServerGameResultMess", state.user_id, f"{WIN_TEXTS[winner]}，{verdict}",
                            self._wire.filter_id())
        column = self.seats.column
        self._wire.broadcast(
            "ServerGameOver",
            *column(lambda state: state.user_id, "0"),
            *column(lambda state: state.count(WINS) + won(state), "0"),
            *column(lambda state: state.count(LOSSES) + (not won(state)), "0"),
            self._wire.filter_id(),
            *column(lambda state: 1 if won(state) else -1, "0"),
            *column(lambda state: state.card, "-1"),
        )
        if self._on_over is not None:
            self._on_over(self)

    # Helpers.

    @property
    def _on_their_own(self) -> bool:
        return self.plan.scripted == ON_THEIR_OWN

    def _enter(self, phase: str) -> None:
        """A new phase: the scripted players' moves still pending in the last one are dropped."""
        self.phase = phase
        self._epoch += 1

    def _in_a_while(self, delay_ms: int, call: Callable[[], None]) -> None:
        """A scripted player's move later in this phase; beside the game's one pending step."""
        epoch = self._epoch

        def run() -> None:
            with self._lock, self._guard("a scripted player's move"):
                if epoch == self._epoch and self.phase != OVER:
                    call()

        self._clock.call_later(delay_ms, run)

    def _acting_seat(self, user_id: str, kind: str, fields: dict) -> SeatState | None:
        """The sender's seat for a seat action, or None once the action is refused."""
        state = self.seats.of_user(user_id)
        if state is None:
            self._refuse(user_id, kind, "the sender holds no seat in the game")
            return None
        if fields.get("uid") != user_id or fields.get("chairId") != str(state.seat):
            self._refuse(user_id, kind, "the message names another player or seat")
            return None
        if state.out:
            self._refuse(user_id, kind, "the player is out")
            return None
        return state

    def _refuse(self, user_id: str, kind: str, reason: str) -> bool:
        self.refusals.append(Refusal(user_id, kind, reason))
        return True

    def _new_tokens(self, prefix: str) -> dict[int, str]:
        """A fresh token for every seat in play, for the night or the vote that opens."""
        return {state.seat: self._wire.token(prefix) for state in self.seats.in_play()}

    def _token_column(self) -> list[str]:
        return self.seats.column(lambda state: self._tokens.get(state.seat, ""), "")

    def _after(self, delay_ms: int, call: Callable[[], None]) -> None:
        """The game's one pending step: a new one replaces it."""
        self._cancel_timer()
        generation = self._generation

        def run() -> None:
            with self._lock, self._guard(f"the step {getattr(call, '__name__', 'of the game')}"):
                # A call cancelled while it waited for the lock stays undone.
                if generation == self._generation and self.phase != OVER:
                    call()

        self._timer = self._clock.call_later(delay_ms, run)

    @contextlib.contextmanager
    def _guard(self, what: str):
        """A fault of the judge's own is noted and logged; the connection and the clock go on."""
        try:
            yield
        except Exception as error:  # noqa: BLE001 - whatever it is, the server keeps serving
            log.exception("judge of table %s: %s failed", self._wire.table_id, what)
            self.problems.append(f"{what} failed: {error!r}")

    def _cancel_timer(self) -> None:
        self._generation += 1
        if self._timer is not None:
            self._timer.cancel()
            self._timer = None


def live_name_of(state: SeatState) -> str:
    """The live name of a seat's stream: its player's own."""
    return f"zado{state.user_id}"


def _most_chosen(choices: dict[int, int]) -> int | None:
    """The seat chosen most often; of equals, the one chosen first."""
    if not choices:
        return None
    counts = Counter(choices.values())
    best = max(counts.values())
    return next(seat for seat in choices.values() if counts[seat] == best)


def _seat_list(seats: list[int]) -> str:
    return ",".join(str(seat) for seat in seats)


def start_judge(table_id: int | str, table_players: Iterable[TablePlayer | tuple], variant: str | None,
                scenario: GamePlan | dict, send: Callable[[str, str], None], broadcast: Callable[[str], None],
                clock, **options) -> Judge:
    """Builds the judge of a table whose owner started the game, and starts it.

    table_players are TablePlayer values or (seat, user id, name[, seat record]) tuples;
    variant None plays the plan's variant (voice when it names none); scenario is a game plan
    or the "judge" part of a scenario; options are Judge's spectators, on_over, on_day and rng."""
    plan = scenario if isinstance(scenario, GamePlan) else GamePlan.from_json(scenario)
    players = [player if isinstance(player, TablePlayer) else
               TablePlayer(int(player[0]), str(player[1]), str(player[2]), *player[3:])
               for player in table_players]
    judge = Judge(table_id, players, variant or plan.variant or VOICE, plan, send, broadcast, clock, **options)
    judge.start()
    return judge


__all__ = ["Judge", "JudgeError", "GamePlanError", "Refusal", "TablePlayer", "start_judge"]
