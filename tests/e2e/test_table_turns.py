"""A speaking turn at a text table: the server gives the player the floor, the client keeps the
turn's token and, when the turn's clock runs out, gives the floor back with that token."""

from __future__ import annotations

import unittest

from test_lobby_hall import LobbyHallTestCase

TICK_MS = 950
DAY_TURN_TICKS = 80


class TextTableTurnTest(LobbyHallTestCase):
    room_button = "text1Btn"

    def day_turn(self, table_id: str, uid: str, token: str, filter_id: str) -> None:
        values = [table_id, uid, "2", "live", token, filter_id]
        self.server.send("ServerBaiTianFaYan", [(f"c{i}", value) for i, value in enumerate(values)])
        self.client.run(100)

    def test_the_own_day_turn_ends_with_its_token_when_its_clock_runs_out(self):
        uid, table_id = self.sit_at_first_table()
        self.day_turn(table_id, uid, "end7", "turn1")
        self.client.advance((DAY_TURN_TICKS - 1) * TICK_MS)
        self.client.run(100)
        self.assertEqual([], self.server.game_messages("ClientJieShuFaYan"))

        self.client.advance(TICK_MS)
        ended = self.server.wait_for_message("ClientJieShuFaYan")
        self.assertEqual([("tableId", table_id), ("uid", uid), ("syncId", "end7")], ended.fields)

        # The same turn again is the same filter id: no clock starts, nothing more is sent.
        self.day_turn(table_id, uid, "end8", "turn1")
        self.client.advance(DAY_TURN_TICKS * TICK_MS)
        self.client.run(100)
        self.assertEqual(1, len(self.server.game_messages("ClientJieShuFaYan")))
        self.assertWireClean()

    def test_another_players_turn_running_out_sends_nothing(self):
        uid, table_id = self.sit_at_first_table()
        self.day_turn(table_id, str(int(uid) + 1), "end7", "turn1")
        self.client.advance(DAY_TURN_TICKS * TICK_MS)
        self.client.run(100)
        self.assertEqual([], self.server.game_messages("ClientJieShuFaYan"))
        self.assertWireClean()


if __name__ == "__main__":
    unittest.main()
