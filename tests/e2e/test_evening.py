"""A whole evening: eight real clients log in, reach the lobby and sit at one table, the test
server judges a whole game there, a ninth client watches, and everyone returns to the lobby;
once at a voice table and once at a text table with typed chat."""

from __future__ import annotations

import contextlib
import json
import re
import tempfile
import time
import unittest
from pathlib import Path
from xml.etree import ElementTree

from harness import SLOWDOWN, ZadoClient, client_binary
from test_lobby_hall import LobbyHallTestCase, rows

try:
    import mediaserver
except ImportError:
    mediaserver = None

ACCOUNTS = Path(__file__).resolve().parent / "evening_accounts.json"
EVENING = json.loads(ACCOUNTS.read_text(encoding="utf-8"))["accounts"]
PLAYERS, WATCHER = EVENING[:8], EVENING[8]
TABLE_ROW = 0
GAME_TIMEOUT = 60.0 * SLOWDOWN
VOICE_RUN_MS = 20
EXIT_ENTRY = "TuiChuGameBtn"
GAME_OVER_BOX, GAME_OVER_OK = "GameOverMsgDiaUI", "ConfirmFormQDBtnPic"
# The judge's first messages to each player.
DEALT = ["ServerGameStart", "STPlayerInfo", "JingShaMinCountMess"]

# A night and a vote end as soon as every player has acted; their clocks only bound a phase that a
# slow client (a machine under load) has not finished, so they are long.
TIMING = {"startMs": 3000, "nightMs": 45000, "speechMs": 1500, "lastWordsMs": 1000, "voteMs": 45000,
          "freeSpeechMs": 8000, "debateMs": 3000, "pauseMs": 1000}
# Seats 0 and 1 are the killers, 2 and 3 the detectives. The first night the killers knock out
# seat 4, the day's vote puts killer 0 out; the second night takes detective 2, the second vote
# the last killer, and the detectives and civilians win. The clients play every seat.
SEATS = ["1", "1", "2", "2", "0", "0", "0", "0"]
NIGHTS = [{"kill": 4, "check": 0}, {"kill": 2, "check": 1}]
VOTED_OUT = [0, 1]
# The night action of each acting card and the plan's target it names.
NIGHT_ACTIONS = {"1": ("ClientZevEduPiao", "kill"), "2": ("ClientYanRenPiao", "check")}
ACTION_KINDS = {"ClientZevEduPiao", "ClientYanRenPiao", "ClientTouPiao"}


def evening_scenario(variant: str, media: str | None = None) -> dict:
    web = {"mediaServer": media} if media else {}
    # Text clients chat in public only while the day's free speech lasts.
    days = [{"freeSpeech": variant == "text"}] * len(NIGHTS)
    return {"web": web, "game": {"lobby": True, "tables": {"seatOnEntry": True}, "judge": {
        "variant": variant, "seats": SEATS, "days": days, "timing": TIMING, "result": "good"}}}


def kind_of(raw: str) -> str:
    match = re.match(r"<(\w+)", raw)
    return match.group(1) if match else ""


class Player:
    """One real client and the account it plays."""

    def __init__(self, client: ZadoClient, account: dict):
        self.client = client
        self.name = account["userName"]
        self.password = account["passWord"]
        self.uid = str(account["userId"])


class EveningTestCase(LobbyHallTestCase):
    accounts = ACCOUNTS
    variant = "voice"
    needs_media = False

    def setUp(self):
        # The voice rooms' media server, once the end-to-end tools have one (nginx with RTMP).
        self.media = None
        if self.needs_media and mediaserver is not None and mediaserver.missing() is None:
            folder = tempfile.TemporaryDirectory(prefix="zado-media-")
            self.addCleanup(folder.cleanup)
            self.media = mediaserver.MediaServer(Path(folder.name))
            self.addCleanup(self.media.stop)
            self.media.start()
        self.scenario = self.table_scenario()
        super().setUp()

    def table_scenario(self) -> dict | Path:
        return evening_scenario(self.variant, self.media.address if self.media else None)

    # --- Clients ---

    def player(self, account: dict, first: bool = False) -> Player:
        """The harness's client for the first player, a client of its own for each other."""
        if first:
            return Player(self.client, account)
        workdir = self.workdir / account["userName"]
        workdir.mkdir()
        client = ZadoClient(client_binary(), workdir, self.server.web_url, self.client_arguments)
        self.addCleanup(self._stop, client, account["userName"])
        return Player(client.start(), account)

    @contextlib.contextmanager
    def driving(self, player: Player):
        """The harness's helpers act on self.client: they drive this player's client meanwhile."""
        kept, self.client = self.client, player.client
        try:
            yield player.client
        finally:
            self.client = kept

    def enter_table(self, player: Player, table_name: str | None = None) -> str:
        """The player logs in, chooses the room, takes the hall's first table (or the row of the
        table of that name) and asks for its players; gives the table's id."""
        with self.driving(player) as client:
            self.log_in(player.name, player.password)
            for _ in range(50):
                client.run(100)
                if client.dump().find(self.room_button):
                    break
            client.tap(self.room_button)
            self.server.wait_for_message("GetChairStatusData", {"uid": player.uid})
            for _ in range(50):
                client.advance(100)
                if rows(self.gpu()):
                    break
            client.advance(1000)
            if table_name is None:
                self.table_name = rows(self.gpu())[TABLE_ROW][0]
                self.tap_row(TABLE_ROW)
            else:
                client.tap(x=150, y=self.scroll_to_row(table_name))
                client.advance(100)
            self.confirm()
        table_id = self.server.wait_for_message("UserSelectGameTable", {"uid": player.uid}).field("tableId")
        self.server.wait_for_message("GetTableMessagePlayer", {"tableId": table_id, "uid": player.uid})
        return table_id

    def scroll_to_row(self, table_name: str) -> float:
        """Swipes the hall's list on until the table's row shows whole; gives the middle of the row."""
        for _ in range(40):
            for renderer in self.gpu().walk():
                if renderer.cls != "TableItemRenderer":
                    continue
                name = next((child.text for child in renderer.walk() if child.name == "tableName"), "")
                # A row cut off at the list's edges is swiped on first.
                if name == table_name and 240 <= renderer.y and renderer.y + renderer.height <= 1060:
                    return renderer.y + renderer.height / 2
            self.client.drag(150, 900, 150, 500)
            self.client.advance(2000)
        raise AssertionError(f"{table_name} is not in the hall's list")

    def seat_the_evening(self) -> list[Player]:
        """All eight players at the table, in seats 0 to 7 in the order they came."""
        players = [self.player(account, first=index == 0) for index, account in enumerate(PLAYERS)]
        self.assertEqual({self.table_id}, {self.enter_table(player) for player in players})
        self.pump(players, 300)
        return players

    @staticmethod
    def pump(players: list[Player], ms: int) -> None:
        """Moves the clients' clocks on; a short real run lets their voice links' workers report."""
        for player in players:
            player.client.advance(ms)
            player.client.run(VOICE_RUN_MS)

    @staticmethod
    def table_text(player: Player) -> str:
        """Every text the player's table screen shows, joined."""
        table = player.client.dump().find("gameLogicEngine")
        return " ".join(table.texts()) if table is not None else ""

    # --- The server's side ---

    def connection_of(self, player: Player) -> int:
        (conn,) = [c["conn"] for c in self.server.connections() if c["userName"] == player.name and c["open"]]
        return conn

    def sent_to(self, player: Player) -> list[str]:
        """The kinds the server wrote to the player's connection, in order."""
        conn = self.connection_of(player)
        return [kind_of(entry["raw"]) for entry in self.server.received()["sent"] if entry["conn"] == conn]

    def sent_counts(self, players: list[Player], kind: str) -> list[int]:
        """How often the server wrote the kind to each player, from one look at its journal."""
        conns = {c["userName"]: c["conn"] for c in self.server.connections() if c["open"]}
        sent = [entry["conn"] for entry in self.server.received()["sent"] if kind_of(entry["raw"]) == kind]
        return [sent.count(conns[player.name]) for player in players]

    def received_from(self, player: Player) -> list[str]:
        conn = self.connection_of(player)
        return [entry["kind"] for entry in self.server.received()["game"] if entry.get("conn") == conn]

    def game_entries(self) -> list[dict]:
        return [entry for entry in self.server.received()["game"] if "gameOver" in entry or "table" in entry]

    def wait_sent(self, players: list[Player], kind: str, count: int = 1, pumped: list[Player] | None = None) -> None:
        """Pumps the clients (those pumped, else the players) until the server has written the kind
        count times to each of the players."""
        pumped = pumped or players
        deadline = time.monotonic() + GAME_TIMEOUT
        while min(self.sent_counts(players, kind)) < count:
            self.assertLess(time.monotonic(), deadline, f"the server to send {kind} #{count} to every player")
            self.pump(pumped, 200)
        self.pump(pumped, 200)

    def assertSentInOrder(self, player: Player, kinds: list[str]) -> None:
        sent = iter(self.sent_to(player))
        self.assertTrue(all(kind in sent for kind in kinds), f"{player.name} was sent {kinds} in this order")

    @staticmethod
    def speaking_seats(player: Player) -> list[int]:
        """The seats whose tile shows the speaking mark."""
        tree = player.client.dump()
        return [seat for seat in range(16) if (tile := tree.find(f"seat{seat}")) and tile.find("LaBaPic")]

    def assertMarksTheSpeaker(self, player: Player) -> None:
        """The player's screen marks the seat that holds the floor now, and none once the last turn
        is over; the turns go on meanwhile (past the last one on a slow machine), so the mark is
        compared with the server's latest word on the floor, until the client catches up."""
        deadline = time.monotonic() + GAME_TIMEOUT
        while True:
            kind, values = self.sent_messages(player, {"ServerBaiTianFaYan", "ServerOverSay"})[-1]
            holder = [int(values[2])] if kind == "ServerBaiTianFaYan" else []
            marked = self.speaking_seats(player)
            if marked == holder:
                return
            self.assertLess(time.monotonic(), deadline, f"{player.name}'s screen marks {marked}, not {holder}")
            self.pump([player], 100)

    def assertEveryScreenShows(self, players: list[Player], text: str) -> None:
        for player in players:
            self.assertIn(text, self.table_text(player), f"{player.name}'s table shows {text!r}")

    # --- Shared steps ---

    def assert_seated_and_dealt(self, players: list[Player]) -> None:
        """Every screen names the eight; every client asked its way to the table in order, and the
        server dealt each of them the game."""
        for player in players:
            shown = self.table_text(player)
            for other in players:
                self.assertIn(other.name, shown, f"{player.name}'s table shows {other.name}'s seat")
            asked = iter(self.received_from(player))
            road = ["UserLogin", "GetChairStatusData", "UserSelectGameTable", "GetTableMessagePlayer"]
            self.assertTrue(all(kind in asked for kind in road), f"{player.name} sent {road} in this order")
            self.assertSentInOrder(player, DEALT)
        self.assertWireClean()

    def watch(self, players: list[Player]) -> Player:
        """The ninth client enters the running table and becomes its spectator, who sees the eight."""
        watcher = self.player(WATCHER)
        # The hall lists the table as playing now, among the other running tables.
        self.assertEqual(self.table_id, self.enter_table(watcher, self.table_name))
        self.pump([watcher], 300)
        self.assertIn("TPlayerInfo", self.sent_to(watcher))
        self.assertNotIn("STPlayerInfo", self.sent_to(watcher), "a spectator sees no cards")
        shown = self.table_text(watcher)
        for player in players:
            self.assertIn(player.name, shown, f"the spectator's table shows {player.name}")
        return watcher

    def sent_messages(self, player: Player, kinds: set[str]) -> list[tuple[str, list[str]]]:
        """The kind and the values c0, c1, ... of each message of those kinds the server wrote to
        the player, in order."""
        conn = self.connection_of(player)
        return [(kind_of(entry["raw"]),
                 [element.text or "" for element in ElementTree.fromstring(entry["raw"].removesuffix("</over>"))[0]])
                for entry in self.server.received()["sent"] if entry["conn"] == conn and kind_of(entry["raw"]) in kinds]

    def sent_values(self, player: Player, kind: str) -> list[list[str]]:
        """The values c0, c1, ... of each message of the kind the server wrote to the player."""
        return [values for _, values in self.sent_messages(player, {kind})]

    def judge_texts(self, player: Player) -> list[str]:
        return [values[1] for values in self.sent_values(player, "ServerFaGuanMess")]

    def play_the_game(self, players: list[Player], everyone: list[Player], on_day=lambda day: None,
                      judge_log: bool = False) -> None:
        """The plan's two nights and days, each action tapped on the acting player's screen, to the
        game's end; on_day runs as each day begins. Every screen names each day's first speaker,
        the server took every action the players tapped, and the game ended with the plan's result.
        With judge_log, every screen shows the judge's line of who went out as it comes."""
        watcher = everyone[-1]
        for day, (night, voted_out) in enumerate(zip(NIGHTS, VOTED_OUT), start=1):
            # Nights and days are counted on the seated players: on a slow machine the spectator
            # comes after the first night fell and was never sent it.
            self.wait_sent(players, "ServerHeiTianSync", day, pumped=everyone)
            gone = VOTED_OUT[:day - 1] + [earlier["kill"] for earlier in NIGHTS[:day - 1]]
            in_play = [index for index in range(len(players)) if index not in gone]
            for index in in_play:
                if SEATS[index] == "1":
                    self.act(players[index], f"ZevEduPic{night['kill']}", "ClientZevEduPiao")
                elif SEATS[index] == "2":
                    self.act(players[index], f"YanRenPic{night['check']}", "ClientYanRenPiao")
            self.wait_sent(players, "ServerGameState", 2 * day, pumped=everyone)
            self.assertIn(f"{night['kill'] + 1}号玩家被击倒了", self.judge_texts(watcher))
            if judge_log:
                self.assertEveryScreenShows(everyone, f"{night['kill'] + 1}号玩家被击倒了")
            on_day(day)
            # Whose turn: every screen names the speaker the server gave the floor.
            turns = len(self.sent_values(watcher, "ServerBaiTianFaYan"))
            self.wait_sent(everyone, "ServerBaiTianFaYan", turns + 1)
            speaker = int(self.sent_values(watcher, "ServerBaiTianFaYan")[-1][2])
            self.assertNotIn(speaker, [night["kill"], *gone], "the turns skip the players who are out")
            for player in everyone:
                self.assertMarksTheSpeaker(player)
            self.wait_sent(everyone, "ServerTouPiaoTimeSync", day)
            for index in in_play:
                if index != night["kill"]:
                    self.act(players[index], f"TouPiaoPic{voted_out}", "ClientTouPiao")
            deadline = time.monotonic() + GAME_TIMEOUT
            while f"{voted_out + 1}号玩家被公投出局" not in self.judge_texts(watcher):
                self.assertLess(time.monotonic(), deadline, f"seat {voted_out} to be voted out")
                self.pump(everyone, 200)
            # The last vote ends the game at once, and the result takes the screen.
            if judge_log and day < len(NIGHTS):
                self.pump(everyone, 200)
                self.assertEveryScreenShows(everyone, f"{voted_out + 1}号玩家被公投出局")
        self.wait_sent(everyone, "ServerGameOver")
        self.assert_actions_reached_the_server(players)
        (entry,) = [entry for entry in self.game_entries() if "gameOver" in entry]
        self.assertEqual(("good", [], []), (entry["gameOver"], entry["problems"], entry["refusals"]))
        for index, player in enumerate(players):
            (result,) = self.sent_values(player, "ServerGameResultMess")
            verdict = "您输了。" if SEATS[index] == "1" else "您赢了！"
            self.assertEqual(f"侦探和平民胜利，{verdict}", result[2], f"{player.name}'s result")
        self.assertWireClean()

    def act(self, player: Player, button: str, kind: str) -> None:
        """The player taps the action button until his client has sent the action, as a player taps
        again when a pop-up of the table took the first tap."""
        before = len(self.server.game_messages(kind))
        deadline = time.monotonic() + GAME_TIMEOUT
        while True:
            player.client.tap(button)
            for _ in range(5):
                self.pump([player], 100)
                if any(m.field("uid") == player.uid for m in self.server.game_messages(kind)[before:]):
                    return
            self.assertLess(time.monotonic(), deadline, f"{player.name}'s tap on {button} to send {kind}")

    def assert_actions_reached_the_server(self, players: list[Player]) -> None:
        """Each player's night choices and votes, as the plan has them, in the order of the nights."""
        for index, player in enumerate(players):
            wanted = []
            for day, (night, voted_out) in enumerate(zip(NIGHTS, VOTED_OUT), start=1):
                gone = VOTED_OUT[:day - 1] + [earlier["kill"] for earlier in NIGHTS[:day - 1]]
                if index in gone:
                    break
                if SEATS[index] in NIGHT_ACTIONS:
                    kind, target = NIGHT_ACTIONS[SEATS[index]]
                    wanted.append((kind, str(night[target])))
                if index == night["kill"]:
                    break
                wanted.append(("ClientTouPiao", str(voted_out)))
            sent = [(m.kind, m.field("xuanChairId")) for m in self.server.game_messages()
                    if m.kind in ACTION_KINDS and m.field("uid") == player.uid]
            self.assertEqual(wanted, sent, f"{player.name}'s actions as the server received them")

    def leave_for_the_lobby(self, everyone: list[Player]) -> None:
        """Everyone closes his result box, leaves through the table menu's exit and is back in the
        lobby hall."""
        for player in everyone:
            if self.sent_values(player, "ServerGameResultMess"):
                self.close_the_result(player)
            player.client.tap(self.menu_button)
            player.client.tap(EXIT_ENTRY)
            self.server.wait_for_message("ClientTuiChu", {"userId": player.uid})
            self.pump([player], 300)
            self.assertIsNone(player.client.dump().find("gameLogicEngine"), f"{player.name} left the table")
            self.assertTrue(rows(self.gpu_of(player)), f"{player.name} is back in the lobby hall")
        self.assertWireClean()

    def close_the_result(self, player: Player) -> None:
        """The player's first tap on the result box's OK closes it, whatever the game showed last."""
        self.assertIsNotNone(player.client.dump().find(GAME_OVER_BOX), f"{player.name}'s screen shows the result")
        player.client.tap(GAME_OVER_OK)
        self.assertIsNone(player.client.dump().find(GAME_OVER_BOX), f"{player.name}'s tap on OK closed the result")

    def assert_screens_show_the_result(self, players: list[Player], everyone: list[Player]) -> None:
        """Each player's result on his screen: the winning side and his own verdict."""
        for index, player in enumerate(players):
            verdict = "您输了。" if SEATS[index] == "1" else "您赢了！"
            self.assertIn(f"侦探和平民胜利，{verdict}", self.table_text(player), f"{player.name} is shown the result")

    def gpu_of(self, player: Player):
        with self.driving(player):
            return self.gpu()


class VoiceEveningTest(EveningTestCase):
    variant = "voice"
    # The first row of the voice room's hall.
    table_id = "7"
    menu_button = "GongNengMenuBtn"
    needs_media = True

    def test_eight_players_sit_at_one_voice_table_and_play_a_whole_game_by_taps_while_a_ninth_watches(self):
        # The eighth to sit starts the game of a voice table.
        players = self.seat_the_evening()
        self.assert_seated_and_dealt(players)
        everyone = [*players, self.watch(players)]
        self.play_the_game(players, everyone)

    @unittest.skipIf(mediaserver is None or mediaserver.missing(), "no media server (nginx with its RTMP module)")
    def test_every_player_publishes_his_floor_to_the_tables_voice_room(self):
        players = self.seat_the_evening()
        self.play_the_game(players, [*players, self.watch(players)])
        # Every player had the floor (a turn or last words) and published it under his stream name.
        log = self.media.log_tail(100000)
        for player in players:
            self.assertIn(f"publish: name='zado{player.uid}_{self.table_id}'", log,
                          f"{player.name} spoke into the voice room")

    # Each client says which sound it played from a file of the build (the spoken cues).
    client_arguments = [*EveningTestCase.client_arguments, "--log-level", "info"]

    def test_every_screen_shows_who_goes_out_and_each_player_his_result_and_the_announcer_speaks(self):
        players = self.seat_the_evening()
        everyone = [*players, self.watch(players)]
        self.play_the_game(players, everyone, judge_log=True)
        self.assert_screens_show_the_result(players, everyone)
        # The night and the first seat knocked out are announced in the announcer's voice, not as
        # tones. The announcer's queue plays on the client's own clock, which moves only as far as
        # the test pumps it: a slow build pumps less while the server plays the game, so the clock
        # is moved on, two minutes at most, until these cues had their turn.
        spoken = [f"audio: {cue} from its sound file" for cue in ["TianHeiLe", f"BeiSha{NIGHTS[0]['kill'] + 1}"]]
        for player in everyone:
            for _ in range(120):
                if all(line in player.client.log_text() for line in spoken):
                    break
                self.pump([player], 1000)
            log = player.client.log_text()
            for line in spoken:
                self.assertIn(line, log, f"{player.name} heard {line}")

    def test_after_the_game_everyone_returns_to_the_lobby(self):
        players = self.seat_the_evening()
        everyone = [*players, self.watch(players)]
        self.play_the_game(players, everyone)
        self.leave_for_the_lobby(everyone)


class TextEveningTest(EveningTestCase):
    variant = "text"
    # The first row of the text room's hall.
    table_id = "1"
    menu_button = "TextGongNengMenuBtn"
    room_button = "text1Btn"

    def start_the_game(self) -> tuple[list[Player], list[Player]]:
        """The eight sit, the owner starts the game, the ninth watches."""
        players = self.seat_the_evening()
        for player in players:
            self.assertNotIn("ServerGameStart", self.sent_to(player), "the table waits for its owner")
        owner = players[0]
        owner.client.tap("startGameBtn")
        self.server.wait_for_message("ClientFangZhuStartGame", {"userId": owner.uid})
        self.wait_sent(players, "ServerGameStart")
        self.assert_seated_and_dealt(players)
        return players, [*players, self.watch(players)]

    def test_a_whole_text_game_started_by_the_owner_and_played_by_taps(self):
        players, everyone = self.start_the_game()
        self.play_the_game(players, everyone)

    def test_typed_chat_reaches_every_screen_and_everyone_returns_to_the_lobby(self):
        players, everyone = self.start_the_game()

        def typed_chat(day: int) -> None:
            """Typed chat while the table talks freely: it reaches the server and every screen."""
            if day != 1:
                return
            self.wait_sent(everyone, "ServerBaiTianGongGongFaYan")
            speaker = players[5]
            # The bar slides the room chat in, and the chat overlay opens with its field focused.
            speaker.client.tap("inputTextCover")
            self.pump([speaker], 300)
            speaker.client.type_text("我是平民")
            speaker.client.key("Enter")
            chat = self.server.wait_for_message("CChat", {"userId": speaker.uid})
            self.assertIn("我是平民", chat.field("chatStr"))
            self.wait_sent(everyone, "ServerChat")
            self.assertEveryScreenShows(everyone, "我是平民")

        self.play_the_game(players, everyone, typed_chat, judge_log=True)
        self.assert_screens_show_the_result(players, everyone)
        self.leave_for_the_lobby(everyone)


class DemoTableTest(EveningTestCase):
    """The tables that ./scripts/run --demo-table offers a player alone; the server plays their
    games at a fraction of their time (the phases would take the clients' clocks' lengths)."""

    accounts = None
    table_id = "1"
    room_button = "text1Btn"
    server_arguments = ["--time-scale", "0.003", "--seed", "11"]

    def table_scenario(self) -> Path:
        return Path(__file__).resolve().parents[2] / "tools" / "testserver" / "scenarios" / "demo-table.json"

    def alice(self) -> Player:
        return Player(self.client, {"userName": "alice", "passWord": "alice123", "userId": 10001})

    def test_a_voice_table_starts_by_itself_once_the_player_sits(self):
        self.room_button = "select1Btn"
        alice = self.alice()
        self.enter_table(alice)
        self.wait_sent([alice], "STPlayerInfo")
        shown = self.table_text(alice)
        self.assertIn("alice", shown)
        self.assertTrue(any(f"Bot{seat}" in shown for seat in range(1, 9)), "scripted players fill the table")
        self.assertEqual([], [entry["refused"] for entry in self.game_entries() if "refused" in entry])

    def test_one_player_plays_two_games_in_a_row_against_scripted_players(self):
        alice = self.alice()
        self.assertEqual(self.table_id, self.enter_table(alice))
        alice.client.advance(300)
        deals = []
        for game in (1, 2):
            alice.client.tap("startGameBtn")
            self.server.wait_for_message("ClientFangZhuStartGame", {"userId": alice.uid})
            self.wait_sent([alice], "ServerGameStart", game)
            self.wait_sent([alice], "ServerGameOver", game)
            reveals = [entry["raw"] for entry in self.server.received()["sent"]
                       if kind_of(entry["raw"]) == "ShowPlayerShenFenInfo"]
            deals.append(reveals[-1])
            self.assertIsNotNone(alice.client.dump().find(GAME_OVER_BOX), "the result box shows")
            alice.client.tap(GAME_OVER_OK)
            self.pump([alice], 500)
        over = [entry for entry in self.game_entries() if "gameOver" in entry]
        self.assertEqual(2, len(over))
        self.assertEqual([[], []], [entry["problems"] for entry in over])
        self.assertNotEqual(deals[0], deals[1], "every game deals the roles anew")
        self.assertWireClean()

    def test_one_player_starts_a_game_against_seven_scripted_players(self):
        alice = self.alice()
        self.assertEqual(self.table_id, self.enter_table(alice))
        alice.client.advance(300)
        alice.client.tap("startGameBtn")
        self.wait_sent([alice], "STPlayerInfo")
        shown = self.table_text(alice)
        for seat in range(2, 9):
            self.assertIn(f"Bot{seat}", shown, "a scripted player sits in every other dealt seat")
        self.assertIn("alice", shown)
        self.assertWireClean()


if __name__ == "__main__":
    unittest.main()
