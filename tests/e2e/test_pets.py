"""Pets from the test server's content: the player's own pet moving beside the figure on the
lobby's personal panel, the seats of a judged table showing their players' pets, and the idle
cost of sixteen pets playing at a table on a real clock."""

from __future__ import annotations

import os
import time
import unittest
from pathlib import Path

from harness import SANITIZED, View, shown_pets
from picture_compare import differing_share_in
from test_evening import EveningTestCase, Player
from test_lobby_hall import REFERENCES, LobbyHallTestCase

# Alice's pet string, as the personal info gives it.
ALICE_PET = "7:Body_46,HairAcss_1_12"
ALICE = {"userName": "alice", "passWord": "alice123", "userId": 10001}
# Sixteen seats: Alice in seat 0 beside fifteen scripted players, each with a pet of its own.
# The day before the first night lasts long enough for every look and measure, however slow the
# build: the kept table shows that day.
TABLE_SCENARIO = {"game": {"lobby": True, "tables": {"seatOnEntry": True}, "judge": {
    "variant": "text", "seats": ["1", "2"] + ["0"] * 14,
    "timing": {"startMs": 60000, "nightMs": 600000, "speechMs": 1500, "lastWordsMs": 500,
               "voteMs": 8000, "debateMs": 1000, "pauseMs": 300},
    "nights": [{"actions": {}}], "days": [], "result": "good"}}}
SEATS = 16
# The longest the pets may take to come from the content server and show.
LOAD_WITHIN_MS = 8000
# The table's memory goal, figures and pets together.
TABLE_MEMORY_MB = 80
IDLE_SECONDS = 6.0
PET_BOX_TOLERANCE = 0.15
TABLE_TOLERANCE = 0.02
IDLE_CPU_LIMIT = 0.02


def pet_files_fetched(server) -> set[str]:
    """The pet files the client asked the content server for, without their query."""
    return {request["path"].split("?")[0] for request in server.web_requests()
            if "ZadoPetFigureRes" in request["path"]}


def box_of(view: View, margin: float = 4) -> tuple[float, float, float, float]:
    return (view.x - margin, view.y - margin, view.width + 2 * margin, view.height + 2 * margin)


class LobbyPetTest(LobbyHallTestCase):
    def test_the_personal_panel_shows_the_players_pet_moving_beside_the_figure(self):
        self.enter_hall()
        self.client.tap("personalBtnNormal")
        # The game server tells the lobby which pet the player takes along.
        self.server.send("UserTakingPetInfo", [("userPetId", "7"), ("petClothing", ALICE_PET.split(":")[1]),
                                               ("nextRefreshTime", "0")])
        pets = []
        for _ in range(LOAD_WITHIN_MS // 100):
            self.client.advance(100)
            self.client.run(30)
            pets = shown_pets(self.client.dump())
            if pets:
                break
        self.assertEqual(1, len(pets), "one pet on the panel")
        pet = pets[0]
        # Beside a male figure at scale 2: its corner at (110, 562) of the panel's figure view.
        self.assertGreater(pet.width, 40)
        self.assertGreater(pet.height, 40)
        first = self.workdir / "lobby_pet.png"
        self.client.screenshot(first)
        self.client.advance(250)
        later = self.workdir / "lobby_pet_later.png"
        self.client.screenshot(later)
        self.assertGreater(differing_share_in(first, later, box_of(pet)), 0.01, "the pet moves")
        # The pet's box alone: the figure's parts may still be arriving, and the pet itself may
        # be a frame or two on, as the load ends at a moment of its own.
        self.assertLess(differing_share_in(first, REFERENCES / "lobby_pet.png", box_of(pet)),
                        PET_BOX_TOLERANCE, "the pet looks as kept")
        fetched = pet_files_fetched(self.server)
        self.assertIn("/web/resources/images/ZadoPetFigureRes/mc/figure/2_2.zanim", fetched)
        self.assertIn("/web/resources/images/ZadoPetFigureRes/res/Body/7.zanim", fetched)
        self.assertIn("/web/resources/images/ZadoPetFigureRes/res/HairAcss/1.zanim", fetched)


class TablePetsTestCase(EveningTestCase):
    accounts = None
    table_id = "1"
    room_button = "text1Btn"

    def table_scenario(self) -> dict:
        return TABLE_SCENARIO

    def seated_with_pets(self) -> list[View]:
        """Alice at the table once the game has dealt its sixteen seats and their pets show."""
        alice = Player(self.client, ALICE)
        self.assertEqual(self.table_id, self.enter_table(alice))
        self.client.advance(300)
        # A text table starts with its owner's start.
        self.client.tap("startGameBtn")
        self.wait_sent([alice], "STPlayerInfo")
        pets = []
        for _ in range(LOAD_WITHIN_MS // 100):
            self.client.advance(100)
            self.client.run(30)
            pets = shown_pets(self.client.dump())
            if len(pets) == SEATS:
                break
        self.assertEqual(SEATS, len(pets), "every seat shows its player's pet")
        return pets


class TablePetsTest(TablePetsTestCase):
    def test_the_seats_show_their_players_pets(self):
        pets = self.seated_with_pets()
        fetched = pet_files_fetched(self.server)
        for figuretype in (1, 2, 3):
            self.assertIn(f"/web/resources/images/ZadoPetFigureRes/mc/portrait/{figuretype}_1.zanim", fetched)
        # The goals hold for the client as shipped, not for a sanitizer build's several times the
        # memory and the time.
        if not SANITIZED:
            self.assertLess(self.client.peak_memory_mb(), TABLE_MEMORY_MB, "within the table's memory goal")
        shot = self.workdir / "table_pets.png"
        self.client.screenshot(shot)
        # The whole table: each seat's pet starts on a random frame, which moves few pixels.
        self.assertLess(differing_share_in(shot, REFERENCES / "table_pets.png", (0, 0, 720, 1280)),
                        TABLE_TOLERANCE, "the table looks as kept")
        self.assertEqual(SEATS, len(pets))


class IdleTablePetsTest(TablePetsTestCase):
    # A real clock: the pets play by themselves while the client waits for the server.
    client_arguments: list[str] = []

    def setUp(self):
        super().setUp()
        # On a real clock time moves by itself: the flows' steps wait that long instead.
        self.client.advance = self.client.run

    def test_sixteen_pets_playing_cost_under_two_percent_of_a_core(self):
        pets = self.seated_with_pets()
        self.client.run(1000)
        before_shot, after_shot = self.workdir / "before.png", self.workdir / "after.png"
        self.client.screenshot(before_shot)
        stat = Path(f"/proc/{self.client.pid}/stat")

        def cpu_seconds() -> float:
            fields = stat.read_text(encoding="ascii").rsplit(")", 1)[1].split()
            return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

        before, started = cpu_seconds(), time.monotonic()
        time.sleep(IDLE_SECONDS)
        share = (cpu_seconds() - before) / (time.monotonic() - started)
        print(f"idle CPU with {SEATS} pets playing: {share:.2%} of a core")
        if not SANITIZED:
            self.assertLess(share, IDLE_CPU_LIMIT)
        self.client.screenshot(after_shot)
        moved = [differing_share_in(before_shot, after_shot, box_of(pet)) > 0 for pet in pets]
        self.assertGreater(sum(moved), SEATS // 2, "the pets played meanwhile")


if __name__ == "__main__":
    unittest.main()
