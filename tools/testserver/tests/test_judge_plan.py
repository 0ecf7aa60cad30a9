"""Game plans: the documented form is read, anything else is refused when the server starts."""

from __future__ import annotations

import unittest

from zadoserver.gameplan import GamePlan, GamePlanError
from zadoserver.scenario import Scenario, ScenarioError

from .judge_support import SCENARIOS

FOUR = ["1", "2", "0", "0"]


class GamePlanTest(unittest.TestCase):
    def test_a_plan_is_read_with_its_defaults(self):
        plan = GamePlan.from_json({
            "seats": ["1", {"role": "2", "name": "Dana", "userId": 555}, "0", "0"],
            "nights": [{"actions": {"0": "2", "1": 0}, "exposes": []}],
            "days": [{"order": [3, 1], "votes": {"1": 0}, "speeches": {"3": "好"}, "freeSpeech": True}],
            "result": "good",
            "timing": {"voteMs": 5000},
        })
        self.assertEqual(("Dana", "555"), (plan.seats[1].name, plan.seats[1].user_id))
        self.assertEqual({0: 2, 1: 0}, plan.night(1).actions)
        self.assertEqual(({}, []), (plan.night(2).actions, plan.night(2).exposes))
        day = plan.day(1)
        self.assertEqual(([3, 1], {1: 0}, {3: "好"}, True), (day.order, day.votes, day.speeches, day.free_speech))
        self.assertIsNone(plan.day(2).order)
        self.assertEqual(4, plan.max_days)
        voice, text = plan.timing("voice"), plan.timing("text")
        self.assertEqual((5000, 5000), (voice["voteMs"], text["voteMs"]))
        self.assertEqual((80 * 950, 30 * 950), (voice["lastWordsMs"], text["lastWordsMs"]))

    def test_malformed_plans_are_refused(self):
        cases = {
            "not an object": [],
            "three seats": {"seats": ["1", "0", "0"], "result": "good"},
            "seventeen seats": {"seats": ["1"] + ["0"] * 16, "result": "good"},
            "no killer": {"seats": ["2", "0", "0", "0"], "result": "good"},
            "only the two teams": {"seats": ["1", "2", "2", "2"], "result": "good"},
            "an unknown role": {"seats": ["1", "9", "0", "0"], "result": "good"},
            "a name with a comma": {"seats": ["1", {"role": "0", "name": "a,b"}, "0", "0"], "result": "good"},
            "no result": {"seats": FOUR},
            "another result": {"seats": FOUR, "result": "draw"},
            "an unknown variant": {"seats": FOUR, "result": "good", "variant": "radio"},
            "an unknown key": {"seats": FOUR, "result": "good", "winner": "good"},
            "an unknown phase length": {"seats": FOUR, "result": "good", "timing": {"dayMs": 1}},
            "a negative phase length": {"seats": FOUR, "result": "good", "timing": {"voteMs": -1}},
            "a civilian acting at night": {"seats": FOUR, "result": "good", "nights": [{"actions": {"2": 0}}]},
            "a target that is not dealt": {"seats": FOUR, "result": "good", "nights": [{"actions": {"0": 4}}]},
            "a seat that is no number": {"seats": FOUR, "result": "good", "days": [{"votes": {"a": 0}}]},
            "a detective exposing himself": {"seats": FOUR, "result": "good", "nights": [{"exposes": [1]}]},
            "an order that is no list": {"seats": FOUR, "result": "good", "days": [{"order": 3}]},
            "no days left": {"seats": FOUR, "result": "good", "maxDays": 0},
        }
        for name, data in cases.items():
            with self.subTest(name), self.assertRaises(GamePlanError):
                GamePlan.from_json(data)

    def test_the_scenarios_judge_part_is_the_plan(self):
        scenario = Scenario.from_json({"game": {"lobby": True, "judge": {"seats": FOUR, "result": "killers"}}})
        self.assertEqual("killers", scenario.judge.result)
        self.assertIsNone(Scenario.from_json({"game": {}}).judge)
        with self.assertRaisesRegex(ScenarioError, '"judge"'):
            Scenario.from_json({"game": {"judge": {"seats": FOUR}}})

    def test_every_game_scenario_loads_with_a_lobby_and_a_judge(self):
        files = sorted(SCENARIOS.glob("*game*.json"))
        self.assertEqual(["game-text-8.json", "game-voice-16.json", "game-voice-4.json", "game-voice-8.json"],
                         [path.name for path in files])
        for path in files:
            with self.subTest(path.name):
                scenario = Scenario.load(path)
                self.assertIsNotNone(scenario.lobby)
                self.assertEqual(path.name.split("-")[1], scenario.judge.variant)
                self.assertEqual(int(path.stem.split("-")[2]), len(scenario.judge.seats))
