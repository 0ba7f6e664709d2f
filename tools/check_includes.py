#!/usr/bin/env python3
"""Checks that includes between the folders of src/ point only the way that the tables below allow.

usage: check_includes.py [SOURCE_FOLDER]
"""

import re
import sys
from pathlib import Path

FEATURES = ["battle", "weapons", "screens", "hangar", "economy", "online", "editors"]

# Lowest first. A folder may include its own layer and those below it.
LAYERS = [["engine"], ["services"], ["data"], FEATURES, ["content"], ["apps"]]
LAYER_OF = {folder: number for number, layer in enumerate(LAYERS) for folder in layer}
FOLDERS = {*LAYER_OF, "server"}

# The fighting knows the other feature folders only through these headers.
COMBAT = ["battle", "weapons"]
COMBAT_GATES = [
    "screens/hud/game_ui.h",
    "screens/results/level_finish.h",
    "screens/results/result_ui.h",
    "screens/results/result_multi_ui.h",
    "screens/boot/loading_scene.h",
    "screens/boot/scene_names.h",
    "screens/modes/endless_ui_mode.h",  # the endless missions
    "screens/pages/ui_server.h",  # the page stack
    "screens/pages/page_names.h",
]

# All that the server shares with the game: the wire protocol, and the log.
SERVER_SHARES = ("services/protocol/", "engine/core/log.h")

INCLUDE = re.compile(r'\s*#\s*include\s*(["<])([^">]+)')


def objection(folder, header):
    """Why a file in `folder` may not include `header`, or None if it may."""
    target = header.split("/")[0]
    if target not in FOLDERS or ".." in header:
        return "includes are written from src/"
    if folder in (target, "apps"):
        return None
    if folder == "server":
        return None if header.startswith(SERVER_SHARES) else "the server shares only the protocol"
    if target == "server":
        return "only apps/ may include the server"
    if LAYER_OF[target] > LAYER_OF[folder]:
        return f"{target}/ is above {folder}/; raise an event instead"
    if target == "editors" and folder in FEATURES:
        return "no feature may include editors/"
    if folder in COMBAT and target in FEATURES and target not in COMBAT:
        return None if header in COMBAT_GATES else f"{folder}/ reaches {target}/ only by its gates"
    return None


def problems(source):
    for file in sorted([*source.rglob("*.h"), *source.rglob("*.cpp")]):
        folder = file.relative_to(source).parts[0]
        if folder not in FOLDERS:
            yield f"{file}: not in any of the known folders"
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            if not (include := INCLUDE.match(line)):
                continue
            bracket, header = include.groups()
            is_library = bracket == "<" and header.split("/")[0] not in FOLDERS
            if not is_library and (reason := objection(folder, header)):
                yield f"{file}:{number}: {header}: {reason}"


def main():
    source = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent.parent / "src"
    found = list(problems(source))
    for problem in found:
        print(problem, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
