"""The voice rooms' media server for end-to-end tests: nginx with its RTMP module.

nginx runs in the foreground from a folder of its own (configuration, pid file and logs),
on a free loopback port, and goes with the object. nginx takes an application with its
instance as one name, so every table's voice room "<project>/gameRoom_<table>" is an
application of its own, live.
"""

from __future__ import annotations

import ctypes
import os
import re
import shutil
import signal
import socket
import subprocess
import threading
import time
from pathlib import Path

# Where Debian's libnginx-mod-rtmp puts the module; ZADO_NGINX_RTMP_MODULE names another.
DEFAULT_MODULE = "/usr/lib/nginx/modules/ngx_rtmp_module.so"
START_TIMEOUT = 5.0
STOP_TIMEOUT = 3.0
PR_SET_PDEATHSIG = 1


def _nginx() -> str | None:
    return os.environ.get("ZADO_NGINX") or shutil.which("nginx") or shutil.which("nginx", path="/usr/sbin")


def _module() -> str:
    return os.environ.get("ZADO_NGINX_RTMP_MODULE", DEFAULT_MODULE)


def missing() -> str | None:
    """Why no media server can start here, or None when it can."""
    if _nginx() is None:
        return "nginx is not installed"
    if not Path(_module()).is_file():
        return f"the nginx RTMP module is not installed ({_module()})"
    return None


def _end_with_parent() -> None:
    """In the child before nginx starts: it gets SIGTERM when the test process goes."""
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def _free_port() -> int:
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class MediaServer:
    """nginx serving the voice rooms of tables 1 to `tables` under `project`."""

    def __init__(self, workdir: Path, project: str = "zado", tables: int = 60):
        self.folder = Path(workdir) / "media"
        self.project = project
        self.tables = tables
        self.port = 0
        self._process: subprocess.Popen | None = None

    @property
    def address(self) -> str:
        """The address a room row hands out: host:port."""
        return f"127.0.0.1:{self.port}"

    def start(self) -> MediaServer:
        reason = missing()
        if reason is not None:
            raise RuntimeError(reason)
        self.folder.mkdir(parents=True, exist_ok=True)
        self.port = _free_port()
        rooms = "".join(f"    application {self.project}/gameRoom_{table} {{ live on; }}\n"
                        for table in range(1, self.tables + 1))
        config = self.folder / "nginx.conf"
        log = self.folder / "error.log"
        config.write_text(f"load_module {_module()};\ndaemon off;\nmaster_process off;\n"
                          f"error_log {log} info;\npid {self.folder / 'nginx.pid'};\n"
                          "events { worker_connections 64; }\n"
                          f"rtmp {{ server {{ listen 127.0.0.1:{self.port};\n{rooms}}} }}\n",
                          encoding="utf-8")
        self._process = subprocess.Popen([_nginx(), "-p", str(self.folder), "-c", str(config), "-e", str(log)],
                                         stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL, preexec_fn=_end_with_parent)
        deadline = time.monotonic() + START_TIMEOUT
        while time.monotonic() < deadline:
            if self._process.poll() is not None:
                break
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=0.2).close()
                return self
            except OSError:
                time.sleep(0.05)
        self.stop()
        raise RuntimeError(f"nginx did not listen on port {self.port}: {self.log_tail()}")

    def stop(self) -> None:
        if self._process is None:
            return
        self._process.terminate()
        try:
            self._process.wait(STOP_TIMEOUT)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()
        self._process = None

    def log_tail(self, lines: int = 20) -> str:
        log = self.folder / "error.log"
        return "\n".join(log.read_text(errors="replace").splitlines()[-lines:]) if log.is_file() else ""

    def publishing_stopped(self, stream: str) -> bool:
        """Whether the connection that published the stream last has closed that stream (or
        gone) since: nginx logs each as "*<connection> publish: name='<stream>'", and then
        "*<connection> closeStream" or "disconnect"."""
        lines = self.log_tail(1_000_000).splitlines()
        published = [index for index, line in enumerate(lines) if f"publish: name='{stream}'" in line]
        if not published:
            return False
        connection = re.search(r"\*(\d+) publish", lines[published[-1]]).group(1)
        ended = re.compile(rf"\*{connection} (closeStream|disconnect)")
        return any(ended.search(line) for line in lines[published[-1] + 1:])

    def __enter__(self) -> MediaServer:
        return self.start()

    def __exit__(self, *_) -> None:
        self.stop()


class HostileMediaServer:
    """A media server that turns on the client, for the voice link's worst cases: it takes
    every connection and trickles the handshake one byte every two seconds ("trickle"), says
    nothing at all ("silence"), or accepts the connect and then floods it with sound
    ("flood"). `reached` is set once a client is in the state the behaviour is about."""

    BEHAVIOURS = ("trickle", "silence", "flood")
    HANDSHAKE_BLOCK = 1536

    def __init__(self, behaviour: str):
        if behaviour not in self.BEHAVIOURS:
            raise ValueError(behaviour)
        self.behaviour = behaviour
        self.reached = threading.Event()
        self._stopping = threading.Event()
        self._listener = socket.create_server(("127.0.0.1", 0))
        self._listener.settimeout(0.1)
        self._peers: list[socket.socket] = []
        self._threads: list[threading.Thread] = []

    @property
    def address(self) -> str:
        return f"127.0.0.1:{self._listener.getsockname()[1]}"

    def start(self) -> HostileMediaServer:
        accepting = threading.Thread(target=self._accept, daemon=True)
        accepting.start()
        self._threads.append(accepting)
        return self

    def stop(self) -> None:
        self._stopping.set()
        for peer in self._peers:
            peer.close()
        for thread in self._threads:
            thread.join(STOP_TIMEOUT)
        self._listener.close()

    def _accept(self) -> None:
        while not self._stopping.is_set():
            try:
                peer, _ = self._listener.accept()
            except (TimeoutError, OSError):
                continue
            self._peers.append(peer)
            serving = threading.Thread(target=self._serve, args=(peer,), daemon=True)
            serving.start()
            self._threads.append(serving)

    def _serve(self, peer: socket.socket) -> None:
        try:
            getattr(self, f"_{self.behaviour}")(peer)
        except OSError:
            pass

    def _silence(self, peer: socket.socket) -> None:
        self.reached.set()
        self._stopping.wait()

    def _trickle(self, peer: socket.socket) -> None:
        self.reached.set()
        for byte in b"\x03" + bytes(2 * self.HANDSHAKE_BLOCK):
            peer.sendall(bytes([byte]))
            if self._stopping.wait(2.0):
                return

    def _flood(self, peer: socket.socket) -> None:
        received = b""
        while len(received) < 1 + self.HANDSHAKE_BLOCK:
            received += self._receive(peer)
        peer.sendall(b"\x03" + bytes(2 * self.HANDSHAKE_BLOCK))
        while b"connect" not in received:
            received += self._receive(peer)
        accepted = b"\x02\x00\x07_result\x00\x3f\xf0" + bytes(6) + b"\x05\x05"
        peer.sendall(_message(3, 20, 0, accepted))
        sound = _message(4, 8, 1, b"\xb2" + bytes(60)) * 1000
        self.reached.set()
        while not self._stopping.is_set():
            peer.sendall(sound)

    def _receive(self, peer: socket.socket) -> bytes:
        if self._stopping.is_set():
            raise OSError("stopped")
        chunk = peer.recv(65536)
        if not chunk:
            raise OSError("the client went")
        return chunk


def _message(chunk_stream: int, kind: int, stream_id: int, body: bytes) -> bytes:
    """One RTMP message of at most one chunk (128 bytes), with a full header."""
    return (bytes([chunk_stream]) + bytes(3) + len(body).to_bytes(3, "big") + bytes([kind])
            + stream_id.to_bytes(4, "little") + body)
