"""The table's requests on the game socket: gifts, emotes, kicks, the microphone cut and
marriage, with the server's replies and refusals.

The client checks these requests before it sends them, but its checks are no security
boundary: this side judges every request again, from the accounts and from the tables
the scenario describes, and a refused one changes nothing. Where the client's texts name
a refusal ("ServerTanChuMess" to the sender), it is sent; every refusal is also given back
with its reason, which the game socket files in its journal.

A table is scripted in the scenario's game part:

    "requests": {"tables": {"36": {"seats": {"0": "alice", "3": "bob"}, "owner": 0,
                                   "spectators": ["newbie"], "speaker": "alice",
                                   "gameRunning": false}},
                 "gifts": {"12": 5}}

A connection joins a table's audience with "GetTableMessagePlayer"; replies meant for the
table reach the audience. A gift id without a price costs DEFAULT_GIFT_PRICE. A player put out
of a table is told why ("ServerTanChuMess") and the audience, he included, that he left
("PlayerOutTable").

The tables of the hall, where clients sit down and the judge plays, take gifts and emotes too:
there the hall says who sits where and whether the game runs, and its people hear the replies.
The other requests stay with the scripted tables.

A proposal comes from a seated player of a scripted table, whom no connection need play: the
test asks for it (`propose`), the server sends "UserPropose" to the one proposed to, and only
that proposal can be consented to ("AgreeMarry").
"""

from __future__ import annotations

import itertools
import threading
import time
from dataclasses import dataclass, field
from typing import Callable, Protocol

from .accounts import NO_SPOUSE, Account, AccountBook
from .gamewire import ClientMessage, build_server_message
from .presents import after_play_of
from .table import TableHall, player_out

REQUESTS_KEYS = {"tables", "gifts", "note"}
TABLE_KEYS = {"seats", "owner", "spectators", "speaker", "gameRunning", "note"}
SEATS = 16

DEFAULT_GIFT_PRICE = 1
MAGIC_EMOTE_PRICE = 2
MICROPHONE_CUT_PRICE = 20
# The client's cool-downs: 60 and 2 ticks of 950 ms, and five minutes in a game.
KICK_COOL_DOWN_S = 57.0
MICROPHONE_CUT_COOL_DOWN_S = 1.9
EMOTE_COOL_DOWN_S = 300.0
# The requests judged at the hall's tables as well as at the scripted ones.
HALL_REQUESTS = {"ClientSongLiWu", "ClientBiaoQing", "ClientMoFaBiaoQing"}

GIFT_LACKS_BEANS = "您的帐户金豆数量不足，无法赠送该礼物!"
GIFT_RECEIVER_LEFT = "接收礼物的玩家已经离开坐位!"
GAME_STARTED = "游戏已经开始,请尊重其他玩家!"
KICK_NO_RIGHT = "带有红钻或房主才能发起踢人投票。"
KICK_COOL_DOWN = "踢人投票功能至少间隔60秒。"
KICK_NO_SUCH_PLAYER = "请选择要玩家，然后才请其离开房间。"
MICROPHONE_CUT_INTERVAL = "切麦功能至少间隔2秒钟。"
KICKED_BY_OWNER = "您已经被玩家请出了房间。"
KICKED_BY_RED_DIAMOND = "您已经被红钻玩家请出了房间。"
KICKED_BY_VOTE = "大部分玩家请您离开这个房间，请选择其他房间游戏。"

MAGIC_EMOTES = {"YingXiongBQ", "TiaoChuLaiBQ", "TaiTanBaiBQ", "ManManShuoBQ", "QinPeiBQ",
                "LiYouBQ", "XiaDaDeBQ", "JiuMingYaBQ", "YuanYuanBQ"}
# A free emote's player must be above its grade.
PLAIN_EMOTES = {
    **dict.fromkeys(["ChangGeBQ", "DanTiaoBQ", "DaoMeiBQ", "JianXiaoBQ", "ShuiJiaoBQ"], 5),
    **dict.fromkeys(["DaKuBQ", "DaXiaoBQ", "DingZhuBQ", "FenNuBQ", "GanBeiBQ"], 10),
    **dict.fromkeys(["ChiFanBQ", "ChongBaiBQ", "ChuHanBQ", "HaiXiuBQ", "JingYaBQ"], 15),
}
# The net scores at which grades 2 to 35 begin.
GRADE_BOUNDS = [5, 10, 20, 35, 55, 80, 120, 170, 230, 300, 390, 500, 630, 780, 950, 1140, 1360,
                1610, 1890, 4000, 6000, 10000, 15000, 21000, 28000, 36000, 45000, 55000, 66000,
                76000, 86000, 96000, 106000, 116000]


class RequestsError(ValueError):
    """The scenario's requests part is not of the documented form."""


class Refused(Exception):
    """A request the server does not grant; the text, when given, goes to the sender."""

    def __init__(self, reason: str, text: str | None = None):
        super().__init__(reason)
        self.text = text


class Peer(Protocol):
    """A game connection as the requests see it."""

    id: int
    open: bool
    account: Account | None

    def send(self, text: str) -> bool: ...


def grade_of(account: Account) -> int:
    net = account.win - account.lose
    return 1 + sum(1 for bound in GRADE_BOUNDS if bound <= net)


def is_red_diamond(account: Account) -> bool:
    return account.figure_value("neiShiPin") == 1


def table_id_of(message: ClientMessage) -> str:
    """The table a request names; the marriage consent names it in its first field."""
    return message.group.value("a") if message.kind == "AgreeMarry" else message.group.value("tableId")


def numbered(kind: str, values: list[object]) -> str:
    """A server message whose fields are c0, c1, ... in one group."""
    return build_server_message(kind, [[(f"c{index}", value) for index, value in enumerate(values)]])


def amount(value: float) -> str:
    return str(int(value)) if float(value).is_integer() else str(value)


@dataclass
class KickVote:
    target: str
    starter: str
    agreed: set[str] = field(default_factory=set)


@dataclass
class Table:
    seats: dict[int, str] = field(default_factory=dict)
    owner: int = -1
    spectators: list[str] = field(default_factory=list)
    speaker: str | None = None
    game_running: bool = False
    vote: KickVote | None = None

    @classmethod
    def from_json(cls, table_id: str, data: object) -> Table:
        where = f"requests table {table_id}"
        _require(isinstance(data, dict), f"{where}: a table is an object")
        _require(not set(data) - TABLE_KEYS, f"{where}: unknown keys {sorted(set(data) - TABLE_KEYS)}")
        seats = data.get("seats", {})
        _require(isinstance(seats, dict), f"{where}: seats map a seat to an account name")
        for seat, name in seats.items():
            _require(str(seat).isdigit() and int(seat) < SEATS and isinstance(name, str),
                     f"{where}: bad seat {seat!r}: {name!r}")
        spectators = data.get("spectators", [])
        _require(isinstance(spectators, list) and all(isinstance(n, str) for n in spectators),
                 f"{where}: spectators are a list of account names")
        owner = data.get("owner", -1)
        _require(isinstance(owner, int), f"{where}: the owner is a seat number")
        return cls({int(seat): name for seat, name in seats.items()}, owner, list(spectators),
                   data.get("speaker"), bool(data.get("gameRunning", False)))

    def seat_of(self, name: str) -> int | None:
        return next((seat for seat, held in self.seats.items() if held == name), None)

    def holds(self, name: str) -> bool:
        return self.seat_of(name) is not None or name in self.spectators

    def is_owner(self, name: str) -> bool:
        return self.owner != -1 and self.seat_of(name) == self.owner

    def remove(self, name: str) -> None:
        """The player leaves; an owner who leaves hands the table to the first seat still held."""
        self.seats = {seat: held for seat, held in self.seats.items() if held != name}
        self.spectators = [held for held in self.spectators if held != name]
        if self.owner not in self.seats:
            self.owner = min(self.seats, default=-1)


class TableRequests:
    """Judges and answers the table's requests; safe to use from several threads."""

    def __init__(self, tables: dict[str, Table] | None = None, gift_prices: dict[str, float] | None = None,
                 clock: Callable[[], float] = time.monotonic):
        self.tables = tables or {}
        # The hall's tables, for the gifts and emotes given there; the game server plugs it in.
        self.hall: TableHall | None = None
        self.gift_prices = gift_prices or {}
        self._clock = clock
        self._lock = threading.Lock()
        self._audience: dict[int, str] = {}
        self._last_use: dict[tuple[str, str], float] = {}
        # Table id, proposer and the one proposed to, of every proposal not yet consented to.
        self._proposals: set[tuple[str, str, str]] = set()
        self._filter_ids = itertools.count(1)

    @classmethod
    def from_json(cls, data: object) -> TableRequests:
        """The requests of a scenario's "requests" value; absent gives tables of nobody."""
        if data is None:
            return cls()
        _require(isinstance(data, dict), '"requests" is an object')
        _require(not set(data) - REQUESTS_KEYS, f'"requests": unknown keys {sorted(set(data) - REQUESTS_KEYS)}')
        tables = data.get("tables", {})
        gifts = data.get("gifts", {})
        _require(isinstance(tables, dict) and isinstance(gifts, dict), '"tables" and "gifts" are objects')
        for gift_id, price in gifts.items():
            _require(str(gift_id).isdigit() and isinstance(price, (int, float)) and price >= 0,
                     f"bad gift {gift_id!r}: {price!r}")
        return cls({str(table_id): Table.from_json(str(table_id), table) for table_id, table in tables.items()},
                   {str(gift_id): price for gift_id, price in gifts.items()})

    HANDLERS = {
        "ClientSongLiWu": "_gift",
        "ClientBiaoQing": "_emote",
        "ClientMoFaBiaoQing": "_emote",
        "ClientKickByName": "_kick_by_name",
        "CFeiJiao": "_prop_kick",
        "ClientAgreeKick": "_agree_kick",
        "ClientQieMai": "_microphone_cut",
        "AgreeMarry": "_agree_marry",
    }

    def answer(self, sender: Peer, message: ClientMessage, peers: list[Peer], accounts: AccountBook) -> str | None:
        """Answers one client message; gives why a table request was refused, else None."""
        if message.kind == "GetTableMessagePlayer":
            with self._lock:
                self._audience[sender.id] = message.group.value("tableId")
            return None
        handler = self.HANDLERS.get(message.kind)
        if handler is None or sender.account is None:
            return None
        with self._lock:
            try:
                getattr(self, handler)(_Request(self, sender, message, peers, accounts))
            except Refused as refusal:
                if refusal.text is not None:
                    sender.send(numbered("ServerTanChuMess", [table_id_of(message), sender.account.userId,
                                                              refusal.text, self._filter_id()]))
                return str(refusal)
        return None

    def propose(self, receiver: Peer, table_id: str, proposer: str) -> None:
        """The player seated at the table as proposer proposes to the receiver, who is at it too."""
        with self._lock:
            table = self.tables.get(table_id)
            if receiver.account is None:
                raise RequestsError("the connection has not logged in")
            name = receiver.account.userName
            if table is None or table.seat_of(proposer) is None:
                raise RequestsError(f"{proposer!r} does not sit at table {table_id!r}")
            if not table.holds(name) or name == proposer:
                raise RequestsError(f"{name} is nobody else at table {table_id!r}")
            self._proposals.add((table_id, proposer, name))
            receiver.send(numbered("UserPropose", [table_id, proposer, self._filter_id()]))

    def _filter_id(self) -> str:
        return f"req{next(self._filter_ids)}"

    def _cool_down(self, use: str, name: str, seconds: float, text: str) -> None:
        """Refuses a use sooner than its cool-down after the last one, else notes this one."""
        now = self._clock()
        last = self._last_use.get((use, name))
        if last is not None and now - last < seconds:
            raise Refused(f"{use} within its cool-down", text)
        self._last_use[(use, name)] = now

    def _gift(self, request: _Request) -> None:
        table, giver = request.table_of_player(), request.sender.account
        if request.value("userName") != giver.userName or request.value("pwd") != giver.passWord:
            # The reason leaves the password out: the journal is readable by the tests.
            raise Refused("the account name or password does not match the login")
        seat, gift_id = request.value("xuanChairId"), request.value("presentId")
        if not gift_id.isdigit() or int(gift_id) <= 0:
            raise Refused(f"no gift {gift_id!r}")
        receiver = table.seats.get(int(seat)) if seat.isdigit() else None
        if receiver is None:
            raise Refused(f"nobody sits in seat {seat!r}", GIFT_RECEIVER_LEFT)
        price = self.gift_prices.get(gift_id, DEFAULT_GIFT_PRICE)
        if giver.money < price:
            raise Refused("too few gold beans for the gift", GIFT_LACKS_BEANS)
        giver.money -= price
        request.to_table(numbered("ServerPresent", [request.table_id, seat, gift_id, self._filter_id(),
                                                      after_play_of(gift_id)]))
        request.sender.send(numbered("SPlayerMoney", [giver.userId, amount(giver.money)]))

    def _emote(self, request: _Request) -> None:
        table, player = request.table_of_player(), request.sender.account
        seat, code = request.value("chairId"), request.value("biaoQing")
        if not seat.isdigit() or table.seats.get(int(seat)) != player.userName:
            raise Refused(f"{player.userName} does not sit in seat {seat!r}")
        paid = request.message.kind == "ClientMoFaBiaoQing"
        if code not in (MAGIC_EMOTES if paid else PLAIN_EMOTES):
            raise Refused(f"no such emote {code!r}")
        if not paid and grade_of(player) <= PLAIN_EMOTES[code]:
            raise Refused(f"grade {grade_of(player)} is not above {PLAIN_EMOTES[code]}")
        if paid and player.money < MAGIC_EMOTE_PRICE:
            raise Refused("too few gold beans for a magic emote")
        if table.game_running:
            self._cool_down("emote", player.userName, EMOTE_COOL_DOWN_S, None)
        request.to_table(numbered("ServerBiaoQingMessage", [request.table_id, seat, player.userId, code,
                                                            self._filter_id()]))
        if paid:
            player.money -= MAGIC_EMOTE_PRICE
            request.to_table(numbered("ServerMoFaUserMoney", [request.table_id, seat, player.userId,
                                                              amount(player.money), self._filter_id()]))

    def _kick_target(self, request: _Request, table: Table) -> str:
        """The whole name of another player at the table, while no game runs."""
        if table.game_running:
            raise Refused("a kick while a game runs", GAME_STARTED)
        name = request.value("kickUserName")
        if not table.holds(name) or name == request.sender.account.userName:
            raise Refused(f"{name!r} is nobody else at the table", KICK_NO_SUCH_PLAYER)
        return name

    def _kick_by_name(self, request: _Request) -> None:
        table, starter = request.table_of_player(), request.sender.account
        owner = table.is_owner(starter.userName)
        if not owner and not is_red_diamond(starter):
            raise Refused(f"{starter.userName} is neither the owner nor a red diamond", KICK_NO_RIGHT)
        target = self._kick_target(request, table)
        if owner:
            self._put_out(request, table, target, KICKED_BY_OWNER)
            return
        if table.vote is not None:
            raise Refused(f"a vote on {table.vote.target} is running")
        self._cool_down("kick", starter.userName, KICK_COOL_DOWN_S, KICK_COOL_DOWN)
        table.vote = KickVote(target, starter.userName, {starter.userName})
        text = f"{starter.userName} 请大家投票请 {target} 离开房间，您是否同意？"
        uid = request.uid_of(target)
        request.to_table(numbered("ServerRequestKick", [request.table_id, text, uid, self._filter_id()]),
                         besides={starter.userName, target})
        self._count_votes(request, table)

    def _prop_kick(self, request: _Request) -> None:
        table, kicker = request.table_of_player(), request.sender.account
        if not is_red_diamond(kicker):
            raise Refused(f"{kicker.userName} holds no kick card: red diamonds only", KICK_NO_RIGHT)
        self._put_out(request, table, self._kick_target(request, table), KICKED_BY_RED_DIAMOND)

    def _agree_kick(self, request: _Request) -> None:
        table, voter = request.table_of_player(), request.sender.account
        vote = table.vote
        if vote is None or request.value("kickUserId") != request.uid_of(vote.target):
            raise Refused(f"no vote on user {request.value('kickUserId')!r} is running")
        if voter.userName == vote.target or table.seat_of(voter.userName) is None:
            raise Refused(f"{voter.userName} has no vote on {vote.target}")
        vote.agreed.add(voter.userName)
        self._count_votes(request, table)

    def _count_votes(self, request: _Request, table: Table) -> None:
        """More than half of the other seated players put the target out."""
        vote = table.vote
        voters = [name for name in table.seats.values() if name != vote.target]
        if 2 * len(vote.agreed & set(voters)) > len(voters):
            table.vote = None
            self._put_out(request, table, vote.target, KICKED_BY_VOTE)

    def _put_out(self, request: _Request, table: Table, name: str, text: str) -> None:
        uid = request.uid_of(name)
        table.remove(name)
        notice = numbered("ServerTanChuMess", [request.table_id, uid, text, self._filter_id()])
        for peer in request.peers:
            if peer.open and peer.account is not None and peer.account.userName == name:
                peer.send(notice)
        account = request.accounts.find(name)
        if account is not None:
            request.to_table(player_out(request.table_id, account, ",".join(table.spectators), table.owner,
                                        self._filter_id()))

    def _microphone_cut(self, request: _Request) -> None:
        table, cutter = request.table_of_player(), request.sender.account
        if not is_red_diamond(cutter):
            raise Refused(f"{cutter.userName} is no red diamond")
        if table.game_running:
            raise Refused("a microphone cut while a game runs", GAME_STARTED)
        if table.speaker is None:
            raise Refused("nobody speaks")
        if cutter.money < MICROPHONE_CUT_PRICE:
            raise Refused("too few gold beans for a microphone cut")
        self._cool_down("microphone cut", cutter.userName, MICROPHONE_CUT_COOL_DOWN_S, MICROPHONE_CUT_INTERVAL)
        cutter.money -= MICROPHONE_CUT_PRICE
        speaker, table.speaker = table.speaker, None
        request.to_table(numbered("ServerOverSay", [request.table_id, request.uid_of(speaker), self._filter_id()]))
        request.sender.send(numbered("SPlayerMoney", [cutter.userId, amount(cutter.money)]))

    def _agree_marry(self, request: _Request) -> None:
        accepter = request.sender.account
        proposal = (request.table_id, request.value("c"), accepter.userName)
        proposer = request.accounts.find(request.value("c"))
        if request.value("b") != str(accepter.userId):
            raise Refused("the consent names another user id")
        if proposal not in self._proposals or proposer is None:
            raise Refused(f"no proposal of {request.value('c')!r}")
        if proposer.spouse != NO_SPOUSE or accepter.spouse != NO_SPOUSE:
            raise Refused("one of the two is married")
        self._proposals.discard(proposal)
        proposer.spouse, accepter.spouse = accepter.userName, proposer.userName
        request.to_table(numbered("UserMarrySuccess", [proposer.userName, accepter.userName, self._filter_id()]))


@dataclass
class _Request:
    """One table request with what judging it needs."""

    requests: TableRequests
    sender: Peer
    message: ClientMessage
    peers: list[Peer]
    accounts: AccountBook
    table_id: str = ""

    # The people of a hall's table the request is for; None for a scripted table.
    hall_members: list[Peer] | None = None

    def __post_init__(self):
        self.table_id = table_id_of(self.message)

    def value(self, name: str) -> str:
        return self.message.group.value(name)

    def table_of_player(self) -> Table:
        """The scripted table that the request names, which the sender is at, as himself."""
        table = self.requests.tables.get(self.table_id) or self._hall_table()
        account = self.sender.account
        if table is None or not table.holds(account.userName):
            raise Refused(f"{account.userName} is not at table {self.table_id!r}")
        if self.value("uid") != str(account.userId):
            raise Refused(f"the request names user {self.value('uid')!r}, the login was {account.userId}")
        return table

    def _hall_table(self) -> Table | None:
        """The hall's table of that id as it stands now, for a gift or an emote."""
        hall = self.requests.hall
        if hall is None or self.message.kind not in HALL_REQUESTS or not self.table_id.isdigit():
            return None
        with hall.lock:
            live = hall.table(int(self.table_id))
            if live is None:
                return None
            self.hall_members = live.members()
            return Table(hall.seated(live), live.owner, [member.account.userName for member in live.spectators],
                         game_running=hall.plays(live))

    def uid_of(self, name: str) -> str:
        account = self.accounts.find(name)
        return str(account.userId) if account else "0"

    def to_table(self, text: str, besides: set[str] = frozenset()) -> None:
        """Sends to every open connection in the table's audience, but those named."""
        if self.hall_members is not None:
            for member in self.hall_members:
                if member.account.userName not in besides:
                    member.send(text)
            return
        for peer in self.peers:
            if (peer.open and self.requests._audience.get(peer.id) == self.table_id
                    and (peer.account is None or peer.account.userName not in besides)):
                peer.send(text)


def _require(condition: bool, text: str) -> None:
    if not condition:
        raise RequestsError(text)
