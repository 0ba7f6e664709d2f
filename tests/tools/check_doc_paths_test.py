"""The page check finds a path that is named and missing, and takes those that resolve."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECKER = Path(__file__).resolve().parents[2] / "tools/check_doc_paths.py"

PRESENT = ["src/battle/game.h", "assets/Resources/Stats/Boss.txt", "docs/battle.md"]
FOUND = [
    "`battle/game.h`",  # from src/
    "`src/battle/`",
    "`Stats/Boss`",  # a table, as the game names it
    "`Boss`",  # no folder, so not a path
    "[the battle](battle.md)",  # beside the page
    "`build/release/bin/pilot`",
    "`wss://host:27461`",
    "`880/110`",
]
MISSING = ["`battle/gone.h`", "[gone](gone.md)", "`assets/Resources/Map/`"]


def check(line):
    with tempfile.TemporaryDirectory() as repository:
        for name in PRESENT:
            Path(repository, name).parent.mkdir(parents=True, exist_ok=True)
            Path(repository, name).write_text("")
        Path(repository, "README.md").write_text("# Game\n")
        Path(repository, "docs/page.md").write_text(f"# Page\n\nSee {line} here.\n")
        return subprocess.run([sys.executable, CHECKER, repository], capture_output=True, text=True)


class DocPaths(unittest.TestCase):
    def test_found(self):
        for line in FOUND:
            with self.subTest(line):
                self.assertEqual(check(line).returncode, 0, check(line).stderr)

    def test_missing(self):
        for line in MISSING:
            with self.subTest(line):
                result = check(line)
                self.assertEqual(result.returncode, 1)
                self.assertIn("page.md:3:", result.stderr)


if __name__ == "__main__":
    unittest.main()
