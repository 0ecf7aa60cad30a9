"""Two real clients at one table of the test server: both see both seats, and a player who
goes is gone from the other's table."""

from __future__ import annotations

import re
import unittest

from harness import ZadoClient
from test_lobby_hall import LobbyHallTestCase, rows

# The hall's first row is table 7 of the default room ("游戏场4室" by its name).
TABLE_ROW = 0
TABLE_ID = "7"
USER_IDS = {"alice": "10001", "bob": "10002"}


class TableSeatingTest(LobbyHallTestCase):
    scenario = {"game": {"lobby": True, "tables": {"seatOnEntry": True}}}

    def sit_at_the_table(self, name: str, password: str) -> None:
        """The client now in self.client logs in, chooses the room and takes the table."""
        self.log_in(name, password)
        for _ in range(50):
            self.client.run(100)
            if self.client.dump().find(self.room_button):
                break
        self.client.tap(self.room_button)
        self.server.wait_for_message("GetChairStatusData", {"uid": USER_IDS[name]})
        for _ in range(50):
            self.client.advance(100)
            if rows(self.gpu()):
                break
        self.client.advance(1000)
        self.tap_row(TABLE_ROW)
        self.confirm()
        self.server.wait_for_message("GetTableMessagePlayer", {"tableId": TABLE_ID, "uid": USER_IDS[name]})

    def table_text(self, client: ZadoClient) -> str:
        """Every text the seats of the client's table screen show, joined (the chat logs, which
        keep the arrivals and the leavings, stay out)."""
        client.run(200)
        table = client.dump().find("gameLogicEngine")
        self.assertIsNotNone(table, "the client is at a table")
        seats = [view for view in table.walk() if re.fullmatch(r"seat\d+", view.name)]
        self.assertTrue(seats, "the table shows its seats")
        return " ".join(text for seat in seats for text in seat.texts())

    def test_both_players_see_both_seats_and_a_leaving_empties_the_seat(self):
        first = self.client
        self.sit_at_the_table("alice", "alice123")
        self.client = self.another_client("second")
        self.sit_at_the_table("bob", "bob12345")
        second = self.client
        self.client = first

        for client, who in ((first, "alice's"), (second, "bob's")):
            shown = self.table_text(client)
            self.assertIn("alice", shown, f"{who} table shows alice's seat")
            self.assertIn("bob", shown, f"{who} table shows bob's seat")

        second.stop()
        for _ in range(20):
            if "bob" not in self.table_text(first):
                break
        shown = self.table_text(first)
        self.assertNotIn("bob", shown, "bob's seat is empty again")
        self.assertIn("alice", shown)
        self.assertWireClean()


if __name__ == "__main__":
    unittest.main()
