"""The wedding hall of the web service: the married couples, four a page, sorted by the
blessings they received ("sortType" 0) or by their wedding time, newest first (1), and the
blessings that players send them, one gold bean each.

Both requests are named envelopes of the group "game". The list answers under the root "root"
with one group for the page numbers and one for the couples' "d" rows; a blessing answers its
result "res" ("1" done, "0" failed, "-1" too few gold beans) with the balance "money", the
couple "qlid" and its new "wishcount". A couple marked "refuses" fails every blessing. A
scenario's "web" part may give "weddings" (a list of couples as in DEFAULT_COUPLES).
"""

from __future__ import annotations

import copy
import math
import threading
from dataclasses import dataclass

from .accounts import Account, AccountBook
from .xmldoc import element, text_element

LIST_PATH = "/web/ZadoGame/GetZadoGameHunYinDianTangInfo.do"
BLESS_PATH = "/web/ZadoGame/SendZadoGameHunYinDianTangZhuFu.do"
GROUP = "game"
LIST_FIELDS = ["userName!", "pwd!", "cpage", "sortType"]
BLESS_FIELDS = ["userName!", "pwd", "qlid", "zfcount"]
PAGE_SIZE = 4
BY_TIME = "1"
DONE, FAILED, TOO_FEW_BEANS = "1", "0", "-1"

_MAN_FIGURE = "0;1;1;1;1;1;2;2;2;-1;-1;-1;-1;-1;-1;-1;-2"
_WOMAN_FIGURE = "1;2;0;4;1;3;3;1;1;-1;-1;13;-1;-1;-1;-1"

DEFAULT_COUPLES: list[dict] = [
    {"id": 100 + index, "man": f"新郎{index}", "manWin": 30 * index, "manLose": 10,
     "manFigure": _MAN_FIGURE, "woman": f"新娘{index}", "womanWin": 8 * index, "womanLose": 3,
     "womanFigure": _WOMAN_FIGURE, "wishes": (index * 37) % 101,
     "time": f"2026-{index:02d}-{10 + index:02d} 18:{index:02d}:00.0"}
    for index in range(1, 11)
]
# A couple whose names would be markup if shown as such, and one without figures.
DEFAULT_COUPLES[0] |= {"man": "<b>阿强</b>", "woman": "小美 & 小丽"}
DEFAULT_COUPLES[9] |= {"manFigure": "", "womanFigure": "", "refuses": True, "time": "2026-10-20"}


@dataclass
class Couple:
    id: int
    man: str
    manWin: int
    manLose: int
    manFigure: str
    woman: str
    womanWin: int
    womanLose: int
    womanFigure: str
    wishes: int
    time: str
    refuses: bool = False


def _whole(text: str) -> int | None:
    try:
        return int(text)
    except ValueError:
        return None


class WeddingBook:
    """The couples in memory; one lock for every request."""

    def __init__(self, couples: list[dict] | None = None):
        self._lock = threading.Lock()
        self.couples = [Couple(**entry) for entry in copy.deepcopy(couples or DEFAULT_COUPLES)]

    def pages(self) -> int:
        return max(1, math.ceil(len(self.couples) / PAGE_SIZE))

    def couple_list(self, request, _setup, accounts: AccountBook) -> str:
        """One page of couples; an unknown account gets the reply without a group."""
        if accounts.authenticate(request["userName"], request["pwd"]) is None:
            return element("root", "")
        with self._lock:
            pages = self.pages()
            page = min(max(_whole(request["cpage"]) or 1, 1), pages)
            if request["sortType"] == BY_TIME:
                ordered = sorted(self.couples, key=lambda couple: couple.time, reverse=True)
            else:
                ordered = sorted(self.couples, key=lambda couple: couple.wishes, reverse=True)
            rows = "".join(self._row(couple) for couple in ordered[(page - 1) * PAGE_SIZE:page * PAGE_SIZE])
        numbers = text_element("pageCount", pages) + text_element("cpage", page)
        return element("root", element("page", numbers) + element("list", rows))

    @staticmethod
    def _row(couple: Couple) -> str:
        return element("d", "".join(text_element(name, value) for name, value in (
            ("id", couple.id), ("manname", couple.man), ("manwin", couple.manWin), ("manlose", couple.manLose),
            ("manxingxiang", couple.manFigure), ("womenname", couple.woman), ("womenwin", couple.womanWin),
            ("womenlose", couple.womanLose), ("womenxingxiang", couple.womanFigure),
            ("wishcount", couple.wishes), ("createtime", couple.time))))

    def bless(self, request, _setup, accounts: AccountBook) -> str:
        """Sends the couple the blessings, paid from the account's gold beans."""
        account = accounts.authenticate(request["userName"], request["pwd"])
        if account is None:
            return _result(FAILED)
        count = _whole(request["zfcount"])
        with self._lock:
            couple = next((couple for couple in self.couples if str(couple.id) == request["qlid"]), None)
            if couple is None or couple.refuses or count is None or count <= 0:
                return _result(FAILED, account)
            if account.money < count:
                return _result(TOO_FEW_BEANS, account)
            account.money -= count
            couple.wishes += count
            return _result(DONE, account, couple)


def _result(res: str, account: Account | None = None, couple: Couple | None = None) -> str:
    fields = [("res", res)]
    if account is not None:
        fields.append(("money", f"{account.money:g}"))
    if couple is not None:
        fields += [("qlid", couple.id), ("wishcount", couple.wishes)]
    return element("root", element("zhufu", "".join(text_element(name, value) for name, value in fields)))
