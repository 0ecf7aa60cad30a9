"""The game socket's wire format, from the server's side.

Client messages arrive as UTF-8 XML texts, each ended by one line feed, after an
optional HTTP-like preamble at the very start of a connection. Server messages
are XML texts whose fields stand inside a group element, each followed by the
end marker "</over>".
"""

from __future__ import annotations

import json
import re
from dataclasses import dataclass, field
from pathlib import Path

from . import xmldoc
from .shape import FieldSpec, Group, check_group, read_group

END_MARKER = "</over>"
PREAMBLE_END = b"\r\n\r\n"
PREAMBLE_SHAPE = re.compile(r"GET / HTTP/1\.1\r\nHost:[^\s:]+:\d+\r\n\r\n")
DEFAULT_GROUP = "data"

_KINDS_FILE = Path(__file__).with_name("client_kinds.json")


@dataclass(frozen=True)
class KindSpec:
    wrapper: str
    fields: list[FieldSpec]


def load_client_kinds(path: Path = _KINDS_FILE) -> dict[str, KindSpec]:
    """The client's outgoing kinds that the server checks field by field."""
    table = json.loads(path.read_text(encoding="utf-8"))
    return {
        kind: KindSpec(entry["wrapper"], [FieldSpec(name, form) for name, form in entry["fields"]])
        for kind, entry in table.items()
        if not kind.startswith("//")
    }


@dataclass
class Frame:
    """One unit the client wrote: a message text, or the preamble."""

    text: str
    preamble: bool = False
    problems: list[str] = field(default_factory=list)


class FrameReader:
    """Cuts the client's byte stream into frames as they complete."""

    def __init__(self):
        self._buffer = b""
        self._at_start = True

    def feed(self, data: bytes) -> list[Frame]:
        self._buffer += data
        frames = []
        if self._at_start:
            preamble = self._take_preamble()
            if preamble is None:
                return frames
            if preamble:
                frames.append(preamble)
            self._at_start = False
        while b"\n" in self._buffer:
            line, self._buffer = self._buffer.split(b"\n", 1)
            frames.append(_decode_line(line))
        return frames

    @property
    def pending(self) -> bytes:
        """Bytes after the last line feed: a message still on its way."""
        return self._buffer

    def _take_preamble(self) -> Frame | bool | None:
        """The preamble frame, False when the stream has none, None if undecided."""
        if not self._buffer:
            return None
        if not b"GET ".startswith(self._buffer[:4]):
            return False
        if len(self._buffer) < 4:
            return None
        end = self._buffer.find(PREAMBLE_END)
        if end < 0:
            return None
        raw = self._buffer[: end + len(PREAMBLE_END)]
        self._buffer = self._buffer[end + len(PREAMBLE_END) :]
        text = raw.decode("utf-8", errors="replace")
        problems = [] if PREAMBLE_SHAPE.fullmatch(text) else ["the preamble is not 'GET / HTTP/1.1\\r\\nHost:HOST:PORT\\r\\n\\r\\n'"]
        return Frame(text, preamble=True, problems=problems)


def _decode_line(line: bytes) -> Frame:
    problems = []
    try:
        text = line.decode("utf-8")
    except UnicodeDecodeError as error:
        text = line.decode("utf-8", errors="replace")
        problems.append(f"not UTF-8: {error.reason} at byte {error.start}")
    if text.endswith("\r"):
        problems.append("the line ends with a carriage return before its line feed")
    return Frame(text, problems=problems)


@dataclass
class ClientMessage:
    kind: str | None
    group: Group
    raw: str
    problems: list[str]
    checked: bool

    def as_json(self) -> dict:
        return {
            "kind": self.kind,
            "wrapper": self.group.name,
            "fields": self.group.as_json(),
            "raw": self.raw,
            "problems": self.problems,
            "checked": self.checked,
        }


def parse_client_message(frame: Frame, kinds: dict[str, KindSpec]) -> ClientMessage:
    """Reads one client frame; a kind in the table is checked field by field."""
    problems = list(frame.problems)
    try:
        document = xmldoc.parse(frame.text)
    except xmldoc.XmlError as error:
        return ClientMessage(None, Group(None, [], {}), frame.text, problems + [f"not XML: {error}"], False)
    group, shape_problems = read_group(document, strict_layout=True)
    problems += shape_problems
    kind = document.root.name
    spec = kinds.get(kind)
    if spec is not None:
        problems += check_group(group, spec.wrapper, spec.fields, strict_forms=True)
    return ClientMessage(kind, group, frame.text, problems, spec is not None)


def build_server_message(
    kind: str,
    groups: list[list[tuple[str, object]]],
    group_name: str = DEFAULT_GROUP,
    as_cdata: bool = False,
) -> str:
    """A server message with its end marker; each group of fields becomes one element."""
    body = "".join(
        xmldoc.element(group_name, "".join(xmldoc.text_element(name, value, as_cdata) for name, value in fields))
        for fields in groups
    )
    return xmldoc.element(kind, body) + END_MARKER
