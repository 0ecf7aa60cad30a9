"""The client starts against the test server, answers the driver and quits."""

from __future__ import annotations

import unittest

from harness import E2ETestCase


class SmokeTest(E2ETestCase):
    def test_ready_dump_and_quit(self):
        stage = self.client.dump()
        self.assertEqual(("Stage", 0, 0, 720, 1280, True),
                         (stage.cls, stage.x, stage.y, stage.width, stage.height, stage.visible))
        self.assertEqual(0, self.client.quit())


if __name__ == "__main__":
    unittest.main()
