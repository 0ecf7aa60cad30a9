"""The wedding hall's requests: pages of four couples by blessings or by time, and blessings
paid in gold beans with their three results."""

from __future__ import annotations

import unittest

from zadoserver import weddings, xmldoc
from zadoserver.accounts import AccountBook
from zadoserver.app import DEFAULT_ACCOUNTS
from zadoserver.webapi import ROUTES, read_request

from .support import envelope

ALICE = [("userName", "alice"), ("pwd", "alice123")]


def group_fields(text: str) -> dict[str, str]:
    return {field.name: field.value for group in xmldoc.parse(text).root.elements
            for field in group.elements if field.name != "d"}


def row_ids(text: str) -> list[str]:
    return [row.elements[0].value for group in xmldoc.parse(text).root.elements
            for row in group.elements if row.name == "d"]


class WeddingBookTest(unittest.TestCase):
    def setUp(self):
        self.book = weddings.WeddingBook()
        self.accounts = AccountBook.load(DEFAULT_ACCOUNTS)

    def ask(self, path: str, fields: list[tuple[str, str]], cdata=("userName",)) -> str:
        request = read_request(envelope(weddings.GROUP, fields, cdata).encode("utf-8"), ROUTES[path])
        self.assertEqual([], request.problems)
        handler = self.book.couple_list if path == weddings.LIST_PATH else self.book.bless
        return handler(request, None, self.accounts)

    def page(self, page: str, sort: str) -> str:
        return self.ask(weddings.LIST_PATH, ALICE + [("cpage", page), ("sortType", sort)], ("userName", "pwd"))

    def bless(self, qlid: str, count: str, password: str = "alice123") -> dict[str, str]:
        return group_fields(self.ask(weddings.BLESS_PATH, [("userName", "alice"), ("pwd", password),
                                                           ("qlid", qlid), ("zfcount", count)]))

    def test_pages_hold_four_couples_in_either_order(self):
        first = self.page("1", "0")
        self.assertEqual(group_fields(first), {"pageCount": "3", "cpage": "1"})
        wishes = sorted((couple.wishes, str(couple.id)) for couple in self.book.couples)
        self.assertEqual(row_ids(first), [couple_id for _, couple_id in reversed(wishes)][:4])
        self.assertEqual(row_ids(self.page("1", "1")), ["110", "109", "108", "107"])
        last = self.page("9", "1")
        self.assertEqual((group_fields(last)["cpage"], row_ids(last)), ("3", ["102", "101"]))
        stranger = self.ask(weddings.LIST_PATH, [("userName", "alice"), ("pwd", "x"), ("cpage", "1"),
                                                 ("sortType", "0")], ("userName", "pwd"))
        self.assertEqual(xmldoc.parse(stranger).root.elements, [])

    def test_blessings_are_paid_and_answer_the_three_results(self):
        money = self.accounts.authenticate("alice", "alice123").money
        wishes = self.book.couples[1].wishes
        self.assertEqual(self.bless("102", "25"),
                         {"res": "1", "money": f"{money - 25:g}", "qlid": "102", "wishcount": str(wishes + 25)})
        self.assertEqual(self.bless("102", "999999"), {"res": "-1", "money": f"{money - 25:g}"})
        self.assertEqual(self.bless("110", "1")["res"], "0", "the couple that refuses")
        for qlid, count in (("102", "0"), ("102", "x"), ("999", "1")):
            self.assertEqual(self.bless(qlid, count)["res"], "0", (qlid, count))
        self.assertEqual(self.bless("102", "1", password="wrong"), {"res": "0"})


if __name__ == "__main__":
    unittest.main()
