"""The prop shop: catalogue pages, purchases with both currencies, gifts and the prop cards."""

from __future__ import annotations

from zadoserver import shop, wardrobe, xmldoc

from .support import ServerTestCase, envelope


def read(text: str) -> tuple[list[str], list[dict[str, str]]]:
    root = xmldoc.parse(text).root
    assert root.name == "root"
    return [child.name for child in root.elements], [
        {field.name: field.value for field in row.elements} for row in root.elements]


def fields(text: str) -> dict[str, str]:
    return read(text)[1][0]


class ShopTest(ServerTestCase):
    def page(self, body: int, key: str, page: int = 1) -> tuple[list[str], list[dict[str, str]]]:
        status, text = self.post(shop.CATALOGUE_PATH, envelope("wupin", [
            ("yuanxing", str(body)), ("itemtype", key), ("page", str(page)), ("showCount", "8"), ("goumaiflg", "0")]))
        self.assertEqual(200, status)
        self.assertEqual([], self.received("web")[-1]["problems"])
        return read(text)

    def order(self, path: str, pairs: list[tuple[str, str]], cdata=("userName", "zengSongName", "newName")) -> dict:
        status, text = self.post(path, envelope("item", pairs, cdata))
        self.assertEqual(200, status)
        self.assertEqual([], self.received("web")[-1]["problems"])
        return fields(text)

    def buy(self, item_id: int, option: str, who=("alice", "alice123")) -> dict:
        return self.order(shop.BUY_PATH, [("userName", who[0]), ("password", who[1]), ("uid", "10001"),
                                          ("gameitemsid", str(item_id)), ("jiaGe", option), ("gametype", "zado")])

    def test_pages_list_a_category_for_the_body_model_with_the_paging_values_first(self):
        names, rows = self.page(0, "yifu")
        self.assertEqual(["totalPage", "current"], names[:2])
        self.assertEqual(8, len(rows) - 2)
        self.assertTrue(all(row["itemtype"] == "yifu" and row["yuanxing"] == "0" for row in rows[2:]))
        _names, second = self.page(0, "yifu", 2)
        self.assertEqual(2, len(second) - 2)
        _names, backgrounds = self.page(1, "beijing")
        self.assertTrue(backgrounds[2:])
        self.assertTrue(all(row["yuanxing"] == "2" for row in backgrounds[2:]))
        names, _cards = self.page(0, "daoju")
        self.assertEqual(["GameItemsDaoJu"] * 3, names[2:])
        names, recommended = self.page(1, "tuijian", 3)
        self.assertEqual("GameItemsDaoJu", names[-1])
        self.assertTrue(all(row.get("yuanxing", "1") in ("1", "2") for row in recommended[2:]))

    def test_a_purchase_takes_the_price_of_its_option_and_joins_the_wardrobe(self):
        both = next(item for item in shop.ITEMS if item["silverjiage1"] and item["jiage1"] < shop.NOT_FOR_SALE)
        self.assertEqual({"mess": "购买成功", "money": "1400", "silver": "25.5"}, self.buy(both["GameItemsId"], "1"))
        self.assertEqual({"mess": "购买成功", "money": "1400", "silver": "0.5"},
                         self.buy(self.extra_item(silverjiage1=25), "4"))
        _status, text = self.post(wardrobe.OWNED_ITEMS_PATH, envelope("wupin", [("uid", "10001")]))
        self.assertIn(str(both["GameItemsId"]), [row["gameitemsid"] for row in read(text)[1]])

    def extra_item(self, **prices) -> int:
        shop.ITEMS.append({**shop.ITEMS[0], "GameItemsId": 9999, **prices})
        self.addCleanup(shop.ITEMS.pop)
        return 9999

    def test_refusals_carry_only_a_message(self):
        not_for_sale = next(item for item in shop.ITEMS if item["jiage1"] >= shop.NOT_FOR_SALE and not item["silverjiage1"])
        self.assertEqual({"mess": "该价格不出售"}, self.buy(not_for_sale["GameItemsId"], "1"))
        self.assertEqual({"mess": "该价格不出售"}, self.buy(shop.ITEMS[0]["GameItemsId"], "3"))
        self.assertEqual({"mess": shop.SHORT}, self.buy(self.extra_item(jiage1=5000), "1"))
        self.assertEqual({"mess": "无法购买该物品"}, self.buy(shop.ITEMS[0]["GameItemsId"], "1", ("alice", "wrong")))

    def test_a_gift_charges_the_giver_and_reaches_the_receiver(self):
        item = shop.ITEMS[0]
        given = self.order(shop.GIVE_PATH, [("userName", "alice"), ("password", "alice123"), ("zengSongName", "bob"),
                                            ("gameitemsid", str(item["GameItemsId"])), ("jiaGe", "1"), ("gametype", "zado")])
        self.assertEqual({"mess": "已赠送给bob", "money": "1400"}, given)
        _status, text = self.post(wardrobe.OWNED_ITEMS_PATH, envelope("wupin", [("uid", "10002")]))
        self.assertIn(str(item["GameItemsId"]), [row["gameitemsid"] for row in read(text)[1]])
        self.assertEqual({"mess": "接收者不存在"}, self.order(shop.GIVE_PATH, [
            ("userName", "alice"), ("password", "alice123"), ("zengSongName", "nobody"),
            ("gameitemsid", str(item["GameItemsId"])), ("jiaGe", "1"), ("gametype", "zado")]))

    def test_the_cards_rename_reset_and_use(self):
        renamed = self.order(shop.RENAME_PATH, [("userName", "alice"), ("password", "alice123"), ("gameitemsid", "1"),
                                                ("newName", "艾丽丝"), ("jiaGe", "2"), ("gametype", "zado")])
        self.assertEqual({"mess": shop.SHORT, "propFlg": "0"}, renamed)
        renamed = self.order(shop.RENAME_PATH, [("userName", "alice"), ("password", "alice123"), ("gameitemsid", "1"),
                                                ("newName", "艾丽丝"), ("jiaGe", "1"), ("gametype", "zado")])
        self.assertEqual({"mess": "改名成功", "propFlg": "1", "name": "艾丽丝", "money": "1300", "silver": "25.5"},
                         renamed)
        self.assertEqual("0", self.order(shop.RENAME_PATH, [
            ("userName", "艾丽丝"), ("password", "alice123"), ("gameitemsid", "1"), ("newName", "bob"),
            ("jiaGe", "1"), ("gametype", "zado")])["propFlg"])
        reset = self.order(shop.SCORE_PATH, [("userName", "艾丽丝"), ("password", "alice123"), ("gameitemsid", "2"),
                                             ("jiaGe", "1")])
        self.assertEqual("2", reset["propFlg"])
        used = self.order(shop.CARD_PATH, [("userName", "艾丽丝"), ("password", "alice123"), ("gameitemsid", "3"),
                                           ("jiaGe", "1"), ("gametype", "zado")])
        self.assertEqual({"mess": "道具卡已使用", "propFlg": "3", "money": "900", "silver": "25.5"}, used)
