"""Pets in the personal info and the seat records."""

from __future__ import annotations

import unittest

from zadoserver import pets
from zadoserver.accounts import Account
from zadoserver.gameplan import GamePlan
from zadoserver.judgeseats import Seats, TablePlayer
from zadoserver.table import seat_record


class PetsTest(unittest.TestCase):
    def test_a_seat_record_carries_the_pet_id_and_its_first_item_and_keeps_its_fields(self):
        account = Account("x", "p", 7, figure=list(range(17)), petId="7", putOnClothing="Body_46,HairAcss_1_12")
        parts = seat_record(account).split(",")
        self.assertEqual(12, len(parts))
        self.assertEqual(";".join(str(n) for n in range(17)) + ";7:Body_46", parts[6])

    def test_the_pet_string_is_the_id_then_the_items_and_nothing_without_a_pet(self):
        self.assertEqual("7:Body_46,HairAcss_1_12", pets.pet_string("7", "Body_46,HairAcss_1_12"))
        self.assertEqual("4", pets.pet_string("4", ""))
        self.assertEqual("", pets.pet_string("", "Body_46"))
        self.assertEqual("1;-1", pets.with_pet("1;-1", ""))

    def test_scripted_players_bring_pets_of_every_figure_type_and_clients_keep_their_records(self):
        plan = GamePlan.from_json({"seats": ["1", "2"] + ["0"] * 14, "result": "good"})
        client = TablePlayer(2, "10001", "alice", "alice,-1,0,0,0,0,1;2;3,0,,,,0")
        seats = list(Seats.deal(plan, [client]))
        self.assertEqual("1;2;3", seats[2].record[6])
        scripted = [seat.record[6].split(";")[17] for seat in seats if not seat.real]
        self.assertEqual(15, len(set(scripted)))
        # Figure types 1, 1, 2, 3 repeat over the pet ids.
        self.assertEqual({0, 1, 2, 3}, {(int(pet.split(":")[0]) - 1) % 4 for pet in scripted})


if __name__ == "__main__":
    unittest.main()
