#!/usr/bin/env python3
"""Checks that every path that README.md and docs/*.md name, in code spans or links, exists.

A path is read from the repository, from src/, from the resource folders (where a table may be
named without its ".txt", as the game names it) or from the page's own folder, whichever holds it.
Build output and addresses are not paths.

usage: check_doc_paths.py [REPOSITORY]
"""

import re
import sys
from pathlib import Path

CODE = re.compile(r"`([^`\s]+)`")
LINK = re.compile(r"\]\(([^)\s#]+)(?:#[^)]*)?\)")
LOOKS_LIKE_PATH = re.compile(r"^[\w.-]+(/[\w.-]+)*/?$")
NOT_PATHS = ("build/", "baked/", "http:", "https:", "wss:", "postgresql:")


def named_paths(text):
    """A code span is a path when it has a folder in it; a link always is."""
    spans = [(match.group(1), True) for match in CODE.finditer(text)]
    links = [(match.group(1), False) for match in LINK.finditer(text)]
    for name, needs_folder in spans + links:
        has_folder = "/" in name.rstrip("/")
        has_letter = any(character.isalpha() for character in name)
        if not (LOOKS_LIKE_PATH.match(name) and has_letter) or name.startswith(NOT_PATHS):
            continue
        if has_folder or not needs_folder:
            yield name


def problems(repository):
    resources = [repository / "assets/Resources", repository / "assets/Resources/Stats"]
    roots = [repository, repository / "src", *resources]
    pages = [repository / "README.md", *sorted((repository / "docs").glob("*.md"))]
    for page in pages:
        for number, line in enumerate(page.read_text(encoding="utf-8").splitlines(), 1):
            for name in named_paths(line):
                places = [root / name for root in [*roots, page.parent]]
                places += [root / f"{name}.txt" for root in resources]
                if not any(place.exists() for place in places):
                    yield f"{page}:{number}: {name} does not exist"


def main():
    repository = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent.parent
    found = list(problems(repository))
    for problem in found:
        print(problem, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
