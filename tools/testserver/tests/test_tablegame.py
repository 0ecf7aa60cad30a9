"""The judge at the hall's tables: a started table plays its game with the players seated
then, a leaver's seat plays on, and the table waits again once the game is over."""

from __future__ import annotations

import re
import unittest

from zadoserver.accounts import Account
from zadoserver.clocks import ManualClock
from zadoserver.gameplan import GamePlan
from zadoserver.journal import Journal
from zadoserver.table import TableHall
from zadoserver.tablegame import TableGames

from .judge_support import FIRST_USER_ID, SCENARIOS, TABLE_ID, FakeClient


def elements(text: str) -> list[str]:
    """The values of a server message's c0, c1, ... elements."""
    return re.findall(r"<c\d+>(.*?)</c\d+>", text)


class Player:
    """A connection at the hall whose client plays its seat's part of the plan."""

    voice = True

    def __init__(self, number: int, plan: GamePlan | None):
        self.id = number + 1
        self.account = Account(f"player{number}", "pw", FIRST_USER_ID + number)
        self.client = FakeClient(str(self.account.userId), number, plan)
        self.voice_rooms: list[str] = []

    def send(self, text: str) -> bool:
        kind = text.split(">", 1)[0].lstrip("<")
        if kind == "ServerSayUserId":
            self.voice_rooms.append(text)
            return True
        # The table's own messages are not the game's; the fake client reads the judge's only.
        if kind not in {"TPlayerInfo", "ServerSyncId", "ServerEnterTableMsg", "SendPangGuanZheInfo",
                        "PlayerAgreeStartGameMessage", "ServerPlayerAgreeStart", "PlayerOutTable"}:
            self.client.receive(text)
        return True


class TableGameRun:
    def __init__(self, scenario: str, seated: list[int]):
        self.plan = GamePlan.load(SCENARIOS / scenario)
        self.clock = ManualClock()
        self.journal = Journal()
        self.hall = TableHall()
        self.games = TableGames(self.hall, self.plan, self.clock, self.journal)
        self.players = [Player(seat, self.plan) for seat in seated]
        for player in self.players:
            self.hall.enter(player, int(TABLE_ID))
            if not self.hall.sit(player, player.client.seat):
                raise AssertionError(f"seat {player.client.seat} is refused")
        self.table = self.hall.table(int(TABLE_ID))

    def deliver(self) -> None:
        """Hands what the clients wrote to the hall's games, as their connections would."""
        while any(player.client.outbox for player in self.players):
            for player in self.players:
                while player.client.outbox:
                    kind, fields = player.client.outbox.popleft()
                    self.games.deliver(player, kind, list(fields.items()))

    def play(self) -> None:
        self.deliver()
        while (due := self.clock.next_due_ms()) is not None:
            self.clock.advance(due - self.clock.now_ms)
            self.deliver()

    def game_entries(self) -> list[dict]:
        return [entry for entry in self.journal.snapshot()["game"] if "table" in entry]


class TableGamesTest(unittest.TestCase):
    def test_a_started_table_plays_its_game_and_then_waits_for_the_next(self):
        # The hand-played table's scenario too, with its one client playing no part of the plan.
        for scenario, seats in (("game-voice-4.json", [0, 1]), ("game-voice-4.json", [0, 1, 2, 3]),
                                ("demo-table.json", [0])):
            with self.subTest(scenario):
                run = TableGameRun(scenario, seats)
                # A voice table whose dealt seats are all held has started by itself.
                if len(seats) < len(run.plan.seats):
                    self.assertTrue(run.hall.start(run.players[0]))
                self.assertTrue(run.table.running)
                self.assertIsNotNone(run.games.judge(int(TABLE_ID)))
                run.play()

                self.assertFalse(run.table.running)
                self.assertIsNone(run.games.judge(int(TABLE_ID)))
                (entry,) = run.game_entries()
                self.assertEqual((run.plan.result, [], []),
                                 (entry["gameOver"], entry["problems"], entry["refusals"]))
                for player in run.players:
                    self.assertEqual("ServerGameStart", player.client.kinds()[0])
                    self.assertEqual("ServerGameOver", player.client.kinds()[-1])
                # Asked for the table's players after the game, a player keeps his seat.
                owner = run.players[0]
                run.hall.enter(owner, int(TABLE_ID))
                self.assertIs(owner, run.table.seats[0])
                self.assertFalse(run.table.running, "the end of a game starts no other")
                # The table waits again: its owner may start the next game.
                self.assertTrue(run.hall.start(owner))
                self.assertIsNotNone(run.games.judge(int(TABLE_ID)))

    def test_a_player_who_leaves_during_the_game_hands_his_seat_on(self):
        run = TableGameRun("game-voice-8.json", [0, 2, 5])
        run.hall.start(run.players[0])
        leaver = run.players.pop(1)
        run.hall.leave(leaver)
        judge = run.games.judge(int(TABLE_ID))
        self.assertFalse(judge.seats[2].real)
        before = len(leaver.client.received)
        run.play()
        (entry,) = run.game_entries()
        self.assertEqual(run.plan.result, entry["gameOver"])
        self.assertEqual(before, len(leaver.client.received), "the leaver hears no more of the game")

    def test_messages_reach_only_the_running_game_of_the_senders_table(self):
        run = TableGameRun("game-voice-4.json", [0, 1])
        vote = [("tableId", TABLE_ID), ("chairId", "0"), ("uid", str(FIRST_USER_ID)), ("xuanChairId", "1"),
                ("syncId", "v7x1")]
        self.assertFalse(run.games.deliver(run.players[0], "ClientTouPiao", vote), "no game runs yet")
        stranger = Player(9, None)
        run.hall.start(run.players[0])
        self.assertFalse(run.games.deliver(stranger, "ClientTouPiao", vote), "he is at no table")
        self.assertFalse(run.games.deliver(run.players[0], "ClientChangeFigure", []), "not the game's kind")
        self.assertTrue(run.games.deliver(run.players[0], "ClientTouPiao", vote))
        judge = run.games.judge(int(TABLE_ID))
        self.assertEqual(["ClientTouPiao"], [refusal.kind for refusal in judge.refusals], "a vote out of its phase")

    def test_a_voice_table_starts_once_its_dealt_seats_are_held_a_text_table_by_its_owner(self):
        voice = TableGameRun("game-voice-4.json", [0, 1, 2])
        self.assertFalse(voice.table.running)
        last = Player(3, voice.plan)
        voice.hall.enter(last, int(TABLE_ID))
        self.assertTrue(voice.hall.sit(last, 3))
        self.assertTrue(voice.table.running)
        self.assertEqual("ServerGameStart", last.client.kinds()[0])

        text = TableGameRun("game-text-8.json", list(range(8)))
        self.assertFalse(text.table.running)
        self.assertTrue(text.hall.start(text.players[0]))
        self.assertIsNotNone(text.games.judge(int(TABLE_ID)))

    def test_who_enters_a_voice_table_is_told_its_voice_room_and_who_holds_the_floor(self):
        run = TableGameRun("game-voice-4.json", [0, 1])
        self.assertEqual([TABLE_ID, str(FIRST_USER_ID), "0", "0"], elements(run.players[0].voice_rooms[0])[:4],
                         "nobody holds the floor of a waiting table")
        run.hall.start(run.players[0])
        judge = run.games.judge(int(TABLE_ID))
        while judge.floor() is None:
            run.deliver()
            due = run.clock.next_due_ms()
            self.assertIsNotNone(due, "the game gives somebody the floor")
            run.clock.advance(due - run.clock.now_ms)
        speaker, live_name = judge.floor()
        self.assertEqual(f"zado{speaker}", live_name)
        watcher = Player(9, None)
        run.hall.enter(watcher, int(TABLE_ID))
        (room,) = watcher.voice_rooms
        self.assertEqual([TABLE_ID, str(watcher.account.userId), speaker, live_name], elements(room)[:4])

    def test_seats_beyond_the_plan_start_no_game(self):
        run = TableGameRun("game-voice-4.json", [0, 6])
        self.assertTrue(run.hall.start(run.players[0]))
        self.assertFalse(run.table.running)
        self.assertIsNone(run.games.judge(int(TABLE_ID)))
        (entry,) = run.game_entries()
        self.assertIn("no game", entry["refused"])


if __name__ == "__main__":
    unittest.main()
