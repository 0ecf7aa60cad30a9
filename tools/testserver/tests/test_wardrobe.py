"""The wardrobe: owned items per account, the figure save on the web and on the game socket."""

from __future__ import annotations

import unittest

from zadoserver import wardrobe, xmldoc
from zadoserver.accounts import FIGURE_SLOTS, Account, AccountBook, Settings
from zadoserver.webapi import ROUTES, read_request

from .support import ServerTestCase, client_message, envelope, user_login
from .test_gameserver import GameTestCase

ALICE_UID = "10001"


def rows(text: str) -> list[dict[str, str]]:
    root = xmldoc.parse(text).root
    assert root.name == "root"
    return [{field.name: field.value for field in row.elements} for row in root.elements]


def save_envelope(uid: str, values: list[object]) -> str:
    return envelope("wupin", [("uid", uid)] + [(name, str(value)) for name, value in zip(wardrobe.SAVE_FIELDS, values)])


def figure_notice(uid: str, account_figure: list[int]) -> str:
    values = {slot: str(value) for slot, value in zip(FIGURE_SLOTS, account_figure)}
    return client_message(wardrobe.SOCKET_SAVE, [("uid", uid)] + [(name, values[name]) for name in wardrobe.SOCKET_FIELDS],
                          cdata=False)


class OwnedItemsTest(ServerTestCase):
    def test_the_default_wardrobe_fits_the_body_model_and_has_pictures_to_show(self):
        status, text = self.post(wardrobe.OWNED_ITEMS_PATH, envelope("wupin", [("uid", ALICE_UID)]))
        self.assertEqual(200, status)
        self.assertEqual([], self.received("web")[-1]["problems"])
        listed = rows(text)
        self.assertEqual(set(wardrobe.ROW_KEYS), set(listed[0]))
        self.assertEqual(len(listed), len({row["wpid"] for row in listed}))
        # alice is female: her items are for body model 1, the backgrounds and a scarf for both,
        # and one shirt for the other body model that the client must not list.
        self.assertEqual({"0", "1", "2"}, {row["yuanxing"] for row in listed})
        self.assertEqual(1, sum(row["yuanxing"] == "0" for row in listed))
        self.assertTrue(all(row["yuanxing"] == "2" for row in listed if row["itemtype"] == "beijing"))
        self.assertGreater(sum(row["itemtype"] == "yifu" and row["yuanxing"] == "1" for row in listed), 8)
        self.assertTrue(all(1 <= int(row["itemnumber"]) <= 9 for row in listed))
        self.assertIn(wardrobe.PERMANENT, {row["itemdate"] for row in listed})

    def test_an_unknown_account_owns_nothing(self):
        _, text = self.post(wardrobe.OWNED_ITEMS_PATH, envelope("wupin", [("uid", "999")]))
        self.assertEqual([], rows(text))


class AccountWardrobeTest(unittest.TestCase):
    def accounts(self, owned: object) -> AccountBook:
        return AccountBook([Account("carol", "carol123", 10010, figure=[0] * 17, wardrobe=owned)], Settings())

    def test_an_accounts_own_rows_are_listed_in_their_order(self):
        owned = [{"wpid": 5, "itemtype": "xie", "itemnumber": 2, "yuanxing": 0}, {"wpid": 3, "itemtype": "faxing"}]
        text = wardrobe.owned_items({"uid": "10010"}, None, self.accounts(owned))
        self.assertEqual(["5", "3"], [row["wpid"] for row in rows(text)])
        self.assertEqual([], wardrobe.check_wardrobe(owned))
        self.assertTrue(wardrobe.check_wardrobe([{"size": 1}]))
        self.assertTrue(wardrobe.check_wardrobe("lots"))

    def test_an_unreadable_wardrobe_breaks_off(self):
        text = wardrobe.owned_items({"uid": "10010"}, None, self.accounts(wardrobe.UNREADABLE))
        with self.assertRaises(xmldoc.XmlError):
            xmldoc.parse(text)


class WebSaveTest(ServerTestCase):
    def test_the_save_stores_all_seventeen_values_in_order(self):
        values = [1, 2, 3, 4, 5, 6, -1, -1, -1, 7, 0, 13, 8, -1, 2, -1, 12]
        status, text = self.post(wardrobe.SAVE_PATH, save_envelope(ALICE_UID, values))
        self.assertEqual(200, status)
        self.assertEqual([], self.received("web")[-1]["problems"])
        self.assertEqual("0", xmldoc.parse(text).root.elements[0].value)
        self.assertEqual(values, self.servers.accounts.find("alice").figure)

    def test_a_save_that_is_no_figure_stores_nothing(self):
        before = list(self.servers.accounts.find("alice").figure)
        for uid, values in ((ALICE_UID, ["x"] * 17), ("999", [0] * 17)):
            _, text = self.post(wardrobe.SAVE_PATH, save_envelope(uid, values))
            self.assertEqual("1", xmldoc.parse(text).root.elements[0].value)
        self.assertEqual(before, self.servers.accounts.find("alice").figure)

    def test_the_route_names_the_fields_in_the_clients_order(self):
        request = read_request(save_envelope(ALICE_UID, list(range(17))).encode(), ROUTES[wardrobe.SAVE_PATH])
        self.assertEqual([], request.problems)
        self.assertEqual(["uid", "yuanxing", "faxing", "yanjing"], [name for name, _ in request.group.fields][:4])


class SocketSaveTest(GameTestCase):
    def logged_in(self):
        client = self.connect()
        client.send(user_login("alice", "alice123"))
        client.read_message()
        return client

    def test_the_notice_stores_the_sixteen_values_and_keeps_the_body_model(self):
        client = self.logged_in()
        figure = [0, 7, 1, 1, 1, 1, 2, 3, 4, -1, -1, -1, -1, -1, -1, -1, 12]
        client.send(figure_notice(ALICE_UID, figure))
        entry = self.wait_for_received(wardrobe.SOCKET_SAVE, 1)[0]
        self.assertTrue(any("after the web save" in problem for problem in entry["problems"]))
        self.assertEqual([1] + figure[1:], self.servers.accounts.find("alice").figure)
        # The same values again agree with what is stored.
        client.send(figure_notice(ALICE_UID, figure))
        self.assertEqual([], self.wait_for_received(wardrobe.SOCKET_SAVE, 2)[1]["problems"])

    def test_a_notice_for_another_player_is_refused(self):
        client = self.logged_in()
        before = list(self.servers.accounts.find("alice").figure)
        client.send(figure_notice("10002", [0] * 17))
        entry = self.wait_for_received(wardrobe.SOCKET_SAVE, 1)[0]
        self.assertTrue(any("names uid" in problem for problem in entry["problems"]))
        self.assertEqual(before, self.servers.accounts.find("alice").figure)
