"""The lobby's notice and account-update messages by their values in order.

Each kind's element names are those the client reads, so a scenario or a control
command names the kind and gives the values ({"notice": "SLaBa", "values": ["hi",
"Wolf"]}) instead of spelling the elements. Missing values are sent empty; extra ones
are refused.
"""

from __future__ import annotations


def _numbered(count: int) -> tuple[str, ...]:
    return tuple(f"c{index}" for index in range(count))


NOTICE_FIELDS: dict[str, tuple[str, ...]] = {
    # table id, user id, text, filter id
    "ServerTanChuMess": _numbered(4),
    # table id, text
    "UserMessage": _numbered(2),
    # user id, beans
    "SPlayerMoney": _numbered(2),
    "SPlayerSilver": _numbered(2),
    # user id, user name, gold beans, wins, losses, escapes
    "ServerPlayerInfo": _numbered(6),
    # text, family nickname
    "SLaBa": _numbered(2),
    # user name, text
    "SDaLaBa": _numbered(2),
    "AnnouncementChat": _numbered(1),
    "ServerFigureFinish": ("uid",),
    # "-1" left, anything else joined
    "JoinOrLeaveFamily": _numbered(1),
    # user id, wins, known, charm
    "TaskUserChangeToClient": _numbered(4),
    "UserTakingPetInfo": ("userPetId", "petClothing", "nextRefreshTime"),
    "UserLargePic": ("largePic",),
    "TaskOver": _numbered(1),
    "TaskTimer": _numbered(3),
    "ThrowBottleMessToClient": _numbered(1),
    # the moderator's text
    "GMMsg": _numbered(1),
}


def notice_problem(message: dict) -> str | None:
    """Why a notice message is not of the documented form, or None."""
    names = NOTICE_FIELDS.get(message.get("notice"))
    if names is None:
        return f"unknown notice {message.get('notice')!r}; known: {sorted(NOTICE_FIELDS)}"
    values = message.get("values", [])
    if not isinstance(values, list):
        return '"values" is a list'
    if len(values) > len(names):
        return f"{message['notice']} takes at most {len(names)} values"
    return None


def notice_fields(message: dict) -> list[tuple[str, object]]:
    """The element names of the notice's kind paired with its values, empty ones last."""
    names = NOTICE_FIELDS[message["notice"]]
    values = list(message.get("values", []))
    return list(zip(names, values + [""] * (len(names) - len(values))))
