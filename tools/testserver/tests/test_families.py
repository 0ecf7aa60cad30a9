"""The family requests: the letters they take, the rights the service checks with their result
codes, and the leave notices the game socket passes on."""

from __future__ import annotations

import time
import unittest

from zadoserver import xmldoc
from zadoserver.accounts import AccountBook
from zadoserver.app import DEFAULT_ACCOUNTS
from zadoserver.families import LEADER, FamilyBook, letter_values

from .support import ServerTestCase, client_message, fields_of, user_login

ALICE = ("alice", "alice123")
BOB = ("bob", "bob12345")
ZHANG = ("张三", "zhangsan1")


def letter(*values: str) -> str:
    return "<r><i>" + "".join(xmldoc.text_element(chr(ord("a") + index), value, True)
                              for index, value in enumerate(values)) + "</i></r>"


def reply_fields(text: str) -> dict[str, str]:
    root = xmldoc.parse(text).root
    return {child.name: child.value for child in root.elements}


class FamilyBookTest(unittest.TestCase):
    """The book alone, on the default families and the test accounts."""

    def setUp(self):
        self.book = FamilyBook()
        self.accounts = AccountBook.load(DEFAULT_ACCOUNTS)

    def code(self, who: tuple[str, str], operation: str, *values: str) -> str:
        return reply_fields(self.book.answer(operation, list(who) + list(values), self.accounts))["a"]

    def test_the_leaders_member_actions_change_positions_and_refuse_with_their_codes(self):
        cases = [
            (ALICE, "MemeberPromotion", "10001", "4"),
            (ALICE, "MemeberPromotion", "99999", "5"),
            (BOB, "MemeberPromotion", "10007", "2"),
            (ZHANG, "MemeberDemotion", "10002", "2"),
            (ALICE, "MemeberPromotion", "20001", "3"),
            (ALICE, "MemeberDemotion", "10002", "3"),
            (ALICE, "MemeberPromotion", "10002", "1"),
            (ALICE, "MemeberDemotion", "10007", "1"),
            (ALICE, "FireMemeber", "10001", "4"),
        ]
        for who, operation, uid, code in cases:
            with self.subTest(operation=operation, uid=uid):
                self.assertEqual(code, self.code(who, operation, uid))
        self.assertEqual(3, self.book.position_of(10002))
        self.assertEqual(4, self.book.position_of(10007))

    def test_a_vice_leader_cannot_act_on_the_leader_or_another_vice_leader(self):
        self.assertEqual("1", self.code(ALICE, "MemeberPromotion", "10007"))
        self.assertEqual(2, self.book.position_of(10007))
        # 张三 is a vice leader now, beside 影子.
        self.assertEqual("6", self.code(ZHANG, "FireMemeber", "20001"))
        self.assertEqual("6", self.code(ZHANG, "MemeberDemotion", "10001"))
        self.assertEqual("1", self.code(ZHANG, "FireMemeber", "10002"))

    def test_leader_tools_check_the_leader_and_the_family_password(self):
        self.assertEqual("2", self.code(BOB, "ModifyFamilyPassword", "family123", "abcdef", "abcdef"))
        self.assertEqual("3", self.code(ALICE, "ModifyFamilyPassword", "wrong", "abcdef", "abcdef"))
        self.assertEqual("4", self.code(ALICE, "ModifyFamilyPassword", "family123", "abc", "abc"))
        self.assertEqual("5", self.code(ALICE, "ModifyFamilyPassword", "family123", "abcdef", "abcdeg"))
        self.assertEqual("1", self.code(ALICE, "ModifyFamilyPassword", "family123", "abcdef", "abcdef"))
        self.assertEqual("2", self.code(BOB, "AssignFamily", "张三", "abcdef"))
        self.assertEqual("3", self.code(ALICE, "AssignFamily", "nobody", "abcdef"))
        self.assertEqual("4", self.code(ALICE, "AssignFamily", "starlord", "abcdef"))
        self.assertEqual("5", self.code(ALICE, "AssignFamily", "alice", "abcdef"))
        self.assertEqual("6", self.code(ALICE, "AssignFamily", "bob", "family123"))
        self.assertEqual("1", self.code(ALICE, "AssignFamily", "bob", "abcdef"))
        self.assertEqual((2, 1), (self.book.position_of(10001), self.book.position_of(10002)))
        self.assertEqual("2", self.code(ALICE, "DismissFamily", "abcdef"))
        self.assertEqual("3", self.code(BOB, "DismissFamily", "wrong"))
        reply = reply_fields(self.book.answer("DismissFamily", [*BOB, "abcdef"], self.accounts))
        self.assertEqual(("1", "10001,10002,10007,20001"), (reply["a"], reply["f"]))
        self.assertEqual(0, self.book.position_of(10001))

    def test_notices_quits_and_unknown_accounts(self):
        self.assertEqual("2", self.code(BOB, "ModifyNotice", "x"))
        self.assertEqual("1", self.code(ALICE, "ModifyNotice", "新]]>公告"))
        info = self.book.answer("GetMyFamilyInfo", list(BOB), self.accounts)
        self.assertIn("新]]&gt;公告", info)
        self.assertEqual("2", self.code(ALICE, "QuitFamily"))
        reply = reply_fields(self.book.answer("QuitFamily", list(ZHANG), self.accounts))
        self.assertEqual(("1", "10007"), (reply["a"], reply["f"]))
        self.assertEqual("0", self.code(ZHANG, "QuitFamily"))
        self.assertEqual("0", self.code(("alice", "wrong"), "FireMemeber", "10002"))

    def test_the_family_information_of_a_member_and_of_a_player_in_no_family(self):
        root = xmldoc.parse(self.book.answer("GetMyFamilyInfo", list(BOB), self.accounts)).root
        children = {child.name: child for child in root.elements}
        self.assertEqual("4", children["mp"].value)
        own = {child.name: child.value for child in children["fi"].elements}
        self.assertEqual({"a": "暗夜猎手", "b": "AY", "c": "alice", "d": "4", "e": "欢迎加入<暗夜>家族 & 一起玩",
                          "f": "980", "g": "1"}, own)
        members = [{f.name: f.value for f in row.elements} for row in children["fami"].elements]
        self.assertEqual(["alice", "bob", "张三", "<b>影子</b>"], [m["a"] for m in members])
        self.assertEqual({"a", "b", "c", "d", "e", "f"}, set(members[0]))
        listed = [{f.name: f.value for f in row.elements} for row in children["afi"].elements]
        self.assertEqual([("暗夜猎手", "1", "1"), ("晨星", "2", "2")], [(r["a"], r["e"], r["f"]) for r in listed])
        none = xmldoc.parse(self.book.answer("GetMyFamilyInfo", ["newbie", "newbie123"], self.accounts)).root
        self.assertEqual(["mp", "afi"], [child.name for child in none.elements])

    def test_reviewers_list_agree_and_refuse_applications(self):
        self.assertEqual("2", self.code(BOB, "GetApplyMember"))
        listed = xmldoc.parse(self.book.answer("GetApplyMember", list(ZHANG), self.accounts)).root
        rows = [{f.name: f.value for f in row.elements} for row in listed.elements[1].elements]
        self.assertEqual([{"a": "路人甲", "b": "120", "c": "20011"}, {"a": "<i>路人乙</i>", "b": "5", "c": "20012"}],
                         rows)
        self.assertEqual("2", self.code(BOB, "AgreeApply", "20011"))
        reply = reply_fields(self.book.answer("AgreeApply", [*ALICE, "20011,"], self.accounts))
        self.assertEqual({"a": "1", "b": "20011,", "c": "1", "d": "暗夜猎手", "e": "AY", "f": "20011"}, reply)
        self.assertEqual(4, self.book.position_of(20011))
        self.assertEqual("1", self.code(ALICE, "RefuseApply", "20012"))
        listed = xmldoc.parse(self.book.answer("GetApplyMember", list(ALICE), self.accounts)).root
        self.assertEqual([], listed.elements[1].elements)

    def test_an_applicant_who_found_a_family_meanwhile_is_agreed_only_in_part(self):
        book = FamilyBook([
            {"id": 1, "name": "一", "nickname": "A", "password": "p", "members": [
                {"uid": 10001, "name": "alice", "position": LEADER}],
             "applications": [{"uid": 10002, "name": "bob", "score": 1}, {"uid": 20002, "name": "x", "score": 1}]},
            {"id": 2, "name": "二", "nickname": "B", "password": "p", "members": [
                {"uid": 20002, "name": "x", "position": LEADER}]},
        ])
        reply = reply_fields(book.answer("AgreeApply", [*ALICE, "10002,20002,"], self.accounts))
        self.assertEqual(("3", "10002,20002,", "10002"), (reply["a"], reply["b"], reply["f"]))

    def test_players_without_a_family_apply_withdraw_and_create(self):
        self.assertEqual("4", self.code(BOB, "ApplyJoinFamily", "2"))
        self.assertEqual("1", self.code(BOB, "QuitFamily"))
        self.assertEqual("3", self.code(BOB, "ApplyJoinFamily", "99"))
        reply = reply_fields(self.book.answer("ApplyJoinFamily", [*BOB, "2"], self.accounts))
        self.assertEqual(("1", "2"), (reply["a"], reply["b"]))
        self.assertEqual("2", self.code(BOB, "ApplyJoinFamily", "2"))
        info = xmldoc.parse(self.book.answer("GetMyFamilyInfo", list(BOB), self.accounts)).root
        flags = [{f.name: f.value for f in row.elements}["i"] for row in info.elements[-1].elements]
        self.assertEqual(["0", "1"], flags)
        self.assertEqual("1", self.code(BOB, "RevokeApply", "2"))
        self.assertEqual("3", self.code(BOB, "RevokeApply", "2"))
        # 张三 has played too little, and has too few beans to create.
        self.assertEqual("1", self.code(ZHANG, "QuitFamily"))
        self.assertEqual("5", self.code(ZHANG, "ApplyJoinFamily", "2"))
        self.assertEqual("2", self.code(ZHANG, "CreateFamily", "新家", "XJ", "secret1", "secret1"))
        for values, code in ((("暗夜猎手", "XJ"), "4"), (("新家", "AY"), "5"), (("一二三四五六七", "XJ"), "6"),
                             (("新家", "XJX"), "7"), (("新.家", "XJ"), "8"), (("新家", "g_"), "9")):
            self.assertEqual(code, self.code(BOB, "CreateFamily", *values, "secret1", "secret1"), values)
        self.assertEqual("10", self.code(ALICE, "CreateFamily", "新家", "XJ", "secret1", "secret1"))
        reply = reply_fields(self.book.answer("CreateFamily", [*BOB, "新家", "XJ", "secret1", "secret1"],
                                              self.accounts))
        self.assertEqual({"a": "1", "b": "3", "c": "新家", "d": "XJ", "e": "87000"}, reply)
        self.assertEqual(1, self.book.position_of(10002))

    def test_letters_are_read_field_by_field(self):
        self.assertEqual(["a]]>b", ""], letter_values(letter("a]]>b", "").encode()))
        for body in ("<ROOT><login/></ROOT>", "<r><i><b><![CDATA[x]]></b></i></r>", "<r><i><a>plain</a></i></r>"):
            with self.assertRaises(xmldoc.XmlError, msg=body):
                letter_values(body.encode())


class FamilyServiceTest(ServerTestCase):
    def test_the_family_paths_answer_letters_and_note_them(self):
        status, text = self.post("/web/ZadoGame/GetMyFamilyInfo.do", letter(*ALICE))
        self.assertEqual(200, status)
        self.assertEqual("1", reply_fields(text)["mp"])
        entry = self.received("web")[-1]
        self.assertEqual(([], list(ALICE)), (entry["problems"], entry["letter"]))
        status, _ = self.post("/web/ZadoGame/FireMemeber.do", "<ROOT><login/></ROOT>")
        self.assertEqual(400, status)

    def test_a_fired_member_hears_of_it_only_through_the_answered_uid(self):
        alice, bob = self.connect(), self.connect()
        for client, who in ((alice, ALICE), (bob, BOB)):
            client.send(user_login(*who))
            client.read_message()
        # Before the service answered it, a notice is refused.
        alice.send(client_message("SendLeaveFamily", [("a", "10002")]))
        status, text = self.post("/web/ZadoGame/FireMemeber.do", letter(*ALICE, "10002"))
        self.assertEqual(("1", "10002"), (reply_fields(text)["a"], reply_fields(text)["b"]))
        # Not from another connection either.
        bob.send(client_message("SendLeaveFamily", [("a", "10002")]))
        alice.send(client_message("SendLeaveFamily", [("a", "10002")]))
        message = bob.read_message()
        self.assertEqual("JoinOrLeaveFamily", message.name)
        self.assertEqual([("c0", "-1")], fields_of(message))
        # Each connection has its thread: bob's refusal may be noted after alice's notice went.
        deadline = time.monotonic() + 5
        while len(self.refusals()) < 2 and time.monotonic() < deadline:
            time.sleep(0.02)
        self.assertEqual(2, len(self.refusals()))

    def test_an_agreed_applicant_hears_of_it_with_the_familys_id(self):
        alice, bob = self.connect(), self.connect()
        for client, who in ((alice, ALICE), (bob, BOB)):
            client.send(user_login(*who))
            client.read_message()
        self.post("/web/ZadoGame/FireMemeber.do", letter(*ALICE, "10002"))
        alice.send(client_message("SendLeaveFamily", [("a", "10002")]))
        bob.read_message()
        self.servers.game.families._families[0].applications.append({"uid": 10002, "name": "bob", "score": 3})
        status, text = self.post("/web/ZadoGame/AgreeApply.do", letter(*ALICE, "10002,"))
        self.assertEqual("10002", reply_fields(text)["f"])
        alice.send(client_message("SendJoinFamily", [("a", "10002"), ("b", "99"), ("c", "x"), ("d", "y")]))
        self.assertEqual([("c0", "1")], fields_of(bob.read_message()))

    def refusals(self) -> list[dict]:
        return [entry for entry in self.received("game") if "refused" in entry]


if __name__ == "__main__":
    unittest.main()
