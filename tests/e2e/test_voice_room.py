"""The real client in a voice room: told who speaks, it joins the table's room on the media
server and plays the speaker's stream; on its own turn it publishes its microphone there."""

from __future__ import annotations

import tempfile
import time
import unittest
from pathlib import Path

import mediaserver
from test_evening import PLAYERS, EveningTestCase, Player
from test_lobby_hall import LEAVING_FIELDS, LobbyHallTestCase

WAIT_SECONDS = 10.0


class VoiceTableCase(LobbyHallTestCase):
    """A player seated at a voice table, whom the test server tells who speaks."""

    room_button = "select1Btn"

    def send(self, kind: str, values: list[str]) -> None:
        self.server.send(kind, [(f"c{i}", value) for i, value in enumerate(values)])


@unittest.skipIf(mediaserver.missing(), f"no media server: {mediaserver.missing()}")
class VoiceRoomTest(VoiceTableCase):
    def setUp(self):
        media_dir = tempfile.TemporaryDirectory(prefix="zado-media-")
        self.addCleanup(media_dir.cleanup)
        self.media = mediaserver.MediaServer(Path(media_dir.name), project="zadoVoice").start()
        self.addCleanup(self.media.stop)
        self.scenario = {**LobbyHallTestCase.scenario,
                         "web": {"mediaServer": self.media.address, "mediaProject": "zadoVoice"}}
        super().setUp()

    def assertMediaLog(self, line: str) -> None:
        deadline = time.monotonic() + WAIT_SECONDS
        while line not in self.media.log_tail(200):
            if time.monotonic() > deadline:
                self.fail(f"the media server never logged {line!r}:\n{self.media.log_tail()}")
            self.client.run(100)

    def test_the_client_plays_the_speaker_and_publishes_its_own_turn(self):
        uid, table_id = self.sit_at_first_table()
        self.send("ServerSayUserId", [table_id, uid, "0", "512", "v1"])
        self.assertMediaLog(f"app='zadoVoice/gameRoom_{table_id}'")
        self.assertMediaLog(f"play: name='512_{table_id}'")

        self.send("ServerNoStartGameFaYan", [table_id, uid, "alice", "", "777", "end1", "v2", ""])
        self.assertMediaLog(f"publish: name='777_{table_id}'")
        self.assertMediaLog(f"play: name='777_{table_id}'")
        self.assertWireClean()


# How long leaving a table or quitting may take whatever the media server does.
LONGEST_ANSWER_SECONDS = 2.0


class HostileVoiceRoomTest(VoiceTableCase):
    """The real client at a voice table whose media server turns on it: it leaves the table
    and answers at once, and quits in time (the harness's stop checks the quit)."""

    def setUp(self):
        # Each test starts the client against a media server of its own behaviour.
        pass

    def start_with(self, behaviour: str) -> None:
        self.media = mediaserver.HostileMediaServer(behaviour).start()
        self.addCleanup(self.media.stop)
        self.scenario = {**LobbyHallTestCase.scenario,
                         "web": {"mediaServer": self.media.address, "mediaProject": "zadoVoice"}}
        super().setUp()

    def leaves_at_once_from(self, behaviour: str) -> None:
        self.start_with(behaviour)
        uid, table_id = self.sit_at_first_table()
        self.send("ServerSayUserId", [table_id, uid, "0", "512", "v1"])
        deadline = time.monotonic() + WAIT_SECONDS
        while not self.media.reached.is_set():
            self.assertLess(time.monotonic(), deadline, "the client never reached the media server")
            self.client.run(100)
        self.client.run(1000)

        started = time.monotonic()
        self.server.send("PlayerOutTable", list(zip(LEAVING_FIELDS, [table_id, uid, "alice", "", "", "0"])))
        self.client.run(100)
        self.assertIsNone(self.client.dump().find("gameLogicEngine"))
        self.assertLess(time.monotonic() - started, LONGEST_ANSWER_SECONDS)

    def test_a_handshake_of_one_byte_every_two_seconds(self):
        self.leaves_at_once_from("trickle")

    def test_a_server_that_says_nothing(self):
        self.leaves_at_once_from("silence")

    def test_a_flood_of_sound(self):
        self.leaves_at_once_from("flood")


# Four players, so that the voice table starts by itself: the night passes quietly and the day's
# turns go by the seats, A's first and long enough to be heard.
TURN_SEATS = ["1", "2", "0", "0"]
TURN_TIMING = {"startMs": 1000, "nightMs": 1500, "speechMs": 30000, "scriptedSpeechMs": 1000,
               "pauseMs": 500}
HEARD_WITHIN_SECONDS = 2.0
# The headless microphone's tone, and how near the heard pitch must come to it.
TONE_HZ = 440.0
PITCH_TOLERANCE = 0.02


@unittest.skipIf(mediaserver.missing(), f"no media server: {mediaserver.missing()}")
class VoiceTurnTest(EveningTestCase):
    """Real clients at a voice table of the test server in a game, through the real media server."""

    table_id = "7"
    needs_media = True

    def table_scenario(self) -> dict:
        return {"web": {"mediaServer": self.media.address},
                "game": {"lobby": True, "tables": {"seatOnEntry": True}, "judge": {
                    "variant": "voice", "seats": TURN_SEATS, "timing": TURN_TIMING,
                    "days": [{"order": list(range(len(TURN_SEATS)))}], "result": "good"}}}

    def stream_of(self, player: Player) -> str:
        return f"zado{player.uid}_{self.table_id}"

    def heard(self, listener: Player, everyone: list[Player]) -> dict:
        """Pumps everybody until the listener's speaker sounds at the tone's pitch, at most
        HEARD_WITHIN_SECONDS; gives what it heard last."""
        deadline = time.monotonic() + HEARD_WITHIN_SECONDS
        while True:
            self.pump(everyone, 50)
            heard = listener.client.speaker()
            if abs(heard["frequencyHz"] - TONE_HZ) <= TONE_HZ * PITCH_TOLERANCE or time.monotonic() > deadline:
                return heard

    def test_the_day_turns_speaker_is_heard_by_the_others_until_his_turn_ends(self):
        players = [self.player(account, first=index == 0) for index, account in enumerate(PLAYERS[:4])]
        self.assertEqual({self.table_id}, {self.enter_table(player) for player in players})
        a, b = players[0], players[1]
        self.wait_sent(players, "ServerBaiTianFaYan")
        (turn,) = self.sent_values(b, "ServerBaiTianFaYan")
        self.assertEqual([self.table_id, a.uid, "0", f"zado{a.uid}"], turn[:4], "seat 0 has the first turn")

        heard = self.heard(b, players)
        self.assertAlmostEqual(TONE_HZ, heard["frequencyHz"], delta=TONE_HZ * PITCH_TOLERANCE,
                               msg=f"B hears A's tone within {HEARD_WITHIN_SECONDS} s: {heard}")
        log = self.media.log_tail(100000)
        self.assertIn(f"publish: name='{self.stream_of(a)}'", log)
        self.assertIn(f"play: name='{self.stream_of(a)}'", log)
        self.assertEqual(0, a.client.speaker()["peak"], "the speaker does not hear himself")

        # A ends his turn: his publishing stops on the media server.
        self.assertFalse(self.media.publishing_stopped(self.stream_of(a)))
        a.client.tap("JieShuFaYanPic")
        self.server.wait_for_message("ClientJieShuFaYan", {"uid": a.uid})
        self.wait_sent(players, "ServerOverSay")
        deadline = time.monotonic() + WAIT_SECONDS
        while not self.media.publishing_stopped(self.stream_of(a)):
            self.assertLess(time.monotonic(), deadline, f"A's publishing to stop:\n{self.media.log_tail()}")
            self.pump(players, 100)
        self.assertWireClean()


if __name__ == "__main__":
    unittest.main()
