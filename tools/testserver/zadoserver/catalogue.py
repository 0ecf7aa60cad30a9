"""The figure catalogue: 36 named lists of rows, served in pages."""

from __future__ import annotations

import json
from dataclasses import dataclass, field
from pathlib import Path

_PART_KINDS = [
    "Suit", "Clothes", "Trousers", "Shoes", "Eyes", "Nose", "Mouth", "Ears", "Hair",
    "ErHuan", "XiangLian", "WeiJin", "WenShen", "ShiPin", "NeiShiPin",
]
# Wire names by catalogue position: fifteen male lists, the same fifteen
# female lists, then three pairs that alternate male and female.
LIST_NAMES = (
    [f"nan{kind}Arr" for kind in _PART_KINDS]
    + [f"nv{kind}Arr" for kind in _PART_KINDS]
    + [f"{sex}{kind}Arr" for kind in ("No", "SuitHasBeard", "SuitHasOnMouth") for sex in ("nan", "nv")]
)
NEXT_LIST = "next"


@dataclass
class Catalogue:
    version: str = "1"
    page_size: int = 50
    lists: dict[str, list[str]] = field(default_factory=dict)

    @classmethod
    def from_json(cls, data: dict) -> Catalogue:
        lists = data.get("lists", {})
        unknown = set(lists) - set(LIST_NAMES)
        if unknown:
            raise ValueError(f"unknown catalogue lists {sorted(unknown)}")
        page_size = int(data.get("pageSize", 50))
        if page_size < 1:
            raise ValueError("a catalogue page holds at least one row")
        return cls(str(data.get("version", "1")), page_size, {name: list(rows) for name, rows in lists.items()})

    @classmethod
    def load(cls, path: Path) -> Catalogue:
        return cls.from_json(json.loads(Path(path).read_text(encoding="utf-8")))

    def _rows(self) -> list[tuple[str, str]]:
        return [(name, row) for name in LIST_NAMES for row in self.lists.get(name, [])]

    @property
    def page_count(self) -> int:
        return max(1, -(-len(self._rows()) // self.page_size))

    def page(self, number: int) -> tuple[list[tuple[str, list[str]]], str | None]:
        """The lists of page `number` (from 1) with their rows, and the
        continuation value for the next page (None on the last page)."""
        if not 1 <= number <= self.page_count:
            return [], None
        start = (number - 1) * self.page_size
        grouped: list[tuple[str, list[str]]] = []
        for name, row in self._rows()[start : start + self.page_size]:
            if not grouped or grouped[-1][0] != name:
                grouped.append((name, []))
            grouped[-1][1].append(row)
        # The client asks for the page after the number it sends.
        return grouped, str(number) if number < self.page_count else None
