"""The table's requests: what the server grants, what it refuses and what it answers."""

from __future__ import annotations

import unittest
from dataclasses import dataclass, field

from zadoserver import requests as rq
from zadoserver import xmldoc
from zadoserver.accounts import Account, AccountBook, Settings
from zadoserver.gamewire import END_MARKER, Frame, load_client_kinds, parse_client_message
from zadoserver.requests import Table, TableRequests
from zadoserver.scenario import Scenario, ScenarioError

from .support import ServerTestCase, client_message, fields_of, user_login

KINDS = load_client_kinds()
RED_DIAMOND = [0] * 10 + [1] + [0] * 6
# Plain fields, as the client writes them, and the CDATA ones of each kind.
CDATA = {"ClientSongLiWu": ("userName", "pwd"), "ClientKickByName": ("kickUserName",),
         "CFeiJiao": ("kickUserName",), "AgreeMarry": ("a", "b", "c")}


def request(kind: str, fields: list[tuple[str, str]]):
    wrapper = KINDS[kind].wrapper
    inner = "".join(xmldoc.text_element(name, value, name in CDATA.get(kind, ())) for name, value in fields)
    message = parse_client_message(Frame(f"<{kind}><{wrapper}>{inner}</{wrapper}></{kind}>"), KINDS)
    assert not message.problems, message.problems
    return message


@dataclass
class Peer:
    id: int
    account: Account | None
    open: bool = True
    sent: list[str] = field(default_factory=list)

    def send(self, text: str) -> bool:
        self.sent.append(text)
        return True

    def messages(self) -> list[tuple[str, list[str]]]:
        """Kind and values of everything received, then forgotten."""
        parsed = [xmldoc.parse(text.removesuffix(END_MARKER)).root for text in self.sent]
        self.sent.clear()
        return [(root.name, [value for _, value in fields_of(root)]) for root in parsed]


class Clock:
    def __init__(self):
        self.now = 1000.0

    def __call__(self) -> float:
        return self.now


class RequestsTestCase(unittest.TestCase):
    """Table 36: alice owns seat 0, bob (red diamond) sits at 3, carol at 5, dave looks on."""

    def setUp(self):
        self.accounts = AccountBook([
            Account("alice", "alice123", 1, money=10, win=100),
            Account("bob", "bob12345", 2, figure=RED_DIAMOND, money=30, win=2000),
            Account("carol", "carol123", 3, money=1),
            Account("dave", "dave1234", 4, figure=RED_DIAMOND, money=5),
        ], Settings())
        self.clock = Clock()
        self.table = Table({0: "alice", 3: "bob", 5: "carol"}, owner=0, spectators=["dave"], speaker="carol")
        self.requests = TableRequests({"36": self.table}, {"7": 8}, clock=self.clock)
        self.peers = {name: Peer(index + 1, self.accounts.find(name))
                      for index, name in enumerate(["alice", "bob", "carol", "dave"])}
        for name in self.peers:
            self.send(name, "GetTableMessagePlayer", [("tableId", "36"), ("uid", self.uid(name))])

    def uid(self, name: str) -> str:
        return str(self.accounts.find(name).userId)

    def send(self, name: str, kind: str, fields: list[tuple[str, str]]) -> str | None:
        return self.requests.answer(self.peers[name], request(kind, fields), list(self.peers.values()),
                                    self.accounts)

    def received(self, name: str) -> list[tuple[str, list[str]]]:
        return self.peers[name].messages()

    def everyone_received(self) -> dict[str, list]:
        return {name: self.received(name) for name in self.peers}

    def tan_chu(self, name: str, text: str, filter_id: str) -> tuple[str, list[str]]:
        return ("ServerTanChuMess", ["36", self.uid(name), text, filter_id])

    def out(self, name: str, spectators: str, filter_id: str) -> tuple[str, list[str]]:
        """"PlayerOutTable" for that player, of table 36 with alice as its owner."""
        return ("PlayerOutTable", ["36", self.uid(name), name, spectators, "0", filter_id])


class GiftTest(RequestsTestCase):
    def gift(self, name: str, seat: str, gift: str, password: str | None = None) -> str | None:
        account = self.accounts.find(name)
        return self.send(name, "ClientSongLiWu", [
            ("tableId", "36"), ("uid", self.uid(name)), ("userName", name),
            ("pwd", account.passWord if password is None else password), ("xuanChairId", seat), ("presentId", gift)])

    def test_a_gift_plays_for_the_whole_table_and_charges_its_price(self):
        self.assertIsNone(self.gift("dave", "3", "2"))
        self.assertIsNone(self.gift("bob", "3", "7"))
        self.assertEqual({
            "alice": [("ServerPresent", ["36", "3", "2", "req1", "remove"]),
                      ("ServerPresent", ["36", "3", "7", "req2", "stop"])],
            "bob": [("ServerPresent", ["36", "3", "2", "req1", "remove"]),
                    ("ServerPresent", ["36", "3", "7", "req2", "stop"]), ("SPlayerMoney", ["2", "22"])],
            "carol": [("ServerPresent", ["36", "3", "2", "req1", "remove"]),
                      ("ServerPresent", ["36", "3", "7", "req2", "stop"])],
            "dave": [("ServerPresent", ["36", "3", "2", "req1", "remove"]), ("SPlayerMoney", ["4", "4"]),
                     ("ServerPresent", ["36", "3", "7", "req2", "stop"])],
        }, self.everyone_received())

    def test_refused_gifts_change_nothing(self):
        cases = [
            ("carol", "3", "7", None, "too few gold beans for the gift", rq.GIFT_LACKS_BEANS),
            ("alice", "9", "2", None, "nobody sits in seat '9'", rq.GIFT_RECEIVER_LEFT),
            ("alice", "x", "2", None, "nobody sits in seat 'x'", rq.GIFT_RECEIVER_LEFT),
            ("alice", "3", "0", None, "no gift '0'", None),
            ("alice", "3", "../1", None, "no gift '../1'", None),
            ("alice", "3", "2", "guess", "the account name or password does not match the login", None),
        ]
        for name, seat, gift, password, reason, text in cases:
            with self.subTest(reason):
                money = self.accounts.find(name).money
                self.assertEqual(reason, self.gift(name, seat, gift, password))
                told = self.received(name)
                self.assertEqual([("ServerTanChuMess", ["36", self.uid(name), text])] if text else [],
                                 [(kind, values[:3]) for kind, values in told])
                self.assertEqual(money, self.accounts.find(name).money)
                self.assertEqual([], [m for other in self.peers if other != name for m in self.received(other)])

    def test_the_password_stays_out_of_the_refusal(self):
        reason = self.gift("alice", "3", "2", "hunter2")
        self.assertNotIn("hunter2", reason)
        self.assertNotIn("alice123", reason)

    def test_a_request_for_another_table_or_user_is_refused(self):
        self.assertEqual("alice is not at table '99'", self.send("alice", "ClientSongLiWu", [
            ("tableId", "99"), ("uid", "1"), ("userName", "alice"), ("pwd", "alice123"),
            ("xuanChairId", "3"), ("presentId", "2")]))
        self.assertEqual("the request names user '2', the login was 1", self.send("alice", "ClientSongLiWu", [
            ("tableId", "36"), ("uid", "2"), ("userName", "alice"), ("pwd", "alice123"),
            ("xuanChairId", "3"), ("presentId", "2")]))


class EmoteTest(RequestsTestCase):
    def emote(self, name: str, seat: str, code: str, paid: bool) -> str | None:
        return self.send(name, "ClientMoFaBiaoQing" if paid else "ClientBiaoQing",
                         [("tableId", "36"), ("chairId", seat), ("uid", self.uid(name)), ("biaoQing", code)])

    def test_emotes_play_for_the_table_and_magic_ones_report_the_balance(self):
        self.assertIsNone(self.emote("bob", "3", "JingYaBQ", False))
        self.assertIsNone(self.emote("bob", "3", "LiYouBQ", True))
        self.assertEqual([("ServerBiaoQingMessage", ["36", "3", "2", "JingYaBQ", "req1"]),
                          ("ServerBiaoQingMessage", ["36", "3", "2", "LiYouBQ", "req2"]),
                          ("ServerMoFaUserMoney", ["36", "3", "2", "28", "req3"])], self.received("dave"))

    def test_refused_emotes(self):
        cases = [
            ("dave", "0", "LiYouBQ", True, "dave does not sit in seat '0'"),
            ("alice", "3", "LiYouBQ", True, "alice does not sit in seat '3'"),
            ("carol", "5", "LiYouBQ", True, "too few gold beans for a magic emote"),
            ("alice", "0", "JingYaBQ", False, "grade 7 is not above 15"),
            ("alice", "0", "../JingYaBQ", False, "no such emote '../JingYaBQ'"),
            ("alice", "0", "JingYaBQ", True, "no such emote 'JingYaBQ'"),
        ]
        for name, seat, code, paid, reason in cases:
            with self.subTest(reason):
                self.assertEqual(reason, self.emote(name, seat, code, paid))
        self.assertEqual([], [m for name in self.peers for m in self.received(name)])

    def test_in_a_game_one_emote_per_player_per_five_minutes(self):
        self.table.game_running = True
        self.assertIsNone(self.emote("bob", "3", "JingYaBQ", False))
        self.clock.now += rq.EMOTE_COOL_DOWN_S - 1
        self.assertEqual("emote within its cool-down", self.emote("bob", "3", "LiYouBQ", True))
        self.assertIsNone(self.emote("alice", "0", "LiYouBQ", True))
        self.clock.now += 1
        self.assertIsNone(self.emote("bob", "3", "LiYouBQ", True))


class KickTest(RequestsTestCase):
    def kick(self, name: str, target: str, kind: str = "ClientKickByName") -> str | None:
        return self.send(name, kind, [("tableId", "36"), ("uid", self.uid(name)), ("kickUserName", target)])

    def test_the_owner_puts_a_whole_name_out_at_once(self):
        self.assertIsNone(self.kick("alice", "dave"))
        self.assertEqual([self.tan_chu("dave", rq.KICKED_BY_OWNER, "req1"), self.out("dave", "", "req2")],
                         self.received("dave"))
        self.assertEqual([self.out("dave", "", "req2")], self.received("bob"))
        self.assertFalse(self.table.holds("dave"))
        self.assertIsNone(self.kick("alice", "carol"))
        self.assertFalse(self.table.holds("carol"))

    def test_refused_kicks_name_their_refusal(self):
        cases = [
            ("carol", "bob", False, rq.KICK_NO_RIGHT),
            ("alice", "bo", False, rq.KICK_NO_SUCH_PLAYER),
            ("alice", "bob,carol", False, rq.KICK_NO_SUCH_PLAYER),
            ("alice", "alice", False, rq.KICK_NO_SUCH_PLAYER),
            ("alice", "mallory", False, rq.KICK_NO_SUCH_PLAYER),
            ("alice", "bob", True, rq.GAME_STARTED),
            ("bob", "carol", True, rq.GAME_STARTED),
        ]
        for name, target, running, text in cases:
            with self.subTest(f"{name} kicks {target!r}"):
                self.table.game_running = running
                self.assertIsNotNone(self.kick(name, target))
                self.assertEqual([text], [values[2] for _, values in self.received(name)])
                self.assertEqual(["alice", "bob", "carol", "dave"],
                                 [n for n in self.peers if self.table.holds(n)])

    def test_a_red_diamond_starts_a_vote_that_a_majority_carries(self):
        self.assertIsNone(self.kick("bob", "carol"))
        request = self.received("alice")
        self.assertEqual(("ServerRequestKick", "3"), (request[0][0], request[0][1][2]))
        self.assertIn("carol", request[0][1][1])
        self.assertEqual([], self.received("bob") + self.received("carol"))
        self.assertEqual(1, len(self.received("dave")))
        # The spectator has no vote; bob and alice are more than half of the other seats.
        self.assertEqual("dave has no vote on carol",
                         self.send("dave", "ClientAgreeKick", [("tableId", "36"), ("uid", "4"), ("kickUserId", "3")]))
        self.assertEqual("no vote on user '2' is running",
                         self.send("alice", "ClientAgreeKick", [("tableId", "36"), ("uid", "1"), ("kickUserId", "2")]))
        self.assertTrue(self.table.holds("carol"))
        self.assertIsNone(self.send("alice", "ClientAgreeKick", [("tableId", "36"), ("uid", "1"), ("kickUserId", "3")]))
        self.assertEqual([self.tan_chu("carol", rq.KICKED_BY_VOTE, "req2"), self.out("carol", "dave", "req3")],
                         self.received("carol"))
        self.assertEqual([self.out("carol", "dave", "req3")], self.received("alice"))
        self.assertFalse(self.table.holds("carol"))
        self.assertIsNone(self.table.vote)

    def test_a_red_diamond_starts_one_vote_per_cool_down(self):
        self.assertIsNone(self.kick("bob", "carol"))
        self.assertEqual("a vote on carol is running", self.kick("bob", "dave"))
        self.table.vote = None
        self.clock.now += rq.KICK_COOL_DOWN_S - 1
        self.assertEqual("kick within its cool-down", self.kick("bob", "dave"))
        self.assertEqual([rq.KICK_COOL_DOWN], [values[2] for _, values in self.received("bob")])
        self.clock.now += 1
        self.assertIsNone(self.kick("bob", "dave"))

    def test_a_prop_kick_is_a_red_diamonds(self):
        self.assertEqual("alice holds no kick card: red diamonds only", self.kick("alice", "carol", "CFeiJiao"))
        self.assertIsNone(self.kick("dave", "carol", "CFeiJiao"))
        self.assertEqual([self.tan_chu("carol", rq.KICKED_BY_RED_DIAMOND, "req2"), self.out("carol", "dave", "req3")],
                         self.received("carol"))

    def test_an_owner_put_out_hands_the_table_to_the_first_seat_held(self):
        self.assertIsNone(self.kick("dave", "alice", "CFeiJiao"))
        self.assertEqual([("PlayerOutTable", ["36", "1", "alice", "dave", "3", "req2"])], self.received("bob"))
        self.assertEqual(3, self.table.owner)


class MicrophoneCutTest(RequestsTestCase):
    def cut(self, name: str) -> str | None:
        return self.send(name, "ClientQieMai", [("tableId", "36"), ("uid", self.uid(name))])

    def test_a_red_diamond_cuts_the_speaker_for_twenty_beans(self):
        self.assertIsNone(self.cut("bob"))
        self.assertEqual([("ServerOverSay", ["36", "3", "req1"]), ("SPlayerMoney", ["2", "10"])],
                         self.received("bob"))
        self.assertEqual([("ServerOverSay", ["36", "3", "req1"])], self.received("carol"))
        self.assertEqual("nobody speaks", self.cut("bob"))

    def test_refused_cuts(self):
        self.assertEqual("alice is no red diamond", self.cut("alice"))
        self.assertEqual("too few gold beans for a microphone cut", self.cut("dave"))
        self.table.game_running = True
        self.assertEqual("a microphone cut while a game runs", self.cut("bob"))
        self.table.game_running = False
        self.assertIsNone(self.cut("bob"))
        self.accounts.find("bob").money = 100
        self.table.speaker = "alice"
        self.clock.now += rq.MICROPHONE_CUT_COOL_DOWN_S / 2
        self.assertEqual("microphone cut within its cool-down", self.cut("bob"))
        self.assertEqual("alice", self.table.speaker)


class MarriageTest(RequestsTestCase):
    def consent(self, name: str, proposer: str, uid: str | None = None, table: str = "36") -> str | None:
        return self.send(name, "AgreeMarry", [("a", table), ("b", uid or self.uid(name)), ("c", proposer)])

    def propose(self, proposer: str, name: str) -> None:
        self.requests.propose(self.peers[name], "36", proposer)

    def test_a_proposal_goes_to_the_one_proposed_to_and_a_consent_marries_them(self):
        self.propose("bob", "carol")
        self.assertEqual({"alice": [], "bob": [], "carol": [("UserPropose", ["36", "bob", "req1"])], "dave": []},
                         self.everyone_received())
        self.assertIsNone(self.consent("carol", "bob"))
        self.assertEqual(("bob", "carol"), (self.accounts.find("carol").spouse, self.accounts.find("bob").spouse))
        self.assertEqual([("UserMarrySuccess", ["bob", "carol", "req2"])], self.received("alice"))
        self.assertEqual("no proposal of 'bob'", self.consent("carol", "bob"), "a proposal is consented to once")
        self.propose("bob", "alice")
        self.assertEqual("one of the two is married", self.consent("alice", "bob"))

    def test_refused_consents(self):
        self.propose("bob", "carol")
        cases = [
            ("carol", "nobody", None, "36", "no proposal of 'nobody'"),
            ("carol", "carol", None, "36", "no proposal of 'carol'"),
            ("alice", "bob", None, "36", "no proposal of 'bob'"),
            ("dave", "bob", None, "36", "no proposal of 'bob'"),
            ("carol", "bob", None, "99", "no proposal of 'bob'"),
            ("carol", "bob", "2", "36", "the consent names another user id"),
        ]
        for name, proposer, uid, table, reason in cases:
            with self.subTest(reason, name=name):
                self.assertEqual(reason, self.consent(name, proposer, uid, table))
        self.assertEqual(["-1", "-1", "-1"], [self.accounts.find(n).spouse for n in ("carol", "alice", "dave")])

    def test_only_a_seated_player_proposes_to_another_at_his_table(self):
        cases = [("dave", "carol", "36"), ("mallory", "carol", "36"), ("bob", "bob", "36"), ("bob", "carol", "99")]
        for proposer, name, table in cases:
            with self.subTest(f"{proposer} to {name} at {table}"):
                with self.assertRaises(rq.RequestsError):
                    self.requests.propose(self.peers[name], table, proposer)
        self.assertEqual([], [m for name in self.peers for m in self.received(name)])


class RequestsScenarioTest(unittest.TestCase):
    def test_the_scenario_scripts_tables_and_gift_prices(self):
        scenario = Scenario.from_json({"game": {"requests": {
            "tables": {"36": {"seats": {"0": "alice"}, "owner": 0, "spectators": ["bob"], "gameRunning": True}},
            "gifts": {"7": 3}}}})
        table = scenario.requests.tables["36"]
        self.assertEqual(({0: "alice"}, 0, ["bob"], True), (table.seats, table.owner, table.spectators,
                                                             table.game_running))
        self.assertEqual({"7": 3}, scenario.requests.gift_prices)

    def test_a_bad_requests_part_stops_the_scenario(self):
        for requests in [[], {"table": {}}, {"tables": {"1": {"seats": {"16": "alice"}}}},
                         {"tables": {"1": {"seats": {"0": 5}}}}, {"tables": {"1": {"owner": "0"}}},
                         {"gifts": {"x": 1}}, {"gifts": {"1": -1}}]:
            with self.subTest(requests):
                with self.assertRaises(ScenarioError):
                    Scenario.from_json({"game": {"requests": requests}})


class RequestsSocketTest(ServerTestCase):
    scenario = {"game": {"requests": {"tables": {"36": {"seats": {"0": "alice", "3": "bob"}, "owner": 0}}}}}

    def test_the_game_socket_answers_requests_and_files_refusals(self):
        alice = self.connect()
        alice.send(user_login("alice", "alice123"))
        self.assertEqual("LoginInfo", alice.read_message().name)
        alice.send(client_message("GetTableMessagePlayer", [("tableId", "36"), ("uid", "10001")], cdata=False))
        gift = [("tableId", "36"), ("uid", "10001"), ("userName", "alice"), ("pwd", "alice123"),
                ("xuanChairId", "3"), ("presentId", "5")]
        alice.send(request_text("ClientSongLiWu", gift))
        present = alice.read_message()
        # Gift 5 of the default catalogue stays on its last frame.
        self.assertEqual(("ServerPresent", ["36", "3", "5", "req1", "stop"]),
                         (present.name, [value for _, value in fields_of(present)]))
        self.assertEqual("SPlayerMoney", alice.read_message().name)
        alice.send(request_text("ClientKickByName", [("tableId", "36"), ("uid", "10001"), ("kickUserName", "b")]))
        refusal = alice.read_message()
        self.assertEqual(rq.KICK_NO_SUCH_PLAYER, dict(fields_of(refusal))["c2"])
        self.assertEqual([("ClientKickByName", "'b' is nobody else at the table")],
                         [(entry["kind"], entry["refused"]) for entry in self.received("requests")])


def request_text(kind: str, fields: list[tuple[str, str]]) -> str:
    return request(kind, fields).raw


if __name__ == "__main__":
    unittest.main()
