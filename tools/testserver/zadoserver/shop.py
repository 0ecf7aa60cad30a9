"""The prop shop: its catalogue, purchases, gifts and the three prop cards.

"/web/ZadoGame/DaoJuShangChengZado.do" takes the group "wupin" with "yuanxing",
"itemtype", "page", "showCount" and "goumaiflg" and answers one page under
"root": "totalPage", "current", then "GameItems" rows (outfit items) and
"GameItemsDaoJu" rows (prop cards). A slot word lists that slot's items of the
body model (backgrounds: those for both), "tuijian" the recommended items of the
body model or both followed by the recommended cards, "daoju" every card.

The purchase paths take the group "item" signed with "userName" (CDATA) and
"password"; each answers one row "r" under "root". A purchase that went through
carries the new balances; one that did not carries only "mess", whose text holds
"余额不足" when the beans were too few. Bought and given items join the owner's
wardrobe. Cards answer "propFlg": 1 renamed (with "name"), 2 score reset, 3 used,
0 refused.
"""

from __future__ import annotations

from .accounts import Account, AccountBook
from .wardrobe import default_wardrobe
from .xmldoc import element, text_element

CATALOGUE_PATH = "/web/ZadoGame/DaoJuShangChengZado.do"
BUY_PATH = "/web/ZadoGame/GouMaiWuPin.do"
GIVE_PATH = "/web/ZadoGame/ZengSongWuPin.do"
RENAME_PATH = "/web/ZadoGame/DORLUserUpdateName.do"
SCORE_PATH = "/web/ZadoGame/UserUpdateScore.do"
CARD_PATH = "/web/ZadoGame/UseBuyDaoJuCard.do"
CATALOGUE_GROUP = "wupin"
GROUP = "item"
CATALOGUE_FIELDS = ("yuanxing", "itemtype", "page", "showCount", "goumaiflg")
BUY_FIELDS = ("userName!", "password", "uid", "gameitemsid", "jiaGe", "gametype")
GIVE_FIELDS = ("userName!", "password", "zengSongName!", "gameitemsid", "jiaGe", "gametype")
RENAME_FIELDS = ("userName!", "password", "gameitemsid", "newName!", "jiaGe", "gametype")
SCORE_FIELDS = ("userName!", "password", "gameitemsid", "jiaGe")
CARD_FIELDS = ("userName!", "password", "gameitemsid", "jiaGe", "gametype")

NOT_FOR_SALE = 99999999
BOTH = 2
SHORT = "账户余额不足，请充值"
SLOTS = ("faxing", "yanjing", "bizi", "er", "zui", "yifu", "kuzi", "xie", "weijin", "taozhuang",
         "erhuan", "xianglian", "shipin", "neishipin", "beijing", "wenshen")
NAMES = {"faxing": "发型", "yanjing": "眼睛", "bizi": "鼻子", "er": "耳朵", "zui": "嘴巴", "yifu": "衣服",
         "kuzi": "裤子", "xie": "鞋子", "weijin": "围巾", "taozhuang": "套装", "erhuan": "耳环",
         "xianglian": "项链", "shipin": "饰品", "neishipin": "内饰品", "beijing": "背景", "wenshen": "纹身"}


def _prices(index: int) -> tuple[float, float, float, int, int]:
    """Gold for 7 and 30 days and for good, silver for 7 and 30 days, in four patterns:
    both currencies, gold only, silver only (gold not for sale), and not for sale at all."""
    pattern = index % 4
    if pattern == 0:
        return 100, 250, 900, 40, 90
    if pattern == 1:
        return 120, 300, 1000, 0, 0
    if pattern == 2:
        return NOT_FOR_SALE, NOT_FOR_SALE, NOT_FOR_SALE, 30, 70
    return NOT_FOR_SALE, NOT_FOR_SALE, NOT_FOR_SALE, 0, 0


def _catalogue_items() -> list[dict]:
    """Items of every slot for both body models (backgrounds for both), numbered 1 to 9 so the
    content generator has their pictures; ten yifu per body model make two pages."""
    items: list[dict] = []
    for slot in SLOTS:
        bodies = (BOTH,) if slot == "beijing" else (0, 1)
        count = 10 if slot == "yifu" else 3
        for body in bodies:
            for k in range(count):
                number = k % 9 + 1
                gold7, gold30, gold_ever, silver7, silver30 = _prices(len(items))
                items.append({
                    "GameItemsId": 1000 + len(items), "yuanxing": body, "itemtype": slot,
                    "itemnumber": number, "itemname": f"{NAMES[slot]}{number}",
                    "jiage1": gold7, "jiage2": gold30, "jiage3": gold_ever,
                    "silverjiage1": silver7, "silverjiage2": silver30,
                    "tuijianflg": 1 if k == 0 else 0, "shuoming": f"{NAMES[slot]}，第{number}款",
                })
    return items


ITEMS = _catalogue_items()
CARDS = [
    {"GameItemsId": 1, "type": 1, "name": "改名卡", "jiage1": 200, "jiage2": 0, "jiage3": 0,
     "silverjiage1": 50, "silverjiage2": 0, "tuijianflg": 1, "shuoming": "换一个新的用户名"},
    {"GameItemsId": 2, "type": 1, "name": "清零卡", "jiage1": 300, "jiage2": 0, "jiage3": 0,
     "silverjiage1": 0, "silverjiage2": 0, "tuijianflg": 0, "shuoming": "胜负和逃跑次数清零"},
    {"GameItemsId": 3, "type": 0, "name": "道具卡", "jiage1": 100, "jiage2": 0, "jiage3": 0,
     "silverjiage1": 0, "silverjiage2": 0, "tuijianflg": 1, "shuoming": "一张通用道具卡"},
]


def _row(name: str, fields: dict) -> str:
    return element(name, "".join(text_element(key, value) for key, value in fields.items()))


def _number(text: str, fallback: int) -> int:
    try:
        return int(text)
    except ValueError:
        return fallback


def catalogue(request, _setup, _accounts: AccountBook) -> str:
    body = _number(request["yuanxing"], 0)
    key = request["itemtype"]
    size = max(1, _number(request["showCount"], 8))
    cards: list[dict] = []
    if key == "tuijian":
        items = [item for item in ITEMS if item["tuijianflg"] == 1 and item["yuanxing"] in (body, BOTH)]
        cards = [card for card in CARDS if card["tuijianflg"] == 1]
    elif key == "daoju":
        items, cards = [], list(CARDS)
    else:
        wanted = BOTH if key == "beijing" else body
        items = [item for item in ITEMS if item["itemtype"] == key and item["yuanxing"] == wanted]
    rows = [("GameItems", item) for item in items] + [("GameItemsDaoJu", card) for card in cards]
    total = max(1, -(-len(rows) // size))
    page = min(max(1, _number(request["page"], 1)), total)
    shown = rows[(page - 1) * size:page * size]
    return element("root", text_element("totalPage", total) + text_element("current", page)
                   + "".join(_row(name, fields) for name, fields in shown))


def _reply(**fields: object) -> str:
    return element("root", element("r", "".join(text_element(key, value) for key, value in fields.items())))


def _balances(account: Account) -> dict:
    return {"money": f"{account.money:g}", "silver": f"{account.silver:g}"}


def _charge(account: Account, gold: float, silver: float) -> bool:
    """Takes the price when the account has it; False when the beans are too few."""
    if account.money < gold or account.silver < silver:
        return False
    account.money -= gold
    account.silver -= silver
    return True


def _item_price(item: dict, option: str) -> tuple[float, float] | None:
    """Gold and silver for a price option (1, 2 gold; 4, 5 silver); None when not for sale."""
    column = {"1": ("jiage1", 0), "2": ("jiage2", 0), "4": ("silverjiage1", 1), "5": ("silverjiage2", 1)}
    if option not in column:
        return None
    key, silver = column[option]
    price = item[key]
    if price <= 0 or price >= NOT_FOR_SALE:
        return None
    return (0, price) if silver else (price, 0)


def _own(account: Account, item: dict) -> None:
    rows = default_wardrobe(account) if account.wardrobe is None else list(account.wardrobe)
    rows.append({
        "wpid": max((int(row["wpid"]) for row in rows), default=0) + 1, "uid": account.userId,
        "gameitemsid": item["GameItemsId"], "itemdate": "2027-12-31 23:59:59",
        "itemdetail": item["shuoming"], "itemtype": item["itemtype"], "itemnumber": item["itemnumber"],
        "itemname": item["itemname"], "yuanxing": item["yuanxing"],
    })
    account.wardrobe = rows


def _item(request) -> dict | None:
    return next((item for item in ITEMS if str(item["GameItemsId"]) == request["gameitemsid"]), None)


def _pay_for_item(request, accounts: AccountBook) -> tuple[Account, dict] | str:
    """The signed account and the item once paid for; else the refusing reply."""
    account = accounts.authenticate(request["userName"], request["password"])
    item = _item(request)
    if account is None or item is None:
        return _reply(mess="无法购买该物品")
    price = _item_price(item, request["jiaGe"])
    if price is None:
        return _reply(mess="该价格不出售")
    if not _charge(account, *price):
        return _reply(mess=SHORT)
    return account, item


def buy(request, _setup, accounts: AccountBook) -> str:
    paid = _pay_for_item(request, accounts)
    if isinstance(paid, str):
        return paid
    account, item = paid
    _own(account, item)
    return _reply(mess="购买成功", **_balances(account))


def give(request, _setup, accounts: AccountBook) -> str:
    receiver = accounts.find(request["zengSongName"])
    if receiver is None:
        return _reply(mess="接收者不存在")
    paid = _pay_for_item(request, accounts)
    if isinstance(paid, str):
        return paid
    account, item = paid
    _own(receiver, item)
    return _reply(mess=f"已赠送给{receiver.userName}", money=_balances(account)["money"])


def _pay_for_card(request, accounts: AccountBook, card_id: int) -> Account | str:
    account = accounts.authenticate(request["userName"], request["password"])
    card = next(card for card in CARDS if card["GameItemsId"] == card_id)
    if account is None or request["gameitemsid"] != str(card_id):
        return _reply(mess="无法使用该道具", propFlg=0)
    option = request["jiaGe"]
    price = (0, card["silverjiage1"]) if option == "2" and card["silverjiage1"] > 0 else (card["jiage1"], 0)
    if not _charge(account, *price):
        return _reply(mess=SHORT, propFlg=0)
    return account


def rename(request, _setup, accounts: AccountBook) -> str:
    new_name = request["newName"]
    if not new_name or accounts.find(new_name) is not None:
        return _reply(mess="该用户名已被使用", propFlg=0)
    paid = _pay_for_card(request, accounts, 1)
    if isinstance(paid, str):
        return paid
    accounts.rename(paid, new_name)
    return _reply(mess="改名成功", propFlg=1, name=new_name, **_balances(paid))


def reset_score(request, _setup, accounts: AccountBook) -> str:
    paid = _pay_for_card(request, accounts, 2)
    if isinstance(paid, str):
        return paid
    paid.win = paid.lose = paid.escapeNum = 0
    return _reply(mess="战绩已清零", propFlg=2, **_balances(paid))


def use_card(request, _setup, accounts: AccountBook) -> str:
    paid = _pay_for_card(request, accounts, 3)
    if isinstance(paid, str):
        return paid
    return _reply(mess="道具卡已使用", propFlg=3, **_balances(paid))
