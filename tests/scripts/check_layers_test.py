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

    def assert_include_fails_alone(self, path, allowed, include, error):
        """In a tree of its own, path's allowed include passes and its include on line 3 fails."""
        with self.subTest(path=path, include=include):
            self.tearDown()
            self.fresh_tree()
            self.write(include[1:-1])
            self.write(path, allowed, include)
            self.assert_fails_with(f"src/{path}:3: includes \"{include[1:-1]}\"", error)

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
            self.assert_include_fails_alone(path, '"platform/loop/Timer.h"', include,
                                            f"the {lower} layer may not include the {higher} layer")

    def test_the_game_code_includes_down_its_rungs(self):
        self.write("zado/ui/shell/Dialog.h", '"zado/common/Prompt.h"', '"killrw/Figure.h"')
        self.write("zado/common/Prompt.h", '"zado/roles/Feedback.h"')
        self.write("zado/ui/lobby/Hall.h", '"zado/ui/shell/Dialog.h"', '"zado/web/Poster.h"')
        self.write("zado/ui/table/Pane.h", '"zado/ui/lobby/Hall.h"', '"zado/roles/Feedback.h"')
        self.write("zado/ui/wardrobe/Closet.h", '"zado/ui/table/Pane.h"')
        self.write("zado/userplayer/Engine.h", '"zado/ui/table/Pane.h"', '"zado/sound/Cue.h"')
        self.write("zado/main/Shell.h", '"zado/userplayer/Engine.h"', '"zado/ui/shell/Dialog.h"')
        self.write("killrw/Figure.h", '"common/ui/Panel.h"')
        self.assertEqual(self.check(), (0, ""))

    def test_an_upward_include_inside_the_game_code_fails(self):
        cases = [
            ("zado/ui/table/Pane.cpp", '"zado/userplayer/Engine.h"', "screens", "controllers"),
            ("zado/ui/wardrobe/Closet.cpp", '"zado/userplayer/Seat.h"', "screens", "controllers"),
            ("zado/ui/lobby/Hall.cpp", '"zado/main/LoginRoad.h"', "screens", "shell"),
            ("zado/ui/shell/Dialog.cpp", '"zado/ui/lobby/Hall.h"',
             "shared widgets and dialogs", "screens"),
            ("zado/roles/Feedback.h", '"zado/main/MainZov.h"', "shared widgets and dialogs", "shell"),
            ("zado/userplayer/Engine.cpp", '"zado/main/Shell.h"', "controllers", "shell"),
        ]
        for path, include, lower, higher in cases:
            self.assert_include_fails_alone(path, '"zado/ui/shell/Dialog.h"', include,
                                            f"the game layer's {lower} may not include its {higher}")

    def test_folders_including_each_other_fail_with_every_edge(self):
        self.write("zado/ui/lobby/Hall.cpp", '"zado/ui/lobby/Hall.h"', '"zado/ui/table/Seat.h"')
        self.write("zado/ui/lobby/Road.cpp", '"zado/ui/table/Seat.h"')
        self.write("zado/ui/table/Seat.cpp", '"zado/ui/lobby/Hall.h"')
        errors = self.assert_fails_with()
        self.assertEqual(errors.splitlines(), [
            "folder cycle: src/zado/ui/lobby -> src/zado/ui/table -> src/zado/ui/lobby",
            '  src/zado/ui/lobby/Hall.cpp:3: includes "zado/ui/table/Seat.h" (and 1 more)',
            '  src/zado/ui/table/Seat.cpp:2: includes "zado/ui/lobby/Hall.h"',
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
