"""Figures of the scripted players: one look a seat, both body models, in clothes or in a
suit, with accessories, one of them wearing clothes that are being reworked (the client draws
the placeholder suit for it).

A figure is the seventeen descriptor values joined by ";" (the seat record's field 6). Every id
here has a catalogue row (fixtures/catalogue.json) and a part file of our own art."""

from __future__ import annotations

NONE = -1
# Seat 4 wears the male clothes 26, which the client replaces by the placeholder suit.
REWORKED_SEAT = 4
# Female clothes below 20 that are not being reworked.
FEMALE_CLOTHES = (0, 1, 2, 3, 7, 8, 11, 17, 18, 19)


def scripted_figure(seat: int) -> str:
    body = seat % 2
    in_suit = seat % 3 == 2
    clothes = NONE if in_suit else (FEMALE_CLOTHES[seat % 10] if body == 1 else (seat * 3) % 20)
    if seat == REWORKED_SEAT:
        clothes = 26
    # Female trousers 2 and 8 are being reworked too; keep clear of them.
    trousers = NONE if in_suit else (seat * 7 + 1) % 20
    if body == 1 and trousers in (2, 8):
        trousers += 1
    suit = (seat * 5) % 20 + 1 if in_suit else NONE
    if body == 1 and suit in (2, 4, 5, 9, 11, 15, 16, 17, 19):
        suit = 13
    if body == 0 and suit == 2:
        suit = 3
    values = [
        body,
        seat % 20,  # hair
        seat % 5,  # eyes
        (seat + 2) % 5,  # nose
        (seat + 1) % 5,  # mouth
        (seat + 3) % 5,  # ears
        clothes,
        trousers,
        (seat * 11) % 20,  # shoes
        (seat + 4) % 6 if seat % 4 == 0 else NONE,  # ornament
        1 if seat % 5 == 1 else NONE,  # inner ornament: the VIP mark
        suit,
        seat % 20 if seat % 4 == 3 else NONE,  # earrings
        (seat * 3) % 20 if seat % 3 == 0 else NONE,  # necklace
        seat % 20 if seat % 6 == 4 else NONE,  # scarf
        seat % 20 if seat % 7 == 3 else NONE,  # tattoo
        NONE,  # background: the seat keeps its own
    ]
    return ";".join(str(value) for value in values)
