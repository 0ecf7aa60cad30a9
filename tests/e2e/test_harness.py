"""The harness itself: against the real test server and a stand-in driver."""

from __future__ import annotations

import socket
import tempfile
import time
import unittest
import unittest.mock
from pathlib import Path

import harness
from harness import DriverError, HarnessError, TestServer, ZadoClient

FAKE_DRIVER = Path(__file__).resolve().with_name("fake_driver.py")

LOGIN = ("<UserLogin><root><userName><![CDATA[alice]]></userName><passWord><![CDATA[alice123]]></passWord>"
         "<gameroomId><![CDATA[1]]></gameroomId><version><![CDATA[1.00]]></version>"
         "<deviceType><![CDATA[android]]></deviceType></root></UserLogin>\n")


class WorkdirTestCase(unittest.TestCase):
    def setUp(self):
        workdir = tempfile.TemporaryDirectory()
        self.addCleanup(workdir.cleanup)
        self.workdir = Path(workdir.name)


class ServerHarnessTest(WorkdirTestCase):
    def setUp(self):
        super().setUp()
        scenario = {"game": {"steps": [{"expect": "GetChairStatusData",
                                        "send": {"kind": "GMMsg", "fields": {"c0": "${account.userName}"}}}]}}
        self.server = TestServer(self.workdir, scenario).start()
        self.addCleanup(self.server.stop)
        self.socket = socket.create_connection(("127.0.0.1", self.server.game_port), timeout=5)
        self.addCleanup(self.socket.close)

    def read_until(self, marker: bytes) -> bytes:
        data = b""
        while marker not in data:
            data += self.socket.recv(65536)
        return data

    def test_waits_for_messages_and_sends_on_the_socket(self):
        self.socket.sendall(LOGIN.encode())
        self.assertEqual("alice", self.server.wait_for_message("UserLogin").field("userName"))
        self.read_until(b"</LoginInfo></over>")
        self.socket.sendall(b"<GetChairStatusData><root><uid>10001</uid></root></GetChairStatusData>\n")
        self.assertIn(b"<c0>alice</c0>", self.read_until(b"</GMMsg></over>"))
        self.assertEqual(["GetChairStatusData: field <uid> is written as text, expected CDATA"], self.server.problems())
        self.server.send("SitDownTable", {"c0": "7"})
        self.assertIn(b"<c0>7</c0>", self.read_until(b"</SitDownTable></over>"))
        self.server.close_connection()
        self.assertEqual(b"", self.socket.recv(10))
        with self.assertRaises(HarnessError):
            self.server.send("GMMsg")

    def test_waiting_for_a_message_that_never_comes_times_out(self):
        began = time.monotonic()
        with self.assertRaisesRegex(HarnessError, "ClientTouPiao"):
            self.server.wait_for_message("ClientTouPiao", {"c0": "1"}, timeout=0.3)
        self.assertLess(time.monotonic() - began, 2)


class ClientHarnessTest(WorkdirTestCase):
    def client(self, *arguments: str) -> ZadoClient:
        client = ZadoClient(FAKE_DRIVER, self.workdir, "http://127.0.0.1:1", list(arguments))
        self.addCleanup(client.stop)
        return client

    def test_commands_and_their_answers(self):
        client = self.client().start()
        stage = client.dump()
        self.assertEqual(["登录"], stage.texts())
        self.assertEqual((260, 900), (stage.find("loginBtn").x, stage.find("loginBtn").y))
        self.assertIsNone(stage.find("hint"))
        self.assertTrue(client.wait_text("登录"))
        self.assertFalse(client.wait_text("hidden"))
        with self.assertRaises(DriverError):
            client.command({"cmd": "fly"})
        self.assertEqual(0, client.quit())

    def test_a_client_that_stops_answering_fails_the_command_and_is_stopped(self):
        client = self.client("--fake-silent").start()
        with self.assertRaisesRegex(HarnessError, "in vain for an answer to dump"):
            client.command({"cmd": "dump"}, timeout=0.3)
        self.assertIsNotNone(client.stop())
        self.assertRegex(client.exit_problems()[0], "did not quit when asked")

    def test_notices_are_kept_apart_from_the_answers(self):
        client = self.client().start()
        client.tap("loginBtn")
        self.assertEqual(["登录"], client.dump().texts())
        shown = harness.Notice("shown", "prompt", "账号或密码错误!")
        self.assertEqual([shown], client.notices())
        self.assertEqual(shown, client.wait_notice("密码错误", kind="prompt"))
        with self.assertRaisesRegex(HarnessError, "in vain for the notice"):
            client.wait_notice("密码错误", since=client.notice_mark(), timeout=0.2)
        with self.assertRaisesRegex(HarnessError, "in vain"):
            client.wait_notice("密码错误", change="removed", timeout=0.2)

    def test_only_a_clean_end_passes(self):
        for arguments, problem in (((), None), (("--fake-exit=1",), "exited with code 1"),
                                   (("--fake-sanitizer",), "sanitizer report: .*LeakSanitizer")):
            with self.subTest(arguments=arguments):
                client = self.client(*arguments).start()
                client.stop()
                problems = client.exit_problems()
                if problem is None:
                    self.assertEqual([], problems)
                else:
                    self.assertRegex("\n".join(problems), problem)

    def test_a_first_line_other_than_ready_is_refused(self):
        with self.assertRaisesRegex(HarnessError, "not the ready event"):
            self.client("--fake-no-ready").start()

    def test_the_binary_comes_from_the_environment(self):
        with unittest.mock.patch.dict("os.environ", {harness.BINARY_VARIABLE: ""}):
            with self.assertRaises(HarnessError):
                harness.client_binary()


if __name__ == "__main__":
    unittest.main()
