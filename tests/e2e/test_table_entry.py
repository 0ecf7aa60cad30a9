"""From the lobby to a table: the server's seat and its refusals."""

from __future__ import annotations

import unittest

from test_room_socket import RoomSocketTestCase


class TableEntryTest(RoomSocketTestCase):
    def enter_lobby(self) -> str:
        """The lobby with a complete catalogue; gives the uid the lobby asked with."""
        self.choose_voice_room_one()
        uid = self.server.wait_for_message("GetChairStatusData").field("uid")
        self.server.send("FourChairStatusDataOver", [("groupId", "0"), ("tableStr0", "0,1,"),
                                                     ("tableStr1", "0,0,"), ("tableStr2", "0,0,"),
                                                     ("count", "3")])
        self.client.run(100)
        return uid

    def test_a_seat_opens_the_table_and_asks_for_its_players(self):
        uid = self.enter_lobby()
        self.server.send("SitDownTable", [("tableId", "7"), ("gameRoomIdStr", "一号房间")])
        players = self.server.wait_for_message("GetTableMessagePlayer")
        self.assertEqual([("tableId", "7"), ("uid", uid)], players.fields)
        self.client.run(100)
        tree = self.client.dump()
        self.assertIsNotNone(tree.find("gameLogicEngine"))
        self.assertIn("一号房间游戏场4室(2.0)", tree.texts())
        self.assertWireClean()

    def test_refused_seats_are_prompted(self):
        self.enter_lobby()
        self.server.send("UserMax", [("tableId", "房间人数已满")])
        self.assertNotice("房间人数已满", "prompt")
        self.server.send("TableIpFail", [("tableId", "7")])
        self.assertNotice("有IP地址相同的玩家", "prompt")
        self.client.run(100)
        self.assertIsNone(self.client.dump().find("gameLogicEngine"))
        self.assertEqual([], self.server.game_messages("GetTableMessagePlayer"))


if __name__ == "__main__":
    unittest.main()
