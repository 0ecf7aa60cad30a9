"""The judge at the hall's tables: a started table plays its game with the players seated
then, a leaver's seat plays on, and the table waits again once the game is over."""

from __future__ import annotations

import random
import re
import unittest

from zadoserver.accounts import Account
from zadoserver.clocks import ManualClock
from zadoserver.gameplan import GamePlan
from zadoserver.journal import Journal
from zadoserver.lobby import Lobby
from zadoserver.requests import TableRequests
from zadoserver.table import TableHall
from zadoserver.tablegame import GIFT_ANSWER_MS, TableGames

from .judge_support import FIRST_USER_ID, SCENARIOS, TABLE_ID, FakeClient
from .test_requests import request


def elements(text: str) -> list[str]:
    """The values of a server message's c0, c1, ... elements."""
    return re.findall(r"<c\d+>(.*?)</c\d+>", text)


class Player:
    """A connection at the hall whose client plays its seat's part of the plan."""

    def __init__(self, number: int, plan: GamePlan | None, voice: bool = True):
        self.voice = voice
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
    def __init__(self, scenario: str, seated: list[int], voice: bool = True, seed: int | None = None,
                 lobby: Lobby | None = None):
        self.plan = GamePlan.load(SCENARIOS / scenario)
        self.clock = ManualClock()
        self.journal = Journal()
        self.hall = TableHall()
        if lobby is not None:
            self.hall.on_people_change = lobby.show_people
        self.games = TableGames(self.hall, self.plan, self.clock, self.journal, random.Random(seed))
        self.players = [Player(seat, self.plan, voice) for seat in seated]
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
        """Runs the table's game to its end."""
        self.deliver()
        while self.table.running and (due := self.clock.next_due_ms()) is not None:
            self.clock.advance(due - self.clock.now_ms)
            self.deliver()
        # The table is handed back to the hall on the clock, just after the game over.
        self.clock.advance(0)

    def game_entries(self) -> list[dict]:
        return [entry for entry in self.journal.snapshot()["game"] if "table" in entry]


class TableGamesTest(unittest.TestCase):
    def test_a_started_table_plays_its_game_and_then_waits_for_the_next(self):
        # The hand-played table's scenario too, with its one client playing no part of the plan.
        for scenario, seats, voice in (("game-voice-4.json", [0, 1], True), ("game-voice-4.json", [0, 1, 2, 3], True),
                                       ("demo-table.json", [0], False)):
            with self.subTest(scenario):
                run = TableGameRun(scenario, seats, voice)
                # A voice table whose dealt seats are all held has started by itself.
                if len(seats) < len(run.plan.seats):
                    self.assertTrue(run.hall.start(run.players[0]))
                self.assertTrue(run.table.running)
                self.assertIsNotNone(run.games.judge(int(TABLE_ID)))
                run.play()

                self.assertFalse(run.table.running)
                self.assertIsNone(run.games.judge(int(TABLE_ID)))
                (entry,) = run.game_entries()
                # A plan that leaves the result to the game takes either side's win.
                expected = entry["gameOver"] if run.plan.result == "any" else run.plan.result
                self.assertIn(entry["gameOver"], ("killers", "good"))
                self.assertEqual((expected, [], []), (entry["gameOver"], entry["problems"], entry["refusals"]))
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


class DemoTableTest(unittest.TestCase):
    """The hand-played tables: a fresh deal every game, scripted players at a player's pace,
    phases as long as the clients' clocks, both variants, game after game, true lobby counts."""

    def cards(self, run: TableGameRun) -> list[str]:
        return [state.card for state in run.games.judge(int(TABLE_ID)).seats]

    def test_a_text_table_plays_game_after_game_with_a_new_deal_each_time(self):
        run = TableGameRun("demo-table.json", [0], voice=False, seed=3)
        deals = []
        for _ in range(4):
            self.assertTrue(run.hall.start(run.players[0]), "the owner starts every next game")
            deals.append(self.cards(run))
            run.play()
            self.assertFalse(run.table.running)
        self.assertEqual(4, len(run.game_entries()))
        for cards in deals:
            self.assertEqual(sorted(run.plan.seats[seat].role for seat in range(8)), sorted(cards))
        self.assertGreater(len({tuple(cards) for cards in deals}), 1, "the roles are dealt anew")

    def test_phases_last_their_whole_time_and_scripted_players_take_theirs(self):
        run = TableGameRun("demo-table.json", [0], voice=False, seed=5)
        timing = run.plan.timing("text")
        run.hall.start(run.players[0])
        judge = run.games.judge(int(TABLE_ID))
        client = run.players[0].client
        seen: list[tuple[int, str]] = []
        original = client.receive

        turns: list[tuple[int, str]] = []

        def stamped(text: str) -> None:
            original(text)
            kind, values = client.received[-1]
            seen.append((run.clock.now_ms, values[1] if kind == "ServerFaGuanMess" else kind))
            if kind in ("ServerBaiTianFaYan", "ServerYiYan", "ServerOverSay"):
                turns.append((run.clock.now_ms, kind if kind == "ServerOverSay" else values[1]))

        client.receive = stamped
        run.play()

        def first(text: str) -> int:
            return next(ms for ms, what in seen if text in what)

        night = first("ServerHeiTianSync")
        self.assertEqual(timing["startMs"], night)
        self.assertEqual(night + timing["nightMs"], first("天亮了"), "the night lasts as long as its clock")
        vote = first("发言结束，请开始投票")
        self.assertEqual(vote + timing["voteMs"], first("投票结束"), "the vote lasts as long as its clock")
        votes = [ms for ms, what in seen if "投给了" in what and vote <= ms < vote + timing["voteMs"]]
        self.assertGreater(len(votes), 2)
        self.assertGreater(len(set(votes)), 2, "scripted players vote at moments of their own")
        self.assertTrue(all(ms > vote for ms in votes), "nobody votes the moment the vote opens")
        own = str(run.players[0].account.userId)
        lengths = {end - begin for (begin, speaker), (end, _) in zip(turns[::2], turns[1::2]) if speaker != own}
        self.assertGreater(len(lengths), 2, "scripted speakers hold the floor for times of their own")
        self.assertTrue(all(0 < length < timing["speechMs"] for length in lengths))
        self.assertTrue(any(what == "ServerChat" for _, what in seen), "scripted players speak")
        self.assertIn(judge.result, ("killers", "good"))

    def test_a_voice_table_starts_by_itself_and_plays_game_after_game(self):
        run = TableGameRun("demo-table.json", [0], voice=True, seed=1)
        fill = run.plan.timing("voice")["fillMs"]
        self.assertFalse(run.table.running)
        run.clock.advance(fill - 1)
        self.assertFalse(run.table.running, "the table waits its fill time for more players")
        run.clock.advance(1)
        self.assertTrue(run.table.running)
        self.assertEqual("voice", run.games.judge(int(TABLE_ID)).variant)
        run.play()
        self.assertFalse(run.table.running)
        run.clock.advance(fill)
        self.assertTrue(run.table.running, "the next game starts by itself")
        self.assertEqual(2, run.players[0].client.kinds().count("ServerGameStart"))

    def test_who_asks_for_the_table_right_after_the_game_over_finds_it_waiting(self):
        run = TableGameRun("demo-table.json", [0], voice=False, seed=4)
        owner = run.players[0]
        snapshots = []
        delivered = owner.send

        def fast_client(text: str) -> bool:
            # The client asks for its table's players the moment the game over reaches it.
            if text.startswith("<TPlayerInfo"):
                snapshots.append(elements(text))
            delivered(text)
            if text.startswith("<ServerGameOver"):
                run.hall.enter(owner, int(TABLE_ID))
            return True

        owner.send = fast_client
        run.hall.start(owner)
        run.play()
        self.assertEqual("0", snapshots[-1][35], "the snapshot after the game over shows no game running")
        self.assertTrue(run.hall.start(owner), "and its owner's start begins the next game")

    def test_the_lobby_counts_who_sits_and_the_day_of_the_game(self):
        lobby = Lobby(empty_room=True)
        self.assertEqual(f"{TABLE_ID},0,0,-1", lobby.table_string(int(TABLE_ID)))
        self.assertEqual("8,0,0,-1", lobby.table_string(8), "an empty room lists no invented players")
        run = TableGameRun("demo-table.json", [0], voice=False, seed=2, lobby=lobby)
        self.assertEqual(f"{TABLE_ID},0,1,-1", lobby.table_string(int(TABLE_ID)))
        run.hall.start(run.players[0])
        self.assertEqual(f"{TABLE_ID},1,8,-1", lobby.table_string(int(TABLE_ID)), "scripted players sit too")
        days = set()
        while run.table.running and (due := run.clock.next_due_ms()) is not None:
            run.clock.advance(due - run.clock.now_ms)
            days.add(lobby.table_string(int(TABLE_ID)).split(",")[1])
        run.clock.advance(0)
        self.assertIn("2", days, "the catalogue follows the game's day")
        self.assertEqual(f"{TABLE_ID},0,1,-1", lobby.table_string(int(TABLE_ID)))


class GiftsAtHallTablesTest(unittest.TestCase):
    """Gifts and emotes at a table of the hall, where clients and scripted players sit."""

    def setUp(self):
        self.run = TableGameRun("demo-table.json", [0], voice=False, seed=6)
        self.player = self.run.players[0]
        self.player.account.money = 10
        self.requests = TableRequests()
        self.requests.hall = self.run.hall
        self.sent: list[str] = []
        delivered = self.player.send

        def recorded(text: str) -> bool:
            self.sent.append(text)
            return delivered(text)

        self.player.send = recorded

    def ask(self, kind: str, fields: list[tuple[str, str]]) -> str | None:
        """The request with the table's id first and the player's uid where uid stands."""
        fields = [("tableId", TABLE_ID)] + [(name, str(self.player.account.userId) if name == "uid" else value)
                                            for name, value in fields]
        return self.requests.answer(self.player, request(kind, fields), [self.player], None)

    def gift(self, seat: str) -> str | None:
        account = self.player.account
        refusal = self.ask("ClientSongLiWu", [("uid", ""), ("userName", account.userName), ("pwd", account.passWord),
                                              ("xuanChairId", seat), ("presentId", "2")])
        if refusal is None:
            self.run.games.answer_gift(self.player, {"xuanChairId": seat, "presentId": "2"})
        return refusal

    def kinds(self) -> list[list[str]]:
        texts, self.sent[:] = list(self.sent), []
        return [[text.split(">", 1)[0].lstrip("<"), *elements(text)[:4]] for text in texts]

    def test_a_scripted_player_given_a_gift_gives_one_back_and_thanks_and_an_empty_seat_takes_none(self):
        self.run.hall.start(self.player)
        self.kinds()
        self.assertIsNone(self.gift("1"))
        scripted = self.run.games.judge(int(TABLE_ID)).seats[1]
        self.assertEqual([["ServerPresent", TABLE_ID, "1", "2", "req1"], ["SPlayerMoney", str(self.player.account.userId), "9"]],
                         [kind for kind in self.kinds() if kind[0] in ("ServerPresent", "SPlayerMoney")])
        self.run.clock.advance(GIFT_ANSWER_MS)
        answers = [kind for kind in self.kinds() if kind[0] in ("ServerPresent", "ServerBiaoQingMessage")]
        self.assertEqual([["ServerPresent", TABLE_ID, "0", "2"], ["ServerBiaoQingMessage", TABLE_ID, "1", scripted.user_id]],
                         [kind[:4] for kind in answers])
        self.assertEqual("nobody sits in seat '9'", self.gift("9"))

    def test_an_emote_at_a_waiting_table_plays_for_its_people_and_a_kick_is_not_judged_there(self):
        self.assertIsNone(self.ask("ClientMoFaBiaoQing", [("chairId", "0"), ("uid", ""), ("biaoQing", "YuanYuanBQ")]))
        self.assertEqual(["ServerBiaoQingMessage", TABLE_ID, "0", str(self.player.account.userId), "YuanYuanBQ"],
                         self.kinds()[0])
        self.assertIsNotNone(self.ask("ClientMoFaBiaoQing", [("chairId", "3"), ("uid", ""), ("biaoQing", "YuanYuanBQ")]))
        refusal = self.ask("ClientKickByName", [("uid", ""), ("kickUserName", "player1")])
        self.assertEqual(f"player0 is not at table '{TABLE_ID}'", refusal)
