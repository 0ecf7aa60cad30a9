"""Scenario files: the documented form is accepted, anything else is refused."""

from __future__ import annotations

import unittest

from zadoserver.scenario import Scenario, ScenarioError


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
        ]
        for data in cases:
            with self.subTest(data=data):
                with self.assertRaises(ScenarioError):
                    Scenario.from_json(data)
