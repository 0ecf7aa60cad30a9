"""The lobby's panels filled from the test server's account: the personal panel after
login, the personal record and its divorce road, and the leaderboard's rows and a listed
player's figure."""

from __future__ import annotations

import unittest

from test_figures import FigureTestCase

DIVORCE_PATH = "/web/ZadoGame/ZadoGameUserLiHun.do"
LISTED_FIGURE_PATH = "/web/ZadoGame/GetPaiHangRenWuXingXiangInfo.do"
# The leaderboard (720 x 1165) is centred on the design screen; its rows start 652 below its
# top, 52 apart.
BOARD_TOP = (1280 - 1165) / 2
ROW_TOP, ROW_SPACING, ROW_TAP_X = BOARD_TOP + 652, 52, 300


class LobbyPanelsTest(FigureTestCase):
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

    def open_leaderboard(self) -> None:
        self.client.tap("discoverBtnNormal")
        self.client.run(100)
        self.client.tap("paiHangBtn")
        self.server.wait_for_request("/web/ZadoGame/GetZadoGamePaiHangBang.do")
        self.client.run(300)

    def test_the_leaderboard_shows_the_servers_rows_in_order(self):
        self.enter_hall()
        self.open_leaderboard()
        texts = self.client.dump().texts()
        self.assertEqual(["名次", "用户名", "积分", "得分", "失分"], texts[:5])
        # The accounts by net: the first three rows wear medals, the tie below them shares 4.
        board = texts[texts.index("bob"):]
        self.assertEqual(["bob", "80", "140", "60", "alice", "8", "12", "4", "张三", "1", "1", "0",
                          "4", "newbie", "0", "0", "0", "4", "newgirl"], board[:19])


    def test_a_tapped_row_shows_that_players_figure_until_the_next_board(self):
        uid = self.enter_hall()
        self.open_leaderboard()
        # The second row is alice's own (female, with a dressed pet): bob leads the board.
        self.client.tap(x=ROW_TAP_X, y=ROW_TOP + ROW_SPACING * 1.5)
        request = self.server.wait_for_request(LISTED_FIGURE_PATH)
        self.assertEqual([["uid", uid], ["idx", "1"], ["c", "Zado"]], request["fields"])
        self.assertEqual([], request["problems"])
        figure = self.composed("paiHangRenWuFigureUI", "FaXing")
        self.assertIsNotNone(figure.find("Head1RW0"))
        self.client.run(300)
        self.assertScreenMatches("leaderboard_figure.png")
        # The next board takes the figure away.
        self.client.tap("zhBang")
        self.client.run(300)
        self.assertIsNone(self.client.dump().find("paiHangRenWuFigureUI"))
        self.assertWireClean()


if __name__ == "__main__":
    unittest.main()
