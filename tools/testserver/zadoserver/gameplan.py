"""The plan of one whole game, as a scenario's "judge" part gives it: the role dealt to
each seat, what the scripted players do each night and each day, how long each phase
lasts and the result the game is expected to end with. See README.md."""

from __future__ import annotations

import json
from dataclasses import dataclass, field
from pathlib import Path

CIVILIAN, KILLER, DETECTIVE, DOCTOR, SNIPER = "0", "1", "2", "3", "4"
ROLES = ("0", "1", "2", "3", "4", "5", "6", "7", "8")
NIGHT_ROLES = (KILLER, DETECTIVE, DOCTOR, SNIPER)
KILLERS_WIN, GOOD_WIN, ANY_RESULT = "killers", "good", "any"
FIXED_DEAL, RANDOM_DEAL = "fixed", "random"
# Scripted players do what the plan says at once, or choose for themselves at a player's pace.
AS_PLANNED, ON_THEIR_OWN = "plan", "own"
VOICE, TEXT = "voice", "text"
MIN_SEATS, MAX_SEATS = 4, 16

# The client counts its clocks in ticks of 950 ms; the judge's phases last as long.
TICK_MS = 950
TIMING_DEFAULTS = {
    "startMs": (30 * TICK_MS, 30 * TICK_MS),
    "nightMs": (60 * TICK_MS, 60 * TICK_MS),
    "speechMs": (80 * TICK_MS, 80 * TICK_MS),
    "scriptedSpeechMs": (3000, 3000),
    "lastWordsMs": (80 * TICK_MS, 30 * TICK_MS),
    "freeSpeechMs": (120 * TICK_MS, 120 * TICK_MS),
    "voteMs": (60 * TICK_MS, 30 * TICK_MS),
    "debateMs": (30 * TICK_MS, 30 * TICK_MS),
    "pauseMs": (3000, 3000),
    # A waiting voice table where a client sits starts this long after, scripted players taking
    # the free dealt seats; 0: only once clients hold every dealt seat.
    "fillMs": (0, 0),
}

PLAN_KEYS = {"seats", "nights", "days", "result", "variant", "timing", "maxDays", "deal", "scripted", "fullPhases",
             "note"}
SEAT_KEYS = {"role", "name", "userId", "note"}
NIGHT_KEYS = {"actions", "exposes", "note"}
DAY_KEYS = {"order", "votes", "pkVotes", "freeSpeech", "speeches", "note"}


class GamePlanError(ValueError):
    """The judge part of a scenario is not of the documented form."""


@dataclass(frozen=True)
class SeatPlan:
    role: str
    # A scripted player's name and user id; a seat that a client holds takes the client's.
    name: str | None = None
    user_id: str | None = None


@dataclass
class NightPlan:
    # Acting seat to the seat it picks; the acting seat's role says which action it is.
    actions: dict[int, int] = field(default_factory=dict)
    exposes: list[int] = field(default_factory=list)


@dataclass
class DayPlan:
    order: list[int] | None = None
    votes: dict[int, int] = field(default_factory=dict)
    pk_votes: dict[int, int] = field(default_factory=dict)
    free_speech: bool = False
    speeches: dict[int, str] = field(default_factory=dict)


@dataclass
class GamePlan:
    seats: list[SeatPlan]
    result: str
    nights: list[NightPlan] = field(default_factory=list)
    days: list[DayPlan] = field(default_factory=list)
    variant: str | None = None
    timing_overrides: dict[str, int] = field(default_factory=dict)
    max_days: int = 0
    deal: str = FIXED_DEAL
    scripted: str = AS_PLANNED
    # Nights and votes last their whole time, even once everybody has chosen.
    full_phases: bool = False

    def timing(self, variant: str) -> dict[str, int]:
        """Every phase length in milliseconds for the variant, the plan's own where it gives them."""
        index = 1 if variant == TEXT else 0
        return {name: self.timing_overrides.get(name, values[index]) for name, values in TIMING_DEFAULTS.items()}

    def night(self, number: int) -> NightPlan:
        """The plan of night 1, 2, ...; past the scripted ones nobody scripted acts."""
        return self.nights[number - 1] if number <= len(self.nights) else NightPlan()

    def day(self, number: int) -> DayPlan:
        return self.days[number - 1] if number <= len(self.days) else DayPlan()

    @classmethod
    def load(cls, path: Path) -> GamePlan:
        try:
            data = json.loads(Path(path).read_text(encoding="utf-8"))
        except json.JSONDecodeError as error:
            raise GamePlanError(f"{path}: {error}") from None
        _require(isinstance(data, dict) and "game" in data and "judge" in data["game"],
                 f"{path}: no game.judge part")
        return cls.from_json(data["game"]["judge"])

    @classmethod
    def from_json(cls, data: object) -> GamePlan:
        _require(isinstance(data, dict), '"judge" is an object')
        _require_keys(data, PLAN_KEYS, '"judge"')
        seats = data.get("seats")
        _require(isinstance(seats, list) and MIN_SEATS <= len(seats) <= MAX_SEATS,
                 f'"seats" lists {MIN_SEATS} to {MAX_SEATS} seats')
        seat_plans = [_seat(index, seat) for index, seat in enumerate(seats)]
        roles = [seat.role for seat in seat_plans]
        _require(KILLER in roles and any(role not in (KILLER, DETECTIVE) for role in roles),
                 "a game deals at least one undercover killer and one role of neither team")
        result = data.get("result")
        _require(result in (KILLERS_WIN, GOOD_WIN, ANY_RESULT),
                 f'"result" is "{KILLERS_WIN}", "{GOOD_WIN}" or "{ANY_RESULT}"')
        variant = data.get("variant")
        _require(variant in (None, VOICE, TEXT), f'"variant" is "{VOICE}" or "{TEXT}"')
        timing = data.get("timing", {})
        _require(isinstance(timing, dict), '"timing" is an object')
        unknown = set(timing) - set(TIMING_DEFAULTS) - {"note"}
        _require(not unknown, f'"timing": unknown keys {sorted(unknown)}')
        timing = {name: value for name, value in timing.items() if name != "note"}
        _require(all(_is_count(value) for value in timing.values()), '"timing" values are milliseconds, 0 or more')
        nights = [_night(index, night, roles) for index, night in enumerate(_list(data, "nights"))]
        days = [_day(index, day, len(roles)) for index, day in enumerate(_list(data, "days"))]
        max_days = data.get("maxDays", max(len(nights), len(days)) + 3)
        _require(_is_count(max_days) and max_days >= 1, '"maxDays" is a whole number, 1 or more')
        deal = data.get("deal", FIXED_DEAL)
        _require(deal in (FIXED_DEAL, RANDOM_DEAL), f'"deal" is "{FIXED_DEAL}" or "{RANDOM_DEAL}"')
        scripted = data.get("scripted", AS_PLANNED)
        _require(scripted in (AS_PLANNED, ON_THEIR_OWN), f'"scripted" is "{AS_PLANNED}" or "{ON_THEIR_OWN}"')
        full_phases = data.get("fullPhases", False)
        _require(isinstance(full_phases, bool), '"fullPhases" is true or false')
        return cls(seat_plans, result, nights, days, variant, timing, max_days, deal, scripted, full_phases)


def _seat(index: int, data: object) -> SeatPlan:
    where = f"seat {index}"
    if isinstance(data, str):
        data = {"role": data}
    _require(isinstance(data, dict), f"{where}: a role text or an object")
    _require_keys(data, SEAT_KEYS, where)
    role = data.get("role")
    _require(role in ROLES, f'{where}: "role" is one of {list(ROLES)}')
    name, user_id = data.get("name"), data.get("userId")
    _require(name is None or (isinstance(name, str) and name and "," not in name),
             f'{where}: "name" is a text without ","')
    _require(user_id is None or (isinstance(user_id, int) and user_id > 0), f'{where}: "userId" is a positive number')
    return SeatPlan(role, name, None if user_id is None else str(user_id))


def _night(index: int, data: object, roles: list[str]) -> NightPlan:
    where = f"night {index + 1}"
    _require(isinstance(data, dict), f"{where}: an object")
    _require_keys(data, NIGHT_KEYS, where)
    actions = _seat_map(data.get("actions", {}), len(roles), f"{where}: actions")
    acting = [seat for seat in actions if roles[seat] not in NIGHT_ROLES]
    _require(not acting, f"{where}: seats {acting} have no night action")
    exposes = _seats(data.get("exposes", []), len(roles), f"{where}: exposes")
    _require(all(roles[seat] == KILLER for seat in exposes), f"{where}: only undercover killers expose themselves")
    return NightPlan(actions, exposes)


def _day(index: int, data: object, seat_count: int) -> DayPlan:
    where = f"day {index + 1}"
    _require(isinstance(data, dict), f"{where}: an object")
    _require_keys(data, DAY_KEYS, where)
    order = data.get("order")
    order = None if order is None else _seats(order, seat_count, f"{where}: order")
    speeches = data.get("speeches", {})
    _require(isinstance(speeches, dict) and all(isinstance(text, str) for text in speeches.values()),
             f"{where}: speeches maps seats to texts")
    return DayPlan(
        order,
        _seat_map(data.get("votes", {}), seat_count, f"{where}: votes"),
        _seat_map(data.get("pkVotes", {}), seat_count, f"{where}: pkVotes"),
        bool(data.get("freeSpeech", False)),
        {seat: speeches[key] for key, seat in zip(speeches, _seats(list(speeches), seat_count, f"{where}: speeches"))},
    )


def _seat_map(data: object, seat_count: int, where: str) -> dict[int, int]:
    _require(isinstance(data, dict), f"{where} maps seats to seats")
    actors = _seats(list(data), seat_count, where)
    targets = _seats(list(data.values()), seat_count, where)
    return dict(zip(actors, targets))


def _seats(data: object, seat_count: int, where: str) -> list[int]:
    _require(isinstance(data, list), f"{where}: a list of seats")
    seats = []
    for value in data:
        try:
            seat = int(value)
        except (TypeError, ValueError):
            raise GamePlanError(f"{where}: {value!r} is no seat") from None
        _require(0 <= seat < seat_count and not isinstance(value, bool), f"{where}: seat {value!r} is not dealt")
        seats.append(seat)
    return seats


def _list(data: dict, key: str) -> list:
    value = data.get(key, [])
    _require(isinstance(value, list), f'"{key}" is a list')
    return value


def _is_count(value: object) -> bool:
    return isinstance(value, int) and not isinstance(value, bool) and value >= 0


def _require(condition: bool, text: str) -> None:
    if not condition:
        raise GamePlanError(text)


def _require_keys(data: dict, allowed: set[str], where: str) -> None:
    unknown = set(data) - allowed
    _require(not unknown, f"{where}: unknown keys {sorted(unknown)}")
