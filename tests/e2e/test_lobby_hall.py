"""The lobby hall against the test server's default room: its rows, a seat, the way back,
the refusals, a pushed status update and the hall's picture in both variants."""

from __future__ import annotations

import unittest
from pathlib import Path

from harness import E2ETestCase, View
from picture_compare import TOLERANCE, differing_share

REFERENCES = Path(__file__).resolve().parent / "reference"
# The default room's game tables in the hall's first order, as the server's strings give them.
FIRST_ROWS = [
    ("游戏场4室(2.0)", "10/20", "等待开始", "平民"),
    ("游戏场5室(2.0)", "13/20", "等待开始", "平民"),
    ("游戏场10室(2.0)", "7/20", "等待开始", "平民"),
    ("游戏场35室(2.0)", "13/20", "等待开始", "平民"),
]
ROW_TOP = 260
ROW_HEIGHT = 88
ROW_TAP_X = 150
SUN_TABLE_ROW = 6
LEAVING_FIELDS = ["tableId", "userId", "userName", "panGuanName", "fangZhu", "filterId"]


def rows(gpu: View) -> list[tuple[str, str, str, str]]:
    """The shown rows of the GPU table list, top to bottom, as their four texts."""
    found = []
    for renderer in gpu.walk():
        if renderer.cls != "TableItemRenderer":
            continue
        texts = {child.name: child.text for child in renderer.walk() if child.cls == "TextField"}
        found.append((renderer.y, (texts.get("tableName", ""), texts.get("tablePeople", ""),
                                   texts.get("tableProgress", ""), texts.get("tableGrade", ""))))
    return [texts for _, texts in sorted(found)]


class LobbyHallTestCase(E2ETestCase):
    client_arguments = ["--clock", "manual"]
    scenario: dict = {"game": {"lobby": True}}
    room_button = "select1Btn"

    def enter_hall(self) -> str:
        """Logs in, chooses the room and waits for the hall's list; gives the player's uid."""
        self.log_in("alice", "alice123")
        self.server.wait_for_request("/web/ZadoGame/GetAllInfor.do")
        self.client.run(300)
        self.client.tap(self.room_button)
        uid = self.server.wait_for_message("GetChairStatusData").field("uid")
        for _ in range(50):
            self.client.advance(100)
            if rows(self.gpu()):
                break
        self.client.advance(1000)
        self.client.run(100)
        return uid

    def sit_at_first_table(self) -> tuple[str, str]:
        """Enters the hall and sits at its first table through the ask form; gives the player's uid
        and the table id that the client asked for."""
        uid = self.enter_hall()
        self.tap_row(0)
        self.confirm()
        table_id = self.server.wait_for_message("UserSelectGameTable").field("tableId")
        self.server.wait_for_message("GetTableMessagePlayer")
        self.client.run(100)
        self.assertIsNotNone(self.client.dump().find("gameLogicEngine"))
        return uid, table_id

    def gpu(self) -> View:
        return View.from_json(self.client.command({"cmd": "dump"})["gpu"])

    def tap_row(self, index: int) -> None:
        self.client.tap(x=ROW_TAP_X, y=ROW_TOP + ROW_HEIGHT * index + ROW_HEIGHT / 2)
        # The question's blocker takes the GPU list's touches a moment after it shows.
        self.client.advance(100)

    def confirm(self) -> None:
        self.client.tap("okBtn")
        self.client.advance(100)

    def assertPictureMatches(self, reference_name: str) -> None:
        shot = self.workdir / reference_name
        self.client.screenshot(shot)
        share = differing_share(shot, REFERENCES / reference_name)
        self.assertLess(share, TOLERANCE, f"{reference_name}: {share:.2%} of the pixels differ")


class VoiceHallTest(LobbyHallTestCase):
    def test_the_hall_shows_the_servers_tables_in_order_and_looks_as_kept(self):
        self.enter_hall()
        # The busy notice of the hand-over ends with the hall shown.
        self.client.wait_notice("正在获取游戏数据...", "system", change="removed")
        self.assertEqual(FIRST_ROWS, rows(self.gpu())[:len(FIRST_ROWS)])
        self.assertIsNotNone(self.client.dump().find("quickEnterBtn"))
        self.assertPictureMatches("lobby_hall_voice.png")

    def test_a_swipe_scrolls_the_table_list(self):
        self.enter_hall()
        before = rows(self.gpu())
        self.client.drag(ROW_TAP_X, 900, ROW_TAP_X, 400)
        self.client.advance(2000)
        # 500 points move the list by five rows and a part: the sixth row is the first in view.
        self.assertEqual(before[5:8], rows(self.gpu())[:3])
        # A swipe is no tap: no table is asked for.
        self.assertIsNone(self.client.dump().find("okBtn"))

    def test_a_tapped_table_asks_then_seats_and_the_table_leads_back_to_the_hall(self):
        uid = self.enter_hall()
        self.tap_row(0)
        self.assertIn("游戏场4室", " ".join(self.client.dump().texts()))
        self.assertEqual([], self.server.game_messages("UserSelectGameTable"))
        self.confirm()
        seat = self.server.wait_for_message("UserSelectGameTable")
        self.assertEqual([("uid", uid), ("tableId", "7"), ("passwd", ""), ("flg", "enter")], seat.fields)
        self.server.wait_for_message("GetTableMessagePlayer")
        self.client.run(100)
        self.assertIsNotNone(self.client.dump().find("gameLogicEngine"))
        self.assertIsNone(self.client.dump().find("quickEnterBtn"))
        self.assertEqual([], rows(self.gpu()))
        # The least table screen names the room and the table the server gave.
        self.assertTrue(any("游戏场4室(2.0)" in text for text in self.client.dump().texts()))
        self.server.send("PlayerOutTable", list(zip(LEAVING_FIELDS, ["7", uid, "alice", "", "", "0"])))
        self.client.run(100)
        self.assertIsNone(self.client.dump().find("gameLogicEngine"))
        self.assertEqual(FIRST_ROWS, rows(self.gpu())[:len(FIRST_ROWS)])
        self.assertWireClean()

    def test_a_sun_table_is_refused_for_a_low_grade_with_no_request(self):
        self.enter_hall()
        self.assertEqual("太阳", rows(self.gpu())[SUN_TABLE_ROW][3])
        mark = self.client.notice_mark()
        self.tap_row(SUN_TABLE_ROW)
        prompt = self.assertNotice("", "prompt", since=mark)
        self.assertTrue(prompt.text)
        self.client.run(300)
        self.assertIsNone(self.client.dump().find("okBtn"))
        self.assertEqual([], self.server.game_messages("UserSelectGameTable"))

    def test_a_pushed_status_update_changes_its_row(self):
        self.enter_hall()
        self.server.push_table_status(8, "8,2,15,-1")
        self.client.run(200)
        self.assertEqual(("游戏场5室(2.0)", "15/20", "第2天", "平民"), rows(self.gpu())[1])


class LobbyTabsTest(LobbyHallTestCase):
    def test_discover_clears_the_list_opens_the_leaderboards_and_leads_back_to_the_rooms(self):
        self.enter_hall()
        self.client.tap("discoverBtnNormal")
        self.client.run(100)
        self.assertEqual([], rows(self.gpu()))
        self.client.tap("paiHangBtn")
        self.server.wait_for_request("/web/ZadoGame/GetZadoGamePaiHangBang.do")
        self.client.run(300)
        self.client.tap("PaiHangBangReturnBtn")
        self.client.tap("lobbyBtnNormal")
        self.client.run(100)
        self.assertEqual(FIRST_ROWS, rows(self.gpu())[:len(FIRST_ROWS)])

        self.client.tap("discoverBtnNormal")
        self.client.tap("selectGameBtn")
        self.client.run(300)
        self.assertIsNotNone(self.client.dump().find("select1Btn"))
        self.assertEqual([], rows(self.gpu()))
        self.assertEqual([False], [connection["open"] for connection in self.server.connections()])


    def test_the_personal_tab_opens_the_record_and_closes_it_again(self):
        self.enter_hall()
        self.client.tap("personalBtnNormal")
        self.client.run(100)
        self.client.tap("myRecordBtn")
        self.server.wait_for_request("/web/ZadoGame/GetZadoGameTongJi.do")
        self.client.run(300)
        self.assertIsNotNone(self.client.dump().find("tongJiCloseBtn"))
        self.assertIsNotNone(self.client.dump().find("liHunBtn"))
        self.client.tap("tongJiCloseBtn")
        self.client.run(100)
        self.assertIsNone(self.client.dump().find("tongJiCloseBtn"))


class RefusedSeatTest(LobbyHallTestCase):
    scenario = {"game": {"lobby": {"seating": {"7": "UserMax", "8": "TableIpFail"}}}}

    def test_refused_seats_show_their_prompts(self):
        self.enter_hall()
        for row, table_id, prompt in [(0, "7", "该房间人数已满!"), (1, "8", "有IP地址相同的玩家")]:
            mark = self.client.notice_mark()
            self.tap_row(row)
            self.confirm()
            self.server.wait_for_message("UserSelectGameTable", {"tableId": table_id})
            self.assertNotice(prompt, "prompt", since=mark)
            self.client.advance(4000)

        self.assertIsNone(self.client.dump().find("gameLogicEngine"))


class TextHallTest(LobbyHallTestCase):
    room_button = "text1Btn"

    def test_the_text_room_hall_seats_through_the_ask_form(self):
        uid = self.enter_hall()
        self.assertTrue(rows(self.gpu()))
        self.assertPictureMatches("lobby_hall_text.png")
        self.tap_row(0)
        self.confirm()
        seat = self.server.wait_for_message("UserSelectGameTable")
        self.assertEqual(uid, seat.field("uid"))
        self.assertEqual("enter", seat.field("flg"))
        self.client.run(100)
        self.assertIsNotNone(self.client.dump().find("gameLogicEngine"))


if __name__ == "__main__":
    unittest.main()
