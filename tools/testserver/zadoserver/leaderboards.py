"""The six leaderboards of the web service: their paths and their replies.

Every board is asked for with the empty envelope (the root "ROOT" alone) at its
voice or its text path and answers one row per player under "root": uid,
userName, money, silvercoin and the board's own pair of counts. The scenario's
"web" part may give a board's rows, in the order the client must show them, or
"unreadable" for a reply that breaks off; a board it leaves out lists the
accounts by net (wins minus losses) from the top, their overall counts written
under the board's elements.

A tapped row asks for its player's figure at FIGURE_PATH with the group
"renwuxingxiang" (uid, idx, and the game id in CDATA as "c"); the answer is one
row under "root" with uid, idx, the seventeen figure values under the
leaderboard's names and the pet string "petinfo", or an empty "root" for an
account that is unknown or has no figure.
"""

from __future__ import annotations

from dataclasses import dataclass

from . import pets
from .accounts import FIGURE_SLOTS, Account
from .xmldoc import element, text_element

UNREADABLE = "unreadable"
# A reply that breaks off inside its first row.
UNREADABLE_BODY = "<root><row><userName>"
ROW_KEYS = {"uid", "userName", "money", "silvercoin", "win", "lose"}
FIGURE_PATH = "/web/ZadoGame/GetPaiHangRenWuXingXiangInfo.do"
FIGURE_GROUP = "renwuxingxiang"
# The web save's names, but for the body model's.
FIGURE_ELEMENTS = ["yuanXing"] + [slot.lower() for slot in FIGURE_SLOTS[1:]]


@dataclass(frozen=True)
class Board:
    voice_path: str
    text_path: str
    wins: str
    loses: str


BOARDS: dict[str, Board] = {
    "overall": Board("/web/ZadoGame/GetZadoGamePaiHangBang.do", "/web/ZadoGame/GetZadoTextGamePaiHangBang.do", "win", "lose"),
    "killer": Board("/web/ZadoGame/GetZadoGameShaShouBang.do", "/web/ZadoGame/GetZadoTextGameShaShouBang.do", "zadoWin", "zadoLose"),
    "detective": Board("/web/ZadoGame/GetZadoGameJingChaBang.do", "/web/ZadoGame/GetZadoTextGameJingChaBang.do", "policeWin", "policeLose"),
    "civilian": Board("/web/ZadoGame/GetZadoGamePingMinBang.do", "/web/ZadoGame/GetZadoTextGamePingMinBang.do", "peopleWin", "peopleLose"),
    "charm": Board("/web/ZadoGame/GetZadoGameCharmBang.do", "/web/ZadoGame/GetZadoTextGameCharmBang.do", "charmWin", "charmLose"),
    "fame": Board("/web/ZadoGame/GetZadoGameKnownBang.do", "/web/ZadoGame/GetZadoTextGameKnownBang.do", "knownWin", "knownLose"),
}

# Each path and the board it asks for.
LEADERBOARD_PATHS: dict[str, str] = {
    path: name for name, board in BOARDS.items() for path in (board.voice_path, board.text_path)
}


def check_leaderboards(data: object) -> list[str]:
    """What is wrong with the scenario's "leaderboards" part; empty when it is sound."""
    if not isinstance(data, dict):
        return ['"leaderboards" is an object of boards']
    problems = [f'"leaderboards" has no board "{name}"' for name in data if name not in BOARDS]
    for name, rows in data.items():
        if rows == UNREADABLE:
            continue
        if not isinstance(rows, list) or not all(isinstance(row, dict) for row in rows):
            problems.append(f'board "{name}" is a list of rows or "{UNREADABLE}"')
            continue
        problems += [
            f'a row of board "{name}" has the key "{key}"' for row in rows for key in row if key not in ROW_KEYS
        ]
    return problems


def _account_rows(accounts: list[Account]) -> list[dict]:
    ranked = sorted(accounts, key=lambda account: account.win - account.lose, reverse=True)
    return [
        {"uid": account.userId, "userName": account.userName, "money": account.money,
         "silvercoin": account.silver, "win": account.win, "lose": account.lose}
        for account in ranked
    ]


def leaderboard_reply(name: str, scripted: dict, accounts: list[Account]) -> str:
    """The reply of one board: the scenario's rows, or the accounts by net."""
    rows = scripted.get(name)
    if rows == UNREADABLE:
        return UNREADABLE_BODY
    if rows is None:
        rows = _account_rows(accounts)
    board = BOARDS[name]
    names = {"win": board.wins, "lose": board.loses}
    return element("root", "".join(
        element("row", "".join(text_element(names.get(key, key), value) for key, value in row.items()))
        for row in rows
    ))


def figure_reply(uid: str, idx: str, accounts: list[Account]) -> str:
    """The figure of the listed player with that user id, answering the board row idx."""
    account = next((account for account in accounts if str(account.userId) == uid), None)
    if account is None or not account.has_figure:
        return element("root", "")
    values = "".join(text_element(name, value) for name, value in zip(FIGURE_ELEMENTS, account.figure))
    return element("root", element("row", text_element("uid", account.userId) + text_element("idx", idx)
                                   + values + text_element("petinfo", pets.pet_string(account.petId, account.putOnClothing))))
