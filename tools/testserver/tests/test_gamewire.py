"""Cutting the client's stream and reading, checking and building messages."""

from __future__ import annotations

import unittest

from zadoserver import xmldoc
from zadoserver.gamewire import Frame, FrameReader, build_server_message, load_client_kinds, parse_client_message

from .support import client_message

KINDS = load_client_kinds()


def feed_all(chunks: list[bytes]) -> list[Frame]:
    reader = FrameReader()
    return [frame for chunk in chunks for frame in reader.feed(chunk)]


class FrameReaderTest(unittest.TestCase):
    def test_lines_complete_across_reads_and_multibyte_characters(self):
        text = "<A><B><N><![CDATA[张三]]></N></B></A>\n".encode()
        cut = text.index("张".encode()) + 1  # inside the three bytes of one character
        frames = feed_all([b"<X/>\n<Y/", b">\n" + text[:cut], text[cut:]])
        self.assertEqual(["<X/>", "<Y/>", "<A><B><N><![CDATA[张三]]></N></B></A>"], [f.text for f in frames])
        self.assertTrue(all(not f.problems for f in frames))

    def test_preamble_is_taken_only_at_the_start(self):
        preamble = b"GET / HTTP/1.1\r\nHost:127.0.0.1:8000\r\n\r\n"
        frames = feed_all([preamble[:3], preamble[3:20], preamble[20:] + b"<UserLogin/>\n", b"GET / x\n"])
        self.assertEqual([(True, []), (False, []), (False, [])], [(f.preamble, f.problems) for f in frames])
        self.assertEqual(preamble.decode(), frames[0].text)

    def test_a_preamble_of_another_shape_is_flagged(self):
        frames = feed_all([b"GET / HTTP/1.1\r\nHost: 127.0.0.1:8000\r\n\r\n"])
        self.assertTrue(frames[0].preamble)
        self.assertEqual(1, len(frames[0].problems))

    def test_line_faults_are_flagged(self):
        frames = feed_all([b"<X/>\r\n", b"\xff<Y/>\n"])
        self.assertIn("carriage return", frames[0].problems[0])
        self.assertIn("not UTF-8", frames[1].problems[0])

    def test_the_unfinished_rest_waits(self):
        reader = FrameReader()
        self.assertEqual([], reader.feed(b"<UserLogin><root>"))
        self.assertEqual(b"<UserLogin><root>", reader.pending)


class ParseClientMessageTest(unittest.TestCase):
    def parse(self, text: str):
        return parse_client_message(Frame(text), KINDS)

    def test_a_well_formed_login_has_no_problems_and_cdata_split_is_joined(self):
        message = self.parse(client_message("UserLogin", [("userName", "a]]>b"), ("passWord", "p"), ("gameroomId", "1"),
                                                          ("version", "1.00"), ("deviceType", "android")]))
        self.assertEqual(("UserLogin", "root", []), (message.kind, message.group.name, message.problems))
        self.assertEqual("a]]>b", message.group.value("userName"))
        self.assertTrue(message.checked)

    def test_departures_from_the_kind_table(self):
        cases = [
            (client_message("A", [("N", "x")], cdata=False), "field <N> is written as text, expected CDATA"),
            (client_message("A", [("N", "x")], wrapper="root"), "group is <root>, expected <B>"),
            (client_message("GetChairStatusData", [("userId", "1")]), "fields are ['userId'], expected ['uid']"),
            ("<A> <B><N><![CDATA[x]]></N></B></A>", "<A> holds text beside its elements"),
            ('<A x="1"><B><N><![CDATA[x]]></N></B></A>', "<A> has attributes ['x']"),
            ("<A><B><N><![CDATA[x]]></N></B><B/></A>", "<A> holds 2 groups, not one"),
            (client_message("UserSelectGameTable", [("uid", "1"), ("tableId", "2"), ("passwd", ""), ("flg", "enter")]),
             "field <uid> is written as cdata, expected plain text"),
        ]
        for text, problem in cases:
            with self.subTest(problem=problem):
                self.assertIn(problem, self.parse(text).problems)

    def test_unknown_kinds_are_read_unchecked_and_broken_text_is_kept(self):
        unknown = self.parse("<ClientFly><root><c0>1</c0></root></ClientFly>")
        self.assertEqual(("ClientFly", [["c0", "1"]], False, []),
                         (unknown.kind, unknown.group.as_json(), unknown.checked, unknown.problems))
        broken = self.parse("<A><B>")
        self.assertEqual((None, "<A><B>"), (broken.kind, broken.raw))
        self.assertTrue(broken.problems[0].startswith("not XML"))


class BuildServerMessageTest(unittest.TestCase):
    def test_fields_stand_inside_a_group_and_values_come_back_unchanged(self):
        text = build_server_message("GMMsg", [[("c0", 'a<b & "c" ]]> 张')], [("c0", 2)]])
        self.assertTrue(text.endswith("</over>"))
        root = xmldoc.parse(text[: -len("</over>")]).root
        self.assertEqual("GMMsg", root.name)
        self.assertEqual([[('c0', 'a<b & "c" ]]> 张')], [("c0", "2")]],
                         [[(f.name, f.value) for f in group.elements] for group in root.elements])

    def test_cdata_values(self):
        text = build_server_message("GMMsg", [[("c0", "x]]>y")]], as_cdata=True)
        field = xmldoc.parse(text[: -len("</over>")]).root.elements[0].elements[0]
        self.assertEqual(("x]]>y", "cdata"), (field.value, field.form))
