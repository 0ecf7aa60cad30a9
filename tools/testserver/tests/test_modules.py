"""The launcher's module service: the announced version, the download and its faults."""

from __future__ import annotations

import http.client
import json
import sys
import tempfile
import unittest
import urllib.request
from pathlib import Path

from zadoserver import xmldoc
from zadoserver.modules import DOWNLOAD_PATH, HUGE_TOTAL, OLDER_VERSION, VERSION_PATH, ModuleService, ModuleSource

from .support import TIMEOUT, ServerTestCase

# Stands in for the signing tool: a "container" is the version, the key's text and the module.
FAKE_PACKER = """\
import sys
from pathlib import Path
command, *rest = sys.argv[1:]
if command == "keygen":
    Path(rest[0]).write_text("foreign-secret")
    Path(rest[1]).write_text("foreign-public")
else:
    key, version, module, out = rest
    Path(out).write_bytes(f"{version}|{Path(key).read_text()}|".encode() + Path(module).read_bytes())
"""
MODULE = bytes(range(256)) * 4


def fake_source(test: unittest.TestCase, secret: str) -> ModuleSource:
    """The fake packer, a secret key of that text and the module, in a folder of the test's."""
    folder = tempfile.TemporaryDirectory()
    test.addCleanup(folder.cleanup)
    root = Path(folder.name)
    packer = root / "packer"
    packer.write_text(f"#!{sys.executable}\n{FAKE_PACKER}")
    packer.chmod(0o755)
    (root / "publisher.secret").write_text(secret)
    (root / "module.so").write_bytes(MODULE)
    return ModuleSource(packer, root / "publisher.secret", root / "module.so")


class ModuleServiceTest(unittest.TestCase):
    def setUp(self):
        self.service = ModuleService(fake_source(self, "publisher-secret"))

    def download(self, **command) -> bytes:
        self.service.configure(command)
        return self.service.download()[0]

    def test_the_faults_change_what_is_sent(self):
        whole = self.download(version="1.30", fault=None)
        self.assertEqual(b"1.30|publisher-secret|" + MODULE, whole)
        tampered = self.download(fault="tampered")
        self.assertEqual(len(whole), len(tampered))
        self.assertEqual(1, sum(a != b for a, b in zip(whole, tampered)))
        self.assertTrue(self.download(fault="older").startswith(f"{OLDER_VERSION}|publisher-secret|".encode()))
        self.assertTrue(self.download(fault="foreign-key").startswith(b"1.30|foreign-secret|"))
        self.assertEqual(whole, self.download(fault="dropped"), "the cut is made while sending")

    def test_the_version_reply_announces_the_configured_version(self):
        self.service.configure({"version": "1.31"})
        root = xmldoc.parse(self.service.version_reply()).root
        game_file = root.elements[0].elements[0]
        self.assertEqual("gameFile", game_file.name)
        self.assertEqual({"fileName": "zado-game.zmod", "fileVersion": "1.31"},
                         {child.name: child.value for child in game_file.elements})

    def test_a_bad_setting_is_refused_and_changes_nothing(self):
        for command in ({"fault": "melted"}, {"version": ""}, {"version": 3}):
            with self.subTest(command=command), self.assertRaises(ValueError):
                self.service.configure(command)
        self.assertEqual(("1.28", None), (self.service.version, self.service.fault))


class ModuleRoutesTest(ServerTestCase):
    def control(self, command: dict) -> tuple[int, dict]:
        status, text = self.post("/control/module", json.dumps(command), "application/json")
        return status, json.loads(text)

    def test_the_version_is_announced_and_switched_at_run_time(self):
        status, text = self.post(VERSION_PATH, "")
        self.assertEqual(200, status)
        self.assertIn("<fileVersion>1.28</fileVersion>", text)
        self.assertEqual((200, {"ok": True, "version": "1.30", "fault": "huge"}),
                         self.control({"version": "1.30", "fault": "huge"}))
        self.assertIn("<fileVersion>1.30</fileVersion>", self.post(VERSION_PATH, "")[1])
        self.assertEqual(400, self.control({"fault": "melted"})[0])

    def test_a_server_without_a_module_has_nothing_to_download(self):
        self.assertEqual(404, self.get(DOWNLOAD_PATH)[0])


class CutDownloadTest(ServerTestCase):
    def test_dropped_and_huge_downloads_end_before_their_announced_length(self):
        self.servers.web.modules = ModuleService(fake_source(self, "s"))
        self.servers.web.modules.configure({"fault": "dropped"})
        with urllib.request.urlopen(self.base + DOWNLOAD_PATH, timeout=TIMEOUT) as reply:
            self.assertEqual(len(MODULE) + len("1.28|s|"), int(reply.headers["Content-Length"]))
            with self.assertRaises(http.client.IncompleteRead):
                reply.read()
        self.servers.web.modules.configure({"fault": "huge"})
        with urllib.request.urlopen(self.base + DOWNLOAD_PATH, timeout=TIMEOUT) as reply:
            self.assertEqual(HUGE_TOTAL, int(reply.headers["Content-Length"]))
            self.assertLess(len(reply.read(HUGE_TOTAL // 1024)), len(MODULE))


if __name__ == "__main__":
    unittest.main()
