"""The entry point as the harness and the run script start it."""

from __future__ import annotations

import json
import signal
import subprocess
import sys
import tempfile
import unittest
import urllib.request
from pathlib import Path

SERVER = Path(__file__).resolve().parent.parent / "server.py"


def start(*arguments: str) -> subprocess.Popen:
    return subprocess.Popen([sys.executable, str(SERVER), *arguments], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True)


class CommandLineTest(unittest.TestCase):
    def test_prints_free_ports_and_stops_on_sigterm(self):
        server = start()
        self.addCleanup(server.kill)
        ports = json.loads(server.stdout.readline())
        self.assertEqual({"web", "game"}, set(ports))
        with urllib.request.urlopen(f"http://127.0.0.1:{ports['web']}/control/received", timeout=5) as reply:
            self.assertEqual({"game": [], "web": [], "sent": [], "requests": []}, json.load(reply))
        server.send_signal(signal.SIGTERM)
        self.assertEqual(0, server.wait(timeout=5))

    def test_stops_when_standard_input_closes(self):
        server = start("--stop-on-eof")
        self.addCleanup(server.kill)
        json.loads(server.stdout.readline())
        server.stdin.close()
        self.assertEqual(0, server.wait(timeout=5))

    def test_a_bad_scenario_is_reported_with_exit_code_2(self):
        with tempfile.NamedTemporaryFile("w", suffix=".json") as scenario:
            scenario.write('{"game": {"steps": [{"wait": 1}]}}')
            scenario.flush()
            server = start("--scenario", scenario.name)
            _, errors = server.communicate(timeout=5)
        self.assertEqual(2, server.returncode)
        self.assertIn("unknown keys ['wait']", errors)

    def test_a_time_scale_of_nothing_is_refused(self):
        for scale in ("0", "-1"):
            server = start("--time-scale", scale)
            _, errors = server.communicate(timeout=5)
            self.assertEqual(2, server.returncode, scale)
            self.assertIn("--time-scale", errors)

    def test_lists_the_accounts(self):
        result = subprocess.run([sys.executable, str(SERVER), "--list-accounts"], capture_output=True, text=True,
                                timeout=5, check=True)
        self.assertIn("alice / alice123  (has a figure)", result.stdout.splitlines())
