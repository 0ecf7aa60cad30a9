"""A small XML document model that keeps what the wire formats care about.

The standard ElementTree forgets whether a value came as character data or as a
CDATA section and whether the document carried a declaration; both are part of
the formats the client must write, so documents are read with expat directly.
"""

from __future__ import annotations

from dataclasses import dataclass, field
from xml.parsers import expat


class XmlError(ValueError):
    """The text is no well-formed XML document."""


@dataclass
class Text:
    value: str
    cdata: bool


@dataclass
class Element:
    name: str
    attributes: dict[str, str] = field(default_factory=dict)
    children: list[Element | Text] = field(default_factory=list)

    @property
    def elements(self) -> list[Element]:
        return [child for child in self.children if isinstance(child, Element)]

    @property
    def texts(self) -> list[Text]:
        return [child for child in self.children if isinstance(child, Text)]

    @property
    def value(self) -> str:
        """All character data directly inside, CDATA sections joined in order."""
        return "".join(text.value for text in self.texts)

    @property
    def form(self) -> str:
        """"cdata", "text", "mixed" or "empty": how the value was written."""
        kinds = {text.cdata for text in self.texts}
        if not kinds:
            return "empty"
        if kinds == {True}:
            return "cdata"
        if kinds == {False}:
            return "text"
        return "mixed"


@dataclass
class Document:
    root: Element
    has_declaration: bool


def parse(text: str) -> Document:
    """Parses a whole document; raises XmlError with expat's reason."""
    builder = _Builder()
    try:
        builder.parser.Parse(text, True)
    except expat.ExpatError as error:
        raise XmlError(str(error)) from None
    return Document(builder.root, builder.declared)


class _Builder:
    def __init__(self):
        self.parser = expat.ParserCreate()
        self.parser.StartElementHandler = self._start
        self.parser.EndElementHandler = self._end
        self.parser.CharacterDataHandler = self._characters
        self.parser.StartCdataSectionHandler = self._start_cdata
        self.parser.EndCdataSectionHandler = self._end_cdata
        self.parser.XmlDeclHandler = self._declaration
        self.stack: list[Element] = []
        self.root: Element | None = None
        self.declared = False
        self.in_cdata = False

    def _start(self, name, attributes):
        element = Element(name, dict(attributes))
        if self.stack:
            self.stack[-1].children.append(element)
        else:
            self.root = element
        self.stack.append(element)

    def _end(self, _name):
        self.stack.pop()

    def _characters(self, data):
        if not self.stack:
            return
        children = self.stack[-1].children
        # expat hands one run of text over in several calls: join them, so that
        # each CDATA section and each run of character data is one piece.
        last = children[-1] if children else None
        if self.in_cdata or (isinstance(last, Text) and not last.cdata):
            last.value += data
        else:
            children.append(Text(data, False))

    def _start_cdata(self):
        # Added at once, so that an empty section still counts as one.
        self.stack[-1].children.append(Text("", True))
        self.in_cdata = True

    def _end_cdata(self):
        self.in_cdata = False

    def _declaration(self, *_args):
        self.declared = True


def escape(value: str) -> str:
    return (
        value.replace("&", "&amp;")
        .replace("<", "&lt;")
        .replace(">", "&gt;")
        .replace('"', "&quot;")
    )


def cdata(value: str) -> str:
    """A CDATA section for any value: "]]>" is split over two sections."""
    return "<![CDATA[" + value.replace("]]>", "]]]]><![CDATA[>") + "]]>"


def element(name: str, content: str = "", attributes: dict[str, str] | None = None) -> str:
    """One element whose content is already XML text."""
    attrs = "".join(f' {key}="{escape(str(val))}"' for key, val in (attributes or {}).items())
    return f"<{name}{attrs}>{content}</{name}>"


def text_element(name: str, value: object, as_cdata: bool = False) -> str:
    text = as_text(value)
    return element(name, cdata(text) if as_cdata else escape(text))


def as_text(value: object) -> str:
    """The wire text of a JSON value: numbers in decimal, booleans as words."""
    if value is None:
        return ""
    if isinstance(value, bool):
        return "true" if value else "false"
    return str(value)
