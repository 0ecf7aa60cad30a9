"""The gift catalogue of the web service: its path and its reply.

The catalogue is asked for with the empty envelope (the root "ROOT" alone) and
answers one "GamePresent" row per gift under "root": id, remark (the gift's
name), type (1 lover, 2 friend, 3 funny, 4 recommend, 5 stamp), price,
addknown, addcharm, addmoney and movieafterplayopt. The scenario's "web" part
may give the rows in the order the client must show them, or "unreadable" for
a reply that breaks off; without it the small default catalogue below answers.
"""

from __future__ import annotations

from .xmldoc import element, text_element

PRESENTS_PATH = "/web/ZadoGame/GetZadoGamePresent.do"
UNREADABLE = "unreadable"
# A reply that breaks off inside its first row.
UNREADABLE_BODY = "<root><GamePresent><id>"
ROW_KEYS = ("id", "remark", "type", "price", "addknown", "addcharm", "addmoney", "movieafterplayopt")

DEFAULT_PRESENTS: list[dict] = [
    {"id": 1, "remark": "玫瑰", "type": 1, "price": 10, "addknown": 1, "addcharm": 2, "addmoney": 0,
     "movieafterplayopt": "stop"},
    {"id": 2, "remark": "钻戒", "type": 1, "price": 99.9, "addknown": 5, "addcharm": 10, "addmoney": 1,
     "movieafterplayopt": "remove"},
    {"id": 3, "remark": "啤酒", "type": 2, "price": 2, "addknown": 1, "addcharm": 0, "addmoney": 0,
     "movieafterplayopt": "stop"},
    {"id": 4, "remark": "臭鸡蛋", "type": 3, "price": 1, "addknown": 0, "addcharm": -1, "addmoney": 0,
     "movieafterplayopt": "remove"},
    {"id": 5, "remark": "蛋糕", "type": 4, "price": 12.5, "addknown": 2, "addcharm": 3, "addmoney": 0.5,
     "movieafterplayopt": "stop"},
    {"id": 6, "remark": "红钻印章", "type": 5, "price": 50, "addknown": 3, "addcharm": 3, "addmoney": 0,
     "movieafterplayopt": "stop"},
]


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
