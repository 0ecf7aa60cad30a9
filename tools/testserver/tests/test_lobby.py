"""The lobby side of the game socket: catalogue, seating replies and pushed table updates."""

from __future__ import annotations

import time
import unittest

from zadoserver import xmldoc
from zadoserver.lobby import DEFAULT_USER_MAX_TEXT, Lobby, LobbyError
from zadoserver.scenario import Scenario, ScenarioError

from .support import ServerTestCase, client_message, fields_of, user_login


def catalogue_of(messages: list[str]) -> tuple[dict[int, str], list[str], str]:
    """Table id to string as the client files them, the kinds in order and the closing count."""
    tables, kinds, count = {}, [], ""
    for text in messages:
        root = xmldoc.parse(text.removesuffix("</over>")).root
        kinds.append(root.name)
        fields = dict(fields_of(root))
        group = int(fields["groupId"])
        for k in range(4):
            if f"tableStr{k}" in fields:
                tables[4 * group + 1 + k] = fields[f"tableStr{k}"]
        count = fields.get("count", count)
    return tables, kinds, count


class LobbyDataTest(unittest.TestCase):
    def test_the_default_room_is_99_tables_in_24_groups_and_a_closing_three(self):
        tables, kinds, count = catalogue_of(Lobby().catalogue())
        self.assertEqual(["FourChairStatusData"] * 24 + ["FourChairStatusDataOver"], kinds)
        self.assertEqual("99", count)
        self.assertEqual(list(range(1, 100)), sorted(tables))
        progress = {"running": 0, "waiting": 0, "empty": 0}
        for table_id, text in tables.items():
            fields = text.split(",")
            self.assertEqual([str(table_id), "-1"], [fields[0], fields[3]])
            people = int(fields[2])
            self.assertLessEqual(people, 20)
            progress["running" if fields[1] != "0" else "waiting" if people else "empty"] += 1
        self.assertTrue(all(progress.values()), progress)

    def test_counts_that_do_not_end_in_three_pad_the_closing_group(self):
        cases = [(0, 1, ["", "", ""]), (1, 1, ["1,0,3", "", ""]), (4, 2, ["", "", ""]), (7, 2, None)]
        for table_count, messages, closing in cases:
            with self.subTest(table_count):
                lobby = Lobby(table_count, {1: "1,0,3"})
                tables, kinds, count = catalogue_of(lobby.catalogue())
                self.assertEqual(messages, len(kinds))
                self.assertEqual(str(table_count), count)
                self.assertEqual(list(range(1, table_count + 1)), sorted(t for t in tables if tables[t]))
                if closing is not None:
                    last = dict(fields_of(xmldoc.parse(lobby.catalogue()[-1].removesuffix("</over>")).root))
                    self.assertEqual(closing, [last[f"tableStr{k}"] for k in range(3)])

    def test_the_scenario_names_tables_seats_and_texts(self):
        lobby = Lobby.from_json({"tableCount": 11, "tables": {"7": "7,3,12,-1", "8": "garbage"},
                                 "seating": {"default": "TableIpFail", "9": "SitDownTable", "10": "UserMax"},
                                 "userMaxText": "满了"})
        tables, _, _ = catalogue_of(lobby.catalogue())
        self.assertEqual(("7,3,12,-1", "garbage"), (tables[7], tables[8]))
        replies = {table: xmldoc.parse(lobby.seating_reply(table, "3").removesuffix("</over>")).root
                   for table in ("9", "10", "11")}
        self.assertEqual(("SitDownTable", [("tableId", "9"), ("gameRoomIdStr", "3")]),
                         (replies["9"].name, fields_of(replies["9"])))
        self.assertEqual(("UserMax", [("tableId", "满了")]), (replies["10"].name, fields_of(replies["10"])))
        self.assertEqual(("TableIpFail", [("tableId", "11")]), (replies["11"].name, fields_of(replies["11"])))

    def test_a_bad_lobby_part_stops_the_scenario(self):
        cases = [
            {"tableCount": -1}, {"tableCount": "99"}, {"tableCount": 10001}, {"tables": {"x": "1,0,0"}},
            {"tables": {"1": 5}}, {"seating": {"1": "Welcome"}}, {"colour": "red"}, "yes",
        ]
        for lobby in cases:
            with self.subTest(lobby):
                with self.assertRaises(ScenarioError):
                    Scenario.from_json({"game": {"lobby": lobby}})
        with self.assertRaises(ScenarioError):
            Scenario.from_json({"game": {"lobbby": True}})
        self.assertIsNone(Scenario.from_json({"game": {"lobby": False}}).lobby)
        self.assertIsNone(Scenario.from_json({"game": {}}).lobby)
        self.assertEqual(99, Scenario.from_json({"game": {"lobby": True}}).lobby.table_count)
        self.assertEqual(99, Scenario.load(None).lobby.table_count)
        with self.assertRaises(LobbyError):
            Lobby.from_json([])


class LobbyPetsTest(ServerTestCase):
    scenario = {"game": {"lobby": {"pets": True}}}

    def test_a_player_with_a_pet_is_told_of_it_after_his_first_catalogue_only(self):
        client = self.connect()
        client.send(user_login("alice", "alice123"))
        self.assertEqual("LoginInfo", client.read_message().name)
        kinds = []
        for _ in range(2):
            client.send(client_message("GetChairStatusData", [("uid", "10001")]))
            while (message := client.read_message()).name != "FourChairStatusDataOver":
                kinds.append(message.name)
            if len(kinds) == 24:
                pet = client.read_message()
        self.assertEqual(("UserTakingPetInfo", [("userPetId", "7"), ("petClothing", "Body_46,HairAcss_1_12"),
                                                ("nextRefreshTime", "0")]), (pet.name, fields_of(pet)))
        self.assertEqual(["FourChairStatusData"] * 48, kinds, "the second catalogue tells no pet")


class LobbyServerTest(ServerTestCase):
    scenario = {"game": {"lobby": {"tables": {"7": "7,3,12,-1"},
                                   "seating": {"12": "UserMax", "13": "TableIpFail"}}}}

    def logged_in(self):
        client = self.connect()
        client.send(user_login("alice", "alice123", room="3"))
        self.assertEqual("LoginInfo", client.read_message().name)
        return client

    def read_catalogue(self, client) -> dict[int, str]:
        client.send(client_message("GetChairStatusData", [("uid", "10001")]))
        messages = []
        while not messages or messages[-1].name != "FourChairStatusDataOver":
            messages.append(client.read_message())
        tables = {}
        for message in messages:
            fields = dict(fields_of(message))
            for k in range(4):
                if f"tableStr{k}" in fields:
                    tables[4 * int(fields["groupId"]) + 1 + k] = fields[f"tableStr{k}"]
        self.assertEqual(25, len(messages))
        return tables

    def seat(self, client, table_id: str) -> tuple[str, list[tuple[str, str]]]:
        client.send(client_message("UserSelectGameTable",
                                   [("uid", "10001"), ("tableId", table_id), ("passwd", ""), ("flg", "enter")]))
        reply = client.read_message()
        return reply.name, fields_of(reply)

    def test_the_catalogue_answers_the_request_after_the_login_only(self):
        client = self.connect()
        client.send(client_message("GetChairStatusData", [("uid", "10001")]))
        client.send(user_login("alice", "alice123"))
        self.assertEqual("LoginInfo", client.read_message().name)
        self.assertEqual("7,3,12,-1", self.read_catalogue(client)[7])

    def test_seat_requests_get_the_scenarios_replies(self):
        client = self.logged_in()
        self.assertEqual(("SitDownTable", [("tableId", "7"), ("gameRoomIdStr", "3")]), self.seat(client, "7"))
        self.assertEqual(("UserMax", [("tableId", DEFAULT_USER_MAX_TEXT)]), self.seat(client, "12"))
        self.assertEqual(("TableIpFail", [("tableId", "13")]), self.seat(client, "13"))

    def test_a_pushed_table_update_reaches_the_client_and_later_catalogues(self):
        client = self.logged_in()
        status, reply = self.control("/control/table", {"tableId": 5, "tableData": "5,0,6,-1"})
        self.assertEqual((200, True, 1), (status, reply["ok"], reply["sent"]))
        update = client.read_message()
        self.assertEqual(("TableStatusDataToClient", [("tableId", "5"), ("tableData", "5,0,6,-1")]),
                         (update.name, fields_of(update)))
        self.control("/control/table", {"tableId": 7})  # its current string, again
        self.assertEqual([("tableId", "7"), ("tableData", "7,3,12,-1")], fields_of(client.read_message()))
        self.assertEqual("5,0,6,-1", self.read_catalogue(client)[5])

    def test_bad_table_pushes_are_refused(self):
        self.logged_in()
        for command in ({"tableData": "1,0,0"}, {"tableId": "5"}, {"tableId": True}, {"tableId": 5, "tableData": 3}):
            with self.subTest(command):
                status, reply = self.control("/control/table", command)
                self.assertEqual((400, False), (status, reply["ok"]))


class NoLobbyTest(ServerTestCase):
    scenario = {"game": {"steps": [{"expect": "NeverSent"}]}}

    def test_without_a_lobby_requests_are_left_to_the_steps(self):
        client = self.connect()
        client.send(user_login("alice", "alice123"))
        self.assertEqual("LoginInfo", client.read_message().name)
        client.send(client_message("GetChairStatusData", [("uid", "10001")]))
        deadline = time.monotonic() + 15
        while not any(e.get("kind") == "GetChairStatusData" for e in self.received("game")):
            self.assertLess(time.monotonic(), deadline, "the request never arrived")
            time.sleep(0.01)
        self.assertEqual(1, len(self.received("sent")))  # the login reply only
        status, reply = self.control("/control/table", {"tableId": 5})
        self.assertEqual((400, "the scenario has no lobby"), (status, reply["error"]))


if __name__ == "__main__":
    unittest.main()
