"""The wardrobe: the items each account owns, the web paths that list them and
save a figure, and the game socket's save notice.

"/web/ZadoGame/WoDeXingXiang.do" takes the group "wupin" with "uid" and answers
one row per owned item under "root": wpid, uid, gameitemsid, itemdate,
itemdetail, itemtype, itemnumber, itemname and yuanxing (0 male, 1 female, 2
both). An account's "wardrobe" gives its rows in the order the client lists
them, or "unreadable" for a reply that breaks off; without it the account owns
the default wardrobe below, made for its body model. Item numbers stay within
1 to 9, for which the content generator draws the pictures.

"/web/ZadoGame/UpDateXingXiang.do" takes "uid" and the seventeen figure values
and stores them; the client does not read the reply. "ClientWoDeXingXiang" on
the game socket carries the sixteen values without the body model, which the
server stores as well, noting any that differ from the web save.
"""

from __future__ import annotations

from .accounts import EMPTY_SLOT, FIGURE_SLOTS, Account, AccountBook
from .xmldoc import element, text_element

OWNED_ITEMS_PATH = "/web/ZadoGame/WoDeXingXiang.do"
SAVE_PATH = "/web/ZadoGame/UpDateXingXiang.do"
SOCKET_SAVE = "ClientWoDeXingXiang"
GROUP = "wupin"
# The web save's field names: the body model, then the sixteen item types.
SAVE_FIELDS = [slot.lower() for slot in FIGURE_SLOTS]
SOCKET_FIELDS = ["yanJing", "biZi", "er", "zui", "faXing", "yiFu", "kuZi", "xie", "shiPin", "neiShiPin",
                 "taoZhuang", "erHuan", "xiangLian", "weiJin", "wenShen", "beiJing"]
ROW_KEYS = ("wpid", "uid", "gameitemsid", "itemdate", "itemdetail", "itemtype", "itemnumber", "itemname", "yuanxing")
UNREADABLE = "unreadable"
UNREADABLE_BODY = "<root><item><wpid>1</wpid><itemtype>"
PERMANENT = "2050-12-31 23:59:59"
BOTH = 2

# Each item type with the name its items carry and how many the default wardrobe holds.
DEFAULT_ITEMS = [
    ("faxing", "发型", 3), ("yanjing", "眼睛", 2), ("bizi", "鼻子", 2), ("zui", "嘴巴", 2), ("er", "耳朵", 2),
    ("yifu", "衣服", 9), ("kuzi", "裤子", 3), ("xie", "鞋子", 2), ("shipin", "饰品", 1), ("neishipin", "内饰品", 1),
    ("taozhuang", "套装", 2), ("erhuan", "耳环", 2), ("xianglian", "项链", 1), ("weijin", "围巾", 1),
    ("wenshen", "纹身", 1),
]
# Backgrounds fit both body models.
DEFAULT_BACKGROUNDS = [1, 2]


def default_wardrobe(account: Account) -> list[dict]:
    """Items for the account's body model, a scarf for both and one for the other body model
    (which the client must not list), and the backgrounds."""
    body = account.figure_value("yuanXing") if account.has_figure else 0
    rows: list[tuple[str, str, int, int]] = []
    for item_type, name, count in DEFAULT_ITEMS:
        rows += [(item_type, name, number, body) for number in range(1, count + 1)]
    rows.append(("weijin", "围巾", 2, BOTH))
    rows.append(("yifu", "衣服", 1, 1 - body if body in (0, 1) else 0))
    rows += [("beijing", "背景", number, BOTH) for number in DEFAULT_BACKGROUNDS]
    return [
        {
            "wpid": index + 1,
            "uid": account.userId,
            "gameitemsid": 100 + index,
            "itemdate": PERMANENT if index % 3 else "2027-06-30 12:00:00",
            "itemdetail": f"{name}{number}号" if index % 4 else "",
            "itemtype": item_type,
            "itemnumber": number,
            "itemname": f"{name}{number}",
            "yuanxing": item_body,
        }
        for index, (item_type, name, number, item_body) in enumerate(rows)
    ]


def check_wardrobe(data: object) -> list[str]:
    """What is wrong with an account's "wardrobe"; empty when it is sound."""
    if data is None or data == UNREADABLE:
        return []
    if not isinstance(data, list) or not all(isinstance(row, dict) for row in data):
        return [f'"wardrobe" is a list of rows or "{UNREADABLE}"']
    return [f'a row of "wardrobe" has the key "{key}"' for row in data for key in row if key not in ROW_KEYS]


def _account_of(accounts: AccountBook, uid: str) -> Account | None:
    return next((account for account in accounts.all() if str(account.userId) == uid), None)


def owned_items(request, _setup, accounts: AccountBook) -> str:
    """The owned items of the account of "uid"; an unknown account owns nothing."""
    account = _account_of(accounts, request["uid"])
    if account is None:
        return element("root", "")
    if account.wardrobe == UNREADABLE:
        return UNREADABLE_BODY
    rows = default_wardrobe(account) if account.wardrobe is None else account.wardrobe
    return element("root", "".join(
        element("item", "".join(text_element(key, value) for key, value in row.items())) for row in rows
    ))


def _whole_numbers(texts: list[str]) -> list[int] | None:
    try:
        return [int(text) for text in texts]
    except ValueError:
        return None


def save_figure(request, _setup, accounts: AccountBook) -> str:
    """Stores the seventeen values; "flg" 0 when they were stored, 1 otherwise."""
    account = _account_of(accounts, request["uid"])
    values = _whole_numbers([request[name] for name in SAVE_FIELDS])
    if account is None or values is None:
        return element("root", text_element("flg", 1))
    account.figure = values
    return element("root", text_element("flg", 0))


def socket_save(account: Account | None, fields: dict[str, str]) -> list[str]:
    """Stores the notice's sixteen values on the logged-in account, keeping its body model;
    what was wrong with the notice, empty when it was sound and agreed with the web save."""
    if account is None:
        return ["a figure notice before the login"]
    if fields.get("uid") != str(account.userId):
        return [f"the figure notice names uid {fields.get('uid')!r}, the login was {account.userId}"]
    values = _whole_numbers([fields.get(name, "") for name in SOCKET_FIELDS])
    if values is None:
        return ["a figure notice value is no whole number"]
    figure = list(account.figure) if account.figure else [EMPTY_SLOT] * len(FIGURE_SLOTS)
    changed = [name for name, value in zip(SOCKET_FIELDS, values) if figure[FIGURE_SLOTS.index(name)] != value]
    for name, value in zip(SOCKET_FIELDS, values):
        figure[FIGURE_SLOTS.index(name)] = value
    account.figure = figure
    return [f"the figure notice changes {', '.join(changed)} after the web save"] if changed else []
