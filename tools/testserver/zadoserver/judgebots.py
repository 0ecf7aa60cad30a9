"""What scripted players choose for themselves when the plan leaves it to them: whom to
knock out, check, inject or shoot at night, whom to vote for and what to say. Each asks
the game's random source, so no two players, and no two games, go alike."""

from __future__ import annotations

import random
from typing import Callable

from .gameplan import DETECTIVE, DOCTOR, KILLER, SNIPER
from .judgeseats import Seats, SeatState

# A sniper who may still shoot does so on a night with this chance.
SNIPER_SHOT_CHANCE = 0.3
# A player lets a vote pass with this chance.
ABSTAIN_CHANCE = 0.1
# When in a phase a scripted player acts or ends his turn, as shares of the phase's length.
ACTION_PACE = (0.1, 0.7)
SPEECH_PACE = (0.15, 0.5)

OPENINGS = ["我是好人，过。", "我是平民，没什么信息，听大家的。", "昨晚没什么动静，我先听听。",
            "大家好，我是好人，别投我。", "我觉得今天要好好分析一下。"]
SUSPICIONS = ["我觉得{seat}发言有问题。", "{seat}刚才有点紧张，我怀疑他。", "我投{seat}，他太安静了。",
              "{seat}昨晚的表现很奇怪。", "跟我一起投{seat}吧。"]
FREE_TALK = ["快点投票吧。", "我站好人这边。", "有侦探的话出来说一下。", "别乱投，仔细想想。", "哈哈，有意思。"]


def acts_at(rng: random.Random, length_ms: int) -> int:
    """The moment in a phase of that length when a scripted player acts."""
    return int(rng.uniform(*ACTION_PACE) * length_ms)


def speaks_for(rng: random.Random, length_ms: int) -> int:
    """How long a scripted player keeps the floor of a turn of that length."""
    return int(rng.uniform(*SPEECH_PACE) * length_ms)


def night_target(state: SeatState, seats: Seats, rng: random.Random, checked: set[int]) -> int | None:
    """The seat a scripted player with a night action picks; None when he lets the night pass."""
    others = [other.seat for other in seats.in_play() if other.seat != state.seat]
    if state.card == KILLER:
        choices = [seat for seat in others if seats[seat].card != KILLER]
    elif state.card == DETECTIVE:
        choices = [seat for seat in others if seats[seat].card != DETECTIVE and seat not in checked] or others
    elif state.card == DOCTOR:
        choices = others + [state.seat]
    elif state.card == SNIPER:
        choices = others if rng.random() < SNIPER_SHOT_CHANCE else []
    else:
        choices = []
    return rng.choice(choices) if choices else None


def vote_target(state: SeatState, seats: Seats, rng: random.Random, open_to_vote: Callable[[int], bool],
                known_killers: set[int]) -> int | None:
    """The seat a scripted player votes for; None when he lets the vote pass. Detectives vote for
    a killer they found, killers for anyone but a killer."""
    if rng.random() < ABSTAIN_CHANCE:
        return None
    choices = [other.seat for other in seats.in_play() if other.seat != state.seat and open_to_vote(other.seat)]
    if state.card == DETECTIVE:
        found = [seat for seat in choices if seat in known_killers]
        choices = found or choices
    elif state.card == KILLER:
        choices = [seat for seat in choices if seats[seat].card != KILLER] or choices
    return rng.choice(choices) if choices else None


def speech_lines(state: SeatState, seats: Seats, rng: random.Random) -> list[str]:
    """One or two lines for a scripted player's turn."""
    lines = [rng.choice(OPENINGS)]
    others = [other for other in seats.in_play() if other.seat != state.seat]
    if others and rng.random() < 0.6:
        lines.append(rng.choice(SUSPICIONS).format(seat=rng.choice(others).label))
    return lines


def free_talk(rng: random.Random) -> str:
    return rng.choice(FREE_TALK)
