"""The families of the web service and the game socket's family notices.

The family requests are posted as letters: "<r><i>" with one CDATA field per
value named "a", "b", ..., where "a" and "b" are the account name and password.
Every request is answered under the root "r"; actions answer their result code
in "a". The service checks every right itself: the client's checks only spare
a request. A scenario's "web" part may give "families" (a list of families as
in DEFAULT_FAMILIES); without it the default families below stand.

When a fire, a dismissal or a quit succeeds, the acting player's client tells
the game server with SendLeaveFamily which uids left; the game server passes
JoinOrLeaveFamily "-1" to each of those players that is connected. After an
agreement, SendJoinFamily names who joined, and each of them that is connected
gets JoinOrLeaveFamily with the family's id. Only what the service itself
answered is passed on: a notice that names other uids, or comes from another
connection, is refused.
"""

from __future__ import annotations

import copy
import threading
from dataclasses import dataclass, field

from .accounts import AccountBook
from .gamewire import build_server_message
from .xmldoc import XmlError, element, parse, text_element

PATH_HEAD = "/web/ZadoGame/"
PATH_TAIL = ".do"
LETTER_ROOT = "r"
REPLY_ROOT = "r"
LEFT_FLAG = "-1"
LEADER, VICE_LEADER, ELITE, MEMBER = 1, 2, 3, 4
MIN_PASSWORD = 6
# The code for a request whose account does not log in: no row of the client's tables.
NOT_LOGGED_IN = "0"
LEAVE_KIND = "SendLeaveFamily"
JOIN_KIND = "SendJoinFamily"
REVIEWERS = (LEADER, VICE_LEADER, ELITE)
# What a creation costs in gold beans, and its name rules.
CREATION_COST = 1000
MAX_NAME = 6
MAX_NICKNAME = 2
FORBIDDEN_CHARACTERS = set(",;|:\"'./!@#$%^&*_{}\\<>\u3000[]")
# Wins and losses together that an applicant needs.
MIN_APPLY_GAMES = 50

DEFAULT_FAMILIES: list[dict] = [
    {
        "id": 1, "name": "暗夜猎手", "nickname": "AY", "password": "family123", "strength": 980,
        "notice": "欢迎加入<暗夜>家族 & 一起玩",
        "members": [
            {"uid": 10001, "name": "alice", "position": LEADER, "score": 300, "charm": 1200, "known": 88},
            {"uid": 10002, "name": "bob", "position": MEMBER, "score": 80, "charm": 40, "known": 12},
            {"uid": 10007, "name": "张三", "position": ELITE, "score": 35, "charm": 9, "known": 3},
            {"uid": 20001, "name": "<b>影子</b>", "position": VICE_LEADER, "score": 1200, "charm": 300,
             "known": 60},
        ],
        "applications": [
            {"uid": 20011, "name": "路人甲", "score": 120},
            {"uid": 20012, "name": "<i>路人乙</i>", "score": 5},
        ],
    },
    {"id": 2, "name": "晨星", "nickname": "CX", "password": "star1234", "strength": 420, "notice": "",
     "members": [{"uid": 20002, "name": "starlord", "position": LEADER, "score": 500, "charm": 5,
                  "known": 1}]},
]


@dataclass
class Member:
    uid: int
    name: str
    position: int
    score: int = 0
    charm: int = 0
    known: int = 0


@dataclass
class Family:
    id: int
    name: str
    nickname: str
    password: str
    notice: str = ""
    strength: int = 0
    members: list[Member] = field(default_factory=list)
    # The players who applied to join: uid, name and score each.
    applications: list[dict] = field(default_factory=list)

    def member(self, uid: int) -> Member | None:
        return next((member for member in self.members if member.uid == uid), None)

    def leader(self) -> Member | None:
        return next((member for member in self.members if member.position == LEADER), None)


def letter_values(body: bytes) -> list[str]:
    """The fields of a letter in order; raises XmlError when the body is none."""
    document = parse(body.decode("utf-8"))
    if document.root.name != LETTER_ROOT or [child.name for child in document.root.elements] != ["i"]:
        raise XmlError("the body is no letter")
    fields = document.root.elements[0].elements
    for index, child in enumerate(fields):
        if child.name != chr(ord("a") + index) or child.form not in ("cdata", "empty"):
            raise XmlError(f"field {index + 1} is <{child.name}> as {child.form}")
    return [child.value for child in fields]


def operation_in(path: str, operations: dict) -> str | None:
    """The operation of the table that a letter path names, or None."""
    if not (path.startswith(PATH_HEAD) and path.endswith(PATH_TAIL)):
        return None
    operation = path[len(PATH_HEAD):-len(PATH_TAIL)]
    return operation if operation in operations else None


def _reply(*parts: str) -> str:
    return element(REPLY_ROOT, "".join(parts))


def _code(code: str, **fields: object) -> str:
    return _reply(text_element("a", code), *(text_element(name, value) for name, value in fields.items()))


class FamilyBook:
    """The families in memory, changed by the family requests; one lock for the web and the game
    threads."""

    def __init__(self, families: list[dict] | None = None):
        self._lock = threading.Lock()
        self._families = [
            Family(**{**family, "members": [Member(**member) for member in family["members"]]})
            for family in copy.deepcopy(DEFAULT_FAMILIES if families is None else families)
        ]
        # (uid of the actor, notice kind) -> the uid texts the service answered it, each with the
        # flag its players are told, until its notice comes.
        self._answered: dict[tuple[int, str], list[tuple[str, str]]] = {}

    @staticmethod
    def operation_of(path: str) -> str | None:
        """The family operation a path names, or None when it names none of them."""
        return operation_in(path, OPERATIONS)

    def answer(self, operation: str, values: list[str], accounts: AccountBook) -> str:
        """The reply to one family request."""
        if len(values) < 2:
            return _code(NOT_LOGGED_IN)
        account = accounts.authenticate(values[0], values[1])
        if account is None:
            return _code(NOT_LOGGED_IN)
        with self._lock:
            return OPERATIONS[operation](self, account, values[2:])

    def family_of(self, uid: int) -> Family | None:
        return next((family for family in self._families if family.member(uid)), None)

    def position_of(self, uid: int) -> int:
        family = self.family_of(uid)
        return family.member(uid).position if family else 0

    # The game socket --------------------------------------------------------

    def notice_uids(self, sender_uid: int, kind: str, uid_text: str) -> tuple[list[int], str] | None:
        """The uids a family notice of that kind from the sender's connection tells, with the flag
        they are told; None when the service answered the sender no such text."""
        with self._lock:
            pending = self._answered.get((sender_uid, kind), [])
            found = next((entry for entry in pending if entry[0] == uid_text), None)
            if found is None:
                return None
            pending.remove(found)
            return [int(uid) for uid in uid_text.split(",") if uid.strip().isdigit()], found[1]

    def _told(self, actor: int, uids: list[int], kind: str = LEAVE_KIND, flag: str = LEFT_FLAG) -> str:
        text = ",".join(str(uid) for uid in uids)
        self._answered.setdefault((actor, kind), []).append((text, flag))
        return text

    # The requests -----------------------------------------------------------

    def _info(self, uid: int, _values: list[str]) -> str:
        family = self.family_of(uid)
        ranked = sorted(self._families, key=lambda f: -f.strength)
        listed = element("afi", "".join(element("x", "".join([
            text_element("a", f.name), text_element("b", ""), text_element("c", f.leader().name if f.leader() else ""),
            text_element("d", len(f.members)), text_element("e", f.id), text_element("f", rank),
            text_element("g", f.nickname), text_element("h", f.strength),
            text_element("i", int(any(a["uid"] == uid for a in f.applications))),
        ])) for rank, f in enumerate(ranked, start=1)))
        if family is None:
            return _reply(text_element("mp", 0), listed)
        leader = family.leader()
        own = element("fi", "".join([
            text_element("a", family.name), text_element("b", family.nickname),
            text_element("c", leader.name if leader else ""), text_element("d", len(family.members)),
            text_element("e", family.notice), text_element("f", family.strength),
            text_element("g", ranked.index(family) + 1),
        ]))
        members = element("fami", "".join(element("m", "".join([
            text_element("a", m.name), text_element("b", m.position), text_element("c", m.score),
            text_element("d", m.charm), text_element("e", m.known), text_element("f", m.uid),
        ])) for m in family.members))
        return _reply(text_element("mp", family.member(uid).position), own, members, listed)

    def _target(self, actor: int, values: list[str]) -> tuple[str | None, Family | None, Member | None, Member | None]:
        """The refusal code of a member action, or the family, the actor and the target."""
        family = self.family_of(actor)
        target_uid = int(values[0]) if values and values[0].isdigit() else -1
        if target_uid == actor:
            return "4", None, None, None
        target = family.member(target_uid) if family else None
        if target is None:
            return "5", None, None, None
        me = family.member(actor)
        if me.position not in (LEADER, VICE_LEADER):
            return "2", None, None, None
        if target.position <= me.position:
            return "6", None, None, None
        return None, family, me, target

    def _promote(self, actor: int, values: list[str]) -> str:
        refusal, _family, _me, target = self._target(actor, values)
        if refusal:
            return _code(refusal)
        if target.position == VICE_LEADER:
            return _code("3")
        target.position -= 1
        return _code("1")

    def _demote(self, actor: int, values: list[str]) -> str:
        refusal, _family, _me, target = self._target(actor, values)
        if refusal:
            return _code(refusal)
        if target.position == MEMBER:
            return _code("3")
        target.position += 1
        return _code("1")

    def _fire(self, actor: int, values: list[str]) -> str:
        refusal, family, _me, target = self._target(actor, values)
        if refusal:
            return _code(refusal)
        family.members.remove(target)
        return _code("1", b=self._told(actor, [target.uid]))

    def _notice(self, actor: int, values: list[str]) -> str:
        family = self.family_of(actor)
        if family is None or family.member(actor).position not in (LEADER, VICE_LEADER) or not values:
            return _code("2")
        family.notice = values[0]
        return _code("1")

    def _leader_family(self, actor: int) -> Family | None:
        family = self.family_of(actor)
        return family if family and family.member(actor).position == LEADER else None

    def _password(self, actor: int, values: list[str]) -> str:
        family = self._leader_family(actor)
        if family is None or len(values) < 3:
            return _code("2")
        old, new, again = values[:3]
        if old != family.password:
            return _code("3")
        if len(new) < MIN_PASSWORD:
            return _code("4")
        if new != again:
            return _code("5")
        family.password = new
        return _code("1")

    def _assign(self, actor: int, values: list[str]) -> str:
        family = self._leader_family(actor)
        if family is None or len(values) < 2:
            return _code("2")
        name, password = values[:2]
        target = next((m for f in self._families for m in f.members if m.name == name), None)
        if target is None:
            return _code("3")
        if family.member(target.uid) is None:
            return _code("4")
        if target.uid == actor:
            return _code("5")
        if password != family.password:
            return _code("6")
        family.member(actor).position = VICE_LEADER
        target.position = LEADER
        return _code("1")

    def _dismiss(self, actor: int, values: list[str]) -> str:
        family = self._leader_family(actor)
        if family is None:
            return _code("2")
        if not values or values[0] != family.password:
            return _code("3")
        self._families.remove(family)
        return _code("1", f=self._told(actor, [m.uid for m in family.members]))

    def _quit(self, actor: int, _values: list[str]) -> str:
        family = self.family_of(actor)
        if family is None:
            return _code(NOT_LOGGED_IN)
        if family.member(actor).position == LEADER:
            return _code("2")
        family.members.remove(family.member(actor))
        return _code("1", f=self._told(actor, [actor]))


    def _reviewed_family(self, actor: int) -> Family | None:
        family = self.family_of(actor)
        return family if family and family.member(actor).position in REVIEWERS else None

    @staticmethod
    def _uids(values: list[str]) -> list[int]:
        return [int(uid) for uid in (values[0] if values else "").split(",") if uid.strip().isdigit()]

    def _applicants(self, actor: int, _values: list[str]) -> str:
        family = self._reviewed_family(actor)
        if family is None:
            return _code("2")
        rows = "".join(element("x", "".join([
            text_element("a", applicant["name"]), text_element("b", applicant["score"]),
            text_element("c", applicant["uid"]),
        ])) for applicant in family.applications)
        return _reply(text_element("a", "1"), element("aai", rows))

    def _agree(self, actor: int, values: list[str]) -> str:
        family = self._reviewed_family(actor)
        if family is None:
            return _code("2")
        agreed, joined, partly = [], [], False
        for uid in self._uids(values):
            applicant = next((a for a in family.applications if a["uid"] == uid), None)
            if applicant is None:
                continue
            agreed.append(uid)
            if self.family_of(uid) is not None:
                partly = True
            else:
                family.members.append(Member(uid, applicant["name"], MEMBER, applicant.get("score", 0)))
                joined.append(uid)
            for other in self._families:
                other.applications = [a for a in other.applications if a["uid"] != uid]
        return _code("3" if partly else "1", b="".join(f"{uid}," for uid in agreed), c=family.id,
                     d=family.name, e=family.nickname, f=self._told(actor, joined, JOIN_KIND, str(family.id)) if joined else "")

    def _refuse(self, actor: int, values: list[str]) -> str:
        family = self._reviewed_family(actor)
        if family is None:
            return _code("2")
        refused = set(self._uids(values))
        family.applications = [a for a in family.applications if a["uid"] not in refused]
        return _code("1")

    def _apply(self, actor: int, values: list[str], account=None) -> str:
        family = next((f for f in self._families if values and str(f.id) == values[0]), None)
        if family is None:
            return _code("3")
        if self.family_of(actor) is not None:
            return _code("4")
        if abs(account.win) + abs(account.lose) < MIN_APPLY_GAMES:
            return _code("5")
        if any(a["uid"] == actor for a in family.applications):
            return _code("2", b=family.id)
        family.applications.append({"uid": actor, "name": account.userName,
                                    "score": account.win - account.lose})
        return _code("1", b=family.id)

    def _revoke(self, actor: int, values: list[str]) -> str:
        family = next((f for f in self._families if values and str(f.id) == values[0]), None)
        if family is None or not any(a["uid"] == actor for a in family.applications):
            return _code("3")
        family.applications = [a for a in family.applications if a["uid"] != actor]
        return _code("1")

    def _create(self, actor: int, values: list[str], account=None) -> str:
        if len(values) < 4:
            return _code("3")
        name, nickname, password, again = values[:4]
        refusal = next((code for code, refused in (
            ("10", self.family_of(actor) is not None),
            ("6", len(name) > MAX_NAME), ("7", len(nickname) > MAX_NICKNAME),
            ("8", not _legal(name)), ("9", not _legal(nickname)),
            ("4", any(f.name == name for f in self._families)),
            ("5", any(f.nickname == nickname for f in self._families)),
            ("3", not name or not nickname or len(password) < MIN_PASSWORD or password != again),
            ("2", account.money < CREATION_COST),
        ) if refused), None)
        if refusal:
            return _code(refusal)
        account.money -= CREATION_COST
        family = Family(max((f.id for f in self._families), default=0) + 1, name, nickname, password,
                        members=[Member(actor, account.userName, LEADER, account.win - account.lose)])
        self._families.append(family)
        for other in self._families:
            other.applications = [a for a in other.applications if a["uid"] != actor]
        self._told(actor, [actor], JOIN_KIND, str(family.id))
        return _code("1", b=family.id, c=name, d=nickname, e=f"{account.money:g}")


def _legal(text: str) -> bool:
    """The family name rule: none of the forbidden characters, no "GM" in any case, no 官方 or 客服."""
    return not (set(text) & FORBIDDEN_CHARACTERS) and "gm" not in text.lower() and \
        "官方" not in text and "客服" not in text


def _by_uid(operation):
    return lambda book, account, values: operation(book, account.userId, values)


def _with_account(operation):
    return lambda book, account, values: operation(book, account.userId, values, account)


OPERATIONS = {
    "GetMyFamilyInfo": _by_uid(FamilyBook._info),
    "MemeberPromotion": _by_uid(FamilyBook._promote),
    "MemeberDemotion": _by_uid(FamilyBook._demote),
    "FireMemeber": _by_uid(FamilyBook._fire),
    "ModifyNotice": _by_uid(FamilyBook._notice),
    "ModifyFamilyPassword": _by_uid(FamilyBook._password),
    "AssignFamily": _by_uid(FamilyBook._assign),
    "DismissFamily": _by_uid(FamilyBook._dismiss),
    "QuitFamily": _by_uid(FamilyBook._quit),
    "GetApplyMember": _by_uid(FamilyBook._applicants),
    "AgreeApply": _by_uid(FamilyBook._agree),
    "RefuseApply": _by_uid(FamilyBook._refuse),
    "ApplyJoinFamily": _with_account(FamilyBook._apply),
    "RevokeApply": _by_uid(FamilyBook._revoke),
    "CreateFamily": _with_account(FamilyBook._create),
}


def family_notice(flag: str) -> str:
    """The game server's JoinOrLeaveFamily: "-1" the player left its family, else the id of the
    family it joined."""
    return build_server_message("JoinOrLeaveFamily", [[("c0", flag)]])


def pass_family_notice(book: FamilyBook, sender, message, connections, journal) -> None:
    """Passes a SendLeaveFamily or SendJoinFamily from the sender's connection on to the players
    it names."""
    if message.kind not in (LEAVE_KIND, JOIN_KIND) or sender.account is None:
        return
    answered = book.notice_uids(sender.account.userId, message.kind, message.group.value("a") or "")
    if answered is None:
        journal.add("game", {"conn": sender.id, "refused": "a family notice the service did not answer"})
        return
    uids, flag = answered
    for connection in connections:
        if connection.open and connection.account is not None and connection.account.userId in uids:
            connection.send(family_notice(flag))
