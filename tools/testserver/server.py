#!/ usr / bin / env python3
"""Starts the scripted test server and prints its ports as one JSON line.

    server.py [--web-port N] [--game-port N] [--scenario FILE] [--data DIR] [--accounts FILE]

Port 0 takes a free port. See README.md for the scenario format and the
control endpoints.
"""

from __future__ import annotations

import argparse
import json
import logging
import signal
import sys
import threading
from pathlib import Path

from zadoserver.accounts import AccountBook
from zadoserver.app import DEFAULT_ACCOUNTS, DEFAULT_DATA, Options, Servers
from zadoserver.modules import ModuleSource


def parse_arguments(argv: list[str]) -> argparse.Namespace:
    parser = argparse.ArgumentParser(description="Scripted test server for the Zado client.")
    parser.add_argument("--host", default="127.0.0.1", help="address to listen on and to hand out")
    parser.add_argument("--web-port", type=int, default=0, help="web service port (0: a free one)")
    parser.add_argument("--game-port", type=int, default=0, help="game socket port (0: a free one)")
    parser.add_argument("--scenario", type=Path, help="scenario file (JSON)")
    parser.add_argument("--data", type=Path, default=DEFAULT_DATA, help="content fixtures folder")
    parser.add_argument("--content", type=Path,
                        help="generated art folder served after the fixtures (the build's content folder)")
    parser.add_argument("--accounts", type=Path, default=DEFAULT_ACCOUNTS, help="accounts file (JSON)")
    parser.add_argument("--media-server", help="voice rooms' media server address, host[:port]")
    parser.add_argument("--media-project", help="voice rooms' media application name")
    parser.add_argument("--list-accounts", action="store_true", help="print the test accounts and exit")
    parser.add_argument("--stop-on-eof", action="store_true", help="stop when standard input closes")
    parser.add_argument("--verbose", action="store_true", help="log every request and message")
    parser.add_argument("--seed", type=int, help="for tests: the games' random source (deals, scripted players)")
    parser.add_argument("--time-scale", type=float, default=1.0,
                        help="for tests: the games' phases last this share of their time (default 1)")
    parser.add_argument("--module", nargs=3, metavar=("PACKER", "SECRET_KEY", "LIBRARY"), type=Path,
                        help="serve the launcher this game module, signed with the key by the packer")
    return parser.parse_args(argv)


def main(argv: list[str]) -> int:
    arguments = parse_arguments(argv)
    if arguments.time_scale <= 0:
        print("testserver: --time-scale takes a share above 0", file=sys.stderr)
        return 2
    logging.basicConfig(level=logging.DEBUG if arguments.verbose else logging.WARNING, stream=sys.stderr,
                        format="testserver %(name)s: %(message)s")
    if arguments.list_accounts:
        for account in AccountBook.load(arguments.accounts).all():
            print(account.summary())
        return 0
    options = Options(arguments.host, arguments.web_port, arguments.game_port, arguments.scenario,
                      arguments.data, arguments.accounts, arguments.media_server, arguments.media_project,
                      arguments.seed, arguments.time_scale, arguments.content,
                      ModuleSource(*arguments.module) if arguments.module else None)
    try:
        servers = Servers(options).start()
    except (OSError, ValueError) as error:
        print(f"testserver: {error}", file=sys.stderr)
        return 2
    print(json.dumps(servers.ports, separators=(",", ":")), flush=True)

    stopped = threading.Event()
    for signal_number in (signal.SIGTERM, signal.SIGINT):
        signal.signal(signal_number, lambda *_: stopped.set())
    if arguments.stop_on_eof:
        threading.Thread(target=lambda: (sys.stdin.read(), stopped.set()), daemon=True).start()
    while not stopped.wait(0.5):
        pass
    servers.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
