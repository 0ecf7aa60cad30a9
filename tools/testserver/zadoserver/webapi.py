"""The web service's requests: what each path expects and how it replies.

Each route names the group and the fields, in order, that the client's named
envelope must carry; the reply is built from the accounts and the scenario's
web data. Handlers are plain functions of the request, so they are tested
without any HTTP in between.
"""

from __future__ import annotations

from dataclasses import dataclass, field
from typing import Callable

from .accounts import FIGURE_SLOTS, Account, AccountBook
from .catalogue import NEXT_LIST, Catalogue
from . import records, shop, wardrobe, weddings
from .leaderboards import FIGURE_GROUP, FIGURE_PATH, LEADERBOARD_PATHS, figure_reply, leaderboard_reply
from .presents import PRESENTS_PATH, presents_reply
from .shape import CDATA, FieldSpec, Group, check_group, read_group
from .xmldoc import XmlError, as_text, element, parse, text_element

VOICE = "ZadoGameMobile"
TEXT = "ZadoGameTextMobile"
ENVELOPE_ROOT = "ROOT"
HAS_FIGURE = "-1"
WHITE_SPACE = " \t\r\n"

ROOM_FIELDS = [
    "gameType", "gameRoomId", "gameFMSProjectName", "gameFMSUrl", "gameWebUrl", "gameSocketIp",
    "gameSocketPort", "socketCrossPolicyFileIp", "socketCrossPolicyFilePort", "openYuYinCount",
]
DEFAULT_ROOMS = [
    {"gameType": VOICE, "gameRoomId": 1, "openYuYinCount": 2},
    {"gameType": TEXT, "gameRoomId": 2},
    {"gameType": VOICE, "gameRoomId": 3},
    {"gameType": TEXT, "gameRoomId": 4},
    {"gameType": TEXT, "gameRoomId": 5},
]
DEFAULT_OCCUPANCY = {f"zado{room}": 0 for room in range(1, 6)}
DEFAULT_MEDIA_PROJECT = "zado"


def voice_room_ids(web: dict) -> set[str]:
    """The ids of the voice rooms that the scenario's web part (or the default list) hands out."""
    return {str(room.get("gameRoomId")) for room in web.get("rooms", DEFAULT_ROOMS) if room.get("gameType") == VOICE}


@dataclass
class WebSetup:
    """What the replies are built from: the scenario's "web" part over defaults."""

    base_url: str
    game_host: str
    game_port: int
    catalogue: Catalogue
    request_tag: str = "Zado"
    serve_url: str | None = None
    cdn_url: str | None = None
    rooms: list[dict] = field(default_factory=lambda: list(DEFAULT_ROOMS))
    occupancy: dict[str, object] = field(default_factory=lambda: dict(DEFAULT_OCCUPANCY))
    resource_version: str = "1"
    cleared_resources: list[str] = field(default_factory=list)
    mobile_clothes: list[str] = field(default_factory=list)
    mobile_suits: list[str] = field(default_factory=list)
    # The voice rooms' media server address (host, or host:port) and its application.
    media_server: str = ""
    media_project: str = DEFAULT_MEDIA_PROJECT
    leaderboards: dict = field(default_factory=dict)
    presents: object = None
    weddings: weddings.WeddingBook = field(default_factory=weddings.WeddingBook)

    @classmethod
    def from_scenario(cls, web: dict, base_url: str, game_host: str, game_port: int,
                      default_catalogue: Catalogue, media_server: str | None = None,
                      media_project: str | None = None) -> WebSetup:
        """The scenario's web part over the defaults; a media server given here (the command
        line's) wins over the scenario's, as it names one the caller started."""
        service = web.get("serviceInfo", {})
        resources = web.get("resources", {})
        catalogue = Catalogue.from_json(web["catalogue"]) if "catalogue" in web else default_catalogue
        setup = cls(base_url, game_host, game_port, catalogue)
        setup.request_tag = service.get("requestURL", setup.request_tag)
        setup.serve_url = service.get("serveUrl")
        setup.cdn_url = service.get("CDNUrl")
        setup.rooms = web.get("rooms", setup.rooms)
        setup.occupancy = web.get("occupancy", setup.occupancy)
        setup.resource_version = str(resources.get("version", setup.resource_version))
        setup.cleared_resources = resources.get("clear", [])
        setup.mobile_clothes = resources.get("yiFu", [])
        setup.mobile_suits = resources.get("taoZhuang", [])
        setup.media_server = media_server or web.get("mediaServer", game_host)
        setup.media_project = media_project or web.get("mediaProject", DEFAULT_MEDIA_PROJECT)
        setup.leaderboards = web.get("leaderboards", {})
        setup.presents = web.get("presents")
        setup.weddings = weddings.WeddingBook(web.get("weddings"))
        return setup

    def room_row(self, room: dict) -> list[tuple[str, object]]:
        defaults = {
            "gameFMSProjectName": self.media_project,
            "gameFMSUrl": self.media_server,
            "gameWebUrl": self.base_url,
            "gameSocketIp": self.game_host,
            "gameSocketPort": self.game_port,
            "socketCrossPolicyFileIp": self.game_host,
            "socketCrossPolicyFilePort": self.game_port,
        }
        merged = {**defaults, **room}
        return [(name, merged[name]) for name in ROOM_FIELDS if name in merged]


class Request:
    """One posted envelope, read against the route it came to."""

    def __init__(self, group: Group, problems: list[str]):
        self.group = group
        self.problems = problems

    def __getitem__(self, name: str) -> str:
        return self.group.value(name)


Handler = Callable[[Request, WebSetup, AccountBook], str]


@dataclass(frozen=True)
class Route:
    group: str | None
    fields: list[FieldSpec]
    handler: Handler


def read_request(body: bytes, route: Route) -> Request:
    """Reads a body as the route's envelope; raises XmlError when it is none."""
    try:
        text = body.decode("utf-8")
    except UnicodeDecodeError as error:
        raise XmlError(f"the body is not UTF-8: {error.reason}") from None
    document = parse(text)
    group, problems = read_group(document, strict_layout=False)
    if document.root.name != ENVELOPE_ROOT:
        problems.append(f"root is <{document.root.name}>, expected <{ENVELOPE_ROOT}>")
    problems += check_group(group, route.group, route.fields, strict_forms=False)
    problems += [
        f"field <{name}> is sent with white space at its ends"
        for name, value in group.fields
        if group.forms.get(name) == "text" and value != value.strip(WHITE_SPACE)
    ]
    return Request(group, problems)


# Replies -----------------------------------------------------------------


def _document(children: str = "", **attributes: object) -> str:
    return element("root", children, {key: as_text(value) for key, value in attributes.items()})


def _fields(pairs: list[tuple[str, object]]) -> str:
    return "".join(text_element(name, value) for name, value in pairs)


def _list_group(name: str, items: list[str]) -> str:
    """A list group: "c0" names the list, every "c1" is one item."""
    return element("list", text_element("c0", name) + "".join(text_element("c1", item) for item in items))


def service_info(_request: Request, setup: WebSetup, _accounts: AccountBook) -> str:
    addresses = [
        ("serveUrl", setup.serve_url or setup.base_url),
        ("requestURL", setup.request_tag),
        ("CDNUrl", setup.cdn_url or setup.base_url),
    ]
    return _document(element("info", _fields(addresses)))


def check_user(request: Request, setup: WebSetup, accounts: AccountBook) -> str:
    account = accounts.authenticate(request["userName"], request["passWord"])
    if account is None or account.locked:
        return _document(loginSuccess="false", lockuser=account is not None)
    version, download = accounts.version_for(account, request["gameVersion"])
    rows = "".join(element("room", _fields(setup.room_row(room))) for room in setup.rooms)
    return _document(
        rows,
        loginSuccess="true",
        downVersion=version,
        downUrl=download,
        registerFigure=HAS_FIGURE if account.has_figure else account.registerFigure,
    )


def register(request: Request, _setup: WebSetup, accounts: AccountBook) -> str:
    return _document(loginSuccess=accounts.register(request["userName"], request["passWord"], request["sex"]))


def _save_figure(request: Request, accounts: AccountBook, values_text: str) -> str:
    try:
        values = [int(value) for value in values_text.split("_")]
    except ValueError:
        values = []
    saved = accounts.save_first_figure(request["a"], request["b"], values)
    return _document(text_element("flg", 0 if saved else 1))


def register_figure_ios(request: Request, _setup: WebSetup, accounts: AccountBook) -> str:
    return _save_figure(request, accounts, request["d"])


def register_figure(request: Request, _setup: WebSetup, accounts: AccountBook) -> str:
    return _save_figure(request, accounts, request["c"])


def acknowledge(_request: Request, _setup: WebSetup, _accounts: AccountBook) -> str:
    """For the requests whose reply the client never reads."""
    return _document(text_element("flg", 0))


def resource_version(request: Request, setup: WebSetup, _accounts: AccountBook) -> str:
    parts = []
    if request["checkVersion"] != setup.resource_version and setup.cleared_resources:
        parts.append(element("info", "".join(text_element("c", name) for name in setup.cleared_resources)))
    parts.append(_fields([
        ("maxCheckVersion", setup.resource_version),
        ("checkRenWuVersion", setup.catalogue.version),
        ("updateRenWuJspCount", setup.catalogue.page_count),
    ]))
    for list_name, items in (("YiFu", setup.mobile_clothes), ("TaoZhuang", setup.mobile_suits)):
        if items:
            parts.append(_list_group(list_name, items))
    return _document("".join(parts))


def catalogue_page(request: Request, setup: WebSetup, _accounts: AccountBook) -> str:
    lists, continuation = setup.catalogue.page(_requested_page(request["num"]))
    parts = [_list_group(name, rows) for name, rows in lists]
    if continuation is not None:
        parts.append(_list_group(NEXT_LIST, [continuation]))
    return _document("".join(parts))


def _requested_page(num: str) -> int:
    """The client sends nothing for the first page, then the continuation of the last one."""
    if num == "":
        return 1
    return int(num) + 1 if num.isdigit() else 0


def occupancy(_request: Request, setup: WebSetup, _accounts: AccountBook) -> str:
    return _document(element("info", _fields(list(setup.occupancy.items()))))


def personal_info(request: Request, _setup: WebSetup, accounts: AccountBook) -> str:
    account = accounts.authenticate(request["a"], request["b"])
    if account is None:
        return _document(text_element("flg", 1))
    return _document(_fields([("flg", 0)] + _personal_fields(account)))


def _personal_fields(account: Account) -> list[tuple[str, object]]:
    # The client divides "Money" by 100 to get the gold beans.
    money = round(account.money * 100, 6)
    return (
        [("Uid", account.userId), ("Largepic", account.largePic)]
        + [(slot.capitalize(), account.figure_value(slot)) for slot in FIGURE_SLOTS]
        + [
            ("win", account.win),
            ("lose", account.lose),
            ("Money", int(money) if float(money).is_integer() else money),
            ("Silvercoin", account.silver),
            ("Crown", account.crown),
            ("Petid", account.petId),
            ("Putonclothing", account.putOnClothing),
        ]
    )


def _specs(*names: str) -> list[FieldSpec]:
    """Field specs from names; a name ending in "!" is a CDATA field."""
    return [FieldSpec(name.rstrip("!"), CDATA if name.endswith("!") else "plain") for name in names]


_ACCOUNT_AND_CLIENT = _specs("userName", "passWord", "gameName", "clientType", "gameVersion")

ROUTES: dict[str, Route] = {
    "/web/GetIOSServerInfo.do": Route("register", _specs("gameName", "clientType", "gameVersion"), service_info),
    "/web/CheckUser.do": Route("login", _ACCOUNT_AND_CLIENT, check_user),
    "/web/member/SaveRegisterUserIOS.do": Route(
        "register", _specs("userName", "passWord", "sex", "email", "realName", "cardNum"), register
    ),
    "/web/ZadoGame/RegisterFigureIOS.do": Route("login", _specs("a", "b", "c", "d"), register_figure_ios),
    "/web/ZadoGame/RegisterFigure.do": Route("login", _specs("a", "b", "c"), register_figure),
    "/web/CheckIOSUserZadoDaoJu.do": Route("login", _ACCOUNT_AND_CLIENT, acknowledge),
    "/web/DORLZadoGameHall.do": Route("login", _specs("userName!", "passWord!"), acknowledge),
    "/web/GetZadoRenWuUpdateResourceInfo.do": Route("login", _specs("checkVersion"), resource_version),
    "/web/GetZadoRenWuIOS.do": Route("login", _specs("num"), catalogue_page),
    "/web/ZadoGame/GetAllInfor.do": Route("Zado", _specs("userName"), occupancy),
    "/web/HalvorZadoGetAllInforMobile.do": Route("Zado", _specs("userName"), occupancy),
    "/web/ZadoGame/PersonalInfo.do": Route("login", _specs("a", "b"), personal_info),
    records.VOICE_RECORD_PATH: Route("game", _specs("userName!", "pwd"), records.record),
    records.TEXT_RECORD_PATH: Route("game", _specs("userName!", "pwd"), records.record),
    records.DIVORCE_PATH: Route("game", _specs("userName!", "pwd!"), records.divorce),
}


def _leaderboard(name: str) -> Handler:
    return lambda _request, setup, accounts: leaderboard_reply(name, setup.leaderboards, accounts.all())


# The boards are asked for with the envelope's root alone: no group, no fields.
ROUTES.update({path: Route(None, [], _leaderboard(name)) for path, name in LEADERBOARD_PATHS.items()})
# A tapped row's figure.
ROUTES[FIGURE_PATH] = Route(FIGURE_GROUP, _specs("uid", "idx", "c!"),
                            lambda request, _setup, accounts: figure_reply(request["uid"], request["idx"], accounts.all()))

# The gift catalogue, too, takes the envelope's root alone.
ROUTES[PRESENTS_PATH] = Route(None, [], lambda _request, setup, _accounts: presents_reply(setup.presents))

# The wardrobe's owned items and figure save.
ROUTES[wardrobe.OWNED_ITEMS_PATH] = Route(wardrobe.GROUP, _specs("uid"), wardrobe.owned_items)
ROUTES[wardrobe.SAVE_PATH] = Route(wardrobe.GROUP, _specs("uid", *wardrobe.SAVE_FIELDS), wardrobe.save_figure)

# The prop shop's catalogue, purchases, gifts and cards.
ROUTES[shop.CATALOGUE_PATH] = Route(shop.CATALOGUE_GROUP, _specs(*shop.CATALOGUE_FIELDS), shop.catalogue)
ROUTES.update({path: Route(shop.GROUP, _specs(*names), handler) for path, names, handler in [
    (shop.BUY_PATH, shop.BUY_FIELDS, shop.buy), (shop.GIVE_PATH, shop.GIVE_FIELDS, shop.give),
    (shop.RENAME_PATH, shop.RENAME_FIELDS, shop.rename), (shop.SCORE_PATH, shop.SCORE_FIELDS, shop.reset_score),
    (shop.CARD_PATH, shop.CARD_FIELDS, shop.use_card)]})

# The wedding hall's couples and blessings, kept in the setup's wedding book.
ROUTES[weddings.LIST_PATH] = Route(weddings.GROUP, _specs(*weddings.LIST_FIELDS),
                                   lambda request, setup, accounts: setup.weddings.couple_list(request, setup, accounts))
ROUTES[weddings.BLESS_PATH] = Route(weddings.GROUP, _specs(*weddings.BLESS_FIELDS),
                                    lambda request, setup, accounts: setup.weddings.bless(request, setup, accounts))
