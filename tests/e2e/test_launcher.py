"""The real launcher, headless, against the test server's module service: the packaged module
on a first start, a signed update downloaded with progress, the bad downloads it refuses, and
a start that still works after it was killed in the middle of an update."""

from __future__ import annotations

import os
import signal
import tempfile
import time
import unittest
from pathlib import Path

from harness import LAUNCHER_VARIABLE, MODULE_VARIABLE, HarnessError, TestServer, View, ZadoClient, setting

PACKAGED_VARIABLE = "ZADO_PACKAGED_MODULE"
DOWNLOAD_PATH = "/web/resources/module/zado-game.zmod"
STORED_MODULE = "zado-game.zmod"
START_MS = 20000
# The stored module's header: magic, format, ABI, then the version's length and text.
VERSION_AT = 8 + 2 + 2


def hall_rows(gpu: View) -> int:
    """How many table rows the hall's GPU list shows."""
    return sum(1 for view in gpu.walk() if view.cls == "TableItemRenderer")


def stored_version(module: bytes) -> str:
    length = int.from_bytes(module[VERSION_AT : VERSION_AT + 2], "little")
    return module[VERSION_AT + 2 : VERSION_AT + 2 + length].decode("ascii")


class LauncherCase(unittest.TestCase):
    """One test server with the module service; each start is a new launcher on one data folder."""

    scenario: dict | None = None

    def setUp(self):
        workdir = tempfile.TemporaryDirectory(prefix="zado-e2e-launcher-")
        self.addCleanup(workdir.cleanup)
        self.workdir = Path(workdir.name)
        self.server = TestServer(self.workdir, scenario=self.scenario,
                                 options=["--module", *setting(MODULE_VARIABLE).split(",")])
        self.addCleanup(self.server.stop)
        self.server.start()
        self.data = self.workdir / "client-data"

    def launch(self, ends_cleanly: bool = True) -> ZadoClient:
        client = ZadoClient(Path(setting(LAUNCHER_VARIABLE)), self.workdir, self.server.web_url)
        self.addCleanup(self._stop if ends_cleanly else ZadoClient.stop, client)
        return client.start()

    def _stop(self, client: ZadoClient) -> None:
        client.stop()
        problems = client.exit_problems()
        if problems:
            raise HarnessError("the launcher did not end cleanly:\n" + "\n".join(problems) + "\n" + client.log_tail())

    def assertReachesLogin(self, client: ZadoClient) -> None:
        if not self.wait_for(client, lambda tree: tree.find("loginBtn") is not None):
            self.fail(f"no login screen; the launcher shows {client.dump().texts()}\n{client.log_tail()}")

    def assertStopsWith(self, client: ZadoClient, message: str) -> None:
        if not client.wait_text(message, START_MS):
            self.fail(f"no {message!r}; the launcher shows {client.dump().texts()}\n{client.log_tail()}")
        client.run(300)
        self.assertIsNone(client.dump().find("loginBtn"), "a refused module must not start")

    @staticmethod
    def wait_for(client: ZadoClient, predicate, timeout_ms: int = START_MS, layer: str = "tree") -> bool:
        """Runs the client until the predicate holds for its display tree (or its GPU layer)."""
        deadline = time.monotonic() + timeout_ms / 1000
        while time.monotonic() < deadline:
            if predicate(View.from_json(client.command({"cmd": "dump"})[layer])):
                return True
            client.run(100)
        return False

    def log_in_to_room_types(self, client: ZadoClient) -> None:
        self.assertReachesLogin(client)
        client.tap_and_type("userName", "alice")
        client.tap_and_type("passwdInput", "alice123")
        client.tap("loginTextBackdrop")
        client.tap("loginBtn")
        self.server.wait_for_request("/web/ZadoGame/GetAllInfor.do", timeout=10)
        self.assertTrue(self.wait_for(client, lambda tree: tree.find("select1Btn") is not None, 10000),
                        f"no room-type screen: {client.dump().texts()}")

    def downloads(self) -> int:
        return len([entry for entry in self.server.web_requests(DOWNLOAD_PATH) if entry.get("method") == "GET"])

    def stored(self) -> bytes:
        return (self.data / STORED_MODULE).read_bytes()

    def first_start(self) -> None:
        client = self.launch()
        self.assertReachesLogin(client)
        client.quit()


class LauncherUpdateTest(LauncherCase):
    def test_the_packaged_module_then_a_signed_update_then_the_stored_one(self):
        client = self.launch()
        self.assertReachesLogin(client)
        gpu_roots = [child["class"] for child in client.command({"cmd": "dump"})["gpu"]["children"]]
        self.assertEqual(["GpuPane"], gpu_roots, "the module draws on the launcher's one GPU root")
        client.quit()
        self.assertEqual(Path(setting(PACKAGED_VARIABLE)).read_bytes(), self.stored())
        self.assertEqual(0, self.downloads(), "a first start with nothing newer downloads nothing")

        # A slow download, so that its progress can be watched.
        self.server.configure_module(version="1.30", fault="trickle")
        client = self.launch()
        saw_progress = self.wait_for(client, lambda tree: any("/" in text and text[0].isdigit()
                                                               for text in tree.texts()), 10000)
        self.assertReachesLogin(client)
        client.quit()
        self.assertTrue(saw_progress, "the download shows its bytes loaded and total")
        self.assertEqual(1, self.downloads())
        self.assertEqual("1.30", stored_version(self.stored()))

        client = self.launch()
        # The module logs in on the addresses the launcher handed it.
        self.log_in_to_room_types(client)
        client.quit()
        self.assertEqual(1, self.downloads(), "the stored module starts without a download")


class LauncherLobbyTest(LauncherCase):
    scenario = {"game": {"lobby": True}}

    def test_a_module_started_by_the_launcher_lists_the_halls_tables(self):
        client = self.launch()
        self.log_in_to_room_types(client)
        client.tap("select1Btn")
        self.server.wait_for_message("GetChairStatusData", timeout=10)
        self.assertTrue(self.wait_for(client, lambda gpu: hall_rows(gpu) > 0, layer="gpu"),
                        f"the hall lists no table:\n{client.log_tail()}")
        client.quit()


class LauncherRefusalTest(LauncherCase):
    def test_bad_modules_are_refused_and_the_stored_one_still_starts(self):
        self.first_start()
        packaged = self.stored()
        cases = [
            ("tampered", "保存文件出错"),
            ("foreign-key", "保存文件出错"),
            ("older", "保存文件出错"),
            ("dropped", "请检查网络是否已经连接"),
            ("huge", "更新游戏出错"),
        ]
        for fault, message in cases:
            with self.subTest(fault=fault):
                self.server.configure_module(version="1.30", fault=fault)
                client = self.launch()
                self.assertStopsWith(client, message)
                client.quit()
                self.assertEqual(packaged, self.stored(), "nothing refused is written")

                self.server.configure_module(version="1.28", fault=None)
                client = self.launch()
                self.assertReachesLogin(client)
                client.quit()
        self.assertEqual(packaged, self.stored())


class LauncherCrashTest(LauncherCase):
    def test_a_launcher_killed_during_an_update_starts_next_time(self):
        self.first_start()
        packaged = self.stored()
        self.server.configure_module(version="1.30", fault="trickle")
        client = self.launch(ends_cleanly=False)
        self.assertTrue(self.wait_for(client, lambda _tree: self.downloads() == 1, 10000))
        client.run(500)
        os.kill(client._process.pid, signal.SIGKILL)
        client._process.wait(5)
        # What an interrupted write leaves beside the stored module.
        (self.data / f"{STORED_MODULE}.partial-Ab12Cd").write_bytes(packaged[: len(packaged) // 3])
        self.assertEqual(packaged, self.stored())

        self.server.configure_module(version="1.30", fault=None)
        client = self.launch()
        self.assertReachesLogin(client)
        client.quit()
        self.assertEqual("1.30", stored_version(self.stored()))


if __name__ == "__main__":
    unittest.main()
