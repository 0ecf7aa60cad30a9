"""The wedding hall from the lobby's discover screen against the test server's couples: pages
of four by blessings and by time, blessings paid in gold beans with their three results, the
balance that the lobby shows afterwards and a reopening that starts again at page 1. The
screens are compared with kept pictures."""

from __future__ import annotations

from harness import ZadoClient
from test_family import FamilyCase

LIST = "/web/ZadoGame/GetZadoGameHunYinDianTangInfo.do"
BLESS = "/web/ZadoGame/SendZadoGameHunYinDianTangZhuFu.do"
COUNT_FIELD = "HunYinDianTangSendZhuFuInputTextUIField"


def fields(request: dict) -> dict[str, str]:
    return dict(request["fields"])


class WeddingHallTest(FamilyCase):
    def open_family(self, client: ZadoClient) -> None:
        """Opens the wedding hall in place of the family screen."""
        self.ask(client, "hunYinDianTangBtn", LIST)

    def ask(self, client: ZadoClient, tap: str, path: str) -> dict[str, str]:
        """Taps the control that sends the request and waits for it; gives its fields."""
        sent = len(self.server.web_requests(path))
        client.tap(tap)
        request = self.wait_requests(path, sent + 1)[-1]
        self.assertEqual([], request["problems"])
        client.run(200)
        return fields(request)

    def bless(self, client: ZadoClient, count: str, prompt: str) -> dict[str, str]:
        """Opens the dialog of the top-most cell's blessing button (the fourth cell's), types
        the count and confirms; gives the request's fields once its prompt showed."""
        client.tap("HunYinDianTangSendZFBtn")
        client.run(100)
        self.type_into(client, COUNT_FIELD, count)
        mark = client.notice_mark()
        sent = self.ask(client, "HunYinDianTangSendZhuFuQueDingBtn", BLESS)
        self.assertNotice(prompt, since=mark)
        self.close_prompt(client)
        return sent

    def test_a_player_pages_sorts_and_blesses_couples(self):
        alice = self.client
        self.enter_as(alice, "alice")
        texts = self.texts(alice)
        self.assertIn("1/3", texts)
        for shown in ("新郎8", "新娘8", "祝福:94", "2026-08-18\n18:08:00", "新郎10", "2026-10-20\n"):
            self.assertIn(shown, texts)
        self.assertPicture(alice, "wedding_hall.png")

        # The fourth cell holds the couple that refuses every blessing.
        sent = self.bless(alice, "1", "送祝福失败。")
        self.assertEqual({"qlid": "110", "zfcount": "1"}, {k: sent[k] for k in ("qlid", "zfcount")})
        self.assertIn("祝福:67", self.texts(alice))

        self.assertEqual("2", self.ask(alice, "HunYinDianTangRightBtn", LIST)["cpage"])
        texts = self.texts(alice)
        self.assertIn("2/3", texts)
        self.assertIn("<b>阿强</b>", texts, "names show as plain text")
        self.assertIn("小美 & 小丽", texts)
        self.ask(alice, "HunYinDianTangRightBtn", LIST)
        self.assertIn("3/3", self.texts(alice))
        asked = len(self.server.web_requests(LIST))
        alice.tap("HunYinDianTangRightBtn")
        alice.run(300)
        self.assertEqual(asked, len(self.server.web_requests(LIST)), "the last page asks nothing more")
        self.assertIn("3/3", self.texts(alice))

        by_time = self.ask(alice, "HunLiDianTangShiJianPHBtn", LIST)
        self.assertEqual(("1", "1"), (by_time["cpage"], by_time["sortType"]))
        texts = self.texts(alice)
        self.assertIn("1/3", texts)
        self.assertEqual(["新郎10", "新郎9", "新郎8", "新郎7"], [t for t in texts if t.startswith("新郎")])

        alice.tap("HunYinDianTangSendZFBtn")
        alice.run(100)
        self.type_into(alice, COUNT_FIELD, "025")
        self.assertIn("025金豆", self.texts(alice))
        self.assertPicture(alice, "wedding_blessing_dialog.png")
        mark = alice.notice_mark()
        sent = self.ask(alice, "HunYinDianTangSendZhuFuQueDingBtn", BLESS)
        self.assertEqual({"qlid": "107", "zfcount": "25"}, {k: sent[k] for k in ("qlid", "zfcount")})
        self.assertNotice("送祝福成功。", since=mark)
        self.close_prompt(alice)
        self.assertIn("祝福:82", self.texts(alice))

        self.bless(alice, "5", "送祝福成功。")
        self.assertIn("祝福:87", self.texts(alice))
        self.bless(alice, "99999", "送祝福所需要的金豆数不足")
        self.assertIn("祝福:87", self.texts(alice))

        alice.tap("GuanBiBtn")
        alice.run(100)
        alice.tap("personalBtnNormal")
        alice.run(200)
        self.assertIn("1470", self.texts(alice), "1500 gold beans less 25 and 5")

        alice.tap("discoverBtnNormal")
        alice.run(100)
        reopened = self.ask(alice, "hunYinDianTangBtn", LIST)
        self.assertEqual(("1", "0"), (reopened["cpage"], reopened["sortType"]))
        self.assertIn("1/3", self.texts(alice))
        self.assertIn("祝福:94", self.texts(alice))


if __name__ == "__main__":
    import unittest
    unittest.main()
