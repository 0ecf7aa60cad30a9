"""The prop shop against the test server's catalogue: opened from the personal tab, paged,
filtered by category, sub-category and gender, items tried on the lobby figure, bought for
gold and for silver, given to another player, the rename card, and a purchase refused for a
short balance. The shop on two categories and each of its dialogs are compared with the
references that were looked at and kept; set ZADO_UPDATE_SHOP_REFERENCE=1 to write new ones."""

from __future__ import annotations

import os
import shutil
import unittest

from picture_compare import TOLERANCE, differing_share
from test_lobby_hall import REFERENCES, LobbyHallTestCase

CATALOGUE_PATH = "/web/ZadoGame/DaoJuShangChengZado.do"
BUY_PATH = "/web/ZadoGame/GouMaiWuPin.do"
GIVE_PATH = "/web/ZadoGame/ZengSongWuPin.do"
RENAME_PATH = "/web/ZadoGame/DORLUserUpdateName.do"
OWNED_ITEMS_PATH = "/web/ZadoGame/WoDeXingXiang.do"
PROMPT_MS = 4100
# The shop's grid: slot i's top left corner; a tap on a cell's picture goes right of the
# give button that lies over its lower left part.
CELL_X, CELL_Y, CELL_STEP_X = 22, 668, 170
PICTURE_TAP = (120, 60)
# The female recommended page 1 and the prop cards on page 3.
RECOMMENDED = ["发型1", "眼睛1", "鼻子1", "耳朵1", "嘴巴1", "衣服1", "裤子1", "鞋子1"]


class ShopSteps:
    """The shop as a player opens and buys in it, on the test's client and server."""

    def open_shop(self) -> None:
        self.client.tap("personalBtnNormal")
        self.client.run(100)
        self.client.tap("shopBtn")
        self.wait_for_page(CATALOGUE_PATH)

    def wait_for_page(self, path: str, mark: int | None = None) -> dict:
        """Waits for the next request to path and its reply on screen; gives the request."""
        if mark is None:
            mark = len(self.server.web_requests(path))
        for _ in range(50):
            self.client.run(100)
            if len(self.server.web_requests(path)) > mark:
                break
        self.client.run(300)
        return self.server.web_requests(path)[-1]

    def tap_for(self, name: str, path: str) -> dict:
        mark = len(self.server.web_requests(path))
        self.client.tap(name)
        return self.wait_for_page(path, mark)

    def dismiss_prompt(self) -> None:
        self.client.advance(PROMPT_MS)
        self.client.run(100)


class ShopTestCase(ShopSteps, LobbyHallTestCase):
    def fields(self, request: dict) -> dict:
        return dict((name, value) for name, value in request["fields"])

    def texts(self) -> list[str]:
        return self.client.dump().texts()

    def tap_cell_picture(self, slot: int) -> None:
        self.client.tap(x=CELL_X + CELL_STEP_X * (slot % 4) + PICTURE_TAP[0],
                        y=CELL_Y + 212 * (slot // 4) + PICTURE_TAP[1])
        self.client.run(300)

    def settle_pictures(self) -> None:
        for _ in range(20):
            self.client.advance(100)
            self.client.run(100)

    def assertLooksAsKept(self, reference: str) -> None:
        self.settle_pictures()
        shot = self.workdir / reference
        self.client.screenshot(shot)
        if os.environ.get("ZADO_UPDATE_SHOP_REFERENCE"):
            shutil.copy(shot, REFERENCES / reference)
        share = differing_share(shot, REFERENCES / reference)
        self.assertLess(share, TOLERANCE, f"{reference}: {share:.2%} of the pixels differ")


class ShopBrowsingTest(ShopTestCase):
    def test_a_player_pages_filters_and_tries_items_on_and_a_short_balance_is_refused(self):
        self.enter_hall()
        self.open_shop()
        first = self.server.web_requests(CATALOGUE_PATH)[0]
        self.assertEqual({"yuanxing": "1", "itemtype": "tuijian", "page": "1", "showCount": "8"},
                         {key: value for key, value in self.fields(first).items() if key != "goumaiflg"})
        texts = self.texts()
        self.assertIn("1/3", texts)
        self.assertEqual(RECOMMENDED, [text for text in texts if text in RECOMMENDED])
        self.assertIn("1500", texts, "the shop's gold counter")
        self.assertIn("25.5", texts, "the shop's silver counter")
        pictures = [entry["path"] for entry in self.server.web_requests() if "/WuPin/" in entry["path"]]
        self.assertIn("/web/resources/images/WuPin/faxing11.png", pictures)
        self.assertLooksAsKept("shop_recommended.png")

        self.assertEqual("2", self.fields(self.tap_for("RButtonPic", CATALOGUE_PATH))["page"])
        self.assertIn("2/3", self.texts())
        self.client.tap("GoBtn")
        self.client.tap_and_type("inputText", "3")
        self.assertEqual("3", self.fields(self.tap_for("goButtonPic", CATALOGUE_PATH))["page"])
        texts = self.texts()
        self.assertIn("3/3", texts)
        self.assertIn("改名卡", texts)
        self.assertIn("道具卡", texts)
        self.assertIsNotNone(self.client.dump().find("goButtonPic"), "the go-to-page box stays open")
        self.client.tap(x=360, y=100)
        self.client.run(100)
        self.assertIsNone(self.client.dump().find("goButtonPic"), "its backdrop closes it")

        self.assertEqual("yifu", self.fields(self.tap_for("FuZhuangBtnPic", CATALOGUE_PATH))["itemtype"])
        texts = self.texts()
        self.assertIn("1/2", texts)
        self.assertIn("衣服1", texts)
        self.assertNotIn("改名卡", texts)
        self.assertLooksAsKept("shop_clothing.png")
        self.assertEqual("kuzi", self.fields(self.tap_for("KuZiButtonPic", CATALOGUE_PATH))["itemtype"])
        self.assertEqual(["裤子1", "裤子2", "裤子3"], [text for text in self.texts() if text.startswith("裤子")])
        switched = self.fields(self.tap_for("XingBieQieHuanButtonPic", CATALOGUE_PATH))
        self.assertEqual(("0", "tuijian"), (switched["yuanxing"], switched["itemtype"]))
        self.assertEqual("1", self.fields(self.tap_for("XingBieQieHuanButtonPic", CATALOGUE_PATH))["yuanxing"])

        # Trying the shirt on redraws the borrowed figure with its part and marks the cell.
        self.tap_for("FuZhuangBtnPic", CATALOGUE_PATH)
        mark = len(self.server.web_requests())
        self.tap_cell_picture(0)
        self.settle_pictures()
        highlight = self.client.dump().find("XingXiangItemPressedBGPic")
        self.assertIsNotNone(highlight)
        self.assertEqual((CELL_X, CELL_Y), (highlight.x, highlight.y))
        parts = [entry["path"] for entry in self.server.web_requests()[mark:] if "RenWuMC/" in entry["path"]]
        self.assertTrue(parts, "the tried-on shirt's part is fetched for the figure")

        # 40 silver beans for the shirt are more than her 25.5.
        self.client.tap("GouMaiBtnPic0")
        self.client.run(100)
        self.assertIn("7天-40银豆", self.texts())
        self.client.tap("RadioBtnCell2")
        since = self.client.notice_mark()
        request = self.tap_for("OpenDialogUIQueDing", BUY_PATH)
        self.assertEqual(("1040", "4"), (self.fields(request)["gameitemsid"], self.fields(request)["jiaGe"]))
        self.assertNotice("您的金豆不足！", kind="prompt", since=since)
        self.dismiss_prompt()
        texts = self.texts()
        self.assertIn("1500", texts)
        self.assertIn("25.5", texts)

        self.tap_for_close()
        self.assertIsNone(self.client.dump().find("XingBieQieHuanButtonPic"))
        panel = next(view for view in self.client.dump().walk() if view.cls == "LobbyRenWuInfoUI")
        self.assertIn("lobbyRenWuFigureUI", [child.name for child in panel.children[:-1]],
                      "the borrowed figure is back inside the personal panel, under its light")
        self.assertWireClean()

    def tap_for_close(self) -> None:
        self.client.tap("DaoJuShangChengCloseBtn")
        self.client.run(200)


class ShopBuyingTest(ShopTestCase):
    def test_gold_and_silver_buys_a_gift_and_the_rename_card(self):
        self.log_in("bob", "bob12345")
        self.server.wait_for_request("/web/ZadoGame/GetAllInfor.do")
        self.client.run(300)
        self.client.tap(self.room_button)
        self.server.wait_for_message("GetChairStatusData")
        self.client.advance(1000)
        self.open_shop()
        self.tap_for("FuZhuangBtnPic", CATALOGUE_PATH)

        # The male shirt 1 sells for silver only: its first option is the 7-day silver price.
        self.client.tap("GouMaiBtnPic0")
        self.client.run(100)
        texts = self.texts()
        self.assertIn("7天-30银豆", texts)
        self.assertNotIn("7天-99999999金豆", texts)
        self.assertLooksAsKept("shop_buy_dialog.png")
        request = self.fields(self.tap_for("OpenDialogUIQueDing", BUY_PATH))
        self.assertEqual(("1030", "4"), (request["gameitemsid"], request["jiaGe"]))
        self.dismiss_prompt()
        self.assertEqual(2, self.texts().count("270"), "the shop's and the lobby panel's silver")
        # The shirt 3 for 7 days of gold.
        self.client.tap("GouMaiBtnPic2")
        self.client.run(100)
        request = self.fields(self.tap_for("OpenDialogUIQueDing", BUY_PATH))
        self.assertEqual(("1032", "1"), (request["gameitemsid"], request["jiaGe"]))
        self.dismiss_prompt()
        self.assertEqual(2, self.texts().count("87900"), "the shop's and the lobby panel's gold")

        # A female necklace for alice.
        self.tap_for("XingBieQieHuanButtonPic", CATALOGUE_PATH)
        self.tap_for("ShouShiBtnPic", CATALOGUE_PATH)
        self.assertEqual("xianglian", self.fields(self.tap_for("XiangLianBtnPic", CATALOGUE_PATH))["itemtype"])
        self.client.tap("ZengSongBtnPic1")
        self.client.run(100)
        self.client.tap_and_type("DialogUserNameUI", "alice")
        self.assertLooksAsKept("shop_give_dialog.png")
        request = self.fields(self.tap_for("ZengSongDialogUIQueDing", GIVE_PATH))
        self.assertEqual(("alice", "1084", "1"), (request["zengSongName"], request["gameitemsid"], request["jiaGe"]))
        self.dismiss_prompt()
        self.assertEqual(2, self.texts().count("87800"))

        # The rename card: a banned word is refused before anything is sent.
        self.tap_for("DaoJuBtnPic", CATALOGUE_PATH)
        self.client.tap("GouMaiBtnPic0")
        self.client.run(100)
        self.client.tap_and_type("NewNameTextUI", "bob混蛋")
        since = self.client.notice_mark()
        self.client.tap("PropBuyDiaUIQueDing")
        self.client.run(200)
        self.assertNotice("用户名中包含敏感字符，请重新输入!", kind="prompt", since=since)
        self.assertEqual([], self.server.web_requests(RENAME_PATH))
        self.dismiss_prompt()
        # Opened again, the dialog has an empty field.
        self.client.tap("PropBuyDiaUIQuXiao")
        self.client.tap("GouMaiBtnPic0")
        self.client.run(100)
        self.client.tap_and_type("NewNameTextUI", "bobby")
        self.assertLooksAsKept("shop_card_dialog.png")
        request = self.fields(self.tap_for("PropBuyDiaUIQueDing", RENAME_PATH))
        self.assertEqual(("bob", "bobby", "1"), (request["userName"], request["newName"], request["jiaGe"]))
        self.dismiss_prompt()
        self.client.tap("DaoJuShangChengCloseBtn")
        self.client.run(200)
        texts = self.texts()
        self.assertIn("87600", texts)
        self.assertIn("bobby", texts, "the lobby panel shows the new name")
        self.assertWireClean()

        # alice finds the necklace in her wardrobe.
        self.client = self.another_client("alice")
        self.enter_hall()
        self.client.tap("personalBtnNormal")
        self.client.run(100)
        self.client.tap("myFigureBtn")
        self.wait_for_page(OWNED_ITEMS_PATH)
        self.client.tap("ShouShiBtnPic")
        self.client.run(200)
        self.client.tap("XiangLianBtnPic")
        self.client.run(200)
        self.assertIn("项链2", self.texts())


if __name__ == "__main__":
    unittest.main()
