"""The gift catalogue of the web service: its path and its reply.

The catalogue is asked for with the empty envelope (the root "ROOT" alone) and
answers one "GamePresent" row per gift under "root": id, remark (the gift's
name), type (1 lover, 2 friend, 3 funny, 4 recommend, 5 stamp), price,
addknown, addcharm, addmoney and movieafterplayopt. The scenario's "web" part
may give the rows in the order the client must show them, or "unreadable" for
a reply that breaks off; without it the default catalogue below answers, whose
gifts the build's generated content (tools/contentgen/Gifts.cpp) draws.
"""

from __future__ import annotations

from .xmldoc import element, text_element

PRESENTS_PATH = "/web/ZadoGame/GetZadoGamePresent.do"
UNREADABLE = "unreadable"
# A reply that breaks off inside its first row.
UNREADABLE_BODY = "<root><GamePresent><id>"
ROW_KEYS = ("id", "remark", "type", "price", "addknown", "addcharm", "addmoney", "movieafterplayopt")

# One row per gift, its values in the order of ROW_KEYS.
_DEFAULT_ROWS = [
    (1, "玫瑰", 1, 10, 1, 2, 0, "stop"),
    (2, "钻戒", 1, 99.9, 5, 10, 1, "remove"),
    (3, "啤酒", 2, 2, 1, 0, 0, "stop"),
    (4, "臭鸡蛋", 3, 1, 0, -1, 0, "remove"),
    (5, "蛋糕", 4, 12.5, 2, 3, 0.5, "stop"),
    (6, "红钻印章", 5, 50, 3, 3, 0, "stop"),
    # Enough lover gifts that their grid scrolls, and a few more of every other category.
    (7, "巧克力", 1, 5, 1, 1, 0, "stop"),
    (8, "情书", 1, 3, 1, 2, 0, "remove"),
    (9, "烛光晚餐", 1, 66, 6, 8, 2, "stop"),
    (10, "泰迪熊", 1, 20, 2, 4, 0, "stop"),
    (11, "同心锁", 1, 52, 5, 5, 1, "remove"),
    (12, "咖啡", 2, 3, 1, 0, 0, "remove"),
    (13, "握手", 2, 1, 1, 1, 0, "stop"),
    (14, "番茄", 3, 1, 0, -1, 0, "stop"),
    (15, "拖鞋", 3, 2, 0, -2, 0, "remove"),
    (16, "奖杯", 4, 30, 4, 2, 1.5, "stop"),
    (17, "烟花", 4, 25, 3, 3, 0, "remove"),
    (18, "皇冠", 4, 88, 8, 8, 3, "stop"),
    (19, "金印", 5, 99, 9, 6, 0, "remove"),
]
DEFAULT_PRESENTS: list[dict] = [dict(zip(ROW_KEYS, row)) for row in _DEFAULT_ROWS]
# What a gift's animation does after its last frame when the catalogue does not know the gift.
DEFAULT_AFTER_PLAY = "remove"


def after_play_of(gift_id: str) -> str:
    """The default catalogue's after-play option of a gift, as "ServerPresent" carries it."""
    return next((str(row["movieafterplayopt"]) for row in DEFAULT_PRESENTS if str(row["id"]) == gift_id),
                DEFAULT_AFTER_PLAY)


def check_presents(data: object) -> list[str]:
    """What is wrong with the scenario's "presents" part; empty when it is sound."""
    if data == UNREADABLE:
        return []
    if not isinstance(data, list) or not all(isinstance(row, dict) for row in data):
        return [f'"presents" is a list of rows or "{UNREADABLE}"']
    return [f'a row of "presents" has the key "{key}"' for row in data for key in row if key not in ROW_KEYS]


def presents_reply(scripted: object) -> str:
    """The catalogue: the scenario's rows, or the default ones."""
    if scripted == UNREADABLE:
        return UNREADABLE_BODY
    rows = DEFAULT_PRESENTS if scripted is None else scripted
    return element("root", "".join(
        element("GamePresent", "".join(text_element(key, value) for key, value in row.items()))
        for row in rows
    ))
