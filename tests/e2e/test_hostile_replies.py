"""A hostile game server, web service and content server: floods, oversized messages and
replies, an error page served as a picture. The client stays answering (every driver command
within ANSWER_SECONDS), keeps its memory bounded (the peak grows by less than MEMORY_GROWTH_MB
over the peak before the hostile part) and quits cleanly at tear-down."""

from __future__ import annotations

import os
import shutil
import tempfile
import time
import unittest
from pathlib import Path

from harness import SOURCE_ROOT, E2ETestCase, ZadoClient, client_binary
from test_lobby_hall import LobbyHallTestCase, rows

REFUSED = "服务器拒绝连接!"
ANSWER_SECONDS = 2.0
# Well above what the client's own work takes, well below what each fault kept (120 MB of table
# strings, thousands of leaderboard cells).
MEMORY_GROWTH_MB = 60
MIB = 1024 * 1024


class HostileServerTestCase(E2ETestCase):
    client_arguments = ["--clock", "manual"]

    def setUp(self):
        # The sanitizers' quarantine would count freed messages as held memory.
        options = os.environ.get("ASAN_OPTIONS", "")
        os.environ["ASAN_OPTIONS"] = f"{options}:quarantine_size_mb=16".lstrip(":")
        super().setUp()

    def enter_lobby(self) -> None:
        self.log_in("alice", "alice123")
        self.server.wait_for_request("/web/ZadoGame/GetAllInfor.do")
        self.client.run(300)
        self.client.tap("select1Btn")
        self.server.wait_for_message("GetChairStatusData")

    def assertAnswersWhile(self, seconds: float) -> None:
        """The client answers every command within ANSWER_SECONDS for that long."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.assertLess(self.client.answer_seconds(), ANSWER_SECONDS)
            time.sleep(0.05)

    def login_info(self) -> str:
        sent = [entry["raw"] for entry in self.server.received()["sent"] if "<LoginInfo>" in entry.get("raw", "")]
        self.assertTrue(sent)
        return sent[0]


class LoginFloodTest(HostileServerTestCase):
    scenario = {"game": {"lobby": False}}

    def test_repeated_login_replies_rebuild_nothing(self):
        self.enter_lobby()
        self.server.send_raw(self.login_info() * 2000)
        self.assertAnswersWhile(1.5)
        self.client.run(100)
        self.assertEqual(1, len(self.server.game_messages("GetChairStatusData")))
        self.assertEqual([True], [connection["open"] for connection in self.server.connections()])


class OversizedMessageTest(HostileServerTestCase):
    scenario = {"game": {"lobby": False}}

    def test_a_message_just_over_the_limit_ends_the_connection(self):
        self.enter_lobby()
        mark = self.client.notice_mark()
        # Just over the limit, so that it ends in the read after the one that fills the limit.
        self.server.send_raw("<GMMsg><g><c0>" + "x" * (MIB + 1024) + "</c0></g></GMMsg></over>")
        self.assertNotice(REFUSED, "prompt", since=mark)
        self.assertAnswersWhile(0.5)
        self.assertIsNotNone(self.client.dump().find("loginInUI"))
        self.assertNotIn("GM信息", " ".join(self.client.dump().texts()))


class OverlongCatalogueTest(HostileServerTestCase):
    scenario = {"game": {"lobby": False}}

    def test_overlong_table_strings_are_not_kept(self):
        self.enter_lobby()
        self.client.run(100)
        before = self.client.peak_memory_mb()
        junk = "0,1,2,-1," + "7" * 200_000
        groups = 150
        for first in range(0, groups, 10):
            self.server.send_raw("".join(
                f"<FourChairStatusData><d><groupId>{group}</groupId>"
                + "".join(f"<tableStr{k}>{junk}</tableStr{k}>" for k in range(4))
                + "</d></FourChairStatusData></over>"
                for group in range(first, first + 10)))
            self.assertLess(self.client.answer_seconds(), ANSWER_SECONDS)
        self.server.send("FourChairStatusDataOver", [("groupId", str(groups)), ("tableStr0", "0,0,0,-1"),
                                                     ("tableStr1", ""), ("tableStr2", ""), ("count", "8")])
        self.client.run(300)
        self.assertLess(self.client.peak_memory_mb() - before, MEMORY_GROWTH_MB)
        self.assertEqual([True], [connection["open"] for connection in self.server.connections()])


class HugeLeaderboardTest(HostileServerTestCase):
    # Over a mebibyte of rows: far more than any real board.
    scenario = {"web": {"leaderboards": {"overall": [
        {"uid": i, "userName": f"p{i}", "win": 100, "lose": i % 7} for i in range(24_000)]}},
        "game": {"lobby": True}}

    def test_a_board_longer_than_any_real_one_is_refused_and_the_client_answers(self):
        self.enter_lobby()
        for _ in range(50):
            self.client.advance(100)
        self.client.tap("discoverBtnNormal")
        self.client.run(100)
        before = self.client.peak_memory_mb()
        mark = self.client.notice_mark()
        self.client.tap("paiHangBtn")
        self.server.wait_for_request("/web/ZadoGame/GetZadoGamePaiHangBang.do")
        self.assertNotice("服务器的回复无法读取", since=mark)
        self.assertAnswersWhile(0.5)
        self.assertNotIn("p1", self.client.dump().texts())
        self.assertLess(self.client.peak_memory_mb() - before, MEMORY_GROWTH_MB)


class StoredErrorPageTest(LobbyHallTestCase):
    # The content server answers a seat background with an error page and a success status.
    scenario = {"game": {"lobby": True, "tables": {"seatOnEntry": True}}}
    background = "/web/resources/images/RenWuSImg/"

    def setUp(self):
        fixtures = Path(self.enterContext(tempfile.TemporaryDirectory())) / "data"
        shutil.copytree(SOURCE_ROOT / "tools" / "testserver" / "fixtures", fixtures)
        folder = fixtures / "images" / "RenWuSImg"
        folder.mkdir(parents=True)
        # alice's background, or the regular one that stands in for a reworked background.
        for name in ("3.jpg", "-2.jpg"):
            (folder / name).write_bytes(b"<html><body>502 Bad Gateway</body></html>")
        self.data = fixtures
        super().setUp()

    def sit_as_alice(self, login: int) -> None:
        """The login-th login of the test reaches the room screen, the hall and table 7."""
        if "alice" in self.client.dump().texts():
            # The device remembers the account's name.
            self.client.tap_and_type("passwd", "alice123")
            self.client.tap("loginTextBackdrop")
            self.client.tap("loginBtn")
        else:
            self.log_in("alice", "alice123")
        for _ in range(100):
            if len(self.server.web_requests("/web/ZadoGame/GetAllInfor.do")) >= login:
                break
            self.client.run(50)
        self.client.run(300)
        self.client.tap(self.room_button)
        for _ in range(100):
            if len(self.server.game_messages("GetChairStatusData")) >= login:
                break
            self.client.run(50)
        for _ in range(50):
            self.client.advance(100)
            if rows(self.gpu()):
                break
        self.client.advance(1000)
        self.tap_row(0)
        self.confirm()
        self.server.wait_for_message("GetTableMessagePlayer")

    def background_requests(self, at_least: int) -> list[dict]:
        for _ in range(100):
            found = [entry for entry in self.server.web_requests()
                     if entry.get("method") == "GET" and self.background in entry["path"]]
            if len(found) >= at_least:
                return found
            self.client.run(50)
        self.fail(f"fewer than {at_least} requests for the seat background: {found}")

    def test_an_error_page_is_not_kept_and_is_asked_for_again_after_a_restart(self):
        self.sit_as_alice(1)
        self.assertEqual(200, self.background_requests(1)[0]["status"])
        self.client.run(300)
        self.client.quit(timeout=2)
        # The same player's device, started again.
        self.client = ZadoClient(client_binary(), self.workdir, self.server.web_url, self.client_arguments)
        self.addCleanup(self._stop, self.client, "restarted client")
        self.client.start()
        self.sit_as_alice(2)
        self.assertEqual(2, len(self.background_requests(2)))


if __name__ == "__main__":
    unittest.main()
