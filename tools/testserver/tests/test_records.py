"""The personal record and the divorce, posted over HTTP as the client posts them."""

from __future__ import annotations

from zadoserver import xmldoc
from zadoserver.records import DIVORCE_PATH, TEXT_RECORD_PATH, VOICE_RECORD_PATH

from .support import ServerTestCase, envelope
from .test_webapi import values


class RecordTestCase(ServerTestCase):
    def fetch(self, path: str, name: str, password: str, pwd_cdata: bool) -> tuple[int, str]:
        cdata = ("userName", "pwd") if pwd_cdata else ("userName",)
        return self.post(path, envelope("game", [("userName", name), ("pwd", password)], cdata))

    def record(self, name: str, password: str, path: str = VOICE_RECORD_PATH) -> dict[str, str]:
        status, text = self.fetch(path, name, password, pwd_cdata=False)
        self.assertEqual(200, status, text)
        root = xmldoc.parse(text).root
        self.assertEqual("root", root.name)
        return values(root.elements[0])

    def divorce(self, name: str, password: str) -> str:
        status, text = self.fetch(DIVORCE_PATH, name, password, pwd_cdata=True)
        self.assertEqual(200, status, text)
        return values(xmldoc.parse(text).root.elements[0])["res"]

    def last_problems(self) -> list[str]:
        return self.control("/control/received")[1]["web"][-1]["problems"]


class PersonalRecordTest(RecordTestCase):
    def test_both_variants_give_the_whole_record_with_the_partner(self):
        for path in (VOICE_RECORD_PATH, TEXT_RECORD_PATH):
            with self.subTest(path=path):
                self.assertEqual(
                    {"win": "12", "lose": "4", "policewin": "3", "policelose": "1", "killwin": "5",
                     "killlose": "2", "peoplewin": "4", "peoplelose": "1", "known": "88", "charm": "1200",
                     "money": "1500", "zadoSpouseName": "bob"},
                    self.record("alice", "alice123", path),
                )
                self.assertEqual([], self.last_problems())

    def test_an_unmarried_account_has_partner_minus_one_and_zero_counts(self):
        record = self.record("张三", "zhangsan1")
        self.assertEqual("-1", record["zadoSpouseName"])
        self.assertEqual(("1", "0", "0"), (record["win"], record["policewin"], record["charm"]))

    def test_a_wrong_password_gets_an_empty_record(self):
        self.assertEqual({}, self.record("alice", "wrong"))

    def test_the_broken_account_gets_a_reply_that_breaks_off(self):
        for path in (VOICE_RECORD_PATH, DIVORCE_PATH):
            with self.subTest(path=path):
                status, text = self.fetch(path, "broken", "broken123", pwd_cdata=path == DIVORCE_PATH)
                self.assertEqual(200, status)
                with self.assertRaises(xmldoc.XmlError):
                    xmldoc.parse(text)


class DivorceTest(RecordTestCase):
    def test_a_divorce_leaves_both_partners_single_and_a_second_one_fails(self):
        self.assertEqual("1", self.divorce("alice", "alice123"))
        self.assertEqual([], self.last_problems())
        self.assertEqual("-1", self.record("alice", "alice123")["zadoSpouseName"])
        self.assertEqual("-1", self.record("bob", "bob12345")["zadoSpouseName"])
        self.assertEqual("0", self.divorce("bob", "bob12345"))

    def test_no_divorce_without_a_marriage_or_the_right_password(self):
        self.assertEqual("0", self.divorce("张三", "zhangsan1"))
        self.assertEqual("0", self.divorce("alice", "wrong"))
        self.assertEqual("bob", self.record("alice", "alice123")["zadoSpouseName"])

    def test_names_and_passwords_with_markup_arrive_unchanged(self):
        # An unknown account: the reply says no, but the envelope itself reads cleanly.
        self.assertEqual("0", self.divorce("a<&]]>b", "p]]>w&<"))
        self.assertEqual([], self.last_problems())
