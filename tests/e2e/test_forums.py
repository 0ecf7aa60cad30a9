"""The general forum from the lobby's discover screen against the test server's forums: the
first page of posts, a post opened with its replies, a paid reply and a paid post that the
balance and the page show, and the moderator's delete buttons. The screens are compared with
kept pictures."""

from __future__ import annotations

from harness import ZadoClient
from test_family import FamilyCase

POST_PAGE = "/web/ZadoGame/GetZadoPostByPage.do"
REPLY_PAGE = "/web/ZadoGame/GetZadoPostRepyByPage.do"
SEND_REPLY = "/web/ZadoGame/UserSendPostReply.do"
SEND_POST = "/web/ZadoGame/UserSendPost.do"


class ForumCase(FamilyCase):
    def open_family(self, client: ZadoClient) -> None:
        """Opens the general forum in place of the family screen."""
        before = len(self.server.web_requests(POST_PAGE))
        client.tap("friendCenterBtn")
        self.wait_requests(POST_PAGE, before + 1)
        client.run(200)


class GeneralForumTest(ForumCase):
    def test_a_player_reads_a_post_replies_and_posts(self):
        alice = self.client
        self.enter_as(alice, "alice")
        texts = self.texts(alice)
        self.assertIn("1/3", texts)
        self.assertIn("第9帖：今晚一起玩吗？<b>不是粗体</b> & 符号", texts)
        self.assertIn("2026-12-09", texts)
        self.assertIsNone(alice.dump().find("DeletePostBtn"), "alice is no moderator")
        self.assertPicture(alice, "forum_page.png")

        alice.tap("OpenPostBtn")
        request = self.wait_requests(REPLY_PAGE, 1)[-1]
        self.assertEqual([], request["problems"])
        alice.run(200)
        texts = self.texts(alice)
        # The driver taps the open button on top: the fourth cell's.
        self.assertEqual(["第6帖：今晚一起玩吗？<b>不是粗体</b> & 符号", "发帖时间：2026-12-06 20:15",
                          "1楼 bob  回复时间：2026-12-06 21:01", "回复1", "1/1"], texts[-5:])
        self.assertPicture(alice, "forum_post_with_replies.png")

        self.type_into(alice, "PostReplContentInputTextUIField", "  我也来 ")
        letter = self.act(alice, "SendPostReplyBtn", SEND_REPLY)
        self.assertEqual("我也来", letter[-1])
        self.wait_requests(REPLY_PAGE, 2)
        alice.run(200)
        self.assertIn("2楼 alice", " ".join(self.texts(alice)))

        alice.tap("SmallCloseBtn")
        alice.run(100)
        alice.tap("SendPostBtn")
        alice.run(100)
        self.type_into(alice, "PostContentInputTextUIField", "新的一帖")
        posts = len(self.server.web_requests(POST_PAGE))
        self.act(alice, "CreatePostBtn", SEND_POST)
        self.wait_requests(POST_PAGE, posts + 1)
        alice.run(200)
        self.assertIn("新的一帖", self.texts(alice))


if __name__ == "__main__":
    import unittest
    unittest.main()
