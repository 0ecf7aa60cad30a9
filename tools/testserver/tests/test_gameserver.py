"""The game socket: login, keep-alive checks, scenarios and the control endpoints."""

from __future__ import annotations

import time

from zadoserver.accounts import FIGURE_SLOTS
from zadoserver.gameserver import LOGIN_INFO_HEAD, LOGIN_INFO_TAIL

from .support import ServerTestCase, client_message, fields_of, user_login


def keep_alive(name: str) -> str:
    return client_message("A", [("N", name)], wrapper="B")


class GameTestCase(ServerTestCase):
    def wait_for(self, predicate, what: str):
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline:
            result = predicate()
            if result:
                return result
            time.sleep(0.01)
        self.fail(f"timed out waiting for {what}")

    def connections(self) -> list[dict]:
        return self.control("/control/connections")[1]

    def wait_for_connection(self, predicate=lambda status: True, what: str = "the connection") -> dict:
        """The status of the first connection once it satisfies the predicate."""
        return self.wait_for(lambda: next((s for s in self.connections() if predicate(s)), None), what)

    def wait_for_received(self, kind: str, count: int) -> list[dict]:
        def entries():
            found = [entry for entry in self.received("game") if entry.get("kind") == kind]
            return found if len(found) >= count else None
        return self.wait_for(entries, f"{count} {kind}")


class LoginTest(GameTestCase):
    def test_login_info_carries_the_account_in_its_29_fields(self):
        client = self.connect()
        client.send(user_login("alice", "alice123", room="3"))
        reply = client.read_message()
        fields = fields_of(reply)
        self.assertEqual("LoginInfo", reply.name)
        self.assertEqual(LOGIN_INFO_HEAD + FIGURE_SLOTS + LOGIN_INFO_TAIL, [name for name, _ in fields])
        self.assertEqual(29, len(fields))
        got = dict(fields)
        self.assertEqual({"userId": "10001", "gameRoomId": "3", "money": "1500", "yuanXing": "1", "taoZhuang": "13",
                          "figureFlag": "1", "silver": "25.5", "crown": "-1"},
                         {key: got[key] for key in ("userId", "gameRoomId", "money", "yuanXing", "taoZhuang",
                                                    "figureFlag", "silver", "crown")})

    def test_an_account_without_a_figure_has_figure_flag_0(self):
        client = self.connect()
        client.send(user_login("newbie", "newbie123"))
        self.assertEqual("0", dict(fields_of(client.read_message()))["figureFlag"])

    def test_refused_logins_end_the_connection(self):
        for name, password, reason in [("alice", "nope", "unknown account or wrong password"),
                                       ("locked", "locked123", "locked")]:
            with self.subTest(name=name):
                client = self.connect()
                client.send(user_login(name, password))
                self.assertTrue(client.wait_closed())
                closed = self.wait_for(lambda: [c for c in self.connections() if not c["open"]], "the closed connection")
                self.assertEqual(reason, closed[-1]["refused"])

    def test_keep_alive_is_checked_against_the_login(self):
        client = self.connect()
        client.send(keep_alive("alice"))
        client.send(user_login("alice", "alice123"))
        client.read_message()
        client.send(keep_alive("alice"))
        client.send(keep_alive("bob"))
        entries = self.wait_for_received("A", 3)
        self.assertEqual([["keep-alive before the login"], [], ["keep-alive names 'bob', the login was 'alice'"]],
                         [entry["problems"] for entry in entries])

    def test_preamble_and_unfinished_messages_are_recorded(self):
        client = self.connect()
        port = self.servers.game.port
        client.write(f"GET / HTTP/1.1\r\nHost:127.0.0.1:{port}\r\n\r\n".encode() + user_login("alice", "alice123").encode() + b"\n<A><B>")
        self.assertEqual("LoginInfo", client.read_message().name)
        client.close()
        entries = self.wait_for(lambda: (found := self.received("game"))[2:] and found, "three entries")
        self.assertEqual(([], "UserLogin", "<A><B>"), (entries[0]["problems"], entries[1]["kind"], entries[2]["unfinished"]))
        self.assertIn("preamble", entries[0])


class ScenarioTest(GameTestCase):
    scenario = {"game": {"steps": [
        {"send": {"kind": "GMMsg", "fields": {"c0": "welcome"}}},
        {"expect": "GetChairStatusData", "fields": {"uid": "${account.userId}"},
         "send": [{"kind": "FourChairStatusData", "groups": [{"groupId": "0", "tableStr0": "${account.userName}"},
                                                             [["tableStr1", "${received.uid}"], ["tableStr1", "x"]]]}]},
        {"expect": "UserSelectGameTable", "fields": {"tableId": 7}, "delay": 150,
         "send": {"raw": "<SitDownTable><g><c0>7</c0></g></SitDownTable></over>"}, "close": True},
    ]}}

    def test_steps_wait_for_their_message_and_answer_it(self):
        client = self.connect()
        self.assertEqual([("c0", "welcome")], fields_of(client.read_message()))
        client.send(user_login("alice", "alice123"))
        self.assertEqual("LoginInfo", client.read_message().name)
        client.send(client_message("GetChairStatusData", [("uid", "99")]))  # other field values: not this step
        client.send(client_message("GetChairStatusData", [("uid", "10001")]))
        reply = client.read_message()
        self.assertEqual([("groupId", "0"), ("tableStr0", "alice"), ("tableStr1", "10001"), ("tableStr1", "x")],
                         fields_of(reply))
        self.assertEqual(2, len(reply.elements))
        # The run counts a step once its replies are written, so the count may trail the reply.
        status = self.wait_for_connection(lambda s: s["scenario"]["step"] >= 2, "the second step")["scenario"]
        self.assertEqual((2, "UserSelectGameTable {'tableId': '7'}"), (status["step"], status["waitingFor"]))

        sent_at = time.monotonic()
        client.send("<UserSelectGameTable><root><uid>10001</uid><tableId>7</tableId>"
                    "<passwd><![CDATA[]]></passwd><flg><![CDATA[enter]]></flg></root></UserSelectGameTable>")
        self.assertEqual("SitDownTable", client.read_message().name)
        self.assertGreaterEqual(time.monotonic() - sent_at, 0.15)
        self.assertTrue(client.wait_closed())
        final = self.wait_for_connection(lambda status: status["scenario"]["done"], "the scenario's end")
        self.assertFalse(final["open"])

    def test_every_connection_plays_the_scenario_from_the_start(self):
        for _ in range(2):
            client = self.connect()
            self.assertEqual([("c0", "welcome")], fields_of(client.read_message()))


class MissingPlaceholderTest(GameTestCase):
    scenario = {"game": {"steps": [{"send": {"kind": "GMMsg", "fields": {"c0": "${account.userName}"}}}]}}

    def test_a_placeholder_without_value_stops_the_scenario_with_an_error(self):
        self.connect()
        scenario = self.wait_for_connection(lambda status: status["scenario"]["error"], "the error")["scenario"]
        self.assertIn("account.userName", scenario["error"])
        self.assertEqual((0, False), (scenario["step"], scenario["done"]))


class ScriptedLoginTest(GameTestCase):
    scenario = {"game": {"autoLogin": False, "steps": [
        {"expect": "UserLogin", "send": {"kind": "YiDiLoginMsg", "fields": {"userId": "10001"}}, "close": True}]}}

    def test_without_auto_login_the_scenario_answers_the_login(self):
        client = self.connect()
        client.send(user_login("alice", "alice123"))
        self.assertEqual("YiDiLoginMsg", client.read_message().name)
        self.assertTrue(client.wait_closed())


class ControlTest(GameTestCase):
    def test_send_pushes_messages_to_the_latest_connection(self):
        self.assertEqual(409, self.control("/control/send", {"message": {"kind": "GMMsg", "fields": {"c0": "x"}}})[0])
        client = self.connect()
        client.send(user_login("bob", "bob12345"))
        client.read_message()
        status, reply = self.control("/control/send", {"messages": [
            {"kind": "GMMsg", "fields": {"c0": "hi ${account.userName}"}},
            {"raw": "<ServerGMKickMsg><g><c0></c0></g></ServerGMKickMsg></over>"}]})
        self.assertEqual((200, {"ok": True, "conn": 1, "sent": 2}), (status, reply))
        self.assertEqual([("c0", "hi bob")], fields_of(client.read_message()))
        self.assertEqual("ServerGMKickMsg", client.read_message().name)
        self.assertEqual(["LoginInfo", "GMMsg", "ServerGMKickMsg"],
                         [entry["raw"].split(">")[0][1:] for entry in self.received("sent")])

    def test_bad_commands_are_refused(self):
        self.connect()
        self.wait_for_connection()
        for command in ({"message": {"fields": {}}}, {"message": {"kind": "X", "bogus": 1}}):
            with self.subTest(command=command):
                self.assertEqual(400, self.control("/control/send", command)[0])

    def test_close_ends_the_connection_from_the_server_side(self):
        client = self.connect()
        self.wait_for_connection()
        self.assertEqual((200, {"ok": True, "conn": 1}), self.control("/control/close", {}))
        self.assertTrue(client.wait_closed())
