"""Gifts and magic emotes at a full table: the gift dialog on every tab, the recipient picker of
sixteen players, a gift that plays on the recipient's seat for every client, emotes that play on
the sender's seat and give the figure back at their end, the grade gate, and an emote file that
does not read. The art is the build's generated content; the screens are kept as references."""

from __future__ import annotations

import shutil
import tempfile
import time
import unittest
from pathlib import Path

from harness import View, ZadoClient, emote_shown, gifts_on, views_of
from picture_compare import assert_matches_kept
from test_table_marriage_and_votes import TableRequestsCase

HERE = Path(__file__).resolve().parent
REFERENCES = HERE / "reference"
FIXTURES = HERE.parent.parent / "tools" / "testserver" / "fixtures"
ACCOUNTS = HERE / "gifts_emotes_accounts.json"
TABLE_ID = "7"
# rex is a red diamond of grade 1, gus a plain player of grade 6 (60 wins), kay of grade 1; the
# other thirteen seats are played by nobody.
PLAYERS = {"kay": ("kay12345", "30001"), "rex": ("rex12345", "30002"), "gus": ("gus12345", "30005"),
           **{f"p{seat}": ("", str(31000 + seat)) for seat in range(3, 16)}}
SEATS = {0: "kay", 1: "rex", 2: "gus", **{seat: f"p{seat}" for seat in range(3, 16)}}
OWNER = 0
CONTENT = "/web/resources/images/"
# An ordinary emote whose file the broken-content test replaces by bytes that do not read.
BROKEN_EMOTE = "LiYouBQ"


def open_emote_chooser(client: ZadoClient) -> None:
    """The table menu's magic entry."""
    client.tap("GongNengMenuBtn")
    client.run(200)
    client.tap("MoFaPic")
    client.run(300)


def gift_path(gift_id: int) -> str:
    return f"{CONTENT}MobileZadoGamePresent/present{gift_id}.zanim"


def emote_path(code: str) -> str:
    return f"{CONTENT}MobileZadoBiaoQingMC/{code}.zanim"


class GiftsAndEmotesCase(TableRequestsCase):
    accounts = ACCOUNTS
    players = PLAYERS
    scenario = {"game": {"requests": {"tables": {
        TABLE_ID: {"seats": {str(seat): name for seat, name in SEATS.items()}, "owner": OWNER}}}}}

    def seat_at_table(self, name: str) -> ZadoClient:
        """A client of its own for the player, seated at the full table."""
        if name != "kay":
            self.client = self.another_client(name)
        self.sit(name, TABLE_ID, SEATS, OWNER)
        return self.client

    def wait_for_requests(self, path: str, count: int, timeout: float = 10.0) -> None:
        deadline = time.monotonic() + timeout
        while len(self.server.web_requests(path)) < count:
            self.assertLess(time.monotonic(), deadline, f"{count} requests to {path}")
            time.sleep(0.05)

    def assertScreenMatches(self, client: ZadoClient, reference_name: str) -> None:
        shot = self.workdir / reference_name
        client.screenshot(shot)
        assert_matches_kept(self, shot, REFERENCES / reference_name)

    def seat(self, client: ZadoClient, seat: int) -> View:
        view = client.dump().find(f"seat{seat}")
        self.assertIsNotNone(view, f"seat {seat} is on the table")
        return view

    def shows_figure(self, client: ZadoClient, seat: int) -> bool:
        return bool(views_of(self.seat(client, seat), "RenWuUI"))

    def emote_shown(self, client: ZadoClient, seat: int) -> bool:
        self.seat(client, seat)
        return emote_shown(client.dump(), seat)


class GiftTest(GiftsAndEmotesCase):
    TABS = (("lover", "LoverBtnPic"), ("friend", "FriendBtnPic"), ("funny", "FunnyBtnPic"),
            ("recommend", "RecommendBtnPic"), ("stamp", "StampBtnPic"))

    def gifts_on(self, client: ZadoClient, seat: int) -> list[View]:
        self.seat(client, seat)
        return gifts_on(client.dump(), seat)

    def give(self, client: ZadoClient, tab: str | None, cell: int) -> None:
        """Gives the gift of that cell, on that tab unless the tab shown is meant."""
        if tab:
            client.tap(tab)
            client.run(200)
        client.tap(f"presentItemUI{cell}")
        client.run(200)
        client.tap("ZengSongPreBtnPic")

    def test_a_gift_picked_through_the_dialog_plays_on_the_recipients_seat_for_the_whole_table(self):
        kay = self.seat_at_table("kay")
        rex = self.seat_at_table("rex")
        rex.tap("PresentBtnPic")
        self.server.wait_for_request("/web/ZadoGame/GetZadoGamePresent.do")
        rex.run(300)
        for index, (key, tab) in enumerate(self.TABS):
            with self.subTest(tab=key):
                if index:
                    rex.tap(tab)
                # The thumbnails come from the content server and are stored as they arrive.
                rex.run(500)
                cells = [view for view in rex.dump().walk() if view.name.startswith("presentItemUI")]
                self.assertTrue(cells, f"the {key} tab shows gifts")
                self.assertTrue(all(views_of(cell, "Bitmap") for cell in cells), "every cell has its thumbnail")
                self.assertScreenMatches(rex, f"gift_dialog_{key}.png")
        self.assertTrue(self.server.web_requests(f"{CONTENT}ZadoPresentSImg/19.jpg"))

        rex.tap("ViewAccepterBtn")
        rex.run(300)
        rows = [view for view in rex.dump().walk() if view.name == "viewPresentAccepterCellUI"]
        self.assertEqual(16, len(rows), "every seat is in the picker")
        self.assertEqual(["(01)kay"], rows[0].texts())
        self.assertEqual(["(16)p15"], rows[15].texts())
        self.assertScreenMatches(rex, "gift_picker_16_rows.png")
        rex.tap(x=rows[0].x + rows[0].width / 2, y=rows[0].y + rows[0].height / 2)
        rex.run(200)
        self.assertIn("kay", rex.dump().find("accepterTextUI").texts())

        # Gift 1 stays on its last frame; gift 2 goes.
        self.give(rex, "LoverBtnPic", 0)
        gift = self.server.wait_for_message("ClientSongLiWu")
        self.assertEqual([("xuanChairId", "0"), ("presentId", "1")], gift.fields[-2:])
        self.wait_for_requests(gift_path(1), 2)
        for client in (kay, rex):
            client.run(300)
            client.advance(2000)
            self.assertEqual(1, len(self.gifts_on(client, 0)), "the gift stands on kay's seat")
        self.assertIsNone(rex.dump().find("presentOptionUI"), "giving closes the dialog")

        rex.tap("PresentBtnPic")
        rex.run(300)
        rex.tap("ViewAccepterBtn")
        rex.run(300)
        self.assertEqual(1, len(self.server.web_requests("/web/ZadoGame/GetZadoGamePresent.do")),
                         "the catalogue is asked for once")
        first = next(view for view in rex.dump().walk() if view.name == "viewPresentAccepterCellUI")
        rex.tap(x=first.x + first.width / 2, y=first.y + first.height / 2)
        rex.run(200)
        # The dialog opens on the tab shown last.
        self.give(rex, None, 1)
        self.server.wait_for_message("ClientSongLiWu", {"presentId": "2"})
        self.wait_for_requests(gift_path(2), 2)
        for client in (kay, rex):
            client.run(300)
            self.assertEqual(1, len(self.gifts_on(client, 0)), "the new gift replaces the one standing")
            client.advance(2000)
            self.assertEqual([], self.gifts_on(client, 0), "a gift to be removed goes at its end")
        self.assertEqual([], self.refusals())
        self.assertWireClean()


class EmoteTest(GiftsAndEmotesCase):
    CHOOSER_TABS = (("ordinary", None), ("moon", "YueLiangPic"), ("sun", "TaiYangPic"),
                    ("detective", "ZhenTanPic"))

    def open_chooser(self, client: ZadoClient) -> None:
        open_emote_chooser(client)
        self.assertIsNotNone(client.dump().find("moFaOptionUI"), "the emote chooser opens")

    def red_notice(self, client: ZadoClient) -> list[str]:
        return client.dump().find("redNotice").texts()

    def send(self, client: ZadoClient, tab: str | None, button: str, code: str, count: int) -> None:
        self.open_chooser(client)
        if tab:
            client.tap(tab)
            client.run(200)
        client.tap(button)
        self.server.wait_for_message("ClientMoFaBiaoQing" if tab is None else "ClientBiaoQing", {"biaoQing": code})
        self.wait_for_requests(emote_path(code), count)

    def assertPlaysAndEnds(self, clients: tuple[ZadoClient, ...], seat: int) -> None:
        for client in clients:
            client.run(300)
            self.assertTrue(self.emote_shown(client, seat), "the emote plays on the sender's seat")
            self.assertFalse(self.shows_figure(client, seat), "the figure is off while it plays")
            client.advance(2000)
            client.run(100)
            self.assertFalse(self.emote_shown(client, seat), "the emote is gone at its end")
            self.assertTrue(self.shows_figure(client, seat), "the figure is back")

    def test_ordinary_and_graded_emotes_play_on_the_senders_seat_and_a_low_grade_sees_the_gate(self):
        kay = self.seat_at_table("kay")
        gus = self.seat_at_table("gus")
        self.open_chooser(gus)
        for key, tab in self.CHOOSER_TABS:
            with self.subTest(tab=key):
                if tab:
                    gus.tap(tab)
                    gus.run(200)
                expected = ["您的等级不满足要求"] if key in ("sun", "detective") else []
                self.assertEqual(expected, self.red_notice(gus), "gus, of grade 6, passes the moon gate only")
                self.assertScreenMatches(gus, f"emote_chooser_{key}.png")
        gus.tap("MsgConfirmCloseBtnPic")
        gus.run(200)

        self.send(gus, None, "MoFaGanTan", "YuanYuanBQ", 2)
        self.assertPlaysAndEnds((kay, gus), 2)
        self.send(gus, "YueLiangPic", "YueLiangChangGe", "ChangGeBQ", 2)
        self.assertPlaysAndEnds((kay, gus), 2)

        self.open_chooser(kay)
        kay.tap("YueLiangPic")
        kay.run(200)
        self.assertEqual(["您的等级不满足要求"], self.red_notice(kay))
        kay.tap("YueLiangDanTiao")
        kay.run(300)
        self.assertEqual(1, len(self.server.game_messages("ClientBiaoQing")), "a gated emote sends nothing")
        self.assertEqual([], self.refusals())
        self.assertWireClean()


class BrokenEmoteFileTest(GiftsAndEmotesCase):
    def setUp(self):
        # The fixtures' pictures, and an emote file that is no animation file, served before the
        # generated content.
        data = tempfile.TemporaryDirectory(prefix="zado-e2e-data-")
        self.addCleanup(data.cleanup)
        self.data = Path(data.name)
        shutil.copytree(FIXTURES, self.data, dirs_exist_ok=True)
        broken = self.data / "images" / "MobileZadoBiaoQingMC" / f"{BROKEN_EMOTE}.zanim"
        broken.parent.mkdir(parents=True, exist_ok=True)
        broken.write_bytes(b"PK\x03\x04 not an animation file")
        super().setUp()

    def test_an_emote_file_that_does_not_read_leaves_every_figure_shown(self):
        kay = self.seat_at_table("kay")
        gus = self.seat_at_table("gus")
        open_emote_chooser(gus)
        gus.tap("MoFaLiYou")
        self.server.wait_for_message("ClientMoFaBiaoQing", {"biaoQing": BROKEN_EMOTE})
        self.wait_for_requests(emote_path(BROKEN_EMOTE), 2)
        for client in (kay, gus):
            client.run(500)
            client.advance(200)
            self.assertFalse(self.emote_shown(client, 2))
            self.assertTrue(all(self.shows_figure(client, seat) for seat in (0, 2)), "every figure is shown")
        self.assertWireClean()


if __name__ == "__main__":
    unittest.main()
