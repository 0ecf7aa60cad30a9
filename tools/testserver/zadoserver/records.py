"""The personal record and the divorce: an account's standing for the variant
in play, with its partner, and the end of its marriage.

Both replies are documents of root "root" whose one group holds the fields; an
account whose `recordReply` is "unreadable" gets a body that breaks off.
"""

from __future__ import annotations

from .accounts import Account, AccountBook
from .xmldoc import element, text_element

RECORD_COUNTS = ["policewin", "policelose", "killwin", "killlose", "peoplewin", "peoplelose", "known", "charm"]
UNREADABLE = "unreadable"
BROKEN_BODY = "<root><info><win>1"
DIVORCED = "1"
NOT_DIVORCED = "0"

VOICE_RECORD_PATH = "/web/ZadoGame/GetZadoGameTongJi.do"
TEXT_RECORD_PATH = "/web/ZadoGame/GetZadoTextGameTongJi.do"
DIVORCE_PATH = "/web/ZadoGame/ZadoGameUserLiHun.do"


def _reply(fields: list[tuple[str, object]]) -> str:
    return element("root", element("info", "".join(text_element(name, value) for name, value in fields)))


def _money(account: Account) -> object:
    return int(account.money) if float(account.money).is_integer() else account.money


def record_fields(account: Account) -> list[tuple[str, object]]:
    return (
        [("win", account.win), ("lose", account.lose)]
        + [(name, account.record.get(name, 0)) for name in RECORD_COUNTS]
        + [("money", _money(account)), ("zadoSpouseName", account.spouse)]
    )


def record(request, _setup, accounts: AccountBook) -> str:
    """The record of the account; an unknown account or password gets an empty group."""
    account = accounts.authenticate(request["userName"], request["pwd"])
    if account is None:
        return _reply([])
    if account.recordReply == UNREADABLE:
        return BROKEN_BODY
    return _reply(record_fields(account))


def divorce(request, _setup, accounts: AccountBook) -> str:
    """`res` "1" when the account was married, which it no longer is, else "0"."""
    account = accounts.authenticate(request["userName"], request["pwd"])
    if account is not None and account.recordReply == UNREADABLE:
        return BROKEN_BODY
    done = account is not None and accounts.divorce(account)
    return _reply([("res", DIVORCED if done else NOT_DIVORCED)])
