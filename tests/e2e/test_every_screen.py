"""Every screen and dialog of the client, opened by a player's taps and drawn: the catalogue
(screen_catalogue.py) names each view class of the game code with the test that opens it and
its kept pictures, and a view class without an entry there fails this test."""

from __future__ import annotations

import importlib
import os
import re
import shutil
import unittest
from pathlib import Path

import screen_catalogue as catalogue
from picture_compare import assert_matches_kept
from test_evening import GAME_OVER_BOX, EveningTestCase, Player
from test_forums import REPLY_PAGE, ForumCase
from test_launcher import LauncherCase
from test_room_socket import RoomSocketTestCase
from test_lobby_hall import LobbyHallTestCase, rows
from test_table_game import c_fields
from test_table_marriage_and_votes import OWNER, PLAYERS, SEATS, TABLE_ID, TableRequestsCase, seated
from test_table_requests import table_snapshot
from test_table_screen import ALICE, CLOSE, LONG_SWIPE, MENU, SCENARIO, SWIPE_START, SWIPE_Y

HERE = Path(__file__).resolve().parent
REFERENCES = HERE / "reference"
PICTURE_NAME = re.compile(r"""["']([\w{}.\-]+\.png)["']""")


def picture_names_in(module_name: str) -> list[re.Pattern]:
    """The picture names a test module writes, a formatted part standing for any word."""
    text = (HERE / f"{module_name}.py").read_text(encoding="utf-8")
    return [re.compile(re.sub(r"\\\{\w*\\\}", r"\\w+", re.escape(name)) + "$")
            for name in PICTURE_NAME.findall(text)]


class ScreenCatalogueTest(unittest.TestCase):
    """The catalogue against the source: complete, and each entry sound."""

    @classmethod
    def setUpClass(cls):
        cls.views = catalogue.view_classes()
        cls.screens = {entry.name: entry for entry in catalogue.SCREENS}
        cls.parts = {entry.name: entry for entry in catalogue.PARTS}
        cls.entries = [*catalogue.SCREENS, *catalogue.PARTS, *catalogue.BASES, *catalogue.UNREACHABLE]
        cls.names = [entry.name for entry in cls.entries]

    def test_the_scan_finds_the_views_by_their_bases(self):
        # Direct and indirect display bases, a view seam's implementer and a name two headers
        # define all count; a class with another kind of base does not.
        for name in ("LoginInAndriodUI", "FamilyDialogUI", "CreateFamilyUI", "FamilyScreenUI",
                     "HunLiDianTangPane", "TableItemRenderer", "zado/main/MainZov", "loader/main/MainZov"):
            self.assertTrue(name in self.views, name)
        for name in ("GameSocket", "MemfdModuleLoader", "FamilyScreen"):
            self.assertFalse(name in self.views, name)

    def test_every_view_class_has_one_entry_and_every_entry_a_class(self):
        self.assertEqual([], sorted(set(self.views) - set(self.names)),
                         "view classes without an entry in screen_catalogue.py")
        self.assertEqual([], sorted(set(self.names) - set(self.views)),
                         "entries that name no view class of the source")
        self.assertEqual([], sorted({name for name in self.names if self.names.count(name) > 1}),
                         "classes with more than one entry")

    def test_each_screen_names_its_taps_kept_pictures_and_a_test_that_compares_them(self):
        for screen in catalogue.SCREENS:
            with self.subTest(screen.name):
                self.assertTrue(screen.taps and screen.references and screen.tests)
                written = []
                for test in screen.tests:
                    module_name, class_name, method = test.split(".")
                    test_class = getattr(importlib.import_module(module_name), class_name, None)
                    self.assertTrue(callable(getattr(test_class, method, None)), f"no test {test}")
                    written += picture_names_in(module_name)
                for reference in screen.references:
                    self.assertTrue((REFERENCES / reference).is_file(), f"no kept {reference}")
                    self.assertTrue(any(name.match(reference) for name in written),
                                    f"the tests take no picture named {reference}")

    def test_each_part_is_shown_by_a_screen(self):
        for part in catalogue.PARTS:
            with self.subTest(part.name):
                host, seen = part.shown_in, {part.name}
                while host in self.parts and host not in seen:
                    seen.add(host)
                    host = self.parts[host].shown_in
                self.assertIn(host, self.screens, f"{part.name} leads to no screen")

    def test_each_base_has_a_subclass_and_each_unreachable_view_a_reason(self):
        bases = {base for view in self.views.values() for base in view.bases}
        for base in catalogue.BASES:
            self.assertIn(base.name, bases, f"{base.name} is the base of no view")
        for view in catalogue.UNREACHABLE:
            self.assertTrue(view.why, view.name)


# Drawing the screens -------------------------------------------------------

# New pictures are kept at half the design size: enough to see a screen drawn wrong, a quarter
# of the bytes.
HALF = 0.5
UPDATE_VARIABLE = "ZADO_UPDATE_REFERENCES"
# The table snapshot's field of its spectators.
SPECTATORS_FIELD = "c33"


class Drawing(unittest.TestCase):
    """Compares the client's screen with its kept picture."""

    def assertDrawnAsKept(self, reference: str,
                          ignoring: tuple[float, float, float, float] | None = None) -> None:
        """The screen as kept at half size (but for the box ignoring); with
        ZADO_UPDATE_REFERENCES set, or for a picture not kept yet, the screen is written there to
        be looked at (and the second case fails)."""
        self.client.run(100)
        shot = self.workdir / reference
        self.client.command({"cmd": "screenshot", "path": str(shot), "scale": HALF})
        kept = REFERENCES / reference
        if os.environ.get(UPDATE_VARIABLE):
            shutil.copyfile(shot, kept)
        assert_matches_kept(self, shot, kept, ignoring=ignoring)

    def assertFirstFigureDrawnAsKept(self, reference: str) -> None:
        """The first-figure screen as kept, but for its preview: the starter suit is drawn at
        random."""
        self.server.wait_for_request("/web/GetZadoRenWuIOS.do")
        for _ in range(50):
            self.client.run(100)
            if self.shows("registerFigureUI"):
                break
        self.client.run(500)
        figure = self.client.dump().find("registerFigureUI").find("renWuXingXiangUI")
        self.assertDrawnAsKept(reference, ignoring=(figure.x, figure.y, figure.width, figure.height))

    def shows(self, name: str) -> bool:
        return self.client.dump().find(name) is not None


class ScreensCase(Drawing, LobbyHallTestCase):
    """A client that opens screen after screen by taps and compares each with its picture."""


class ShellAndLobbyScreensTest(ScreensCase):
    """The launcher-path client from its login screen through the room types, the hall, its
    dialogs and the lobby's tabs, and back to the login screen's registration form."""

    def log_in_refused_then_accepted(self) -> None:
        self.assertDrawnAsKept("screen_login.png")
        self.client.tap("userName")
        self.assertDrawnAsKept("screen_login_editor.png")
        self.client.type_text("alice")
        self.client.tap_and_type("passwdInput", "wrong")
        self.client.tap("loginTextBackdrop")
        self.client.tap("loginBtn")
        self.assertNotice("账号或密码错误!", "prompt")
        self.assertDrawnAsKept("screen_prompt.png")
        self.client.advance(4000)
        self.client.tap("userName")
        self.client.tap("passwdInput")
        for _ in "wrong":
            self.client.key("Backspace")
        self.client.type_text("alice123")
        self.client.tap("loginTextBackdrop")
        self.client.tap("loginBtn")
        self.server.wait_for_request("/web/ZadoGame/GetAllInfor.do")
        self.client.run(300)

    def test_each_screen_and_dialog_on_the_way_is_drawn_as_kept(self):
        self.log_in_refused_then_accepted()
        self.assertDrawnAsKept("screen_room_types.png")
        self.client.tap(self.room_button)
        self.server.wait_for_message("GetChairStatusData")
        for _ in range(50):
            self.client.advance(100)
            if rows(self.gpu()):
                break
        self.client.advance(1000)

        self.client.tap("findRoomBtn")
        self.assertDrawnAsKept("screen_find_room.png")
        self.client.tap("findRoomCancel")
        self.tap_row(0)
        self.assertDrawnAsKept("screen_ask_form.png")
        self.client.tap("cancelBtn")
        self.client.advance(100)

        # Over the personal tab: the message dialog has no backdrop, so the page shows around it.
        self.client.tap("personalBtnNormal")
        self.client.run(100)
        self.server.send("GMMsg", {"c0": "今晚十点维护，请提前下线。"})
        self.client.advance(100)
        self.assertShows("GM信息:今晚十点维护")
        self.assertDrawnAsKept("screen_moderator_message.png")
        self.client.tap("closeBtn")
        self.client.tap("myRecordBtn")
        self.server.wait_for_request("/web/ZadoGame/GetZadoGameTongJi.do")
        self.client.run(300)
        self.assertDrawnAsKept("screen_record.png")
        self.client.tap("liHunBtn")
        self.assertDrawnAsKept("screen_divorce_confirm.png")
        self.client.tap("noAgreeBtn")
        self.client.tap("tongJiCloseBtn")
        self.client.tap("myFigureBtn")
        self.client.run(300)
        self.client.tap("GoBtn")
        self.assertDrawnAsKept("screen_go_to_page.png")
        self.client.tap("shelter")
        self.client.tap("WoDeXingXiangCloseBtn")

        self.client.tap("discoverBtnNormal")
        self.client.run(100)
        self.assertDrawnAsKept("screen_discover.png")
        self.client.tap("selectGameBtn")
        self.client.run(300)
        self.client.tap("backLoginBtnNormal")
        self.client.run(300)
        self.client.tap("registerBtn")
        self.assertDrawnAsKept("screen_register.png")


class AccountScreensTest(ScreensCase):
    """The launcher-path screens of accounts that meet one before the rooms."""

    def test_a_new_account_chooses_its_first_figure(self):
        self.log_in("newbie", "newbie123")
        self.assertFirstFigureDrawnAsKept("screen_first_figure.png")

    def test_an_old_client_is_told_to_update(self):
        self.log_in("oldclient", "oldclient123")
        self.assertNotice("客户端版本过低，无法正常登陆游戏!", "update")
        self.assertDrawnAsKept("screen_update_notice.png")


class MobileScreensTest(ScreensCase):
    """The stand-alone mobile client, whose login screen, registration form and first-figure
    screen are its own."""

    client_arguments = [*ScreensCase.client_arguments, "--client-type", "mobile"]

    def setUp(self):
        super().setUp()
        # The stand-alone client plays its splash first.
        for _ in range(100):
            self.client.advance(100)
            if self.shows("loginBtn"):
                break

    def test_the_login_screen_and_a_new_accounts_first_figure(self):
        self.assertDrawnAsKept("screen_login_mobile.png")
        # The mobile login screen is typed into in place.
        self.client.tap_and_type("userName", "newbie")
        self.client.tap_and_type("passwd", "newbie123")
        self.client.tap("loginBtn")
        self.assertFirstFigureDrawnAsKept("screen_first_figure_mobile.png")

    def test_the_registration_form(self):
        self.client.tap("registerBtn")
        self.assertDrawnAsKept("screen_register_mobile.png")


class ChannelEditionScreensTest(ScreensCase):
    """A channel edition's own login screen and the nickname form of a new channel account."""

    client_arguments = [*ScreensCase.client_arguments, "--edition", "ostrel"]

    def test_the_login_screen_and_the_nickname_form(self):
        self.assertDrawnAsKept("screen_login_ostrel.png")
        self.client.tap("loginBtn")
        self.assertNotice("正在连接服务器,请稍等", "system")
        for _ in range(50):
            self.client.run(100)
            if self.shows("zhuceBtn"):
                break
        self.assertDrawnAsKept("screen_nickname_form.png")


class VoiceTableScreensTest(Drawing, TableRequestsCase):
    """The voice table's menu and the dialogs of its seats, its microphone and its chat, for the
    owner of a table where three more players sit."""

    def open_and_close(self, opener: str, reference: str, closer: str = CLOSE) -> None:
        self.client.tap("GongNengMenuBtn")
        self.client.tap(opener)
        self.client.run(200)
        self.assertDrawnAsKept(reference)
        self.client.tap(closer)

    def test_each_dialog_of_the_table_is_drawn_as_kept(self):
        conn = self.sit("kay")
        # Two players watch and two wait for the microphone, so that both lists have rows.
        snapshot = dict(table_snapshot(seated(SEATS, PLAYERS), OWNER))
        snapshot[SPECTATORS_FIELD] = "ann,ben:,"
        # A snapshot of its own: the table drops one whose filter id it has seen.
        snapshot[list(snapshot)[-1]] = "snapshot-2"
        self.server.send("TPlayerInfo", list(snapshot.items()), conn=conn)
        self.server.send("ServerNoStartGamePaiMaiName", c_fields(TABLE_ID, "rex,lou"), conn=conn)
        self.client.run(300)
        self.client.tap("GongNengMenuBtn")
        self.assertDrawnAsKept("screen_table_menu_voice.png")
        self.client.tap("GongNengMenuBtn")
        self.open_and_close("FangZhuKickPic", "screen_kick_dialog.png")
        self.open_and_close("PangGuanZheBtnPic", "screen_spectators.png")
        self.open_and_close("PaiMaiInfoBtn", "screen_microphone_queue.png")

        self.client.tap("nameBtn1")
        self.client.run(300)
        self.assertDrawnAsKept("screen_profile_card.png")
        self.client.tap(CLOSE)

        self.server.propose(TABLE_ID, "lou", conn)
        self.client.run(300)
        self.assertDrawnAsKept("screen_proposal.png")
        self.client.tap("RefuseBtnPic")

        # A swipe to the left slides the room chat in; its bar opens the quick phrases.
        self.client.drag(SWIPE_START, SWIPE_Y, SWIPE_START - LONG_SWIPE, SWIPE_Y)
        self.client.advance(300)
        self.assertDrawnAsKept("screen_room_chat.png")
        self.client.tap("RoomQuickChatNormalBtn")
        self.client.advance(100)
        self.assertDrawnAsKept("screen_quick_phrases.png")


class TextTableScreensTest(Drawing, EveningTestCase):
    """The text table's menu, its chat overlay and the result box of a short game."""

    accounts = None
    room_button = "text1Btn"

    def table_scenario(self) -> dict:
        return SCENARIO

    def test_the_menu_the_chat_overlay_and_the_result_box(self):
        alice = Player(self.client, ALICE)
        self.enter_table(alice)
        self.pump([alice], 300)
        self.client.tap(MENU)
        self.assertDrawnAsKept("screen_table_menu_text.png")
        self.client.tap(CLOSE)
        self.client.tap("inputTextCover")
        self.pump([alice], 300)
        self.assertDrawnAsKept("screen_chat_overlay.png")
        self.client.tap("tableChatBackdrop")
        self.pump([alice], 100)

        self.client.tap("startGameBtn")
        self.wait_sent([alice], "ServerTouPiaoTimeSync")
        self.act(alice, "TouPiaoPic1", "ClientTouPiao")
        self.wait_sent([alice], "ServerGameOver")
        self.assertIsNotNone(self.client.dump().find(GAME_OVER_BOX))
        self.assertDrawnAsKept("screen_game_result.png")


class ForumMessageScreenTest(Drawing, ForumCase):
    """The forums' own message box, as a reply sent empty meets it."""

    def test_an_empty_reply_is_refused_in_the_message_box(self):
        self.enter_as(self.client, "alice")
        self.client.tap("OpenPostBtn")
        self.wait_requests(REPLY_PAGE, 1)
        self.client.run(200)
        self.client.tap("SendPostReplyBtn")
        self.assertDrawnAsKept("screen_forum_message.png")


class BusyTextScreenTest(Drawing, RoomSocketTestCase):
    """The system message that holds the screen while a room's lobby data is on its way: here
    the game server logs the player in and sends no table catalogue."""

    scenario = {"game": {"lobby": False}}

    def test_the_busy_text_while_the_lobby_data_comes(self):
        self.choose_voice_room_one()
        self.server.wait_for_message("GetChairStatusData")
        self.assertNotice("正在获取游戏数据...", "system")
        self.assertDrawnAsKept("screen_busy_text.png")


class LauncherScreenTest(Drawing, LauncherCase):
    """The launcher's progress screen, stopped with its message by an update it refuses."""

    def test_the_progress_screen_with_a_refused_update(self):
        self.first_start()
        self.server.configure_module(version="1.30", fault="tampered")
        self.client = self.launch()
        self.assertStopsWith(self.client, "保存文件出错")
        self.assertDrawnAsKept("screen_launcher.png")


if __name__ == "__main__":
    unittest.main()
