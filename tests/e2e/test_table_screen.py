"""The table screen at a judged text table of the test server, as a player meets it: the room
chat slides in and out, the dialogs of the menu and the seats open and close, and a short game
fills the logs with its judge's and its players' lines in their colours and ends with the
player's result."""

from __future__ import annotations

import unittest

from picture_compare import differing_share_in
from test_evening import GAME_OVER_BOX, GAME_OVER_OK, EveningTestCase, Player

# Alice holds seat 0, a civilian, beside three scripted players: the killer in seat 1 knocks
# out seat 3 in the night, the day's vote puts the killer out and the good side wins.
SCENARIO = {"game": {"lobby": True, "tables": {"seatOnEntry": True}, "judge": {
    "variant": "text", "seats": ["0", "1", "2", "0"],
    "timing": {"startMs": 1000, "nightMs": 3000, "speechMs": 1500, "scriptedSpeechMs": 500,
               "lastWordsMs": 500, "voteMs": 8000, "debateMs": 1000, "pauseMs": 300},
    "nights": [{"actions": {"1": 3, "2": 1}}],
    "days": [{"votes": {"1": 2, "2": 1}, "speeches": {"1": "我是平民"}}],
    "result": "good"}}}
ALICE = {"userName": "alice", "passWord": "alice123", "userId": 10001}
MENU = "TextGongNengMenuBtn"
CLOSE = "MsgConfirmCloseBtnPic"

# The room-chat panel, closed right of the screen, and its log on the GPU layer 20 px inside it.
PANEL, PANEL_LOG, SWIPE_HINT = "roomChatUI", "gameChatContentText", "HuadongTipMC"
CLOSED_X, LOG_INSET = 720, 20
SLIDE_STEP_MS = 40
# The second and third lines of the open panel's log (26 px letters), and the least share of
# that box their letters cover.
NEXT_LINES, MIN_LINE_INK = (LOG_INSET, 85 + 36, 690, 72), 0.02
BANNER_TAB = "LaBaMsgBtnPic"
# The far end of a swipe over the seats, and the two lengths either side of the 720 / 7 limit.
SWIPE_START, SWIPE_Y, SHORT_SWIPE, LONG_SWIPE = 600, 400, 90, 200

# The lines as the judge and the scripted players give them, in their colours.
KNOCKED_OUT = [("【信息】:4号玩家被击倒了", "#af3131")]
VOTED_OUT = [("【信息】:2号玩家被公投出局", "#5656b0")]
PLAYER_LINE = [("(2号)Bot2:", "#ffffff"), ("我是平民", "#99d7eb")]
RESULT = "侦探和平民胜利，您赢了！"


class TableScreenTest(EveningTestCase):
    accounts = None
    table_id = "1"
    room_button = "text1Btn"

    def table_scenario(self) -> dict:
        return SCENARIO

    def setUp(self):
        super().setUp()
        self.alice = Player(self.client, ALICE)
        self.assertEqual(self.table_id, self.enter_table(self.alice))
        self.pump([self.alice], 300)

    def shown(self, name: str) -> bool:
        return self.client.dump().find(name) is not None

    def panel_x(self) -> float:
        return self.client.dump().find(PANEL).x

    def panel_log_x(self) -> float:
        return self.gpu().find(PANEL_LOG).x

    def slide(self) -> list[float]:
        """The panel's place after each of the four 40 ms ticks of a slide."""
        places = []
        for _ in range(4):
            self.client.advance(SLIDE_STEP_MS)
            places.append(self.panel_x())
        return places

    def swipe_left(self, length: float) -> None:
        self.client.drag(SWIPE_START, SWIPE_Y, SWIPE_START - length, SWIPE_Y)

    def test_the_room_chat_slides_in_on_a_swipe_and_out_on_its_hint_in_40_ms_steps(self):
        self.assertEqual(CLOSED_X, self.panel_x())
        self.swipe_left(SHORT_SWIPE)
        self.assertEqual([CLOSED_X] * 4, self.slide(), "a swipe shorter than 720 / 7 leaves the panel closed")

        self.swipe_left(LONG_SWIPE)
        self.assertEqual([480, 240, 0, 0], self.slide())
        self.assertEqual(LOG_INSET, self.panel_log_x(), "the panel's log came in with it")

        self.client.tap(SWIPE_HINT)
        self.assertEqual([240, 480, 720, 720], self.slide())
        self.assertEqual(CLOSED_X + LOG_INSET, self.panel_log_x(), "the panel's log went out with it")

    def test_the_menu_the_kick_dialog_and_a_profile_open_and_close(self):
        self.client.tap(MENU)
        self.assertTrue(self.shown("TuiChuGameBtn"), "the menu shows its exit")
        self.client.tap(CLOSE)
        self.assertFalse(self.shown("TuiChuGameBtn"), "the menu's close entry closed it")

        # Alice sat first, so she owns the table and may kick: the dialog lists who sits.
        self.client.tap(MENU)
        self.client.tap("TextFangzhuKickBtn")
        kick = self.client.dump().find("FZKickDiaUI")
        self.assertIsNotNone(kick, "the owner's kick entry opened the kick dialog")
        self.assertEqual(["(1号)alice"], kick.texts())
        self.assertFalse(self.shown("TuiChuGameBtn"), "the kick dialog closed the menu")
        self.client.tap(CLOSE)
        self.assertFalse(self.shown("FZKickDiaUI"))

        self.client.tap("nameBtn0")
        profile = self.client.dump().find("XingXiangDialogUI")
        self.assertIsNotNone(profile, "a tap on a seat's name opened the player's profile")
        self.assertIn("名称：alice", profile.texts())
        self.client.tap(CLOSE)
        self.assertFalse(self.shown("XingXiangDialogUI"))

    def test_a_game_fills_the_logs_in_their_colours_and_ends_with_the_result(self):
        self.client.tap("startGameBtn")
        self.wait_sent([self.alice], "ServerTouPiaoTimeSync")
        self.act(self.alice, "TouPiaoPic1", "ClientTouPiao")
        self.wait_sent([self.alice], "ServerGameOver")

        self.assertEqual(RESULT, self.client.dump().find(GAME_OVER_BOX).find("gameOverText").text)
        self.client.tap(GAME_OVER_OK)
        self.assertFalse(self.shown(GAME_OVER_BOX))

        # The bottom log and the room-chat panel's history hold both kinds of line.
        bottom, history = self.client.lines("chatContentText"), self.client.lines(PANEL_LOG)
        for line in (KNOCKED_OUT, VOTED_OUT, PLAYER_LINE):
            self.assertIn(line, bottom)
            self.assertIn(line, history)
        # The game-progress tab holds the judge's lines alone.
        self.swipe_left(LONG_SWIPE)
        self.slide()
        self.client.tap("YouXiJinChengMsgBtn")
        progress = self.client.lines(PANEL_LOG)
        self.assertIn(KNOCKED_OUT, progress)
        self.assertIn(VOTED_OUT, progress)
        self.assertNotIn(PLAYER_LINE, progress)
        self.assertLogLinesOnScreen()
        self.assertWireClean()

    def assertLogLinesOnScreen(self) -> None:
        """The shown log's lines are drawn where the open panel stands: the box of its second
        and third lines changes when the panel switches to the speaker-messages tab, which holds
        its banner alone."""
        self.assertGreaterEqual(len(self.client.lines(PANEL_LOG)), 3)
        with_lines = self.workdir / "room-chat-lines.png"
        self.client.screenshot(with_lines)
        self.client.tap(BANNER_TAB)
        self.assertEqual(1, len(self.client.lines(PANEL_LOG)), "the speaker-messages tab shows its banner")
        empty = self.workdir / "room-chat-banner.png"
        self.client.screenshot(empty)
        self.assertGreater(differing_share_in(with_lines, empty, NEXT_LINES), MIN_LINE_INK,
                           f"the log's lines are not on screen in {with_lines}")


if __name__ == "__main__":
    unittest.main()
