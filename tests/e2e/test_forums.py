"""Both forums from the lobby's discover screen against the test server's forums: the first
page of posts, a post opened with its replies paged both ways, a paid reply and a paid post
that the page shows, a moderator's deletion of a reply and of a post, and the
master-apprentice forum with requests of its own. The screens are compared with kept
pictures."""

from __future__ import annotations

from harness import ZadoClient
from test_family import FamilyCase

POST_PAGE = "/web/ZadoGame/GetZadoPostByPage.do"
REPLY_PAGE = "/web/ZadoGame/GetZadoPostRepyByPage.do"
SEND_REPLY = "/web/ZadoGame/UserSendPostReply.do"
SEND_POST = "/web/ZadoGame/UserSendPost.do"
DELETE_POST = "/web/ZadoGame/UserDeletePost.do"
DELETE_REPLY = "/web/ZadoGame/UserDeletePostReply.do"
TEACHER_POST_PAGE = "/web/ZadoGame/GetTeacherZadoPostByPage.do"
TEACHER_REPLY_PAGE = "/web/ZadoGame/GetZadoTeacherPostRepyByPage.do"
TEACHER_SEND_REPLY = "/web/ZadoGame/UserSendTeacherPostReply.do"
TEACHER_SEND_POST = "/web/ZadoGame/UserSendTeacherPost.do"


class ForumCase(FamilyCase):
    def open_family(self, client: ZadoClient) -> None:
        """Opens the general forum in place of the family screen."""
        before = len(self.server.web_requests(POST_PAGE))
        client.tap("friendCenterBtn")
        self.wait_requests(POST_PAGE, before + 1)
        client.run(200)

    def reloads(self, client: ZadoClient, tap: str, path: str, page: str) -> list[str]:
        """Taps the control whose request reloads a page; gives the request's letter once the
        page it reloads has come."""
        pages = len(self.server.web_requests(page))
        letter = self.act(client, tap, path)
        self.wait_requests(page, pages + 1)
        client.run(200)
        return letter

    def tap_first(self, client: ZadoClient, name: str) -> None:
        """Taps the first view of that name in the screen's order: the first cell's."""
        view = next(view for view in client.dump().walk() if view.name == name)
        client.tap(x=view.x + view.width / 2, y=view.y + view.height / 2)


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


class ModeratorForumTest(ForumCase):
    def test_a_moderator_pages_a_posts_replies_and_deletes_a_reply_and_a_post(self):
        bob = self.client
        self.enter_as(bob, "bob")
        self.tap_first(bob, "OpenPostBtn")
        post_id = self.wait_requests(REPLY_PAGE, 1)[-1]["letter"][0]
        bob.run(200)
        self.assertIn("1/2", self.texts(bob), "the ninth post has six replies")
        self.assertEqual([post_id, "2"], self.act(bob, "PageDownBtnPic", REPLY_PAGE))
        texts = self.texts(bob)
        self.assertIn("2/2", texts)
        self.assertEqual(["回复5", "回复6"], [text for text in texts if text.startswith("回复")])
        self.assertEqual([post_id, "1"], self.act(bob, "PageUpBtnPic", REPLY_PAGE))
        self.assertIn("1/2", self.texts(bob))

        # The delete button on top is the fourth row's.
        self.reloads(bob, "DeletePostBtn", DELETE_REPLY, REPLY_PAGE)
        self.assertEqual(["回复1", "回复2", "回复3", "回复5"],
                         [text for text in self.texts(bob) if text.startswith("回复")])
        bob.tap("SmallCloseBtn")
        bob.run(100)
        self.reloads(bob, "DeletePostBtn", DELETE_POST, POST_PAGE)
        posts = [text[:3] for text in self.texts(bob) if text.startswith("第")]
        self.assertEqual(["第9帖", "第8帖", "第7帖", "第5帖"], posts)


class TeacherForumTest(ForumCase):
    def open_family(self, client: ZadoClient) -> None:
        """Opens the master-apprentice forum in place of the family screen."""
        client.tap("shiTuXinXiBtn")
        self.wait_requests(TEACHER_POST_PAGE, 1)
        client.run(200)

    def test_a_player_replies_and_posts_with_the_forums_own_requests(self):
        alice = self.client
        self.enter_as(alice, "alice")
        self.assertIn("1/1", self.texts(alice))
        alice.tap("OpenPostBtn")
        self.wait_requests(TEACHER_REPLY_PAGE, 1)
        alice.run(200)
        self.type_into(alice, "PostReplContentInputTextUIField", "师父好")
        self.assertEqual("师父好", self.reloads(alice, "SendPostReplyBtn", TEACHER_SEND_REPLY,
                                                  TEACHER_REPLY_PAGE)[-1])
        self.assertIn("2楼 alice", " ".join(self.texts(alice)))
        alice.tap("SmallCloseBtn")
        alice.run(100)

        alice.tap("SendPostBtn")
        alice.run(100)
        self.type_into(alice, "PostContentInputTextUIField", "收徒：每晚八点")
        self.assertPicture(alice, "forum_post_send_dialog.png")
        self.reloads(alice, "CreatePostBtn", TEACHER_SEND_POST, TEACHER_POST_PAGE)
        self.assertIn("收徒：每晚八点", self.texts(alice))
        self.assertEqual([], self.server.web_requests(POST_PAGE), "the general forum is not asked")


if __name__ == "__main__":
    import unittest
    unittest.main()
