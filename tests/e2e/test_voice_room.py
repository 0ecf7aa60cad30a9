"""The real client in a voice room: told who speaks, it joins the table's room on the media
server and plays the speaker's stream; on its own turn it publishes its microphone there."""

from __future__ import annotations

import tempfile
import time
import unittest
from pathlib import Path

import mediaserver
from test_lobby_hall import LobbyHallTestCase

WAIT_SECONDS = 10.0


@unittest.skipIf(mediaserver.missing(), f"no media server: {mediaserver.missing()}")
class VoiceRoomTest(LobbyHallTestCase):
    room_button = "select1Btn"

    def setUp(self):
        media_dir = tempfile.TemporaryDirectory(prefix="zado-media-")
        self.addCleanup(media_dir.cleanup)
        self.media = mediaserver.MediaServer(Path(media_dir.name), project="zadoVoice").start()
        self.addCleanup(self.media.stop)
        self.scenario = {**LobbyHallTestCase.scenario,
                         "web": {"mediaServer": self.media.address, "mediaProject": "zadoVoice"}}
        super().setUp()

    def sit_down(self) -> tuple[str, str]:
        uid = self.enter_hall()
        self.tap_row(0)
        self.confirm()
        table_id = self.server.wait_for_message("UserSelectGameTable").field("tableId")
        self.server.wait_for_message("GetTableMessagePlayer")
        self.client.run(100)
        return uid, table_id

    def send(self, kind: str, values: list[str]) -> None:
        self.server.send(kind, [(f"c{i}", value) for i, value in enumerate(values)])

    def assertMediaLog(self, line: str) -> None:
        deadline = time.monotonic() + WAIT_SECONDS
        while line not in self.media.log_tail(200):
            if time.monotonic() > deadline:
                self.fail(f"the media server never logged {line!r}:\n{self.media.log_tail()}")
            self.client.run(100)

    def test_the_client_plays_the_speaker_and_publishes_its_own_turn(self):
        uid, table_id = self.sit_down()
        self.send("ServerSayUserId", [table_id, uid, "0", "512", "v1"])
        self.assertMediaLog(f"app='zadoVoice/gameRoom_{table_id}'")
        self.assertMediaLog(f"play: name='512_{table_id}'")

        self.send("ServerNoStartGameFaYan", [table_id, uid, "alice", "", "777", "end1", "v2", ""])
        self.assertMediaLog(f"publish: name='777_{table_id}'")
        self.assertMediaLog(f"play: name='777_{table_id}'")
        self.assertWireClean()


if __name__ == "__main__":
    unittest.main()
