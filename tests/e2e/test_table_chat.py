"""Typed table chat between real clients at a table where the test server judges a game: a
line typed through a chat input bar and the chat overlay reaches the server as typed and the
other screens in the right log, a banned word shows masked there, and a picked quick phrase goes
out as the chat message; by day in public and at night in the team panel, at a text table and
at a voice table."""

from __future__ import annotations

import time
import unittest

from harness import View
from test_evening import EVENING, GAME_TIMEOUT, EveningTestCase, Player

# A word of the client's banned-word list, and what another screen shows for it.
BANNED = "去死吧"
MASKED = "***"
FIRST_PHRASE = "我是民,可以排水"
NUMBERS_ONLY = "游戏开始后，不是您发言时您只能把数字作为聊天内容."
# The chat gate stays shut for three ticks of 950 ms after a line went out.
COOL_DOWN_MS = 3000
# The room-chat panel slides in three 40 ms steps; the overlay opens when it ends.
SLIDE_MS = 300
BOTTOM_LOG = "PlayerGameChatContentText"
NIGHT_PANEL = "roomNightChatUI"
OVERLAY = "tableChatUI"


def texts_of(view: View | None) -> str:
    return " ".join(view.texts()) if view is not None else ""


def find_class(tree: View, cls: str) -> View | None:
    return next((view for view in tree.walk() if view.cls == cls), None)


class TableChatTestCase(EveningTestCase):
    # The cards the judge deals; the clients hold the first seats, scripted players the rest.
    seats: list[str] = []
    clients = 2
    timing: dict = {}
    nights: list[dict] = []

    def table_scenario(self) -> dict:
        return {"game": {"lobby": True, "tables": {"seatOnEntry": True}, "judge": {
            "variant": self.variant, "seats": self.seats, "timing": self.timing, "nights": self.nights,
            "days": [{"freeSpeech": self.variant == "text"}], "result": "good"}}}

    def seat_the_clients(self) -> list[Player]:
        players = [self.player(account, first=index == 0) for index, account in enumerate(EVENING[:self.clients])]
        for player in players:
            self.assertEqual(self.table_id, self.enter_table(player))
        self.pump(players, 300)
        return players

    # --- One player's hands on the chat ---

    def open_overlay(self, player: Player) -> None:
        """The player taps the input bar he sees; the chat overlay opens with its field focused."""
        player.client.tap("inputTextCover")
        self.pump([player], SLIDE_MS)
        self.assertIsNotNone(player.client.dump().find(OVERLAY), f"{player.name}'s tap opens the chat overlay")

    def type_line(self, player: Player, text: str) -> None:
        """Types into the focused overlay field and sends with Enter."""
        player.client.type_text(text)
        player.client.key("Enter")

    def close_overlay(self, player: Player) -> None:
        player.client.tap("tableChatBackdrop")
        self.pump([player], 100)
        self.assertIsNone(player.client.dump().find(OVERLAY))

    def pick_first_phrase(self, player: Player, opener: str) -> None:
        """Opens the quick phrases from the bar's button, pages through to the end and back,
        and taps the first phrase."""
        client = player.client
        client.tap(opener)
        self.pump([player], 100)
        counts = []
        for button in ["QuickChatRightBtn", "QuickChatRightBtn", "QuickChatLeftBtn", "QuickChatLeftBtn"]:
            counts.append(texts_of(client.dump().find("quickChatPageCount")))
            client.tap(button)
            self.pump([player], 100)
        counts.append(texts_of(client.dump().find("quickChatPageCount")))
        self.assertEqual(["1/3", "2/3", "3/3", "2/3", "1/3"], counts)
        self.assertEqual(FIRST_PHRASE, texts_of(client.dump().find("quickChatCell0")))
        client.tap("quickChatCell0")

    # --- What the server and the screens saw ---

    def wait_chat(self, kind: str, sender: Player, count: int) -> str:
        """The text of the sender's count-th message of the kind, once the server has it."""
        deadline = time.monotonic() + GAME_TIMEOUT
        while True:
            sent = [m for m in self.server.game_messages(kind) if m.field("userId") == sender.uid]
            if len(sent) >= count:
                return sent[count - 1].field("chatStr")
            self.assertLess(time.monotonic(), deadline, f"{sender.name}'s {kind} #{count}")
            self.pump([sender], 100)

    def wait_shown(self, player: Player, where, text: str) -> str:
        """Pumps the player's client until the part of his screen that where picks shows text."""
        deadline = time.monotonic() + GAME_TIMEOUT
        while True:
            shown = texts_of(where(player.client.dump()))
            if text in shown:
                return shown
            self.assertLess(time.monotonic(), deadline, f"{player.name}'s screen to show {text!r}: {shown!r}")
            self.pump([player], 100)

    @staticmethod
    def bottom_log(tree: View) -> View | None:
        return find_class(tree, BOTTOM_LOG)

    @staticmethod
    def night_panel(tree: View) -> View | None:
        return tree.find(NIGHT_PANEL)

    def assertPublicLine(self, sender: Player, other: Player, count: int, typed: str, shown: str) -> None:
        """The server got the sender's count-th public line as typed; the other screen's bottom
        log shows it as shown."""
        self.assertEqual(typed, self.wait_chat("CChat", sender, count))
        self.wait_shown(other, self.bottom_log, shown)

    def day_chat(self, speaker: Player, other: Player, reach_bar) -> None:
        """The speaker types a line and a banned word through the overlay, then picks the first
        quick phrase; each reaches the server as typed and the other's bottom log."""
        reach_bar(speaker)
        self.open_overlay(speaker)
        self.type_line(speaker, "大家好我是平民")
        self.assertPublicLine(speaker, other, 1, "大家好我是平民", "大家好我是平民")
        # The field stays focused and empty for the next line once the chat gate opens again.
        self.pump([speaker], COOL_DOWN_MS)
        self.type_line(speaker, f"你{BANNED}")
        self.assertPublicLine(speaker, other, 2, f"你{BANNED}", f"你{MASKED}")
        self.assertNotIn(BANNED, texts_of(self.bottom_log(other.client.dump())))
        self.pump([speaker], COOL_DOWN_MS)
        self.close_overlay(speaker)
        self.pick_first_phrase(speaker, "RoomQuickChatNormalBtn")
        self.assertPublicLine(speaker, other, 3, FIRST_PHRASE, FIRST_PHRASE)
        self.assertWireClean()

    def night_team_chat(self, sender: Player, mate: Player, prefix: str, in_table_chat: str | None) -> None:
        """At night the sender types into the overlay from the night panel's bar: his team mate's
        night panel shows the team line, and his bottom log shows it as in_table_chat (the voice
        variant's team line) or not at all."""
        self.assertIsNotNone(sender.client.dump().find(NIGHT_PANEL), "the night panel shows at night")
        self.open_overlay(sender)
        self.type_line(sender, "今晚杀5号")
        self.assertEqual(prefix + "今晚杀5号", self.wait_chat("ClientTeamChatMessage", sender, 1))
        self.wait_shown(mate, self.night_panel, "今晚杀5号")
        bottom = texts_of(self.bottom_log(mate.client.dump()))
        if in_table_chat is None:
            self.assertNotIn("今晚杀5号", bottom)
        else:
            self.assertIn(in_table_chat, bottom)
        self.assertEqual([], self.server.game_messages("CChat"), "team lines are no table chat")
        self.close_overlay(sender)
        self.assertWireClean()


class TextTableChatTest(TableChatTestCase):
    variant = "text"
    table_id = "1"
    room_button = "text1Btn"
    # The two clients are the killers: a team for the night panel.
    seats = ["1", "1", "2", "0", "0", "0", "0", "0"]
    timing = {"startMs": 1000, "nightMs": 60000, "lastWordsMs": 500, "freeSpeechMs": 60000, "pauseMs": 500}
    nights = [{"actions": {"2": 0}}]

    def test_typed_lines_masked_words_and_quick_phrases_reach_the_other_screen_by_night_and_day(self):
        alice, bob = players = self.seat_the_clients()
        alice.client.tap("startGameBtn")
        self.wait_sent(players, "ServerHeiTianSync")
        name = alice.name
        self.night_team_chat(alice, bob, f"(1号){name}:", None)
        # The killers knock out seat 4; the day's free speech opens public chat.
        for player in players:
            self.act(player, "ZevEduPic4", "ClientZevEduPiao")
        self.wait_sent(players, "ServerBaiTianGongGongFaYan")
        self.day_chat(bob, alice, reach_bar=lambda player: None)


class VoiceTableChatTest(TableChatTestCase):
    variant = "voice"
    table_id = "7"
    # Four clients fill the voice table, which starts the game; the first two are the killers.
    seats = ["1", "1", "2", "0"]
    clients = 4
    # Nobody acts in the night, which ends at its time; the day's first turn is seat 0's.
    timing = {"startMs": 1000, "nightMs": 8000, "speechMs": 60000, "pauseMs": 500}

    def test_the_speakers_typed_lines_and_quick_phrase_reach_the_others_and_a_listeners_phrase_is_refused(self):
        alice, bob, *_ = players = self.seat_the_clients()
        self.wait_sent(players, "ServerHeiTianSync")
        self.night_team_chat(alice, bob, "1号:", "【团队】1号:今晚杀5号")
        self.wait_sent(players, "ServerBaiTianFaYan")
        self.assertEqual("0", self.sent_values(alice, "ServerBaiTianFaYan")[-1][2], "seat 0 has the floor")

        def reach_bar(player: Player) -> None:
            # A swipe to the left slides the room chat in; its history tab makes the chat public.
            player.client.drag(650, 400, 100, 400)
            self.pump([player], SLIDE_MS)
            player.client.tap("LiShiJiLuBtnPic")

        self.day_chat(alice, bob, reach_bar)

        # Another player in play may only count aloud while alice holds the floor: his phrase
        # is refused, stays put and goes nowhere.
        reach_bar(bob)
        mark = bob.client.notice_mark()
        self.pick_first_phrase(bob, "RoomQuickChatNormalBtn")
        bob.client.wait_notice(NUMBERS_ONLY, "prompt", since=mark)
        self.pump(players, 300)
        self.assertEqual([], [m for m in self.server.game_messages("CChat") if m.field("userId") == bob.uid])
        self.assertIsNotNone(bob.client.dump().find("quickChatUI"), "a refused phrase leaves the picker open")


if __name__ == "__main__":
    unittest.main()
