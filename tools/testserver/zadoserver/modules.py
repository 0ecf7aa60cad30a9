"""The launcher's module service: the newest module's version and the module's download.

The module is a signed container that the build's signing tool makes from the game module's
library, with the key the server is given. The announced version and one fault at a time are
switched at run time (POST /control/module), so a test can play the bad downloads a launcher
must refuse: a tampered byte, a container signed with another key, an older module announced
as newer, a download cut in the middle, a huge announced total, or a slow trickle.
"""

from __future__ import annotations

import subprocess
import tempfile
import threading
import time
from dataclasses import dataclass
from pathlib import Path

from .xmldoc import element, text_element

VERSION_PATH = "/web/GetZadoGameAndriodVersion.do"
DOWNLOAD_PATH = "/web/resources/module/zado-game.zmod"
FILE_NAME = "zado-game.zmod"
PACKAGED_VERSION = "1.28"
OLDER_VERSION = "1.27"
FAULTS = ("tampered", "foreign-key", "older", "dropped", "huge", "trickle")
HUGE_TOTAL = 64 * 1024 * 1024 * 1024
# A trickle takes about TRICKLE_STEPS pauses whatever the module's size.
TRICKLE_STEPS = 60
TRICKLE_PAUSE = 0.05
PACK_TIMEOUT = 60


@dataclass
class ModuleSource:
    """What a container is made from: the signing tool, the publisher's secret key, the module."""

    packer: Path
    secret_key: Path
    payload: Path


class ModuleService:
    def __init__(self, source: ModuleSource | None, version: str = PACKAGED_VERSION):
        self.source = source
        self.version = version
        self.fault: str | None = None
        self._lock = threading.Lock()
        self._folder = tempfile.TemporaryDirectory(prefix="zado-modules-")
        self._built: dict[tuple[str, str], bytes] = {}

    def configure(self, command: dict) -> dict:
        """Takes {"version": text, "fault": one of FAULTS or null}; either may be left out."""
        version = command.get("version", self.version)
        fault = command.get("fault", self.fault)
        if not isinstance(version, str) or not version:
            raise ValueError("version is a text")
        if fault is not None and fault not in FAULTS:
            raise ValueError(f"fault is one of {', '.join(FAULTS)} or null")
        with self._lock:
            self.version, self.fault = version, fault
        return {"version": version, "fault": fault}

    def version_reply(self) -> str:
        with self._lock:
            version = self.version
        game_file = element("gameFile", text_element("fileName", FILE_NAME) + text_element("fileVersion", version))
        return "<?xml version='1.0' encoding='UTF-8'?>" + element("info", element("row", game_file))

    def download(self) -> tuple[bytes, str | None]:
        """The container to send and the fault to play while sending it; no source, no bytes."""
        if self.source is None:
            raise LookupError("the server was started without a module")
        with self._lock:
            version, fault = self.version, self.fault
        if fault == "older":
            return self._container(OLDER_VERSION, "publisher"), fault
        if fault == "foreign-key":
            return self._container(version, "foreign"), fault
        container = self._container(version, "publisher")
        if fault == "tampered":
            middle = len(container) // 2
            container = container[:middle] + bytes([container[middle] ^ 0x01]) + container[middle + 1 :]
        return container, fault

    def _container(self, version: str, signer: str) -> bytes:
        with self._lock:
            built = self._built.get((version, signer))
            if built is None:
                built = self._pack(version, self._key_of(signer))
                self._built[(version, signer)] = built
        return built

    def _key_of(self, signer: str) -> Path:
        if signer == "publisher":
            return self.source.secret_key
        secret = Path(self._folder.name) / "foreign.secret"
        if not secret.exists():
            self._run("keygen", str(secret), str(Path(self._folder.name) / "foreign.public"))
        return secret

    def _pack(self, version: str, key: Path) -> bytes:
        out = Path(self._folder.name) / f"{version}-{key.stem}.zmod"
        self._run("pack", str(key), version, str(self.source.payload), str(out))
        return out.read_bytes()

    def _run(self, *arguments: str) -> None:
        subprocess.run([str(self.source.packer), *arguments], check=True, capture_output=True, timeout=PACK_TIMEOUT)


def send_download(handler, container: bytes, fault: str | None) -> None:
    """Writes the download to an HTTP handler, playing the fault."""
    total = HUGE_TOTAL if fault == "huge" else len(container)
    handler.send_response(200)
    handler.send_header("Content-Type", "application/octet-stream")
    handler.send_header("Content-Length", str(total))
    if fault in ("dropped", "huge"):
        handler.send_header("Connection", "close")
        handler.close_connection = True
    handler.end_headers()
    if fault in ("dropped", "huge"):
        handler.wfile.write(container[: len(container) // 2])
        handler.wfile.flush()
        return
    if fault == "trickle":
        chunk = max(1, len(container) // TRICKLE_STEPS)
        for start in range(0, len(container), chunk):
            handler.wfile.write(container[start : start + chunk])
            handler.wfile.flush()
            time.sleep(TRICKLE_PAUSE)
        return
    handler.wfile.write(container)
