"""Runs the real client headless with its driver: commands on standard input, one JSON answer
per line on standard output, between them the event lines of the notices shown, nothing else
there, and the exit codes of its command line."""

from __future__ import annotations

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BINARY = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else None
TIMEOUT = 30


def run_client(arguments: list[str], commands: list[str]) -> subprocess.CompletedProcess:
    return subprocess.run([str(BINARY), *arguments], input="".join(f"{c}\n" for c in commands),
                          capture_output=True, text=True, encoding="utf-8", timeout=TIMEOUT)


def lines_of(process: subprocess.CompletedProcess) -> list[dict]:
    return [json.loads(line) for line in process.stdout.splitlines()]


def answers(process: subprocess.CompletedProcess) -> list[dict]:
    """The ready event and the answers, without the notice events."""
    return [line for line in lines_of(process) if line.get("event") in (None, "ready")]


class DriverBinaryTest(unittest.TestCase):
    def test_every_command_is_answered_in_order_and_quit_ends_with_zero(self):
        with tempfile.TemporaryDirectory() as folder:
            shot = Path(folder) / "stage.png"
            process = run_client(["--headless", "--driver", "--clock", "manual", "--data-dir", folder], [
                '{"cmd":"dump"}',
                '{"cmd":"advance","ms":60000}',
                '{"cmd":"run","ms":20}',
                f'{{"cmd":"screenshot","path":{json.dumps(str(shot))}}}',
                '{"cmd":"waitText","text":"请检查","timeoutMs":10}',
                '{"cmd":"key","key":"Back"}',
                '{"cmd":"tap","x":5,"y":5}',
                '{"cmd":"tap","name":"noSuchView"}',
                '{"cmd":"type","text":"abc"}',
                'not json',
                '{"cmd":"fly"}',
                '{"cmd":"quit"}',
                '{"cmd":"dump"}',
            ])
            self.assertEqual(0, process.returncode, process.stderr)
            self.assertTrue(shot.read_bytes().startswith(b"\x89PNG\r\n\x1a\n"))
        lines = answers(process)
        self.assertEqual({"event": "ready"}, lines[0])
        # The back key asks whether to quit; that question is the only notice.
        notices = [line for line in lines_of(process) if line not in lines]
        self.assertEqual([{"event": "shown", "kind": "ask", "text": "是否现在退出游戏"}], notices)
        self.assertEqual(13, len(lines), "one answer per command up to quit, none after")
        tree = lines[1]["tree"]
        self.assertEqual(("Stage", 0, 0, 720, 1280, True),
                         (tree["class"], tree["x"], tree["y"], tree["width"], tree["height"], tree["visible"]))
        self.assertIn("gpu", lines[1])
        self.assertEqual([{"ok": True}] * 3, lines[2:5])
        self.assertEqual({"ok": True, "found": False}, lines[5])
        self.assertEqual([{"ok": True}] * 2, lines[6:8])
        for refused in lines[8:12]:
            self.assertFalse(refused["ok"])
            self.assertTrue(refused["error"])
        self.assertEqual({"ok": True}, lines[12])

    def test_the_end_of_input_quits_cleanly(self):
        process = run_client(["--headless", "--driver"], ['{"cmd":"run","ms":1}'])
        self.assertEqual(0, process.returncode, process.stderr)
        self.assertEqual([{"event": "ready"}, {"ok": True}], answers(process))

    def test_advance_is_refused_on_the_real_clock(self):
        process = run_client(["--headless", "--driver"], ['{"cmd":"advance","ms":5}'])
        self.assertIn("--clock manual", answers(process)[1]["error"])

    def test_a_refused_command_line_exits_with_two_and_says_why(self):
        for arguments, reason in ((["--bogus"], "unknown option"), (["--service"], "needs a value"),
                                  (["--clock", "manual"], "needs --driver")):
            process = run_client(arguments, [])
            self.assertEqual(2, process.returncode, arguments)
            self.assertIn(reason, process.stderr)
            self.assertEqual("", process.stdout)

    def test_help_goes_to_standard_output(self):
        process = run_client(["--help"], [])
        self.assertEqual(0, process.returncode)
        self.assertIn("--headless", process.stdout)


if __name__ == "__main__":
    if BINARY is None:
        sys.exit("usage: driver_binary_test.py ZADO_BINARY")
    unittest.main()
