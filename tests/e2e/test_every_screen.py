"""Every screen and dialog of the client, opened by a player's taps and drawn: the catalogue
(screen_catalogue.py) names each view class of the game code with the test that opens it and
its kept pictures, and a view class without an entry there fails this test."""

from __future__ import annotations

import importlib
import re
import unittest
from pathlib import Path

import screen_catalogue as catalogue

HERE = Path(__file__).resolve().parent
REFERENCES = HERE / "reference"
PICTURE_NAME = re.compile(r"""["']([\w{}.\-]+\.png)["']""")


def picture_names_in(module_name: str) -> list[re.Pattern]:
    """The picture names a test module writes, a formatted part standing for any word."""
    text = (HERE / f"{module_name}.py").read_text(encoding="utf-8")
    return [re.compile(re.sub(r"\\\{\w*\\\}", r"\\w+", re.escape(name)) + "$")
            for name in PICTURE_NAME.findall(text)]


class ScreenCatalogueTest(unittest.TestCase):
    """The catalogue against the source: complete, and each entry sound."""

    @classmethod
    def setUpClass(cls):
        cls.views = catalogue.view_classes()
        cls.screens = {entry.name: entry for entry in catalogue.SCREENS}
        cls.parts = {entry.name: entry for entry in catalogue.PARTS}
        cls.entries = [*catalogue.SCREENS, *catalogue.PARTS, *catalogue.BASES, *catalogue.UNREACHABLE]
        cls.names = [entry.name for entry in cls.entries] + list(catalogue.NOT_YET_DRAWN)

    def test_the_scan_finds_the_views_by_their_bases(self):
        # Direct and indirect display bases, a view seam's implementer and a name two headers
        # define all count; a class with another kind of base does not.
        for name in ("LoginInAndriodUI", "FamilyDialogUI", "CreateFamilyUI", "FamilyScreenUI",
                     "HunLiDianTangPane", "TableItemRenderer", "zado/main/MainZov", "loader/main/MainZov"):
            self.assertTrue(name in self.views, name)
        for name in ("GameSocket", "MemfdModuleLoader", "FamilyScreen"):
            self.assertFalse(name in self.views, name)

    def test_every_view_class_has_one_entry_and_every_entry_a_class(self):
        self.assertEqual([], sorted(set(self.views) - set(self.names)),
                         "view classes without an entry in screen_catalogue.py")
        self.assertEqual([], sorted(set(self.names) - set(self.views)),
                         "entries that name no view class of the source")
        self.assertEqual([], sorted({name for name in self.names if self.names.count(name) > 1}),
                         "classes with more than one entry")

    def test_each_screen_names_its_taps_kept_pictures_and_a_test_that_compares_them(self):
        for screen in catalogue.SCREENS:
            with self.subTest(screen.name):
                self.assertTrue(screen.taps and screen.references and screen.tests)
                written = []
                for test in screen.tests:
                    module_name, class_name, method = test.split(".")
                    test_class = getattr(importlib.import_module(module_name), class_name, None)
                    self.assertTrue(callable(getattr(test_class, method, None)), f"no test {test}")
                    written += picture_names_in(module_name)
                for reference in screen.references:
                    self.assertTrue((REFERENCES / reference).is_file(), f"no kept {reference}")
                    self.assertTrue(any(name.match(reference) for name in written),
                                    f"the tests take no picture named {reference}")

    def test_each_part_is_shown_by_a_screen(self):
        shown = set(self.screens) | set(catalogue.NOT_YET_DRAWN)
        for part in catalogue.PARTS:
            with self.subTest(part.name):
                host, seen = part.shown_in, {part.name}
                while host in self.parts and host not in seen:
                    seen.add(host)
                    host = self.parts[host].shown_in
                self.assertIn(host, shown, f"{part.name} leads to no screen")

    def test_each_base_has_a_subclass_and_each_unreachable_view_a_reason(self):
        bases = {base for view in self.views.values() for base in view.bases}
        for base in catalogue.BASES:
            self.assertIn(base.name, bases, f"{base.name} is the base of no view")
        for view in catalogue.UNREACHABLE:
            self.assertTrue(view.why, view.name)


if __name__ == "__main__":
    unittest.main()
