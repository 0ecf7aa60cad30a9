#!/usr/bin/env python3
"""The layer check run over small source trees written for each case."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check_layers.py"


class LayerCheckTest(unittest.TestCase):
    def setUp(self):
        self.fresh_tree()

    def tearDown(self):
        self.temp.cleanup()

    def fresh_tree(self):
        self.temp = tempfile.TemporaryDirectory()
        self.src = pathlib.Path(self.temp.name) / "src"
        self.src.mkdir()

    def write(self, path, *includes):
        file = self.src / path
        file.parent.mkdir(parents=True, exist_ok=True)
        lines = ["#pragma once"] + [f"#include {include}" for include in includes]
        file.write_text("\n".join(lines) + "\n")

    def check(self):
        result = subprocess.run([sys.executable, str(CHECK), str(self.src)],
                                capture_output=True, text=True, check=False)
        return result.returncode, result.stderr

    def assert_fails_with(self, *parts):
        code, errors = self.check()
        self.assertEqual(code, 1)
        for part in parts:
            self.assertIn(part, errors)
        return errors

    def test_includes_down_the_layers_pass(self):
        self.write("platform/loop/EventLoop.h", "<vector>", '"Timer.h"')
        self.write("platform/loop/Timer.h")
        self.write("zado/util/Text.h", '"platform/loop/EventLoop.h"')
        self.write("zado/main/Shell.h", '"zado/util/Text.h"', '"platform/loop/Timer.h"')
        self.write("common/ui/Panel.cpp", '"zado/main/Shell.h"', '"library/Outside.h"')
        self.write("app/zado/main.cpp", '"zado/main/Shell.h"', '"common/ui/Panel.h"')
        self.assertEqual(self.check(), (0, ""))

    def test_an_upward_include_fails_naming_file_and_line(self):
        cases = [
            ("platform/net/Socket.cpp", '"zado/main/MainZov.h"', "platform", "game"),
            ("platform/net/Socket.cpp", '"zado/socketdata/Frame.h"', "platform", "model"),
            ("platform/net/Socket.cpp", "<app/zado/Options.h>", "platform", "app"),
            ("zado/entity/User.h", '"common/ui/Panel.h"', "model", "game"),
            ("zado/util/Text.cpp", '"zado/ui/shell/Dialog.h"', "model", "game"),
            ("killrw/Room.cpp", '"app/zado/Options.h"', "game", "app"),
        ]
        for path, include, lower, higher in cases:
            with self.subTest(path=path, include=include):
                self.tearDown()
                self.fresh_tree()
                self.write(include[1:-1])
                self.write(path, '"platform/loop/Timer.h"', include)
                self.assert_fails_with(f"src/{path}:3: includes \"{include[1:-1]}\"",
                                       f"the {lower} layer may not include the {higher} layer")

    def test_folders_including_each_other_fail_with_every_edge(self):
        self.write("zado/main/Shell.cpp", '"zado/main/Shell.h"', '"zado/userplayer/Seat.h"')
        self.write("zado/main/Road.cpp", '"zado/userplayer/Seat.h"')
        self.write("zado/userplayer/Seat.cpp", '"zado/main/Shell.h"')
        errors = self.assert_fails_with()
        self.assertEqual(errors.splitlines(), [
            "folder cycle: src/zado/main -> src/zado/userplayer -> src/zado/main",
            '  src/zado/main/Road.cpp:2: includes "zado/userplayer/Seat.h" (and 1 more)',
            '  src/zado/userplayer/Seat.cpp:2: includes "zado/main/Shell.h"',
        ])

    def test_a_longer_cycle_is_reported_once(self):
        self.write("common/a/A.h", '"common/b/B.h"')
        self.write("common/b/B.h", '"common/c/C.h"')
        self.write("common/c/C.h", '"common/a/A.h"')
        errors = self.assert_fails_with(
            "src/common/a -> src/common/b -> src/common/c -> src/common/a")
        self.assertEqual(errors.count("folder cycle"), 1)

    def test_an_include_found_beside_the_file_counts_as_that_folder(self):
        self.write("common/a/A.cpp", '"../b/B.h"')
        self.write("common/b/B.h")
        self.write("common/b/B.cpp", '"common/a/A.h"')
        self.write("common/a/A.h")
        self.assert_fails_with("src/common/a -> src/common/b -> src/common/a")

    def test_a_generated_header_counts_as_its_folder(self):
        self.write("zado/util/Words.cpp", '"zado/util/WordsData.inc"')
        self.write("platform/xml/Xml.cpp", '"zado/util/WordsData.inc"')
        self.assert_fails_with("the platform layer may not include the model layer")

    def test_accepted_cycles_pass_until_another_folder_joins_them(self):
        self.write("zado/entity/User.cpp", '"zado/util/Grade.h"')
        self.write("zado/util/Config.h", '"zado/entity/Config.h"')
        self.assertEqual(self.check(), (0, ""))
        self.write("zado/util/Grade.h", '"zado/socketdata/Kind.h"')
        self.write("zado/socketdata/Kind.h", '"zado/entity/Config.h"')
        errors = self.assert_fails_with(
            "src/zado/entity -> src/zado/util -> src/zado/socketdata")
        self.assertEqual(errors.count("folder cycle"), 1)

    def test_a_pair_that_is_not_accepted_fails(self):
        self.write("platform/display/Bitmap.h", '"platform/render/Frame.h"')
        self.write("platform/render/Frame.h", '"platform/display/Stage.h"')
        self.write("platform/display/Stage.h")
        self.assert_fails_with("src/platform/display -> src/platform/render -> src/platform/display")


if __name__ == "__main__":
    unittest.main()
