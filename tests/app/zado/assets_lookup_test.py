"""The real client finds its art when installed, and stops with a clear error without it."""

from __future__ import annotations

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CMAKE, BUILD, BINARY = (sys.argv.pop(1) for _ in range(3)) if len(sys.argv) > 3 else (None,) * 3
TIMEOUT = 60


def run_client(binary: Path, assets_dir: str | None) -> subprocess.CompletedProcess:
    environment = {name: value for name, value in os.environ.items() if name != "ZADO_ASSETS_DIR"}
    if assets_dir is not None:
        environment["ZADO_ASSETS_DIR"] = assets_dir
    return subprocess.run([str(binary), "--headless", "--driver", "--clock", "manual",
                           "--log-level", "info"],
                          input='{"cmd":"quit"}\n', capture_output=True, text=True,
                          encoding="utf-8", timeout=TIMEOUT, env=environment)


class AssetsLookupTest(unittest.TestCase):
    def test_a_missing_manifest_stops_the_client_before_it_starts(self):
        with tempfile.TemporaryDirectory() as folder:
            process = run_client(Path(BINARY), folder)
        self.assertNotEqual(0, process.returncode)
        self.assertEqual("", process.stdout, "nothing was started, so nothing is ready")
        self.assertIn(f"zado: cannot find the art: no symbols.tsv in {folder}", process.stderr)

    def test_an_installed_client_opens_the_assets_and_sounds_installed_beside_it(self):
        with tempfile.TemporaryDirectory() as prefix:
            subprocess.run([CMAKE, "--install", BUILD, "--prefix", prefix], check=True,
                           capture_output=True, timeout=TIMEOUT)
            installed = Path(prefix) / "share" / "zado" / "assets"
            self.assertTrue((installed / "symbols.tsv").is_file())
            process = run_client(Path(prefix) / "bin" / "zado", None)
        self.assertEqual(0, process.returncode, process.stderr)
        self.assertIn(f"[zado info] art: assets from {installed}\n", process.stderr)
        self.assertIn(f"[zado info] audio: sounds from {Path(prefix) / 'share' / 'zado' / 'sounds'}\n",
                      process.stderr)


if __name__ == "__main__":
    unittest.main()
