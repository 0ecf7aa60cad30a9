"""A whole evening: eight real clients log in, reach the lobby and sit at one table, the test
server judges a whole game there, a ninth client watches, and everyone returns to the lobby;
once at a voice table and once at a text table with typed chat. The full evening starts its
players through the launcher (the first one updates the module), looks at each one's figure
and pet in the lobby, changes clothes and buys in the shop before the game, gives a gift and
sends an emote during it, and after it visits the family screen, the forum and the wedding
hall, each screen showing what the others did."""

from __future__ import annotations

import contextlib
import json
import re
import tempfile
import time
import unittest
from pathlib import Path
from xml.etree import ElementTree

from harness import (LAUNCHER_VARIABLE, MODULE_VARIABLE, SLOWDOWN, DriverError, ZadoClient, client_binary,
                     emote_shown, gifts_on, is_composed, setting, shown_pets, shows_part)
from test_family import INFO_PATH
from test_forums import POST_PAGE, SEND_POST
from test_launcher import DOWNLOAD_PATH
from test_lobby_hall import LobbyHallTestCase, rows
from test_shop import BUY_PATH, CATALOGUE_PATH, ShopSteps
from test_wardrobe import WardrobeSteps
from test_wedding_hall import BLESS, COUNT_FIELD, LIST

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
# slow client (a machine under load) has not finished, so they are long. They and the day's turns,
# in which the first day's gift goes round nine screens before a next turn is awaited, are
# stretched as far as a sanitizer build slows the clients.
TIMING = {"startMs": 3000, "nightMs": round(45000 * SLOWDOWN), "speechMs": round(1500 * SLOWDOWN),
          "lastWordsMs": 1000, "voteMs": round(45000 * SLOWDOWN), "freeSpeechMs": 8000, "debateMs": 3000,
          "pauseMs": 1000}
# Seats 0 and 1 are the killers, 2 and 3 the detectives. The first night the killers knock out
# seat 4, the day's vote puts killer 0 out; the second night takes detective 2, the second vote
# the last killer, and the detectives and civilians win. The clients play every seat.
SEATS = ["1", "1", "2", "2", "0", "0", "0", "0"]
NIGHTS = [{"kill": 4, "check": 0}, {"kill": 2, "check": 1}]
VOTED_OUT = [0, 1]
# The night action of each acting card and the plan's target it names.
NIGHT_ACTIONS = {"1": ("ClientZevEduPiao", "kill"), "2": ("ClientYanRenPiao", "check")}
ACTION_KINDS = {"ClientZevEduPiao", "ClientYanRenPiao", "ClientTouPiao"}


# The evening's family: the eight players, the first its leader.
FAMILY = {"id": 3, "name": "夜行者", "nickname": "YX", "password": "family123", "strength": 8,
          "members": [{"uid": account["userId"], "name": account["userName"], "position": 1 if index == 0 else 4,
                       "score": 10} for index, account in enumerate(PLAYERS)]}
# Who does what around the game, by seat: two change clothes (the second buys in the shop
# first), one gives a gift to another during the game, one sends an emote at its result; back in
# the lobby one opens the family screen, one posts in the forum, one blesses a couple, and
# others look.
DRESSERS, BUYER = (1, 2), 2
GIVER, GIFTED, EMOTER = 3, 5, 6
FAMILY_VISITOR, POSTER, FORUM_READER, BLESSER, HALL_VISITOR = 0, 1, 7, 3, 5
# What the dressers put on, as the category, its kind and the item's name, and the figure's
# value and holder that then show it (the evening's suit hides a necklace, not earrings): the
# wardrobe's earrings 2, and the female earrings 1, bought for seven days of gold (the shop's
# first item of the kind).
EARRINGS = ("ShouShiBtnPic", "ErHuanBtnPic", "耳环2", "erhuan", "2", "ErHuan")
BOUGHT = ("ShouShiBtnPic", "ErHuanBtnPic", "耳环1", "erhuan", "1", "ErHuan")
BUY_BUTTON, PRICE = "GouMaiBtnPic0", 120
POST = "今晚的局真精彩"
# The wedding hall sorted by time: its fourth cell, whose blessing button lies on top, is couple
# 107 with 57 blessings.
BLESSINGS, BLESSED = "5", "祝福:62"
LOBBY_SHOW_MS = 8000


def evening_scenario(variant: str, media: str | None = None) -> dict:
    web = {"families": [FAMILY]} | ({"mediaServer": media} if media else {})
    # Text clients chat in public only while the day's free speech lasts.
    days = [{"freeSpeech": variant == "text"}] * len(NIGHTS)
    return {"web": web, "game": {"lobby": {"pets": True}, "tables": {"seatOnEntry": True}, "judge": {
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


class EveningTestCase(WardrobeSteps, ShopSteps, LobbyHallTestCase):
    accounts = ACCOUNTS
    variant = "voice"
    needs_media = False
    # The players start through the launcher, which loads the game module from the server's
    # module service.
    through_launcher = False
    # The table's gift button and the way to its emote chooser: the menu and its magic entry.
    present_button = "PresentBtnPic"
    emote_entry = "MoFaPic"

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
        if self.through_launcher:
            self.server_arguments = [*self.server_arguments, "--module", *setting(MODULE_VARIABLE).split(",")]
        super().setUp()

    def client_program(self) -> Path:
        return Path(setting(LAUNCHER_VARIABLE)) if self.through_launcher else client_binary()

    def table_scenario(self) -> dict | Path:
        return evening_scenario(self.variant, self.media.address if self.media else None)

    # --- Clients ---

    def player(self, account: dict, first: bool = False) -> Player:
        """The harness's client for the first player, a client of its own for each other."""
        if first:
            return Player(self.client, account)
        workdir = self.workdir / account["userName"]
        workdir.mkdir()
        client = ZadoClient(self.client_program(), workdir, self.server.web_url, self.client_arguments)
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

    def enter_table(self, player: Player, table_name: str | None = None, in_the_hall=None) -> str:
        """The player logs in, chooses the room, does in_the_hall's errands from the hall, takes
        the hall's first table (or the row of the table of that name) and asks for its players;
        gives the table's id."""
        with self.driving(player) as client:
            self.reach_login(client)
            self.log_in(player.name, player.password)
            for _ in range(50):
                client.run(100)
                if client.dump().find(self.room_button):
                    break
            client.tap(self.room_button)
            self.server.wait_for_message("GetChairStatusData", {"uid": player.uid})
            self.wait_for_the_hall()
            if in_the_hall is not None:
                in_the_hall(player)
                client.tap("lobbyBtnNormal")
                self.wait_for_the_hall()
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

    def reach_login(self, client: ZadoClient) -> None:
        """The launcher has loaded the game module, which shows its login screen."""
        for _ in range(200):
            if client.dump().find("loginBtn") is not None:
                return
            client.advance(100)
            client.run(30)
        self.fail(f"no login screen: {client.dump().texts()}")

    def wait_for_the_hall(self) -> None:
        for _ in range(50):
            self.client.advance(100)
            if rows(self.gpu()):
                break
        self.client.advance(1000)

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

    def seat_the_evening(self, in_the_hall=None) -> list[Player]:
        """All eight players at the table, in seats 0 to 7 in the order they came; each does
        in_the_hall(seat, player) in the hall first."""
        players = []
        for index, account in enumerate(PLAYERS):
            player = self.player(account, first=index == 0)
            errands = (lambda player, index=index: in_the_hall(index, player)) if in_the_hall else None
            self.assertEqual(self.table_id, self.enter_table(player, in_the_hall=errands))
            players.append(player)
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

    def watch(self, players: list[Player], watcher: Player | None = None) -> Player:
        """The ninth client (started already, or now) enters the running table and becomes its
        spectator, who sees the eight."""
        watcher = watcher or self.player(WATCHER)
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

    def waiting_watcher(self) -> Player:
        """The ninth client at its login screen: it enters the table soon after the game starts."""
        watcher = self.player(WATCHER)
        self.reach_login(watcher.client)
        return watcher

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

    def tap_until(self, player: Player, button: str, done) -> None:
        """The player taps the button until done holds, as a player taps again when a pop-up of
        the table took the first tap. The button shows once his client has read what the server
        sent: on a loaded machine that can come after the server is seen to have sent it."""
        deadline = time.monotonic() + GAME_TIMEOUT
        while True:
            try:
                player.client.tap(button)
                missing = None
            except DriverError as error:
                missing = error
            for _ in range(5):
                self.pump([player], 100)
                if done():
                    return
            self.assertLess(time.monotonic(), deadline, f"{player.name}'s tap on {button}: {missing}")

    def act(self, player: Player, button: str, kind: str) -> None:
        """The player taps the action button until his client has sent the action, as a player taps
        again when a pop-up of the table took the first tap."""
        before = len(self.server.game_messages(kind))
        self.tap_until(player, button, lambda: any(m.field("uid") == player.uid
                                                   for m in self.server.game_messages(kind)[before:]))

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
            if player.client.dump().find(GAME_OVER_BOX) is not None:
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

    # --- The full evening ---

    def evening_errands(self, seat: int, player: Player) -> None:
        """What each player does in the hall before he sits down: the second player's launcher
        updates the module before it logs in; everyone looks at his figure and pet; the dressers
        change clothes, the buyer after buying a shirt."""
        self.assertOwnFigureAndPet(player)
        if seat in DRESSERS:
            self.change_clothes(player, buys=seat == BUYER)

    def start_the_evening(self) -> None:
        """The module service announces a newer module for the second player's launcher only."""
        original = self.player

        def player(account: dict, first: bool = False) -> Player:
            updates = account is PLAYERS[1]
            if updates:
                self.server.configure_module(version="1.30", fault=None)
            started = original(account, first)
            if updates:
                self.reach_login(started.client)
                self.assertEqual(1, len(self.server.web_requests(DOWNLOAD_PATH)), "the second launcher updated")
                self.server.configure_module(version="1.28", fault=None)
            return started

        self.player = player

    def assertOwnFigureAndPet(self, player: Player) -> None:
        client = player.client
        client.tap("personalBtnNormal")
        for _ in range(LOBBY_SHOW_MS // 100):
            client.advance(100)
            client.run(30)
            tree = client.dump()
            if is_composed(tree.find("lobbyRenWuFigureUI")) and shown_pets(tree):
                break
        tree = client.dump()
        self.assertTrue(is_composed(tree.find("lobbyRenWuFigureUI")), f"{player.name}'s lobby shows his figure")
        self.assertEqual(1, len(shown_pets(tree)), f"{player.name}'s lobby shows his pet")
        self.assertIn(player.name, tree.texts())

    def change_clothes(self, player: Player, buys: bool) -> None:
        """Earrings from the wardrobe, or the earrings just bought in the shop; saved."""
        category, kind, name, slot, value, _ = BOUGHT if buys else EARRINGS
        if buys:
            self.open_shop()
            self.tap_for(category, CATALOGUE_PATH)
            if self.client.dump().find(kind) is not None:
                self.tap_for(kind, CATALOGUE_PATH)
            self.client.tap(BUY_BUTTON)
            self.client.run(100)
            self.tap_for("OpenDialogUIQueDing", BUY_PATH)
            self.dismiss_prompt()
            self.assertIn(str(1000 - PRICE), self.client.dump().texts(), "the shop shows the gold left")
            self.client.tap("DaoJuShangChengCloseBtn")
            self.client.run(200)
        self.open_wardrobe()
        self.tap_and_show(category)
        # The category opens on its first kind, whose button then shows as selected.
        if self.client.dump().find(kind) is not None:
            self.tap_and_show(kind)
        cells = [view for view in self.client.dump().walk() if view.name.startswith("XingXiangItemUI")
                 and name in view.texts()]
        self.assertTrue(cells, f"the wardrobe lists {name}")
        self.tap_and_show(cells[0].name)
        saved = dict(self.save()["fields"])
        self.assertEqual(value, saved[slot], f"{player.name} saved the figure with {name}")
        self.tap_and_show("WoDeXingXiangCloseBtn")

    def assertEveryoneSeesTheNewClothes(self, players: list[Player], everyone: list[Player]) -> None:
        """The server seated the dressers in what they saved, and each screen draws it on their seats."""
        wanted = {DRESSERS[0]: EARRINGS[5], BUYER: BOUGHT[5]}
        for seat in wanted:
            figure = ";".join(str(value) for value in self.saved_figure(players[seat]))
            for player in everyone:
                sent = [entry["raw"] for entry in self.server.received()["sent"]
                        if entry["conn"] == self.connection_of(player) and figure in entry["raw"]]
                self.assertTrue(sent, f"{player.name} was sent {players[seat].name}'s new figure")
        deadline = time.monotonic() + GAME_TIMEOUT
        for player in everyone:
            while True:
                table = player.client.dump().find("gameLogicEngine")
                missing = [holder for seat, holder in wanted.items()
                           if table is None or not self.draws(table.find(f"seat{seat}"), holder)]
                if not missing:
                    break
                self.assertLess(time.monotonic(), deadline, f"{player.name}'s table to draw {missing}")
                self.pump([player], 100)

    def saved_figure(self, player: Player) -> list[str]:
        (request,) = [entry for entry in self.server.web_requests("/web/ZadoGame/UpDateXingXiang.do")
                      if ["uid", player.uid] in entry["fields"]]
        return [value for name, value in request["fields"][1:]]

    @staticmethod
    def draws(seat, holder: str) -> bool:
        return is_composed(seat) and shows_part(seat.find("renWuXingXiangUI"), holder)

    def give_a_gift(self, players: list[Player], everyone: list[Player]) -> None:
        """A gift to a player in play, shown on his seat on every screen."""
        self.give(players[GIVER], GIFTED, players[GIFTED].name)
        self.assertEveryScreenPlays(everyone, lambda tree: bool(gifts_on(tree, GIFTED)), "the gift")

    def give(self, giver: Player, seat: int, name: str) -> None:
        """The giver picks the seat's player in the gift dialog and gives him its first gift."""
        client = giver.client
        self.tap_until(giver, self.present_button, lambda: client.dump().find("ViewAccepterBtn") is not None)
        self.server.wait_for_request("/web/ZadoGame/GetZadoGamePresent.do")
        client.run(300)
        client.tap("ViewAccepterBtn")
        client.run(300)
        label = f"({seat + 1:02d}){name}"
        (row,) = [view for view in client.dump().walk() if view.name == "viewPresentAccepterCellUI"
                  and label in view.texts()]
        client.tap(x=row.x + row.width / 2, y=row.y + row.height / 2)
        client.run(200)
        client.tap("presentItemUI0")
        client.run(200)
        client.tap("ZengSongPreBtnPic")
        self.server.wait_for_message("ClientSongLiWu", {"uid": giver.uid, "xuanChairId": seat})

    def send_an_emote(self, players: list[Player], everyone: list[Player]) -> None:
        """An emote at the table once the result shows (the menu's magic entry is off while a
        game runs), played on the sender's seat on every screen."""
        emoter = players[EMOTER]
        self.close_the_result(emoter)
        self.emote(emoter)
        self.assertEveryScreenPlays(everyone, lambda tree: emote_shown(tree, EMOTER), "the emote")

    def emote(self, emoter: Player) -> None:
        """The player sends the magic emote of the chooser's first page from the table menu."""
        self.tap_until(emoter, self.menu_button, lambda: emoter.client.dump().find(self.emote_entry) is not None)
        emoter.client.tap(self.emote_entry)
        emoter.client.run(300)
        emoter.client.tap("MoFaGanTan")
        self.server.wait_for_message("ClientMoFaBiaoQing", {"uid": emoter.uid, "biaoQing": "YuanYuanBQ"})

    def assertEveryScreenPlays(self, everyone: list[Player], shown, what: str) -> None:
        """Runs each client (its clock held, so that nothing ends meanwhile) until it shows it."""
        deadline = time.monotonic() + GAME_TIMEOUT
        for player in everyone:
            while not shown(player.client.dump()):
                self.assertLess(time.monotonic(), deadline, f"{player.name}'s table to play {what}")
                player.client.run(100)

    def after_the_game(self, players: list[Player]) -> None:
        """Back in the lobby: the family screen lists the evening's family, a post is read by
        another player, and a blessing shows in the wedding hall of another."""
        visitor = players[FAMILY_VISITOR]
        self.open_discovered(visitor, "familyBtn", INFO_PATH)
        shown = visitor.client.dump().texts()
        for player in [FAMILY["name"], *(player.name for player in players)]:
            self.assertIn(player, shown, "the family screen lists the evening's family")

        poster = players[POSTER]
        self.open_discovered(poster, "friendCenterBtn", POST_PAGE)
        poster.client.tap("SendPostBtn")
        poster.client.run(100)
        poster.client.tap_and_type("PostContentInputTextUIField", POST)
        posts = len(self.server.web_requests(POST_PAGE))
        self.tap_and_wait(poster, "CreatePostBtn", SEND_POST)
        self.wait_requests(POST_PAGE, posts + 1)
        reader = players[FORUM_READER]
        self.open_discovered(reader, "friendCenterBtn", POST_PAGE)
        self.assertIn(POST, reader.client.dump().texts(), f"{reader.name}'s forum lists {poster.name}'s post")

        blesser = players[BLESSER]
        self.open_wedding_hall_by_time(blesser)
        blesser.client.tap("HunYinDianTangSendZFBtn")
        blesser.client.run(100)
        blesser.client.tap_and_type(COUNT_FIELD, BLESSINGS)
        mark = blesser.client.notice_mark()
        self.tap_and_wait(blesser, "HunYinDianTangSendZhuFuQueDingBtn", BLESS)
        blesser.client.wait_notice("送祝福成功。", since=mark)
        hall_visitor = players[HALL_VISITOR]
        self.open_wedding_hall_by_time(hall_visitor)
        self.assertIn(BLESSED, hall_visitor.client.dump().texts(), f"{blesser.name}'s blessing shows")

    def open_discovered(self, player: Player, entry: str, path: str) -> None:
        """The player opens an entry of the lobby's discover screen and waits for its page."""
        player.client.tap("discoverBtnNormal")
        player.client.run(100)
        self.tap_and_wait(player, entry, path)

    def open_wedding_hall_by_time(self, player: Player) -> None:
        self.open_discovered(player, "hunYinDianTangBtn", LIST)
        self.tap_and_wait(player, "HunLiDianTangShiJianPHBtn", LIST)

    def tap_and_wait(self, player: Player, tap: str, path: str) -> None:
        sent = len(self.server.web_requests(path))
        player.client.tap(tap)
        self.assertEqual([], self.wait_requests(path, sent + 1)[-1]["problems"])
        player.client.run(200)

    def wait_requests(self, path: str, count: int) -> list[dict]:
        deadline = time.monotonic() + 5 * SLOWDOWN
        while len(self.server.web_requests(path)) < count:
            self.assertLess(time.monotonic(), deadline, f"{count} requests to {path}")
            time.sleep(0.02)
        return self.server.web_requests(path)

    def assertJournalClean(self) -> None:
        """The server refused nothing the evening asked and found no problem in it."""
        received = self.server.received()
        self.assertEqual([], received["requests"], "no table request was refused")
        self.assertEqual([], [entry for entry in received["game"] if "refused" in entry])
        self.assertEqual([], [entry for entry in received["game"] if entry.get("problems") or entry.get("refusals")])
        self.assertEqual([], self.server.problems())

    def play_a_full_evening(self, start_the_game) -> None:
        """The whole evening: errands in the hall, the seats in the new clothes, a gift and an
        emote in the first day, the game to its result, then the lobby's screens."""
        self.start_the_evening()
        players, everyone = start_the_game(self.evening_errands)
        self.assertEveryoneSeesTheNewClothes(players, everyone)

        def first_day(day: int) -> None:
            if day == 1:
                self.give_a_gift(players, everyone)

        self.play_the_game(players, everyone, first_day, judge_log=True)
        self.assert_screens_show_the_result(players, everyone)
        self.send_an_emote(players, everyone)
        self.leave_for_the_lobby(everyone)
        self.after_the_game(players)
        self.assertJournalClean()


class VoiceEvening(EveningTestCase):
    variant = "voice"
    # The first row of the voice room's hall.
    table_id = "7"
    menu_button = "GongNengMenuBtn"
    needs_media = True
    through_launcher = True

    def start_the_game(self, errands=None) -> tuple[list[Player], list[Player]]:
        """The eight sit, the eighth starting the game, and the ninth watches."""
        watcher = self.waiting_watcher()
        players = self.seat_the_evening(errands)
        self.assert_seated_and_dealt(players)
        return players, [*players, self.watch(players, watcher)]


class VoiceEveningTest(VoiceEvening):
    def test_eight_players_sit_at_one_voice_table_and_play_a_whole_game_by_taps_while_a_ninth_watches(self):
        players, everyone = self.start_the_game()
        self.play_the_game(players, everyone)

    @unittest.skipIf(mediaserver is None or mediaserver.missing(), "no media server (nginx with its RTMP module)")
    def test_every_player_publishes_his_floor_to_the_tables_voice_room(self):
        players, everyone = self.start_the_game()
        self.play_the_game(players, everyone)
        # Every player had the floor (a turn or last words) and published it under his stream name.
        log = self.media.log_tail(100000)
        for player in players:
            self.assertIn(f"publish: name='zado{player.uid}_{self.table_id}'", log,
                          f"{player.name} spoke into the voice room")

    # Each client says which sound it played from a file of the build (the spoken cues).
    client_arguments = [*EveningTestCase.client_arguments, "--log-level", "info"]

    def test_every_screen_shows_who_goes_out_and_each_player_his_result_and_the_announcer_speaks(self):
        players, everyone = self.start_the_game()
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


class VoiceFullEveningTest(VoiceEvening):
    def test_a_full_evening_from_the_launcher_through_the_shop_and_a_game_with_gifts_to_the_wedding_hall(self):
        self.play_a_full_evening(self.start_the_game)


class TextEvening(EveningTestCase):
    variant = "text"
    # The first row of the text room's hall.
    table_id = "1"
    menu_button = "TextGongNengMenuBtn"
    room_button = "text1Btn"
    through_launcher = True
    present_button = "TextPresentBtn"
    emote_entry = "MagicBtnNormalPic"

    def start_the_game(self, errands=None) -> tuple[list[Player], list[Player]]:
        """The eight sit, the owner starts the game, the ninth watches."""
        watcher = self.waiting_watcher()
        players = self.seat_the_evening(errands)
        for player in players:
            self.assertNotIn("ServerGameStart", self.sent_to(player), "the table waits for its owner")
        owner = players[0]
        owner.client.tap("startGameBtn")
        self.server.wait_for_message("ClientFangZhuStartGame", {"userId": owner.uid})
        self.wait_sent(players, "ServerGameStart")
        self.assert_seated_and_dealt(players)
        return players, [*players, self.watch(players, watcher)]



class TextEveningTest(TextEvening):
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


class TextFullEveningTest(TextEvening):
    def test_a_full_evening_from_the_launcher_through_the_shop_and_a_game_with_gifts_to_the_wedding_hall(self):
        self.play_a_full_evening(self.start_the_game)


class DemoTable(EveningTestCase):
    """The tables that ./scripts/run --demo-table offers a player alone; the server plays their
    games at a fraction of their time (the phases would take the clients' clocks' lengths)."""

    accounts = None
    table_id = "1"
    room_button = "text1Btn"
    present_button = "TextPresentBtn"
    menu_button = "TextGongNengMenuBtn"
    emote_entry = "MagicBtnNormalPic"
    server_arguments = ["--time-scale", "0.003", "--seed", "11"]

    def table_scenario(self) -> Path:
        return Path(__file__).resolve().parents[2] / "tools" / "testserver" / "scenarios" / "demo-table.json"

    def alice(self) -> Player:
        return Player(self.client, {"userName": "alice", "passWord": "alice123", "userId": 10001})


class DemoTableGiftsTest(DemoTable):
    # Slow enough for a gift to be chosen while the game runs.
    server_arguments = ["--time-scale", "0.05", "--seed", "11"]

    def test_a_player_sends_an_emote_and_a_scripted_player_given_a_gift_gives_one_back_and_thanks(self):
        alice = self.alice()
        self.assertEqual(self.table_id, self.enter_table(alice))
        alice.client.advance(300)
        # The menu's magic entry works at the waiting table.
        self.emote(alice)
        self.assertEveryScreenPlays([alice], lambda tree: emote_shown(tree, 0), "her emote")
        alice.client.advance(3000)
        alice.client.tap("startGameBtn")
        self.wait_sent([alice], "STPlayerInfo")
        self.give(alice, 1, "Bot2")
        self.assertEveryScreenPlays([alice], lambda tree: bool(gifts_on(tree, 1)), "her gift")
        self.assertEveryScreenPlays([alice], lambda tree: bool(gifts_on(tree, 0)), "the gift given back")
        self.assertEveryScreenPlays([alice], lambda tree: emote_shown(tree, 1), "the thanks")
        self.assertJournalClean()


class DemoTableTest(DemoTable):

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
