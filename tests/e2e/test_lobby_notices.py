"""The lobby's notices from the server: a loudspeaker line on the lobby's line, a money
update in the personal panel, a moderator's message in the lobby's dialog."""

from __future__ import annotations

import unittest

from test_lobby_hall import LobbyHallTestCase


class LobbyNoticesTest(LobbyHallTestCase):
    def all_texts(self) -> list[str]:
        return self.client.dump().texts()

    def test_a_loudspeaker_line_shows_on_the_lobby_and_a_money_update_reaches_the_panel(self):
        uid = self.enter_hall()
        mark = self.client.notice_mark()
        # The line is plain text: it shows what the player typed, markup and banned words masked.
        self.server.send("SLaBa", {"c0": "大家好 <b>&六合彩", "c1": "Wolf"})
        self.client.advance(100)
        notice = self.client.wait_notice("【小喇叭】Wolf-大家好", kind="loudspeaker", since=mark)
        self.assertEqual("【小喇叭】Wolf-大家好 <b>&***", notice.text)

        self.client.tap("personalBtnNormal")
        self.client.advance(100)
        self.client.run(100)
        self.assertIn("1500", self.all_texts())
        self.assertNotIn("2500.5", self.all_texts())
        self.server.send("SPlayerMoney", {"c0": uid, "c1": "2500.5"})
        # Another player's balance leaves the panel alone.
        self.server.send("SPlayerMoney", {"c0": "999999", "c1": "7"})
        self.client.advance(100)
        self.client.run(100)
        texts = self.all_texts()
        self.assertIn("2500.5", texts)
        self.assertNotIn("7", texts)
        self.assertWireClean()

    def test_a_moderators_message_opens_the_lobby_dialog_and_a_second_replaces_it(self):
        self.enter_hall()
        self.server.send("GMMsg", {"c0": "维护 <b>一</b>"})
        self.client.advance(100)
        self.server.send("GMMsg", {"c0": "维护二"})
        self.client.advance(100)
        self.client.run(100)
        texts = self.client.dump().texts()
        self.assertIn("GM信息:维护二", texts)
        self.assertFalse(any("维护 " in text for text in texts), texts)

    def test_a_tap_on_the_moderators_message_closes_it_and_no_table_row_beneath_takes_it(self):
        self.enter_hall()
        self.server.send("GMMsg", {"c0": "今晚十点维护"})
        self.client.advance(100)
        self.client.run(100)
        self.assertIn("GM信息:今晚十点维护", self.all_texts())
        # The dialog has no backdrop and its close mark lies over a row of the hall's list,
        # which the GPU layer would take a tap for on its own path.
        self.client.tap("closeBtn")
        self.client.advance(100)
        self.client.run(100)
        self.assertFalse(any("GM信息" in text for text in self.all_texts()))
        self.assertIsNone(self.client.dump().find("okBtn"), "no table was asked about")
        self.assertFalse(any("游戏场" in text for text in self.all_texts()))
        # Once the message is gone, the rows take taps again.
        self.tap_row(0)
        self.assertIn("游戏场4室", " ".join(self.all_texts()))
        self.assertEqual([], self.server.game_messages("UserSelectGameTable"))
        self.assertWireClean()


if __name__ == "__main__":
    unittest.main()
