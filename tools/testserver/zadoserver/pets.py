"""Pets: the pet string of an account as the personal info and the seat records carry it, and
the pets of the scripted players.

A pet string is the pet id, or the pet id, ":" and the worn items joined by "," (for example
"7:Body_46,HairAcss_1_12"). The seat record joins its own fields with ",", so a seat carries the
pet id and at most the first item, which is what a client reads there anyway, and the record's
later fields stay in place.
"""

from __future__ import annotations

# One pet a seat, seat 0 first: pets of all three figure types, with and without body colour
# and with accessories of the four kinds.
SCRIPTED_PETS = (
    "1:Body_46", "3", "4:HairAcss_1_12", "5:FaceAcss_1", "7:Body_63", "8:FaceChar_1", "9",
    "11:BodyAcss_2_92", "12:Body_83", "2", "15:HairAcss_3", "16:FaceAcss_2_71", "19:Body_25",
    "20:BodyAcss_3", "22:FaceChar_3", "23:HairAcss_2_5",
)


def pet_string(pet_id: str, clothing: str) -> str:
    """The whole pet string; empty without a pet."""
    if not pet_id:
        return ""
    return f"{pet_id}:{clothing}" if clothing else pet_id


def seat_pet(pet: str) -> str:
    """The pet as a seat record carries it: cut before its second item."""
    return pet.split(",", 1)[0]


def with_pet(figure: str, pet: str) -> str:
    """The seat figure string: the seventeen values, then the pet when there is one."""
    return f"{figure};{seat_pet(pet)}" if pet else figure


def scripted_pet(seat: int) -> str:
    return SCRIPTED_PETS[seat % len(SCRIPTED_PETS)]
