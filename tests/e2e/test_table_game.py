"""A game at the table: its start, its judge, its chat and its end as the server sends them."""

from __future__ import annotations

import unittest

import test_table_entry
from test_room_socket import RoomSocketTestCase

# The longest a client may take to answer a command, whatever the server sent.
ANSWER_WITHIN = 2.0
# The characters a run of a chat line shows at most.
SHOWN_RUN = 500


def c_fields(*values: str) -> list[tuple[str, str]]:
    """Fields named c0, c1, ... in order, as the table's messages carry them."""
    return [(f"c{index}", value) for index, value in enumerate(values)]


def game_over(uid: str, filter_id: str) -> list[tuple[str, str]]:
    """The end of a game at table 7 with the player in seat 0 and nobody else."""
    user_ids = [uid] + ["0"] * 15
    wins = ["12"] + ["0"] * 15
    losses = ["3"] + ["0"] * 15
    return c_fields("7", *user_ids, *wins, *losses, filter_id, *(["0"] * 16), *(["-1"] * 16))


class TableGameTest(RoomSocketTestCase):
    # The lobby as the table entry's tests reach it, without running those tests again here.
    enter_lobby = test_table_entry.TableEntryTest.enter_lobby

    def enter_table(self) -> str:
        uid = self.enter_lobby()
        self.server.send("SitDownTable", [("tableId", "7"), ("gameRoomIdStr", "一号房间")])
        self.server.wait_for_message("GetTableMessagePlayer")
        self.client.run(100)
        return uid

    def test_a_whole_game_ends_by_asking_the_server_who_sits_now(self):
        uid = self.enter_table()
        self.server.send("ServerGameStart", c_fields("7", "start-1"))
        self.server.send("ServerFaGuanMess", c_fields("7", "3号、11号玩家被击倒了", "judge-1"))
        self.server.send("JingShaMinCountMess", c_fields("7", "2", "3", "8", "0", "0", "true", "count-1"))
        self.server.send("ServerChat", c_fields("7", "3", "", "bob", "0", "a & <b>", "<i>"))
        self.server.send("ServerTeamChat", c_fields("7", "-1", "3", "4号:hi"))
        self.server.send("ShowPlayerShenFenInfo", c_fields("7", "0:1,,3:2,99:1", "cards-1"))
        self.server.send("ServerGameResultMess", c_fields("7", uid, "<b>胜利</b>", "result-1"))
        self.client.run(3000)
        self.assertEqual(1, len(self.server.game_messages("GetTableMessagePlayer")))

        self.server.send("ServerGameOver", game_over(uid, "over-1"))
        again = self.server.wait_for_message("GetTableMessagePlayer", {"tableId": "7"})
        self.assertEqual([("tableId", "7"), ("uid", uid)], again.fields)
        # The same end again is the same message: nothing more is asked.
        self.server.send("ServerGameOver", game_over(uid, "over-1"))
        self.client.run(500)
        self.assertEqual(2, len(self.server.game_messages("GetTableMessagePlayer")))
        self.assertIsNotNone(self.client.dump().find("gameLogicEngine"))
        self.assertWireClean()

    def test_a_megabyte_chat_line_and_a_long_name_show_cut_and_the_client_keeps_answering(self):
        self.enter_table()
        # No break point in either: laid out whole, they took seconds.
        line, name = "a" * 1_000_000, "n" * 20_000
        self.server.send("ServerChat", c_fields("7", "3", "", name, "0", line, ""))
        self.client.command({"cmd": "run", "ms": 300}, timeout=ANSWER_WITHIN + 0.3)
        shown = self.client.command({"cmd": "lines", "name": "chatContentText"}, timeout=ANSWER_WITHIN)
        texts = ["".join(piece["text"] for piece in paragraph) for paragraph in shown["lines"]]
        said = [text for text in texts if "【公共】" in text]
        # The name's run is the name and its colon, cut after the name's first characters.
        self.assertEqual(["【公共】" + "n" * SHOWN_RUN + "a" * SHOWN_RUN], said)
        self.client.command({"cmd": "dump"}, timeout=ANSWER_WITHIN)
        self.assertWireClean()


if __name__ == "__main__":
    unittest.main()
