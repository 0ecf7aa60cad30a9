"""The leaderboard paths: the empty envelope they take and the rows they answer."""

from __future__ import annotations

import unittest

from zadoserver import xmldoc
from zadoserver.leaderboards import BOARDS, FIGURE_ELEMENTS, FIGURE_PATH, LEADERBOARD_PATHS, UNREADABLE_BODY
from zadoserver.scenario import Scenario, ScenarioError

from .support import ServerTestCase, envelope

EMPTY_ENVELOPE = "<ROOT></ROOT>"


def rows(text: str) -> list[dict[str, str]]:
    return [{child.name: child.value for child in row.elements} for row in xmldoc.parse(text).root.elements]


class AccountBoardTest(ServerTestCase):
    def test_every_path_lists_the_accounts_by_net_under_its_boards_elements(self):
        self.assertEqual(12, len(LEADERBOARD_PATHS))
        for path, name in LEADERBOARD_PATHS.items():
            status, text = self.post(path, EMPTY_ENVELOPE)
            self.assertEqual(200, status, path)
            listed = rows(text)
            board = BOARDS[name]
            self.assertTrue(listed, path)
            nets = [int(row[board.wins]) - int(row[board.loses]) for row in listed]
            self.assertEqual(sorted(nets, reverse=True), nets, path)
            self.assertEqual({"uid", "userName", "money", "silvercoin", board.wins, board.loses}, set(listed[0]))
            self.assertEqual([], self.received("web")[-1]["problems"], path)

    def test_a_request_with_a_group_is_answered_and_noted(self):
        status, _ = self.post("/web/ZadoGame/GetZadoGameCharmBang.do", "<ROOT><login><a>1</a></login></ROOT>")
        self.assertEqual(200, status)
        self.assertTrue(self.received("web")[-1]["problems"])


class ScriptedBoardTest(ServerTestCase):
    scenario = {
        "web": {
            "leaderboards": {
                "charm": [{"uid": 7, "userName": "甲<b>", "win": 9, "lose": 1}, {"userName": "乙", "win": 9, "lose": 1}],
                "fame": [],
                "killer": "unreadable",
            }
        }
    }

    def test_scripted_rows_come_in_their_order_with_the_boards_elements(self):
        _, text = self.post("/web/ZadoGame/GetZadoTextGameCharmBang.do", EMPTY_ENVELOPE)
        self.assertEqual(
            [{"uid": "7", "userName": "甲<b>", "charmWin": "9", "charmLose": "1"},
             {"userName": "乙", "charmWin": "9", "charmLose": "1"}],
            rows(text),
        )

    def test_an_empty_board_and_an_unreadable_one(self):
        _, text = self.post("/web/ZadoGame/GetZadoGameKnownBang.do", EMPTY_ENVELOPE)
        self.assertEqual("<root></root>", text)
        status, text = self.post("/web/ZadoGame/GetZadoGameShaShouBang.do", EMPTY_ENVELOPE)
        self.assertEqual((200, UNREADABLE_BODY), (status, text))
        with self.assertRaises(xmldoc.XmlError):
            xmldoc.parse(text)


class ListedFigureTest(ServerTestCase):
    def ask(self, uid: str, idx: str) -> list[dict[str, str]]:
        status, text = self.post(FIGURE_PATH, envelope("renwuxingxiang", [("uid", uid), ("idx", idx), ("c", "Zado")], ("c",)))
        self.assertEqual(200, status)
        self.assertEqual([], self.received("web")[-1]["problems"])
        return rows(text)

    def test_a_listed_player_is_answered_with_the_figure_and_pet_of_the_account(self):
        # alice of the accounts book: female, with a dressed pet.
        [row] = self.ask("10001", "1")
        self.assertEqual(["uid", "idx"] + FIGURE_ELEMENTS + ["petinfo"], list(row))
        self.assertEqual(("10001", "1", "1", "3"), (row["uid"], row["idx"], row["yuanXing"], row["beijing"]))
        self.assertEqual("7:Body_46,HairAcss_1_12", row["petinfo"])
        # bob has no pet.
        self.assertEqual("", self.ask("10002", "0")[0].get("petinfo", ""))

    def test_an_unknown_account_or_one_without_a_figure_answers_an_empty_root(self):
        self.assertEqual([], self.ask("999", "0"))
        self.assertEqual([], self.ask("10003", "2"))


class LeaderboardScenarioTest(unittest.TestCase):
    def test_a_bad_leaderboards_part_is_refused(self):
        for bad in ({"weekly": []}, {"charm": "broken"}, {"charm": [{"score": 1}]}, []):
            with self.assertRaises(ScenarioError, msg=str(bad)):
                Scenario.from_json({"web": {"leaderboards": bad}})


if __name__ == "__main__":
    unittest.main()
