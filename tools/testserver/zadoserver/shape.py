"""Reading and checking the one-group documents that the client writes.

Both the web requests (root "ROOT", one group of fields) and the game-socket
messages (root named by the kind, one wrapper of fields) share this shape. The
checks name every way in which a document strays from it, so that tests can
assert that the client wrote exactly what the server expects.
"""

from __future__ import annotations

from dataclasses import dataclass

from .xmldoc import Document, Element

PLAIN = "plain"
CDATA = "cdata"


@dataclass(frozen=True)
class FieldSpec:
    name: str
    form: str = PLAIN


@dataclass
class Group:
    """The fields of a document's only group, in document order."""

    name: str | None
    fields: list[tuple[str, str]]
    forms: dict[str, str]

    def value(self, name: str, default: str = "") -> str:
        """The value of the first field of that name."""
        for field_name, value in self.fields:
            if field_name == name:
                return value
        return default

    def as_json(self) -> list[list[str]]:
        return [[name, value] for name, value in self.fields]


def read_group(document: Document, strict_layout: bool) -> tuple[Group, list[str]]:
    """The group under the root, with every departure from the shape.

    With strict_layout even white space between the elements is a problem.
    """
    root = document.root
    problems = []
    if document.has_declaration:
        problems.append("the document has an XML declaration")
    problems += _attribute_problems(root)
    problems += _stray_text_problems(root, strict_layout)
    groups = root.elements
    if not groups:
        return Group(None, [], {}), problems
    if len(groups) > 1:
        problems.append(f"<{root.name}> holds {len(groups)} groups, not one")
    group = groups[0]
    problems += _attribute_problems(group)
    problems += _stray_text_problems(group, strict_layout)
    fields, forms = [], {}
    for field in group.elements:
        problems += _attribute_problems(field)
        if field.elements:
            problems.append(f"field <{field.name}> holds elements")
        fields.append((field.name, field.value))
        forms.setdefault(field.name, field.form)
    return Group(group.name, fields, forms), problems


def check_group(group: Group, name: str, specs: list[FieldSpec], strict_forms: bool) -> list[str]:
    """Problems of a group against its expected name and fields.

    With strict_forms a plain field written as CDATA is a problem too; without
    it only the fields marked CDATA must be CDATA.
    """
    problems = []
    if group.name != name:
        problems.append(f"group is <{group.name}>, expected <{name}>")
    names = [field_name for field_name, _ in group.fields]
    expected = [spec.name for spec in specs]
    if names != expected:
        problems.append(f"fields are {names}, expected {expected}")
    for spec in specs:
        form = group.forms.get(spec.name)
        if form is None or form == "empty":
            continue
        if spec.form == CDATA and form != "cdata":
            problems.append(f"field <{spec.name}> is written as {form}, expected CDATA")
        elif spec.form == PLAIN and strict_forms and form != "text":
            problems.append(f"field <{spec.name}> is written as {form}, expected plain text")
    return problems


def _attribute_problems(element: Element) -> list[str]:
    if element.attributes:
        return [f"<{element.name}> has attributes {sorted(element.attributes)}"]
    return []


def _stray_text_problems(element: Element, strict_layout: bool) -> list[str]:
    for text in element.texts:
        if text.value.strip() or (strict_layout and text.value):
            return [f"<{element.name}> holds text beside its elements"]
    return []
