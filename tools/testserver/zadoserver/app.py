"""Wires the accounts, the scenario, the journal and both servers together."""

from __future__ import annotations

import random
from dataclasses import dataclass
from pathlib import Path

from .accounts import AccountBook
from .catalogue import Catalogue
from .clocks import TimerClock
from .gamewire import load_client_kinds
from .gameserver import GameServer
from .journal import Journal
from .modules import ModuleService, ModuleSource
from .scenario import Scenario
from .webapi import WebSetup
from .webserver import WebServer

TOOL_DIR = Path(__file__).resolve().parent.parent
DEFAULT_ACCOUNTS = TOOL_DIR / "accounts.json"
DEFAULT_DATA = TOOL_DIR / "fixtures"
CATALOGUE_FILE = "catalogue.json"
IMAGES_DIR = "images"


@dataclass
class Options:
    host: str = "127.0.0.1"
    web_port: int = 0
    game_port: int = 0
    scenario: Path | None = None
    data: Path = DEFAULT_DATA
    accounts: Path = DEFAULT_ACCOUNTS
    media_server: str | None = None
    media_project: str | None = None
    # For tests: the games' random source, and their time against the clients' clocks.
    seed: int | None = None
    time_scale: float = 1.0
    # Generated art (the build's content folder) served after the fixtures' pictures.
    content: Path | None = None
    # The launcher's module: the signing tool, the publisher's secret key and the module's
    # library; without them the version is announced but nothing can be downloaded.
    module: ModuleSource | None = None


class Servers:
    def __init__(self, options: Options):
        data = Path(options.data)
        catalogue_file = data / CATALOGUE_FILE
        catalogue = Catalogue.load(catalogue_file) if catalogue_file.is_file() else Catalogue()
        scenario = Scenario.load(options.scenario)
        self.accounts = AccountBook.load(options.accounts)
        self.journal = Journal()
        self.game = GameServer(options.host, options.game_port, self.accounts, scenario, self.journal,
                               load_client_kinds(), TimerClock(options.time_scale), random.Random(options.seed))
        self.web = WebServer(options.host, options.web_port, accounts=self.accounts, journal=self.journal,
                             images=[data / IMAGES_DIR] + ([Path(options.content)] if options.content else []))
        self.web.game = self.game
        self.web.modules = ModuleService(options.module)
        self.web.setup = WebSetup.from_scenario(
            scenario.web, f"http://{options.host}:{self.web.port}", options.host, self.game.port, catalogue,
            options.media_server, options.media_project,
        )

    @property
    def ports(self) -> dict[str, int]:
        return {"web": self.web.port, "game": self.game.port}

    def start(self) -> Servers:
        self.game.start()
        self.web.start()
        return self

    def stop(self) -> None:
        self.web.stop()
        self.game.stop()
