"""The gift catalogue path: the empty envelope it takes and the rows it answers."""

from __future__ import annotations

import unittest

from zadoserver import xmldoc
from zadoserver.presents import (DEFAULT_AFTER_PLAY, DEFAULT_PRESENTS, PRESENTS_PATH, UNREADABLE_BODY,
                                 after_play_of, presents_reply)
from zadoserver.scenario import Scenario, ScenarioError

from .support import ServerTestCase

EMPTY_ENVELOPE = "<ROOT></ROOT>"


def rows(text: str) -> list[dict[str, str]]:
    root = xmldoc.parse(text).root
    assert root.name == "root"
    return [{child.name: child.value for child in row.elements} for row in root.elements if row.name == "GamePresent"]


class DefaultCatalogueTest(ServerTestCase):
    def test_the_default_catalogue_covers_every_category(self):
        status, text = self.post(PRESENTS_PATH, EMPTY_ENVELOPE)
        self.assertEqual(200, status)
        listed = rows(text)
        self.assertEqual(len(DEFAULT_PRESENTS), len(listed))
        self.assertEqual({"1", "2", "3", "4", "5"}, {row["type"] for row in listed})
        self.assertEqual(
            {"id", "remark", "type", "price", "addknown", "addcharm", "addmoney", "movieafterplayopt"}, set(listed[0])
        )
        self.assertEqual([], self.received("web")[-1]["problems"])

    def test_a_request_with_a_group_is_answered_and_noted(self):
        status, text = self.post(PRESENTS_PATH, "<ROOT><login><a>1</a></login></ROOT>")
        self.assertEqual(200, status)
        self.assertTrue(rows(text))
        self.assertTrue(self.received("web")[-1]["problems"])


class ScriptedCatalogueTest(ServerTestCase):
    scenario = {"web": {"presents": [{"id": 9, "remark": "<花>&", "type": 4}, {"remark": "无编号", "type": 1}]}}

    def test_scripted_rows_come_in_their_order_with_only_their_elements(self):
        _, text = self.post(PRESENTS_PATH, EMPTY_ENVELOPE)
        self.assertEqual([{"id": "9", "remark": "<花>&", "type": "4"}, {"remark": "无编号", "type": "1"}], rows(text))


class AfterPlayTest(unittest.TestCase):
    def test_a_gift_ends_as_the_catalogue_says_and_an_unknown_one_is_removed(self):
        self.assertEqual("stop", after_play_of("1"))
        self.assertEqual("remove", after_play_of("2"))
        self.assertEqual(DEFAULT_AFTER_PLAY, after_play_of("999"))
        # The lover category fills more rows than the gift grid shows at once.
        self.assertGreaterEqual(sum(1 for row in DEFAULT_PRESENTS if row["type"] == 1), 7)


class EmptyAndUnreadableCatalogueTest(unittest.TestCase):
    def test_an_empty_catalogue_and_an_unreadable_one(self):
        self.assertEqual("<root></root>", presents_reply([]))
        self.assertEqual(UNREADABLE_BODY, presents_reply("unreadable"))
        with self.assertRaises(xmldoc.XmlError):
            xmldoc.parse(UNREADABLE_BODY)

    def test_a_bad_presents_part_is_refused(self):
        for bad in ("broken", [{"colour": "red"}], {"id": 1}, [1]):
            with self.assertRaises(ScenarioError, msg=str(bad)):
                Scenario.from_json({"web": {"presents": bad}})


if __name__ == "__main__":
    unittest.main()
