"""The lobby's panels filled from the test server's account: the personal panel after
login, the personal record and its divorce road, and the leaderboard's rows."""

from __future__ import annotations

import unittest

from test_lobby_hall import LobbyHallTestCase

DIVORCE_PATH = "/web/ZadoGame/ZadoGameUserLiHun.do"


class LobbyPanelsTest(LobbyHallTestCase):
    def open_personal_tab(self) -> None:
        self.client.tap("personalBtnNormal")
        self.client.advance(100)
        self.client.run(100)

    def test_the_personal_panel_shows_the_accounts_values_after_login(self):
        self.enter_hall()
        self.open_personal_tab()
        # alice: 12 won and 4 lost make a score of 8, a grade-4 title, 1500 beans, 25.5 silver.
        self.assertEqual(["alice", "二星平民", "8", "1500", "25.5"], self.client.dump().texts())

    def test_the_record_shows_the_accounts_standing_and_a_divorce_sends_the_account(self):
        uid = self.enter_hall()
        self.open_personal_tab()
        self.client.tap("myRecordBtn")
        self.server.wait_for_request("/web/ZadoGame/GetZadoGameTongJi.do")
        self.client.run(300)
        record = self.client.dump().texts()
        for value in ["bob", "12", "75%", "4", "25%", "16", "1200", "88"]:
            self.assertIn(value, record)

        mark = self.client.notice_mark()
        self.client.tap("liHunBtn")
        self.client.advance(100)
        self.assertIn("您确定要离婚吗？", self.client.dump().texts())
        self.client.tap("agreeBtn")
        request = self.server.wait_for_request(DIVORCE_PATH)
        self.assertEqual([["userName", "alice"], ["pwd", "alice123"]], request["fields"])
        self.assertEqual([], request["problems"])
        self.server.wait_for_message("UpdateUserBanLv")
        self.assertNotice("离婚成功。", since=mark)
        self.client.run(100)
        texts = self.client.dump().texts()
        self.assertIn("暂无", texts)
        self.assertNotIn("bob", texts)
        self.assertEqual(uid, self.server.game_messages("UpdateUserBanLv")[0].field("uid"))
        self.assertWireClean()

    def test_the_leaderboard_shows_the_servers_rows_in_order(self):
        self.enter_hall()
        self.client.tap("discoverBtnNormal")
        self.client.run(100)
        self.client.tap("paiHangBtn")
        self.server.wait_for_request("/web/ZadoGame/GetZadoGamePaiHangBang.do")
        self.client.run(300)
        texts = self.client.dump().texts()
        self.assertEqual(["名次", "用户名", "积分", "得分", "失分"], texts[:5])
        # The accounts by net: the first three rows wear medals, the tie below them shares 4.
        board = texts[texts.index("bob"):]
        self.assertEqual(["bob", "80", "140", "60", "alice", "8", "12", "4", "张三", "1", "1", "0",
                          "4", "newbie", "0", "0", "0", "4", "newgirl"], board[:19])


if __name__ == "__main__":
    unittest.main()
