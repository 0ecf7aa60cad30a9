"""The family screen from the lobby's discover screen against the test server's families: a
member's view, the leader's notice, promotions, demotions and a fire that the fired member's
client hears of, the leader's tools with the service's refusals, a transfer and a dismissal,
and a member who quits with the word "quit". The screens are compared with kept pictures."""

from __future__ import annotations

import os
import shutil
import time
import unittest
import urllib.request
from pathlib import Path

from harness import ZadoClient
from picture_compare import TOLERANCE, differing_share
from test_lobby_hall import LobbyHallTestCase

REFERENCES = Path(__file__).resolve().parent / "reference"
# Set to write the screenshots as the new references instead of comparing with them.
UPDATE_VARIABLE = "ZADO_UPDATE_REFERENCES"
INFO_PATH = "/web/ZadoGame/GetMyFamilyInfo.do"
ACCOUNTS = {"alice": ("alice123", "10001"), "bob": ("bob12345", "10002"), "张三": ("zhangsan1", "10007")}
FAMILY_PASSWORD = "family123"
# The member table's rows in the design screen: the 480 x 320 family layout is shown 1.5 times
# larger from y = 400; rows are 24 apart from y = 92, their middle 147 from x = 150.
ROW_X = 1.5 * (150 + 147)
ROW_TOP = 400 + 1.5 * (92 + 12)
ROW_STEP = 1.5 * 24
PROMPT_MS = 4100


def letter(*values: str) -> bytes:
    return ("<r><i>" + "".join(f"<{chr(ord('a') + i)}><![CDATA[{v}]]></{chr(ord('a') + i)}>"
                               for i, v in enumerate(values)) + "</i></r>").encode("utf-8")


class FamilyCase(LobbyHallTestCase):
    def enter_as(self, client: ZadoClient, name: str) -> None:
        """The client logs in as name, enters the hall and opens the family screen from the
        discover screen; waits for the family information to be shown."""
        self.client = client
        password, uid = ACCOUNTS[name]
        self.log_in(name, password)
        for _ in range(50):
            client.run(100)
            if client.dump().find("select1Btn"):
                break
        client.tap("select1Btn")
        self.server.wait_for_message("GetChairStatusData", {"uid": uid})
        client.advance(1000)
        client.run(200)
        client.tap("discoverBtnNormal")
        client.run(100)
        self.open_family(client)

    def open_family(self, client: ZadoClient) -> None:
        before = len(self.server.web_requests(INFO_PATH))
        client.tap("familyBtn")
        self.wait_requests(INFO_PATH, before + 1)
        client.run(200)

    def wait_requests(self, path: str, count: int) -> list[dict]:
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            requests = self.server.web_requests(path)
            if len(requests) >= count:
                return requests
            time.sleep(0.02)
        self.fail(f"{path} was asked {len(self.server.web_requests(path))} times, not {count}")

    def act(self, client: ZadoClient, tap: str, path: str, reloads: bool = False) -> list[str]:
        """Taps the control that sends the request and waits for it (and for its reload); gives
        the request's letter."""
        sent = len(self.server.web_requests(path))
        infos = len(self.server.web_requests(INFO_PATH))
        client.tap(tap)
        request = self.wait_requests(path, sent + 1)[-1]
        self.assertEqual([], request["problems"])
        if reloads:
            self.wait_requests(INFO_PATH, infos + 1)
        client.run(200)
        return request["letter"]

    def tap_row(self, client: ZadoClient, index: int) -> None:
        client.tap(x=ROW_X, y=ROW_TOP + ROW_STEP * index)
        client.run(50)

    def type_into(self, client: ZadoClient, field: str, text: str) -> None:
        client.tap_and_type(field, text)

    def close_prompt(self, client: ZadoClient) -> None:
        client.advance(PROMPT_MS)
        client.run(50)

    def refused(self, client: ZadoClient, tap: str, path: str, prompt: str) -> None:
        mark = client.notice_mark()
        self.act(client, tap, path)
        self.assertNotice(prompt, since=mark)
        self.close_prompt(client)

    def post_as(self, name: str, operation: str, *values: str) -> None:
        """Changes the service's families behind the clients' backs, as that player's other
        device would."""
        request = urllib.request.Request(f"{self.server.web_url}/web/ZadoGame/{operation}.do",
                                         letter(name, ACCOUNTS[name][0], *values),
                                         {"Content-Type": "text/xml"})
        with urllib.request.urlopen(request, timeout=5) as reply:
            self.assertIn("<a>1</a>", reply.read().decode("utf-8"))

    def assertPicture(self, client: ZadoClient, name: str) -> None:
        shot = self.workdir / name
        client.run(100)
        client.screenshot(shot)
        reference = REFERENCES / name
        if os.environ.get(UPDATE_VARIABLE):
            shutil.copyfile(shot, reference)
            return
        share = differing_share(shot, reference)
        self.assertLess(share, TOLERANCE, f"{name}: {share:.2%} of the pixels differ")

    def texts(self, client: ZadoClient) -> list[str]:
        return client.dump().texts()


class FamilyLeaderTest(FamilyCase):
    def test_a_member_sees_the_family_and_the_leader_manages_it_down_to_its_dismissal(self):
        bob = self.client
        self.enter_as(bob, "bob")
        texts = self.texts(bob)
        for shown in ("暗夜猎手", "AY", "alice", "4", "980", "欢迎加入<暗夜>家族 & 一起玩", "<b>影子</b>",
                      "副族长", "精英", "成员", "族长"):
            self.assertIn(shown, texts)
        self.assertPicture(bob, "family_screen.png")
        mark = bob.notice_mark()
        bob.tap("LeaderWayBtn")
        self.assertNotice("只有族长才可以使用此功能！", since=mark)

        alice = self.another_client("alice")
        self.enter_as(alice, "alice")
        # The notice: the leader's edit is sent trimmed and kept.
        self.type_into(alice, "familyNoticeText", " 周五集合 ")
        mark = alice.notice_mark()
        letter_sent = self.act(alice, "ConfirmSmallBtn", "/web/ZadoGame/ModifyNotice.do")
        self.assertEqual(["alice", "alice123", "欢迎加入<暗夜>家族 & 一起玩 周五集合"], letter_sent)
        self.assertNotice("修改公告成功！", since=mark)
        self.close_prompt(alice)

        # bob (row 1) is promoted to elite and demoted again, each at once and reloaded.
        self.tap_row(alice, 1)
        self.assertPicture(alice, "family_member_popup.png")
        self.assertEqual(["alice", "alice123", "10002"],
                         self.act(alice, "PromotionBtn", "/web/ZadoGame/MemeberPromotion.do", reloads=True))
        self.assertEqual(2, self.texts(alice).count("精英"))
        self.tap_row(alice, 1)
        self.act(alice, "DemotionBtn", "/web/ZadoGame/MemeberDemotion.do", reloads=True)
        self.assertEqual(1, self.texts(alice).count("精英"))
        # Made vice leader behind the leader's back, bob cannot be promoted further.
        self.post_as("alice", "MemeberPromotion", "10002")
        self.post_as("alice", "MemeberPromotion", "10002")
        self.tap_row(alice, 1)
        self.refused(alice, "PromotionBtn", "/web/ZadoGame/MemeberPromotion.do", "要升职的人已经是副族长，不能再提升了。")

        # Fired, bob hears of it from the game server and sees his family screen emptied.
        infos = len(self.server.web_requests(INFO_PATH))
        self.tap_row(alice, 1)
        self.act(alice, "FireBtn", "/web/ZadoGame/FireMemeber.do", reloads=True)
        self.server.wait_for_message("SendLeaveFamily", {"a": "10002"})
        bob.advance(100)
        self.client = bob
        self.assertNotice("您已经离开了家族。")
        self.wait_requests(INFO_PATH, infos + 2)
        bob.run(200)
        self.assertTrue(bob.dump().find("NoFamilyBGPic"))
        self.client = alice
        self.assertNotIn("bob", self.texts(alice))

        # The leader's tools, and the leader cannot quit.
        mark = alice.notice_mark()
        alice.tap("QuitFamilyBtn")
        self.assertNotice("请先撤销您的族长身份再退出。", since=mark)
        self.close_prompt(alice)
        alice.tap("LeaderWayBtn")
        alice.run(50)
        self.assertPicture(alice, "family_leader_menu.png")
        alice.tap("AuthorityBtn")
        alice.run(50)
        self.assertPicture(alice, "family_authority.png")
        alice.tap("GuanBiBtn")

        alice.tap("LeaderWayBtn")
        alice.tap("ModifyPasswordBtn")
        for field, text in (("oldFamilyPassword", "wrongpw"), ("newFamilyPassword1", "newpass1"),
                            ("newFamilyPassword2", "newpass1")):
            self.type_into(alice, field, text)
        self.assertPicture(alice, "family_password_dialog.png")
        self.refused(alice, "MsgQDBtnPic", "/web/ZadoGame/ModifyFamilyPassword.do", "您的原始密码错误。")
        alice.tap("MsgCancelBtnPic")
        alice.tap("LeaderWayBtn")
        alice.tap("ModifyPasswordBtn")
        for field, text in (("oldFamilyPassword", FAMILY_PASSWORD), ("newFamilyPassword1", "newpass1"),
                            ("newFamilyPassword2", "newpass1")):
            self.type_into(alice, field, text)
        self.refused(alice, "MsgQDBtnPic", "/web/ZadoGame/ModifyFamilyPassword.do", "密码修改成功，请牢记您的密码。")
        self.assertIsNone(alice.dump().find("modifyFamilyPasswordUI"))

        # The transfer's refusals, then the transfer itself.
        for name, password, prompt in (("nobody", "newpass1", "您要转让的人不存在。"),
                                       ("starlord", "newpass1", "您要转让的人不是本家族的人。"),
                                       ("alice", "newpass1", "不能转让给自己。"),
                                       ("张三", FAMILY_PASSWORD, "密码错误！")):
            alice.tap("LeaderWayBtn")
            alice.tap("FamilyAssignBtn")
            self.type_into(alice, "assignToName", name)
            self.type_into(alice, "assignFamilyPassword", password)
            if name == "nobody":
                self.assertPicture(alice, "family_assign_dialog.png")
            self.refused(alice, "MsgQDBtnPic", "/web/ZadoGame/AssignFamily.do", prompt)
            alice.tap("MsgCancelBtnPic")
        alice.tap("LeaderWayBtn")
        alice.tap("FamilyDismissBtn")
        self.type_into(alice, "dismissWord", "quit")
        self.type_into(alice, "dismissFamilyPassword", FAMILY_PASSWORD)
        self.assertPicture(alice, "family_dismiss_dialog.png")
        self.refused(alice, "MsgQDBtnPic", "/web/ZadoGame/DismissFamily.do", "密码错误！")
        alice.tap("MsgCancelBtnPic")

        alice.tap("LeaderWayBtn")
        alice.tap("FamilyAssignBtn")
        self.type_into(alice, "assignToName", "张三")
        self.type_into(alice, "assignFamilyPassword", "newpass1")
        self.act(alice, "MsgQDBtnPic", "/web/ZadoGame/AssignFamily.do", reloads=True)
        self.assertIsNone(alice.dump().find("assignFamilyUI"))
        mark = alice.notice_mark()
        alice.tap("LeaderWayBtn")
        self.assertNotice("只有族长才可以使用此功能！", since=mark)
        self.close_prompt(alice)

        # Leader again (from 张三's other device), alice reopens the screen and dismisses.
        self.post_as("张三", "AssignFamily", "alice", "newpass1")
        alice.tap("GuanBiBtn")
        alice.run(50)
        self.open_family(alice)
        alice.tap("LeaderWayBtn")
        alice.tap("FamilyDismissBtn")
        self.type_into(alice, "dismissWord", " quit ")
        self.type_into(alice, "dismissFamilyPassword", "newpass1")
        mark = alice.notice_mark()
        self.act(alice, "MsgQDBtnPic", "/web/ZadoGame/DismissFamily.do", reloads=True)
        self.server.wait_for_message("SendLeaveFamily", {"a": "10001,10007,20001"})
        self.assertNotice("您已经离开了家族。", since=mark)
        alice.run(300)
        self.assertTrue(alice.dump().find("NoFamilyBGPic"))
        self.assertWireClean()


class FamilyQuitTest(FamilyCase):
    def test_a_member_quits_with_the_word_quit_and_then_sees_the_no_family_cover(self):
        self.enter_as(self.client, "张三")
        self.assertIn("暗夜猎手", self.texts(self.client))
        self.client.tap("QuitFamilyBtn")
        self.type_into(self.client, "quitWord", "QUIT")
        self.assertPicture(self.client, "family_quit_dialog.png")
        mark = self.client.notice_mark()
        self.client.tap("MsgQDBtnPic")
        self.assertNotice("输入错误！", since=mark)
        self.close_prompt(self.client)
        self.assertTrue(self.client.dump().find("quitFamilyUI"))
        self.client.tap("quitWord")
        for _ in "QUIT":
            self.client.key("Backspace")
        self.client.type_text(" quit ")
        mark = self.client.notice_mark()
        self.assertEqual(["张三", "zhangsan1"],
                         self.act(self.client, "MsgQDBtnPic", "/web/ZadoGame/QuitFamily.do", reloads=True))
        self.server.wait_for_message("SendLeaveFamily", {"a": "10007"})
        self.assertNotice("您已经离开了家族。", since=mark)
        self.client.run(300)
        self.assertTrue(self.client.dump().find("NoFamilyBGPic"))
        self.close_prompt(self.client)
        self.assertPicture(self.client, "family_no_family.png")
        self.client.tap("NoFamilyJoinBtnPic")
        self.client.run(50)
        self.assertTrue(self.client.dump().find("allFamilyUI"))
        self.assertWireClean()


# The review window's rows in the design screen: 37 apart from y = 70, 24 high; agree 285 and
# refuse 341 from the window's left at x = 60, each 50 wide.
REVIEW_ROW_TOP = 400 + 1.5 * (70 + 12)
REVIEW_ROW_STEP = 1.5 * 37
AGREE_X = 1.5 * (60 + 260 + 25)
REFUSE_X = 1.5 * (60 + 316 + 25)
REVIEW_FAMILIES = [{
    "id": 5, "name": "暗夜猎手", "nickname": "AY", "password": "family123", "strength": 10,
    "members": [{"uid": 10001, "name": "alice", "position": 1, "score": 300}],
    "applications": [{"uid": 20011, "name": "路人甲", "score": 120}, {"uid": 10002, "name": "bob", "score": 80},
                     {"uid": 20012, "name": "<i>路人乙</i>", "score": 5}],
}]


class FamilyReviewTest(FamilyCase):
    scenario = {"game": {"lobby": True}, "web": {"families": REVIEW_FAMILIES}}

    def test_the_leader_agrees_to_one_applicant_who_hears_of_it_and_refuses_another(self):
        bob = self.client
        self.enter_as(bob, "bob")
        self.assertTrue(bob.dump().find("NoFamilyBGPic"))
        alice = self.another_client("alice")
        self.enter_as(alice, "alice")
        self.act(alice, "RecruitMemberBtn", "/web/ZadoGame/GetApplyMember.do")
        texts = self.texts(alice)
        for shown in ("路人甲", "bob", "<i>路人乙</i>", "120", "1/1"):
            self.assertIn(shown, texts)
        self.assertPicture(alice, "family_review.png")

        sent = len(self.server.web_requests("/web/ZadoGame/AgreeApply.do"))
        alice.tap(x=AGREE_X, y=REVIEW_ROW_TOP + REVIEW_ROW_STEP)
        request = self.wait_requests("/web/ZadoGame/AgreeApply.do", sent + 1)[-1]
        self.assertEqual(["alice", "alice123", "10002"], request["letter"])
        self.server.wait_for_message("SendJoinFamily", {"a": "10002", "b": "5", "c": "暗夜猎手", "d": "AY"})
        self.client = bob
        self.assertNotice("您已经加入了家族。")
        self.client = alice
        alice.run(200)
        # bob has left the window and stands in the member table behind it.
        self.assertEqual(["路人甲", "<i>路人乙</i>"],
                         [t for t in self.texts(alice) if t in ("路人甲", "<i>路人乙</i>", "bob")][-2:])

        sent = len(self.server.web_requests("/web/ZadoGame/RefuseApply.do"))
        alice.tap(x=REFUSE_X, y=REVIEW_ROW_TOP + REVIEW_ROW_STEP)
        request = self.wait_requests("/web/ZadoGame/RefuseApply.do", sent + 1)[-1]
        self.assertEqual(["alice", "alice123", "20012"], request["letter"])
        alice.run(200)
        texts = self.texts(alice)
        self.assertNotIn("<i>路人乙</i>", texts)
        self.assertIn("路人甲", texts)
        # bob's refreshed family screen shows his new family.
        bob.run(200)
        self.assertIsNone(bob.dump().find("NoFamilyBGPic"))
        self.assertIn("暗夜猎手", self.texts(bob))
        self.assertWireClean()


JOIN_FAMILIES = [
    {"id": 5, "name": "暗夜猎手", "nickname": "AY", "password": "family123", "strength": 10,
     "members": [{"uid": 10001, "name": "alice", "position": 1, "score": 300}],
     "applications": [{"uid": 20011, "name": "路人甲", "score": 120}]},
    {"id": 6, "name": "晨星", "nickname": "CX", "password": "star1234", "strength": 20,
     "members": [{"uid": 20002, "name": "starlord", "position": 1, "score": 500}]},
]


class FamilyJoinTest(FamilyCase):
    scenario = {"game": {"lobby": True}, "web": {"families": JOIN_FAMILIES}}

    def test_a_player_searches_applies_withdraws_and_applies_again_and_the_leader_agrees(self):
        bob = self.client
        self.enter_as(bob, "bob")
        bob.tap("NoFamilyJoinBtnPic")
        bob.run(100)
        texts = self.texts(bob)
        self.assertLess(texts.index("晨星"), texts.index("暗夜猎手"))
        self.assertIn("1/1", texts)
        self.assertPicture(bob, "family_list.png")
        bob.tap("familySearchText")
        bob.type_text("暗夜")
        bob.tap("SearchBtnPic")
        bob.run(50)
        texts = self.texts(bob)
        self.assertIn("暗夜猎手", texts)
        self.assertNotIn("晨星", texts)
        self.assertEqual(["bob", "bob12345", "5"],
                         self.act(bob, "ApplyBtnPic", "/web/ZadoGame/ApplyJoinFamily.do"))
        self.assertTrue(bob.dump().find("CancelBtnPic"))
        self.assertEqual(["bob", "bob12345", "5"], self.act(bob, "CancelBtnPic", "/web/ZadoGame/RevokeApply.do"))
        self.assertTrue(bob.dump().find("ApplyBtnPic"))
        self.act(bob, "ApplyBtnPic", "/web/ZadoGame/ApplyJoinFamily.do")

        alice = self.another_client("alice")
        self.enter_as(alice, "alice")
        self.act(alice, "RecruitMemberBtn", "/web/ZadoGame/GetApplyMember.do")
        texts = self.texts(alice)
        self.assertLess(texts.index("路人甲"), texts.index("bob"))
        sent = len(self.server.web_requests("/web/ZadoGame/AgreeApply.do"))
        alice.tap(x=AGREE_X, y=REVIEW_ROW_TOP + REVIEW_ROW_STEP)
        self.assertEqual(["alice", "alice123", "10002"],
                         self.wait_requests("/web/ZadoGame/AgreeApply.do", sent + 1)[-1]["letter"])
        self.server.wait_for_message("SendJoinFamily", {"a": "10002"})
        self.client = bob
        self.assertNotice("您已经加入了家族。")
        self.client = alice
        alice.run(200)
        alice.tap(x=REFUSE_X, y=REVIEW_ROW_TOP)
        self.assertEqual(["alice", "alice123", "20011"],
                         self.wait_requests("/web/ZadoGame/RefuseApply.do", 1)[-1]["letter"])
        alice.run(200)
        self.assertNotIn("路人甲", self.texts(alice))
        self.assertWireClean()

    def test_a_player_creates_a_family_and_one_with_too_few_beans_is_told(self):
        zhang = self.client
        self.enter_as(zhang, "张三")
        zhang.tap("NoFamilyJoinBtnPic")
        zhang.tap("CreateFamilyBtnPic")
        for field, text in (("createFamilyName", "穷人会"), ("createFamilyNickname", "QR"),
                            ("createFamilyPassword1", "secret1"), ("createFamilyPassword2", "secret1")):
            self.type_into(zhang, field, text)
        self.refused(zhang, "MsgQDBtnPic", "/web/ZadoGame/CreateFamily.do", "您的金豆不足。")
        self.assertTrue(zhang.dump().find("createFamilyUI"))

        bob = self.another_client("bob")
        self.enter_as(bob, "bob")
        bob.tap("NoFamilyJoinBtnPic")
        bob.tap("CreateFamilyBtnPic")
        for field, text in (("createFamilyName", " 狼族 "), ("createFamilyNickname", "WL"),
                            ("createFamilyPassword1", "secret1"), ("createFamilyPassword2", "secret1")):
            self.type_into(bob, field, text)
        self.assertPicture(bob, "family_create_dialog.png")
        self.assertEqual(["bob", "bob12345", "狼族", "WL", "secret1", "secret1"],
                         self.act(bob, "MsgQDBtnPic", "/web/ZadoGame/CreateFamily.do", reloads=True))
        self.server.wait_for_message("SendJoinFamily", {"a": "10002", "c": "狼族", "d": "WL"})
        self.client = bob
        self.assertNotice("您已经加入了家族。")
        bob.run(200)
        texts = self.texts(bob)
        self.assertIn("狼族", texts)
        self.assertIsNone(bob.dump().find("createFamilyUI"))
        bob.tap("GuanBiBtn")
        bob.tap("personalBtnNormal")
        bob.advance(100)
        bob.run(100)
        self.assertIn("87000", self.texts(bob))
        self.assertWireClean()


if __name__ == "__main__":
    unittest.main()
