"""The tables: entering, seats, spectators, the owner's start and leaving, over real sockets."""

from __future__ import annotations

import time

from zadoserver.accounts import Account
from zadoserver.scenario import Scenario, ScenarioError
from zadoserver.table import TableHall, seat_record

from .support import ServerTestCase, client_message, fields_of, user_login


def values(message) -> list[str]:
    return [value for _, value in fields_of(message)]


class TableTestCase(ServerTestCase):
    scenario = {"game": {"lobby": True, "tables": True}}

    PASSWORDS = {"alice": "alice123", "bob": "bob12345"}

    def logged_in(self, name: str, room: str = "1"):
        client = self.connect()
        client.send(user_login(name, self.PASSWORDS[name], room))
        self.assertEqual("LoginInfo", client.read_message().name)
        return client

    def enter(self, client, uid: str, table: str = "5", told: int = 3) -> dict[str, list[str]]:
        """Asks for the table's players; gives what the entrant is told by kind: the snapshot,
        the tokens and, in a voice room, the voice room."""
        client.send(client_message("GetTableMessagePlayer", [("tableId", table), ("uid", uid)], cdata=False))
        return self.read_kinds(client, told)

    def sit(self, client, uid: str, seat: str, table: str = "5") -> None:
        client.send(client_message("ClientAgreeStart", [("tableId", table), ("userId", uid), ("chairId", seat),
                                                        ("syncId", "zb1")], cdata=False))

    def wait_for_refusals(self, count: int) -> None:
        deadline = time.monotonic() + 15
        while len([entry for entry in self.received("game") if "refused" in entry]) < count:
            self.assertLess(time.monotonic(), deadline, f"{count} refusals")
            time.sleep(0.01)

    def read_kinds(self, client, count: int) -> dict[str, list[str]]:
        return {message.name: values(message) for message in (client.read_message() for _ in range(count))}


class EnteringAndSeatsTest(TableTestCase):
    def test_two_players_see_each_other_arrive_sit_down_and_leave(self):
        alice, bob = self.logged_in("alice"), self.logged_in("bob")
        first = self.enter(alice, "10001")
        snapshot = first["TPlayerInfo"]
        self.assertEqual(40, len(snapshot), "the table id, 16 ids, 16 records and 7 more")
        self.assertEqual(["5"] + ["0"] * 16, snapshot[:17])
        self.assertEqual(["alice", "0", "0", "0", "", "-1"], snapshot[33:39])
        self.assertEqual(["5", "10001", "0", "zb1", "ks1", "tc1"], first["ServerSyncId"][:6])

        self.sit(alice, "10001", "3")
        told = self.read_kinds(alice, 2)
        sat = told["PlayerAgreeStartGameMessage"]
        self.assertEqual(["5", "10001", "3", "alice"], sat[:4])
        self.assertEqual(["", "3"], sat[13:15], "no spectators left; the first seated player owns the table")
        self.assertEqual(["5", "10001", "3"], told["ServerPlayerAgreeStart"][:3])

        second = self.enter(bob, "10002")["TPlayerInfo"]
        self.assertEqual("10001", second[1 + 3])
        self.assertEqual(seat_record_of(self, "alice"), second[17 + 3])
        self.assertEqual(["bob", "3"], [second[33], second[38]])
        arrival = self.read_kinds(alice, 2)
        self.assertEqual(["5", "bob"], arrival["ServerEnterTableMsg"])
        self.assertEqual("bob", arrival["SendPangGuanZheInfo"][1])

        self.sit(bob, "10002", "3")
        self.sit(bob, "10002", "16")
        self.sit(bob, "10002", "0")
        self.assertEqual(["5", "10002", "0", "bob"], self.read_kinds(alice, 1)["PlayerAgreeStartGameMessage"][:4])
        self.read_kinds(bob, 2)
        alice.send(client_message("ClientTuiChu", [("tableId", "5"), ("userId", "10001"), ("chairId", "3"),
                                                   ("syncId", "tc1")], cdata=False))
        out_to_alice = values(alice.read_message())
        out_to_bob = self.read_kinds(bob, 1)["PlayerOutTable"]
        self.assertEqual(out_to_alice, out_to_bob, "the leaver hears of his leaving as the others do")
        self.assertEqual(["5", "10001", "alice", "", "0"], out_to_bob[:5], "bob at seat 0 owns the table now")
        # The taken seat and the seat outside the table.
        self.wait_for_refusals(2)

    def test_asking_again_at_the_same_table_answers_without_leaving_it(self):
        alice = self.logged_in("alice")
        self.enter(alice, "10001")
        self.sit(alice, "10001", "2")
        self.read_kinds(alice, 2)
        again = self.enter(alice, "10001")
        self.assertEqual({"TPlayerInfo", "ServerSyncId", "ServerSayUserId"}, set(again))
        self.assertEqual("10001", again["TPlayerInfo"][1 + 2], "still seated")

    def test_only_who_enters_from_a_voice_room_is_told_the_tables_voice_room(self):
        # Rooms 1 and 3 are the default list's voice rooms, 2 a text room.
        alice, bob = self.logged_in("alice", "3"), self.logged_in("bob", "2")
        room = self.enter(alice, "10001")["ServerSayUserId"]
        self.assertEqual(["5", "10001", "0", "0"], room[:4], "nobody holds the floor of a waiting table")
        self.assertEqual({"TPlayerInfo", "ServerSyncId"}, set(self.enter(bob, "10002", told=2)))
        bob.send(client_message("GetChairStatusData", [("uid", "10002")], cdata=False))
        self.assertEqual("FourChairStatusData", bob.read_message().name, "nothing else was sent to bob")

    def test_a_closed_connection_leaves_the_table_and_the_catalogue_counts_the_people(self):
        alice, bob = self.logged_in("alice"), self.logged_in("bob")
        self.enter(alice, "10001", table="2")
        self.enter(bob, "10002", table="2")
        self.read_kinds(alice, 2)
        bob.close()
        out = self.read_kinds(alice, 1)["PlayerOutTable"]
        self.assertEqual(["2", "10002", "bob", "alice"], out[:4])
        alice.send(client_message("GetChairStatusData", [("uid", "10001")], cdata=False))
        first_group = values(alice.read_message())
        self.assertEqual("2,0,1,-1", first_group[2])


class OwnerStartTest(TableTestCase):
    def test_only_the_owner_starts_and_the_hook_gets_the_table(self):
        started = []
        self.servers.game.scenario.tables.on_game_start = lambda table: started.append(table.table_id)
        alice, bob = self.logged_in("alice"), self.logged_in("bob")
        self.enter(alice, "10001")
        self.sit(alice, "10001", "0")
        self.read_kinds(alice, 2)
        self.enter(bob, "10002")
        self.sit(bob, "10002", "1")
        self.read_kinds(bob, 2)
        start = client_message("ClientFangZhuStartGame", [("tableId", "5"), ("userId", "10002")], cdata=False)
        bob.send(start)
        alice.send(start.replace("10002", "10001"))
        alice.send(start.replace("10002", "10001"))
        self.wait_for_refusals(2)
        self.assertEqual([5], started, "a second start of a running table is refused too")
        self.assertTrue(self.servers.game.scenario.tables.table(5).running)


class SeatOnEntryTest(TableTestCase):
    scenario = {"game": {"lobby": True, "tables": {"seatOnEntry": True}}}

    def test_entering_takes_the_lowest_free_seat(self):
        alice, bob = self.logged_in("alice"), self.logged_in("bob")
        self.assertEqual("10001", self.enter(alice, "10001")["TPlayerInfo"][1])
        self.read_kinds(alice, 1)
        snapshot = self.enter(bob, "10002")["TPlayerInfo"]
        self.assertEqual(["10001", "10002"], snapshot[1:3])
        self.assertEqual("", snapshot[33])
        self.assertEqual("10002", self.read_kinds(alice, 2)["PlayerAgreeStartGameMessage"][1])


class ScenarioFormTest(TableTestCase):
    def test_the_tables_part_is_checked(self):
        self.assertIsNone(Scenario.from_json({"game": {}}).tables)
        self.assertFalse(Scenario.from_json({"game": {"tables": True}}).tables.seat_on_entry)
        self.assertIsInstance(Scenario.load(None).tables, TableHall)
        for bad in ({"seatOnEntry": "yes"}, {"seats": 3}, []):
            with self.assertRaises(ScenarioError, msg=str(bad)):
                Scenario.from_json({"game": {"tables": bad}})

    def test_a_seat_record_has_twelve_parts_and_a_spouse_only_when_married(self):
        record = seat_record(Account("x", "p", 7, figure=list(range(17)), win=3, lose=1, spouse="-1"))
        parts = record.split(",")
        self.assertEqual(12, len(parts))
        self.assertEqual(["x", "-1", "3", "1", "0", "0"], parts[:6])
        self.assertEqual(";".join(str(n) for n in range(17)), parts[6])
        self.assertEqual("", parts[10])


def seat_record_of(test: ServerTestCase, name: str) -> str:
    return seat_record(test.servers.accounts.find(name))
