"""Scenario files: the documented form is accepted, anything else is refused."""

from __future__ import annotations

import unittest

from pathlib import Path

from zadoserver.scenario import Scenario, ScenarioError, messages_of, render_message


class ScenarioFormTest(unittest.TestCase):
    def test_steps_are_read_with_their_defaults(self):
        scenario = Scenario.from_json({"game": {"steps": [
            {"expect": "GetChairStatusData", "fields": {"uid": 10001}},
            {"delay": 20, "send": {"kind": "GMMsg"}, "close": True},
        ]}})
        first, second = scenario.steps
        self.assertTrue(scenario.auto_login)
        self.assertEqual(("GetChairStatusData", {"uid": "10001"}, [], False), (first.expect, first.fields, first.send, first.close))
        self.assertEqual((None, 20, [{"kind": "GMMsg"}], True), (second.expect, second.delay_ms, second.send, second.close))

    def test_malformed_scenarios_are_refused(self):
        cases = [
            [],
            {"games": {}},
            {"web": {"occupation": {}}},
            {"web": []},
            {"game": {"steps": [{}]}},
            {"game": {"steps": [{"expects": "A"}]}},
            {"game": {"steps": [{"fields": {"uid": "1"}}]}},
            {"game": {"steps": [{"send": {"fields": {}}}]}},
            {"game": {"steps": [{"send": {"kind": "A", "raw": "<A/>"}}]}},
            {"game": {"steps": [{"send": [{"kind": "A", "colour": "red"}]}]}},
            {"game": {"steps": [{"send": {"notice": "NoSuchKind"}}]}},
            {"game": {"steps": [{"send": {"notice": "SLaBa", "values": ["a", "b", "c"]}}]}},
            {"game": {"steps": [{"send": {"notice": "SLaBa", "values": "hi"}}]}},
            {"game": {"steps": [{"send": {"notice": "SLaBa", "kind": "SLaBa"}}]}},
            {"game": {"steps": [{"send": {"kind": "SLaBa", "values": ["hi"]}}]}},
            {"game": {"steps": [{"send": {"notice": "SLaBa", "fields": {"c0": "hi"}}}]}},
        ]
        for data in cases:
            with self.subTest(data=data):
                with self.assertRaises(ScenarioError):
                    Scenario.from_json(data)


class NoticeMessageTest(unittest.TestCase):
    def test_a_notice_names_its_kinds_elements_and_fills_missing_values_empty(self):
        cases = [
            ({"notice": "SLaBa", "values": ["hi <b>", "${account.userName}"]},
             "<SLaBa><data><c0>hi &lt;b&gt;</c0><c1>bob</c1></data></SLaBa></over>"),
            ({"notice": "UserTakingPetInfo", "values": ["7"]},
             "<UserTakingPetInfo><data><userPetId>7</userPetId><petClothing></petClothing>"
             "<nextRefreshTime></nextRefreshTime></data></UserTakingPetInfo></over>"),
            ({"notice": "ServerFigureFinish", "values": [10001]},
             "<ServerFigureFinish><data><uid>10001</uid></data></ServerFigureFinish></over>"),
        ]
        for message, wire in cases:
            with self.subTest(message=message):
                messages_of(message, "test")
                self.assertEqual(wire, render_message(message, {"account.userName": "bob"}))

    def test_the_example_scenario_loads(self):
        scenario = Scenario.load(Path(__file__).parent.parent / "scenarios" / "notices.json")
        self.assertEqual(["SLaBa", "SPlayerMoney", "JoinOrLeaveFamily"],
                         [message["notice"] for message in scenario.steps[0].send])
