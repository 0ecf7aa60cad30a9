"""A marriage proposal from a seated player, declined and accepted, and the kick votes that the
server allows or refuses, played through the table's own boxes and dialog."""

from __future__ import annotations

import unittest
from pathlib import Path

from harness import ZadoClient
from test_room_socket import RoomSocketTestCase
from test_table_game import c_fields
from test_table_requests import table_snapshot

ACCOUNTS = Path(__file__).resolve().parent / "table_requests_accounts.json"
PLAYERS = {"kay": ("kay12345", "30001"), "rex": ("rex12345", "30002"), "lou": ("lou12345", "30003"),
           "max": ("max12345", "30004")}
TABLE_ID = "7"
GAME_RUNNING_TABLE = "8"
LEFT_TABLE = "9"
# kay owns table 7 and rex, a red diamond, sits beside her; max is played by nobody, and lou
# only where the vote puts him out.
SEATS = {0: "kay", 1: "rex", 3: "lou", 5: "max"}
OWNER = 0


def uid(name: str) -> str:
    return PLAYERS[name][1]


def seated(seats: dict[int, str], players: dict[str, tuple[str, str]]) -> dict[int, tuple[str, str]]:
    return {seat: (name, players[name][1]) for seat, name in seats.items()}


class TableRequestsCase(RoomSocketTestCase):
    accounts = ACCOUNTS
    # Each player's password and user id, by name.
    players = PLAYERS
    scenario = {"game": {"requests": {"tables": {
        TABLE_ID: {"seats": {str(seat): name for seat, name in SEATS.items()}, "owner": OWNER},
        # The server's game has begun, the client has not heard of it yet.
        GAME_RUNNING_TABLE: {"seats": {"1": "rex", "3": "lou"}, "owner": 3, "gameRunning": True},
        # lou has left, the client has not heard of it yet.
        LEFT_TABLE: {"seats": {"1": "rex"}},
    }}}}

    def sit(self, name: str, table_id: str = TABLE_ID, seats: dict[int, str] = SEATS, owner: int = OWNER) -> int:
        """The client in self.client logs in as name and is seated at the table as the snapshot
        tells; gives its game connection."""
        password, user_id = self.players[name]
        self.log_in(name, password)
        for _ in range(50):
            self.client.run(100)
            if self.client.dump().find("select1Btn"):
                break
        self.client.tap("select1Btn")
        self.server.wait_for_message("GetChairStatusData", {"uid": user_id})
        conn = next(c["conn"] for c in self.server.connections() if c["open"] and c["userName"] == name)
        self.server.send("FourChairStatusDataOver", [("groupId", "0"), ("tableStr0", "0,1,"), ("tableStr1", "0,0,"),
                                                     ("tableStr2", "0,0,"), ("count", "3")], conn=conn)
        self.client.run(100)
        self.server.send("SitDownTable", [("tableId", table_id), ("gameRoomIdStr", "一号房间")], conn=conn)
        self.server.wait_for_message("GetTableMessagePlayer", {"tableId": table_id, "uid": user_id})
        self.server.send("TPlayerInfo", table_snapshot(seated(seats, self.players), owner, table_id), conn=conn)
        # The waiting table's tokens, which also offer a red diamond the vote-kick entry.
        self.server.send("ServerSyncId", c_fields(table_id, user_id, "0", "zb", "ks", "tc", f"sync{conn}"),
                         conn=conn)
        self.client.run(300)
        self.assertIsNotNone(self.client.dump().find("gameLogicEngine"), f"{name} is at the table")
        return conn

    def refusals(self) -> list[tuple[str, str]]:
        return [(entry["kind"], entry["refused"]) for entry in self.server.received()["requests"]]

    def prompts_since(self, client: ZadoClient, mark: int) -> list[str]:
        return [notice.text for notice in client.notices()[mark:] if notice.kind == "prompt"]

    def tap_within(self, client: ZadoClient, box: str, button: str) -> None:
        """Taps the button of that name inside the named view."""
        view = client.dump().find(box)
        self.assertIsNotNone(view, f"{box} is open")
        target = view.find(button)
        self.assertIsNotNone(target, f"{box} shows {button}")
        client.tap(x=target.x + target.width / 2, y=target.y + target.height / 2)
        client.run(200)

    def seat_text(self, client: ZadoClient, seat: int) -> list[str]:
        client.run(200)
        view = client.dump().find(f"seat{seat}")
        self.assertIsNotNone(view, f"seat {seat} is on the table")
        return view.texts()


class ProposalTest(TableRequestsCase):
    def test_a_declined_proposal_sends_nothing_and_an_accepted_one_marries_the_two(self):
        rex = self.client
        self.sit("rex")
        kay = self.client = self.another_client("kay")
        conn = self.sit("kay")
        for proposer, button in (("max", "RefuseBtnPic"), ("lou", "AgreeBtnPic")):
            with self.subTest(proposer=proposer, button=button):
                self.server.propose(TABLE_ID, proposer, conn)
                kay.run(300)
                box = kay.dump().find("proposeForm")
                self.assertIsNotNone(box, "the proposal box opens")
                self.assertIn(f"{proposer} 已经向您求婚，你是否愿意接受？", box.texts())
                self.tap_within(kay, "proposeForm", button)
                self.assertIsNone(kay.dump().find("proposeForm"), "either answer closes the box")

        consent = self.server.wait_for_message("AgreeMarry")
        self.assertEqual([("a", TABLE_ID), ("b", uid("kay")), ("c", "lou")], consent.fields)
        self.assertEqual(1, len(self.server.game_messages("AgreeMarry")), "the refusal sent nothing")
        # The accepter and the rest of the table read the announcement each in their own words.
        self.assertShows("【消息】:您已经成功与 lou 成为了夫妻！")
        self.assertTrue(rex.wait_text("【消息】:lou 与 kay 已经结为了夫妻！快到婚礼殿堂为他们送上祝福吧！"),
                        "the table hears of the marriage")
        self.assertIsNone(rex.dump().find("proposeForm"), "the proposal was kay's alone")
        # lou's profile names his new spouse.
        kay.tap("nameBtn3")
        kay.run(300)
        card = kay.dump().find("XingXiangDialogUI")
        self.assertIsNotNone(card, "lou's profile opens")
        self.assertIn("伴侣：kay", card.find("line5").texts())
        self.assertEqual([], self.refusals())
        self.assertWireClean()


class VoteKickTest(TableRequestsCase):
    def open_vote_dialog(self, client: ZadoClient) -> list:
        """Opens the vote-kick dialog from the table menu; gives its rows."""
        client.tap("GongNengMenuBtn")
        client.run(200)
        client.tap("KickPlayerPic")
        client.run(200)
        return [view for view in client.dump().walk() if view.name.startswith("kickRow")]

    def kick_candidates(self, client: ZadoClient) -> list[str]:
        """The names the vote-kick dialog lists, the dialog closed again."""
        names = [text for row in self.open_vote_dialog(client) for text in row.texts()]
        client.tap("MsgConfirmCloseBtnPic")
        client.run(200)
        return names

    def start_vote(self, client: ZadoClient, target: str) -> None:
        """Opens the vote-kick dialog, picks the target and confirms."""
        rows = self.open_vote_dialog(client)
        picked = [row for row in rows if any(target in text for text in row.texts())]
        self.assertEqual(1, len(picked), f"the dialog lists {target} once: {[row.texts() for row in rows]}")
        client.tap(x=picked[0].x + picked[0].width / 2, y=picked[0].y + picked[0].height / 2)
        client.run(200)
        client.tap("DiaTouPiaoKickBtnPic")

    def test_a_vote_the_server_allows_reaches_the_others_whose_votes_put_the_player_out(self):
        lou = self.client
        self.sit("lou")
        rex = self.client = self.another_client("rex")
        self.sit("rex")
        kay = self.client = self.another_client("kay")
        self.sit("kay")

        self.start_vote(rex, "lou")
        kick = self.server.wait_for_message("ClientKickByName")
        self.assertEqual([("tableId", TABLE_ID), ("uid", uid("rex")), ("kickUserName", "lou")], kick.fields)
        kay.run(300)
        box = kay.dump().find("kickRequestForm")
        self.assertIsNotNone(box, "kay is asked to vote")
        self.assertIn("rex 请大家投票请 lou 离开房间，您是否同意？", box.texts())
        self.tap_within(kay, "kickRequestForm", "AgreeBtnPic")
        vote = self.server.wait_for_message("ClientAgreeKick")
        self.assertEqual([("tableId", TABLE_ID), ("uid", uid("kay")), ("kickUserId", uid("lou"))], vote.fields)

        self.assertIsNone(kay.dump().find("kickRequestForm"), "voting closes the box")
        lou.wait_notice("大部分玩家请您离开这个房间，请选择其他房间游戏。", "prompt")
        lou.run(300)
        self.assertIsNone(lou.dump().find("gameLogicEngine"), "lou is back in the lobby")
        for client, who in ((rex, "rex's"), (kay, "kay's")):
            self.assertNotIn("lou", " ".join(self.seat_text(client, 3)), f"lou's seat is empty on {who} table")
            self.assertIn("max", " ".join(self.seat_text(client, 5)))
        self.assertEqual(["(1号)kay", "(2号)rex", "(6号)max"], self.kick_candidates(rex),
                         "the kick dialog lists lou no more")
        self.assertEqual([], self.refusals())
        self.assertWireClean()

    def test_a_second_vote_waits_for_the_players_cool_down_and_then_for_the_running_vote(self):
        self.sit("rex")
        self.start_vote(self.client, "lou")
        self.server.wait_for_message("ClientKickByName", {"kickUserName": "lou"})
        mark = self.client.notice_mark()
        self.start_vote(self.client, "max")
        self.assertNotice("踢人投票功能至少间隔60秒。", "prompt", since=mark)
        self.client.run(200)
        self.assertIsNone(self.client.dump().find("DiaTouPiaoKickBtnPic"), "the dialog closes")
        self.assertEqual(["lou"], [m.field("kickUserName") for m in self.server.game_messages("ClientKickByName")])

        # Sixty ticks of 950 ms end the cool-down; nobody has answered the vote on lou yet.
        self.client.advance(57000)
        mark = self.client.notice_mark()
        self.start_vote(self.client, "max")
        self.server.wait_for_message("ClientKickByName", {"kickUserName": "max"})
        self.client.run(500)
        self.assertEqual([("ClientKickByName", "a vote on lou is running")], self.refusals())
        self.assertEqual([], self.prompts_since(self.client, mark), "the server's refusal has no text")
        self.assertWireClean()

    def refused_vote(self, table_id: str, seats: dict[int, str], owner: int, reason: str) -> list[str]:
        """rex starts a vote on lou that the server refuses; gives the prompts shown since."""
        self.sit("rex", table_id, seats, owner)
        mark = self.client.notice_mark()
        self.start_vote(self.client, "lou")
        kick = self.server.wait_for_message("ClientKickByName")
        self.assertEqual([("tableId", table_id), ("uid", uid("rex")), ("kickUserName", "lou")], kick.fields)
        self.client.run(500)
        self.assertEqual([("ClientKickByName", reason)], self.refusals())
        self.assertIn("lou", " ".join(self.seat_text(self.client, 3)), "the refused vote changes no seat")
        return self.prompts_since(self.client, mark)

    def test_a_vote_refused_because_the_game_has_begun_shows_the_servers_text(self):
        prompts = self.refused_vote(GAME_RUNNING_TABLE, {1: "rex", 3: "lou"}, 3, "a kick while a game runs")
        self.assertEqual(["游戏已经开始,请尊重其他玩家!"], prompts)
        self.assertWireClean()

    def test_a_vote_on_a_player_gone_from_the_servers_table_shows_nothing_and_the_table_goes_on(self):
        prompts = self.refused_vote(LEFT_TABLE, {1: "rex", 3: "lou"}, 3, "'lou' is nobody else at the table")
        # The server's pop-up is no text the table knows.
        self.assertEqual([], prompts)
        self.assertEqual(["(2号)rex", "(4号)lou"], self.kick_candidates(self.client), "the dialog opens again")
        self.assertWireClean()


if __name__ == "__main__":
    unittest.main()
