"""Composed figures from the test server's own part files: the first-figure screen, the
personal panel and a full table, each seat its own, and a part the server lacks or serves
broken, which leaves its slot empty, shows the rest and is fetched again at the next show."""

from __future__ import annotations

import json
import shutil
import tempfile
import unittest
from pathlib import Path

from harness import View, is_composed, shows_part
from picture_compare import TOLERANCE, assert_matches_kept
from test_evening import EveningTestCase, Player
from test_lobby_hall import LobbyHallTestCase

HERE = Path(__file__).resolve().parent
REFERENCES = HERE / "reference"
SERVER = HERE.parent.parent / "tools" / "testserver"
PARTS = "/web/resources/images/RenWuMC/"
# Alice (female) wears hair 2, which one server below serves as bytes that are no animation,
# and there shoes 23, for which no server has a file; her eyes 0 come whole.
BROKEN, LACKING, WHOLE = "FaXing1RW2.zanim", "Xie1RW23.zanim", "YanJing1RW0.zanim"
SHOES_SLOT = 8
ALICE = {"userName": "alice", "passWord": "alice123", "userId": 10001}
# The table's screenshot with its sixteen pets, each on a frame of its own: as the pets' own test.
TABLE_WITH_PETS_TOLERANCE = 0.02


def part_requests(server, file: str) -> list[dict]:
    return [entry for entry in server.web_requests() if entry.get("path") == PARTS + file + "?1"]


class FigureTestCase(LobbyHallTestCase):
    def assertScreenMatches(self, reference_name: str, tolerance: float = TOLERANCE) -> None:
        shot = self.workdir / reference_name
        self.client.screenshot(shot)
        assert_matches_kept(self, shot, REFERENCES / reference_name, tolerance)

    def composed(self, root: str, shown: str, files: tuple[str, ...] = ()) -> View:
        """Runs the client until the figure under root has asked for the files and shows the
        part of that word."""
        for _ in range(100):
            self.client.run(100)
            figure = self.client.dump().find(root)
            if figure is not None and shows_part(figure, shown) and \
                    all(part_requests(self.server, file) for file in files):
                return figure
        self.fail(f"the figure under {root} never showed its {shown}")


class FigureLooksTest(FigureTestCase):
    def test_the_personal_panel_shows_the_composed_figure(self):
        self.enter_hall()
        self.client.tap("personalBtnNormal")
        figure = self.composed("lobbyRenWuFigureUI", "FaXing")
        for word in ("YanJing", "BiZi", "Zui", "ErDuo", "Xie", "TaoZhuang"):
            self.assertTrue(shows_part(figure, word), word)
        self.assertIsNotNone(figure.find("Head1RW0"))
        self.client.run(300)
        self.assertScreenMatches("figure_personal_panel.png")

    def test_the_first_figure_screen_shows_the_composed_starter(self):
        self.log_in("newbie", "newbie123")
        figure = self.composed("registerFigureUI", "TaoZhuang")
        self.assertTrue(shows_part(figure, "FaXing"))
        self.assertIsNotNone(figure.find("Head0RW0"))
        # The starter suit is drawn at random, so the screen is kept to be looked at, not
        # compared.
        self.client.run(300)
        self.client.screenshot(self.workdir / "figure_first_figure.png")


class MissingPartTest(FigureTestCase):
    def setUp(self):
        # The server's fixtures with the broken hair laid over the generated art, and alice in
        # shoes the server lacks.
        folder = tempfile.TemporaryDirectory(prefix="zado-figures-")
        self.addCleanup(folder.cleanup)
        root = Path(folder.name)
        self.data = root / "data"
        shutil.copytree(SERVER / "fixtures", self.data)
        (self.data / "images" / "RenWuMC").mkdir(parents=True, exist_ok=True)
        (self.data / "images" / "RenWuMC" / BROKEN).write_bytes(b"PK\x03\x04 no animation")
        book = json.loads((SERVER / "accounts.json").read_text(encoding="utf-8"))
        for account in book["accounts"]:
            if account["userName"] == "alice":
                account["figure"][SHOES_SLOT] = 23
        self.accounts = root / "accounts.json"
        self.accounts.write_text(json.dumps(book), encoding="utf-8")
        super().setUp()

    def test_a_broken_or_lacking_part_leaves_its_slot_empty_and_is_fetched_again(self):
        self.enter_hall()
        self.client.tap("personalBtnNormal")
        figure = self.composed("lobbyRenWuFigureUI", "YanJing", (BROKEN, LACKING, WHOLE))
        self.client.run(300)
        figure = self.client.dump().find("lobbyRenWuFigureUI")
        self.assertFalse(shows_part(figure, "FaXing"))
        self.assertFalse(shows_part(figure, "Xie"))
        self.assertTrue(shows_part(figure, "TaoZhuang"), "the rest of the figure is shown")
        self.assertEqual([200], [entry["status"] for entry in part_requests(self.server, BROKEN)])
        self.assertEqual([404], [entry["status"] for entry in part_requests(self.server, LACKING)])

        # Opening the wardrobe draws the panel again from the record: the two are asked for
        # anew, the whole part comes from its store.
        self.client.tap("myFigureBtn")
        for _ in range(50):
            self.client.run(100)
            if len(part_requests(self.server, BROKEN)) > 1 and len(part_requests(self.server, LACKING)) > 1:
                break
        self.assertEqual(2, len(part_requests(self.server, BROKEN)))
        self.assertEqual(2, len(part_requests(self.server, LACKING)))
        self.assertEqual(1, len(part_requests(self.server, WHOLE)))


class FullTableFiguresTest(EveningTestCase, FigureTestCase):
    accounts = None

    def table_scenario(self) -> dict:
        # Alice and fifteen scripted players, seated when the voice table fills; its first
        # night does not come while the test looks.
        return {"game": {"lobby": True, "tables": {"seatOnEntry": True}, "judge": {
            "variant": "voice", "seats": ["1", "2"] + ["0"] * 14,
            "timing": {"fillMs": 300, "startMs": 3600000}, "result": "any"}}}

    def test_every_seat_of_a_full_table_shows_its_own_figure(self):
        alice = Player(self.client, ALICE)
        self.enter_table(alice)
        seats: list[View] = []
        # The downloads' timers run on the client's clock, which the test moves.
        for _ in range(150):
            self.client.advance(500)
            self.client.run(50)
            table = self.client.dump().find("gameLogicEngine")
            seats = [table.find(f"seat{seat}") for seat in range(16)] if table else []
            if seats and all(is_composed(seat) for seat in seats):
                break
        self.assertEqual([], [f"seat{index}" for index, seat in enumerate(seats) if not is_composed(seat)])
        heads = {name for seat in seats for name in ("Head0RW0", "Head1RW0") if seat.find(name)}
        self.assertEqual({"Head0RW0", "Head1RW0"}, heads, "both body models sit at the table")
        # The scripted player who wears clothes being reworked shows the placeholder suit.
        requested = {entry["path"] for entry in self.server.web_requests()}
        self.assertIn(PARTS + "TaoZhuang0RW-2.zanim?1", requested)
        self.client.run(500)
        # The seats' pets start on a random frame of their motion, so their pixels differ a little.
        self.assertScreenMatches("figure_full_table.png", TABLE_WITH_PETS_TOLERANCE)


if __name__ == "__main__":
    unittest.main()
