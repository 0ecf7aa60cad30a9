#!/usr/bin/env python3
"""Fails when a source file includes a higher layer or when source folders include each other.

Layers, lowest first: platform, model, game, app. A file may include its own layer and the
layers below it. Inside the game layer the zado code keeps its own order, lowest first: shared
widgets and dialogs, screens, controllers, the shell; a file there may include its own rung
and the rungs below it. A folder is the directory of a file; an include of "a/b/C.h" from a file in
x/y is an edge x/y -> a/b, and any cycle of such edges is an error unless it is listed below.

Usage: check_layers.py [source-root]   (default: the repository's src folder)
"""

import collections
import pathlib
import re
import sys

LAYER_NAMES = ["platform", "model", "game", "app"]

# Folders (relative to the source root) whose files belong to a layer other than "game";
# every other folder is game code.
LAYER_OF_FOLDER_PREFIX = [
    ("platform", "platform"),
    ("zado/util", "model"),
    ("zado/entity", "model"),
    ("zado/socketdata", "model"),
    ("zado/web", "model"),
    ("app", "app"),
]

GAME_RUNG_NAMES = ["shared widgets and dialogs", "screens", "controllers", "shell"]

# The rungs of the zado game code; the longest matching prefix decides, so a new screen folder
# under zado/ui is a screen and a new folder elsewhere under zado is shared until it is placed.
# Game folders outside zado (the channel kit, the figure drawing) keep to the layers only.
GAME_RUNG_OF_FOLDER_PREFIX = [
    ("zado", "shared widgets and dialogs"),
    ("zado/ui", "screens"),
    ("zado/ui/shell", "shared widgets and dialogs"),
    ("zado/userplayer", "controllers"),
    ("zado/community", "controllers"),
    ("zado/main", "shell"),
]

# Cycles we live with for now; each names the folders that include each other.
ACCEPTED_CYCLES = [
    # Util helpers read the game settings record; the user record formats through util.
    frozenset({"zado/entity", "zado/util"}),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*(["<])([^">]+)[">]')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inc"}


class Include:
    def __init__(self, file, line, text, folder):
        self.file = file
        self.line = line
        self.text = text
        self.folder = folder

    def where(self):
        return f'{self.file}:{self.line}: includes "{self.text}"'


def in_folder(folder, prefix):
    return folder == prefix or folder.startswith(prefix + "/")


def layer_of(folder):
    for prefix, layer in LAYER_OF_FOLDER_PREFIX:
        if in_folder(folder, prefix):
            return layer
    return "game"


def game_rung_of(folder):
    """The folder's rung inside the game layer, or None for a folder that has none."""
    found = [(prefix, rung) for prefix, rung in GAME_RUNG_OF_FOLDER_PREFIX
             if in_folder(folder, prefix)]
    return max(found, key=lambda entry: len(entry[0]))[1] if found else None


def included_folder(root, source, text, quoted, top_folders):
    """The folder (relative to root) that an include names, or None outside the tree.

    Like the compiler, a quoted include is looked up beside the including file first, then
    from the source root; a file generated into the build tree still counts as its folder's.
    """
    beside = (source.parent / text).resolve()
    if quoted and beside.is_file() and beside.is_relative_to(root):
        return beside.parent.relative_to(root).as_posix()
    if "/" not in text or text.startswith("."):
        return None
    folder = pathlib.PurePosixPath(text).parent.as_posix()
    return folder if folder.split("/")[0] in top_folders else None


def scan(root):
    root = root.resolve()
    top_folders = {entry.name for entry in root.iterdir() if entry.is_dir()}
    includes = []
    for source in sorted(root.rglob("*")):
        if source.suffix not in SOURCE_SUFFIXES or not source.is_file():
            continue
        shown = source.relative_to(root.parent).as_posix()
        folder = source.parent.relative_to(root).as_posix()
        text = source.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), start=1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quoted, name = match.group(1) == '"', match.group(2)
            target = included_folder(root, source, name, quoted, top_folders)
            if target is not None:
                includes.append((folder, Include(shown, number, name, target)))
    return includes


def upward_includes(includes):
    errors = []
    for folder, include in includes:
        own, theirs = layer_of(folder), layer_of(include.folder)
        if LAYER_NAMES.index(theirs) > LAYER_NAMES.index(own):
            errors.append(f"{include.where()}: the {own} layer may not include the {theirs} layer")
        elif own == theirs == "game":
            errors += upward_in_game(include, game_rung_of(folder), game_rung_of(include.folder))
    return errors


def upward_in_game(include, own, theirs):
    if own is None or theirs is None:
        return []
    if GAME_RUNG_NAMES.index(theirs) <= GAME_RUNG_NAMES.index(own):
        return []
    return [f"{include.where()}: the game layer's {own} may not include its {theirs}"]


def shortest_path(edges, start, goal):
    previous = {start: None}
    queue = collections.deque([start])
    while queue:
        folder = queue.popleft()
        if folder == goal:
            path = []
            while folder is not None:
                path.append(folder)
                folder = previous[folder]
            return path[::-1]
        for nxt in sorted(edges[folder]):
            if nxt not in previous:
                previous[nxt] = folder
                queue.append(nxt)
    return None


def canonical(cycle):
    """The cycle rotated to start at its smallest folder, so each is reported once."""
    start = cycle.index(min(cycle))
    return tuple(cycle[start:] + cycle[:start])


def folder_cycles(includes, root_name):
    """The shortest cycle through each folder edge that lies on one, minus the accepted ones."""
    edges = collections.defaultdict(dict)
    for folder, include in includes:
        if include.folder != folder:
            edges[folder].setdefault(include.folder, []).append(include)
    cycles = set()
    for source in list(edges):
        for target in list(edges[source]):
            back = shortest_path(edges, target, source)
            if back is not None:
                cycles.add(canonical([source] + back[:-1]))
    errors = []
    for cycle in sorted(cycles):
        if frozenset(cycle) in ACCEPTED_CYCLES:
            continue
        shown = " -> ".join(f"{root_name}/{folder}" for folder in cycle + (cycle[0],))
        lines = [f"folder cycle: {shown}"]
        for source, target in zip(cycle, cycle[1:] + cycle[:1]):
            found = edges[source][target]
            more = f" (and {len(found) - 1} more)" if len(found) > 1 else ""
            lines.append(f"  {found[0].where()}{more}")
        errors.append("\n".join(lines))
    return errors


def main(argv):
    default = pathlib.Path(__file__).resolve().parent.parent / "src"
    root = pathlib.Path(argv[1]) if len(argv) > 1 else default
    if not root.is_dir():
        print(f"check_layers: no source folder at {root}", file=sys.stderr)
        return 2
    includes = scan(root)
    errors = upward_includes(includes) + folder_cycles(includes, root.resolve().name)
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
