"""The forum requests: pages of four, the paid posts and replies with their balance, and the
moderator's deletions."""

from __future__ import annotations

import unittest

from zadoserver import xmldoc
from zadoserver.accounts import AccountBook
from zadoserver.app import DEFAULT_ACCOUNTS
from zadoserver.forums import POST_COST, REPLY_COST, ForumBook

ALICE = ["alice", "alice123"]
BOB = ["bob", "bob12345"]


def fields(text: str) -> dict[str, str]:
    return {child.name: child.value for child in xmldoc.parse(text).root.elements}


def rows(text: str) -> list[dict[str, str]]:
    root = xmldoc.parse(text).root
    return [{field.name: field.value for field in row.elements} for row in root.elements if row.name == "p"]


class ForumBookTest(unittest.TestCase):
    def setUp(self):
        self.book = ForumBook()
        self.accounts = AccountBook.load(DEFAULT_ACCOUNTS)

    def ask(self, operation: str, *values: str) -> str:
        return self.book.answer(operation, list(values), self.accounts)

    def test_post_pages_hold_four_newest_first_and_name_the_moderator(self):
        page = self.ask("GetZadoPostByPage", *ALICE, "1")
        self.assertEqual(xmldoc.parse(page).root.name, "root")
        self.assertEqual({k: fields(page)[k] for k in ("gm", "mp", "pg")}, {"gm": "0", "mp": "3", "pg": "1"})
        self.assertEqual([row["pc"][:3] for row in rows(page)], ["第9帖", "第8帖", "第7帖", "第6帖"])
        last = self.ask("GetZadoPostByPage", *BOB, "9")
        self.assertEqual((fields(last)["gm"], fields(last)["pg"], len(rows(last))), ("1", "3", 1))
        self.assertEqual(fields(self.ask("GetZadoPostByPage", "alice", "wrong", "1")), {"a": "0"})

    def test_posting_and_replying_are_paid_and_answer_the_balance(self):
        money = self.accounts.authenticate(*ALICE).money
        self.assertEqual(fields(self.ask("UserSendTeacherPost", *ALICE, "新帖 ]]> 内容")),
                         {"a": "1", "b": f"{money - POST_COST:g}"})
        newest = rows(self.ask("GetTeacherZadoPostByPage", *ALICE, "1"))[0]
        self.assertEqual(newest["pc"], "新帖 ]]> 内容")
        self.assertEqual(fields(self.ask("GetZadoPostByPage", *ALICE, "1"))["mp"], "3")
        self.assertEqual(fields(self.ask("UserSendTeacherPostReply", *ALICE, newest["id"], "好"))["a"], "1")
        self.assertEqual(fields(self.ask("UserSendTeacherPostReply", *ALICE, "424242", "好"))["a"], "3")
        replies = self.ask("GetZadoTeacherPostRepyByPage", newest["id"], "1")
        self.assertEqual([row["pc"] for row in rows(replies)], ["好"])
        self.assertEqual(self.accounts.authenticate(*ALICE).money, money - POST_COST - REPLY_COST)
        self.accounts.authenticate(*ALICE).money = 1
        self.assertEqual(fields(self.ask("UserSendPost", *ALICE, "x")), {"a": "2", "b": "1"})

    def test_reply_pages_and_deletions(self):
        post_id = rows(self.ask("GetZadoPostByPage", *ALICE, "1"))[0]["id"]
        second = self.ask("GetZadoPostRepyByPage", post_id, "2")
        self.assertEqual((fields(second)["mp"], fields(second)["pg"], len(rows(second))), ("2", "2", 2))
        reply_id = rows(second)[0]["id"]
        self.assertEqual(fields(self.ask("UserDeletePostReply", *ALICE, reply_id))["a"], "0")
        self.assertEqual(fields(self.ask("UserDeletePostReply", *BOB, reply_id))["a"], "1")
        self.assertEqual(len(rows(self.ask("GetZadoPostRepyByPage", post_id, "2"))), 1)
        self.assertEqual(fields(self.ask("UserDeletePost", *ALICE, post_id))["a"], "0")
        self.assertEqual(fields(self.ask("UserDeletePost", *BOB, post_id))["a"], "1")
        self.assertNotIn(post_id, [row["id"] for row in rows(self.ask("GetZadoPostByPage", *ALICE, "1"))])


if __name__ == "__main__":
    unittest.main()
