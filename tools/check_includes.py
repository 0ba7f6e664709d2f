#!/usr/bin/env python3
"""Checks that includes between the folders of src/ point only the way that the tables below allow.

usage: check_includes.py [SOURCE_FOLDER]
"""

import re
import sys
from pathlib import Path

# Lowest first; docs/architecture.md draws the same. A folder may include its own folder and those
# of the layers below it. Folders side by side in one layer do not include each other.
LAYERS = [
    ["engine"],
    ["services"],
    ["data"],
    ["screens"],  # the page stack, dialogs and controls that every feature uses
    ["battle", "weapons"],
    ["economy"],
    ["hangar", "online"],
    ["editors"],
    ["content"],
    ["apps"],
]
LAYER_OF = {folder: number for number, layer in enumerate(LAYERS) for folder in layer}
FOLDERS = {*LAYER_OF, "server"}

# The pairs that are one layer on purpose, and so include each other both ways.
ONE_LAYER = {
    frozenset({"battle", "weapons"}): "the fight",
    frozenset({"battle", "screens"}): "the battle's pages",
}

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
    if frozenset({folder, target}) in ONE_LAYER:
        return None
    if LAYER_OF[target] > LAYER_OF[folder]:
        return f"{target}/ is above {folder}/; raise an event, or fill an interface of {folder}/"
    if LAYER_OF[target] == LAYER_OF[folder]:
        return f"{target}/ and {folder}/ stand side by side; neither includes the other"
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
