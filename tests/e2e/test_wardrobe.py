"""The wardrobe against the test server's default wardrobe of alice (body model 1): opened
from the personal tab, paged, filtered, items tried on and saved on the web and the game
socket; the saved figure is the one the server seats her with, and a player who leaves
without saving keeps the saved one."""

from __future__ import annotations

import os
import shutil
import unittest

from picture_compare import TOLERANCE, differing_share
from test_lobby_hall import REFERENCES, LobbyHallTestCase
from test_table_seating import TableSeatingTest

OWNED_ITEMS_PATH = "/web/ZadoGame/WoDeXingXiang.do"
SAVE_PATH = "/web/ZadoGame/UpDateXingXiang.do"
SAVE_FIELDS = ["yuanxing", "faxing", "yanjing", "bizi", "zui", "er", "yifu", "kuzi", "xie", "shipin",
               "neishipin", "taozhuang", "erhuan", "xianglian", "weijin", "wenshen", "beijing"]
NOTICE_FIELDS = ["yanJing", "biZi", "er", "zui", "faXing", "yiFu", "kuZi", "xie", "shiPin", "neiShiPin",
                 "taoZhuang", "erHuan", "xiangLian", "weiJin", "wenShen", "beiJing"]
# alice's figure in the accounts file, in descriptor order.
ALICE_FIGURE = [1, 2, 0, 4, 1, 3, 3, 1, 1, -1, -1, 13, -1, -1, -1, -1, 3]
# After the shirt 1, then the suit 1 and the background 1: the suit takes the clothes off.
PROMPT_MS = 4100
TRIED_ON = [1, 2, 0, 4, 1, 3, -1, -1, -1, -1, -1, 1, -1, -1, -1, -1, 1]


class WardrobeSteps:
    """The wardrobe as a player opens, uses and saves it, on the test's client and server."""

    def open_wardrobe(self) -> None:
        self.client.tap("personalBtnNormal")
        self.client.run(100)
        mark = len(self.server.web_requests(OWNED_ITEMS_PATH))
        self.client.tap("myFigureBtn")
        self.server.wait_for_request(OWNED_ITEMS_PATH)
        for _ in range(50):
            self.client.run(100)
            if len(self.server.web_requests(OWNED_ITEMS_PATH)) > mark and "/5" in " ".join(self.texts()):
                break

    def texts(self) -> list[str]:
        return self.client.dump().texts()

    def tap_and_show(self, name: str) -> list[str]:
        self.client.tap(name)
        self.client.run(100)
        return self.texts()

    def save(self) -> dict:
        mark = len(self.server.web_requests(SAVE_PATH))
        self.client.tap("BaoCunXingXiangButtonPic")
        for _ in range(50):
            self.client.run(100)
            if len(self.server.web_requests(SAVE_PATH)) > mark:
                break
        # The prompt covers the screen until its time is up.
        self.client.advance(PROMPT_MS)
        return self.server.web_requests(SAVE_PATH)[-1]


class WardrobeTest(WardrobeSteps, LobbyHallTestCase):
    scenario = TableSeatingTest.scenario
    sit_at_the_table = TableSeatingTest.sit_at_the_table

    def test_a_player_tries_items_on_saves_them_and_sits_down_in_them(self):
        self.enter_hall()
        self.open_wardrobe()
        request = self.server.web_requests(OWNED_ITEMS_PATH)[0]
        self.assertEqual([["uid", "10001"]], request["fields"])
        texts = self.texts()
        # 37 of the 38 owned items fit her: the shirt for body model 0 is left out.
        self.assertIn("1/5", texts)
        self.assertEqual(["发型1", "发型2", "发型3", "眼睛1"], [text for text in texts if text[-1:].isdigit()
                                                           and text[:-1] in ("发型", "眼睛")][:4])
        self.client.run(500)
        pictures = [entry for entry in self.server.web_requests() if entry.get("method") == "GET"
                    and "/WuPin/" in entry["path"]]
        self.assertIn("/web/resources/images/WuPin/faxing11.png", [entry["path"] for entry in pictures])
        self.assertEqual({200}, {entry["status"] for entry in pictures})

        self.assertIn("2/5", self.tap_and_show("RButtonPic"))
        texts = self.tap_and_show("FuZhuangBtnPic")
        self.assertIn("1/2", texts)
        self.assertIn("衣服1", texts)
        self.assertNotIn("发型1", texts)
        self.tap_and_show("XingXiangItemUI0")
        self.tap_and_show("TaoZhuangBtnPic")
        self.tap_and_show("XingXiangItemUI0")
        self.tap_and_show("ShouShiBtnPic")
        self.assertIn("背景1", self.tap_and_show("BeiJingBtnPic"))
        self.tap_and_show("XingXiangItemUI0")

        mark = self.client.notice_mark()
        saved = self.save()
        self.assertEqual([["uid", "10001"]] + [[name, str(value)] for name, value in zip(SAVE_FIELDS, TRIED_ON)],
                         saved["fields"])
        notice = self.server.wait_for_message("ClientWoDeXingXiang")
        values = dict(zip(SAVE_FIELDS, TRIED_ON))
        self.assertEqual([("uid", "10001")] + [(name, str(values[name.lower()])) for name in NOTICE_FIELDS],
                         notice.fields)
        self.assertNotice("保存形象成功!", kind="prompt", since=mark)

        # Leaving without saving keeps the saved figure: the next save sends it unchanged.
        self.tap_and_show("WoDeXingXiangCloseBtn")
        self.assertIsNone(self.client.dump().find("BaoCunXingXiangButtonPic"))
        panel = next(view for view in self.client.dump().walk() if view.cls == "LobbyRenWuInfoUI")
        self.assertIn("lobbyRenWuFigureUI", [child.name for child in panel.children[:-1]],
                      "the figure is back inside the personal panel, under its light")
        self.open_wardrobe()
        self.tap_and_show("XingXiangItemUI2")
        self.tap_and_show("WoDeXingXiangCloseBtn")
        self.open_wardrobe()
        self.assertEqual(saved["fields"], self.save()["fields"])
        self.tap_and_show("WoDeXingXiangCloseBtn")
        self.assertWireClean()

        # The table seats her in the saved figure, for her own table and for bob's.
        first = self.client
        self.client.tap("lobbyBtnNormal")
        self.client.run(200)
        self.tap_row(0)
        self.confirm()
        self.server.wait_for_message("GetTableMessagePlayer", {"uid": "10001"})
        self.client = self.another_client("second")
        self.sit_at_the_table("bob", "bob12345")
        self.client = first
        figure = ";".join(str(value) for value in TRIED_ON)
        sent = [entry for entry in self.server.received()["sent"] if figure in entry.get("raw", "")]
        self.assertEqual({1, 2}, {entry["conn"] for entry in sent}, "both players are sent the new figure")
        # The seat tiles draw the new background 1 in place of the old reworked one (-2).
        entered = self.server.wait_for_message("GetTableMessagePlayer", {"uid": "10002"}).entry["seq"]
        self.client.run(300)
        backgrounds = [entry["path"].rsplit("/", 1)[1] for entry in self.server.web_requests()
                       if "/RenWuSImg/" in entry["path"] and entry["seq"] > saved["seq"]]
        self.assertIn("1.jpg", backgrounds)
        self.assertNotIn("-2.jpg", backgrounds)
        self.assertTrue(any("/RenWuSImg/1.jpg" in entry["path"] for entry in self.server.web_requests()
                            if entry["seq"] > entered), "bob's table draws her seat")


class WardrobeLooksTest(LobbyHallTestCase):
    """The wardrobe as each body model sees it, its item pictures and figure loaded, compared
    with the references that were looked at and kept. Set ZADO_UPDATE_WARDROBE_REFERENCE=1 to
    write new ones."""

    def looks_as_kept(self, name: str, password: str, reference: str) -> None:
        self.log_in(name, password)
        self.server.wait_for_request("/web/ZadoGame/GetAllInfor.do")
        self.client.run(300)
        self.client.tap(self.room_button)
        self.server.wait_for_message("GetChairStatusData")
        self.client.advance(1000)
        self.client.tap("personalBtnNormal")
        self.client.run(100)
        self.client.tap("myFigureBtn")
        self.server.wait_for_request(OWNED_ITEMS_PATH)
        for _ in range(100):
            self.client.advance(50)
            self.client.run(50)
            if len([entry for entry in self.server.web_requests() if "/WuPin/" in entry["path"]]) >= 8:
                break
        # The last pictures decode and the figure's parts come in.
        for _ in range(10):
            self.client.advance(100)
            self.client.run(100)
        shot = self.workdir / reference
        self.client.screenshot(shot)
        if os.environ.get("ZADO_UPDATE_WARDROBE_REFERENCE"):
            shutil.copy(shot, REFERENCES / reference)
        share = differing_share(shot, REFERENCES / reference)
        self.assertLess(share, TOLERANCE, f"{reference}: {share:.2%} of the pixels differ")

    def test_a_female_players_wardrobe_looks_as_kept(self):
        self.looks_as_kept("alice", "alice123", "wardrobe_female.png")

    def test_a_male_players_wardrobe_looks_as_kept(self):
        self.looks_as_kept("bob", "bob12345", "wardrobe_male.png")


if __name__ == "__main__":
    unittest.main()
