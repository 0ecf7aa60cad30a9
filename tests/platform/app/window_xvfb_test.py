"""Opens the client's real window on a virtual X display for a moment, draws into it, and
quits through the driver. Skipped (exit code 77) where xvfb-run is not installed."""

from __future__ import annotations

import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

SKIPPED = 77


def main(binary: str) -> int:
    xvfb_run = shutil.which("xvfb-run")
    if xvfb_run is None:
        print("xvfb-run is not installed: skipped")
        return SKIPPED
    with tempfile.TemporaryDirectory() as folder:
        shot = Path(folder) / "window.png"
        commands = [{"cmd": "run", "ms": 300}, {"cmd": "screenshot", "path": str(shot)},
                    {"cmd": "key", "key": "Back"}, {"cmd": "quit"}]
        process = subprocess.run(
            [xvfb_run, "-a", "-s", "-screen 0 1024x768x24", binary, "--driver", "--data-dir", folder],
            input="".join(json.dumps(c) + "\n" for c in commands), capture_output=True, text=True,
            timeout=60)
        lines = [json.loads(line) for line in process.stdout.splitlines()]
        # The back key's question is reported as a notice before its answer.
        expected = ([{"event": "ready"}] + [{"ok": True}] * 2 +
                    [{"event": "shown", "kind": "ask", "text": "是否现在退出游戏"}] + [{"ok": True}] * 2)
        if process.returncode != 0 or lines != expected or not shot.is_file():
            print(f"exit code {process.returncode}\nstdout: {process.stdout}\nstderr: {process.stderr}")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
