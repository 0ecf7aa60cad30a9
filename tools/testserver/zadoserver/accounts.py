"""Test accounts: loaded from a JSON file, changed in memory by registrations
and first-figure saves, never written back."""

from __future__ import annotations

import json
import threading
import time
from dataclasses import dataclass, field
from pathlib import Path

# The seventeen slots of a figure, in the descriptor's fixed order.
FIGURE_SLOTS = [
    "yuanXing", "faXing", "yanJing", "biZi", "zui", "er", "yiFu", "kuZi", "xie",
    "shiPin", "neiShiPin", "taoZhuang", "erHuan", "xiangLian", "weiJin", "wenShen", "beiJing",
]
EMPTY_SLOT = -1
# Where the seven values of a first figure go: body model, the five face
# parts, and the suit.
FIRST_FIGURE_SLOTS = ["yuanXing", "faXing", "yanJing", "biZi", "zui", "er", "taoZhuang"]

ILLEGAL_NAME_CHARACTERS = set(",;|:\"'./!@#$%^&*_ ")
FEMALE = "2"
NO_SPOUSE = "-1"


@dataclass
class Account:
    userName: str
    passWord: str
    userId: int
    figure: list[int] | None = None
    # Body model the first-figure screen starts from: "2" female, else male.
    registerFigure: str = "0"
    locked: bool = False
    clientVersion: str | None = None
    downUrl: str | None = None
    grade: int = 1
    baseMoney: int = 0
    money: float = 0
    silver: float = 0
    win: int = 0
    lose: int = 0
    escapeNum: int = 0
    crown: str = "-1"
    petId: str = ""
    putOnClothing: str = ""
    largePic: str = ""
    note: str = ""
    # The personal record beyond wins, losses and gold beans: policewin, policelose, killwin,
    # killlose, peoplewin, peoplelose, known and charm (a missing one is 0).
    record: dict[str, int] = field(default_factory=dict)
    # The partner's account name; "-1" for none.
    spouse: str = "-1"
    # "unreadable" answers the record and divorce requests with a body that breaks off.
    recordReply: str = ""
    # The owned items the wardrobe lists (rows of wardrobe.ROW_KEYS), or "unreadable"; None
    # owns the default wardrobe.
    wardrobe: list[dict] | str | None = None

    @property
    def has_figure(self) -> bool:
        return self.figure is not None

    def figure_value(self, slot: str) -> int:
        return self.figure[FIGURE_SLOTS.index(slot)] if self.figure else 0

    def summary(self) -> str:
        return f"{self.userName} / {self.passWord}" + (f"  ({self.note})" if self.note else "")


@dataclass
class Settings:
    # The version the web login reports; None echoes the client's own version.
    clientVersion: str | None = None
    downUrl: str = ""
    unusableNames: list[str] = field(default_factory=list)
    registerIntervalMs: int = 0


class AccountBook:
    """Every account by name; safe to use from several threads."""

    def __init__(self, accounts: list[Account], settings: Settings):
        self.settings = settings
        self._accounts = {account.userName: account for account in accounts}
        self._lock = threading.Lock()
        self._last_registration = float("-inf")

    @classmethod
    def load(cls, path: Path) -> AccountBook:
        data = json.loads(Path(path).read_text(encoding="utf-8"))
        try:
            accounts = [Account(**entry) for entry in data.get("accounts", [])]
            settings = Settings(**{key: value for key, value in data.items() if key != "accounts"})
        except TypeError as error:
            raise ValueError(f"{path}: {error}") from None
        for account in accounts:
            if account.figure is not None and len(account.figure) != len(FIGURE_SLOTS):
                raise ValueError(f"account {account.userName}: a figure has {len(FIGURE_SLOTS)} values")
        return cls(accounts, settings)

    def all(self) -> list[Account]:
        with self._lock:
            return list(self._accounts.values())

    def find(self, name: str) -> Account | None:
        with self._lock:
            return self._accounts.get(name)

    def rename(self, account: Account, new_name: str) -> None:
        """Files the account under its new name."""
        with self._lock:
            self._accounts.pop(account.userName, None)
            account.userName = new_name
            self._accounts[new_name] = account

    def authenticate(self, name: str, password: str) -> Account | None:
        """The account when name and password match, locked or not."""
        account = self.find(name)
        return account if account is not None and account.passWord == password else None

    def divorce(self, account: Account) -> bool:
        """Ends the account's marriage on both sides; False when it has no partner."""
        with self._lock:
            if account.spouse == NO_SPOUSE:
                return False
            partner = self._accounts.get(account.spouse)
            if partner is not None and partner.spouse == account.userName:
                partner.spouse = NO_SPOUSE
            account.spouse = NO_SPOUSE
            return True

    def version_for(self, account: Account, client_version: str) -> tuple[str, str]:
        """The current client version and download address to report to this account."""
        version = account.clientVersion or self.settings.clientVersion or client_version
        return version, account.downUrl if account.downUrl is not None else self.settings.downUrl

    def register(self, name: str, password: str, sex: str) -> str:
        """Creates an account; the outcome code the registration reply carries."""
        if not name:
            return "eNoName"
        if any(character in ILLEGAL_NAME_CHARACTERS for character in name):
            return "eErroName"
        if name in self.settings.unusableNames:
            return "eUnuseableName"
        if not password:
            return "eNoPassWord"
        with self._lock:
            if name in self._accounts:
                return "eHaveName"
            now = time.monotonic()
            if (now - self._last_registration) * 1000 < self.settings.registerIntervalMs:
                return "eFastRegister"
            self._last_registration = now
            user_id = max((account.userId for account in self._accounts.values()), default=10000) + 1
            self._accounts[name] = Account(
                name, password, user_id, registerFigure=FEMALE if sex == FEMALE else "0", note="registered"
            )
        return "success"

    def save_first_figure(self, name: str, password: str, values: list[int]) -> bool:
        """Gives the account its first figure; False when it cannot be saved."""
        account = self.authenticate(name, password)
        if account is None or len(values) != len(FIRST_FIGURE_SLOTS) or values[0] not in (0, 1):
            return False
        figure = [EMPTY_SLOT] * len(FIGURE_SLOTS)
        for slot in ("yiFu", "kuZi", "xie"):
            figure[FIGURE_SLOTS.index(slot)] = 0
        for slot, value in zip(FIRST_FIGURE_SLOTS, values):
            figure[FIGURE_SLOTS.index(slot)] = value
        with self._lock:
            account.figure = figure
        return True
