"""The include rules accept what points down, and name the line of anything else."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECKER = Path(__file__).resolve().parents[2] / "tools/check_includes.py"

ALLOWED = [
    ("data", '"engine/core/ref.h"'),
    ("engine", "<glm/vec2.hpp>"),
    ("battle", '"weapons/bullet.h"'),
    ("weapons", '"battle/game_controller.h"'),
    ("battle", '"screens/pages/ui_server.h"'),
    ("screens", '"battle/game_controller.h"'),
    ("weapons", '"screens/hud/game_ui.h"'),
    ("hangar", '"economy/notices.h"'),
    ("online", '"battle/game_controller.h"'),
    ("editors", '"hangar/ship.h"'),
    ("content", '"editors/map_editor.h"'),
    ("server", '"services/protocol/packet.h"'),
    ("apps", '"server/server.h"'),
]
FORBIDDEN = [
    ("engine", '"data/player.h"'),
    ("engine", "<data/player.h>"),
    ("engine", '"../data/player.h"'),
    ("engine", '"engine/../data/player.h"'),
    ("screens", '"content/widgets/dialog.h"'),
    ("screens", '"editors/map_editor.h"'),
    ("weapons", '"hangar/ship.h"'),
    # Each way up the order among the features, and across a layer.
    ("screens", '"hangar/ship.h"'),
    ("screens", '"economy/shop/vip.h"'),
    ("screens", '"weapons/effects/rumble.h"'),
    ("battle", '"online/adverts/ad_manager.h"'),
    ("weapons", '"economy/quest_counters.h"'),
    ("economy", '"online/adverts/ad_manager.h"'),
    ("economy", '"hangar/card_popup.h"'),
    ("hangar", '"online/duels/duel_link.h"'),
    ("online", '"hangar/fleet.h"'),
    ("hangar", '"editors/map/map_editor.h"'),
    ("data", '"screens/pages/ui_server.h"'),
    ("server", '"engine/core/object.h"'),
    ("services", '"server/server.h"'),
]


def check(folder, header):
    with tempfile.TemporaryDirectory() as source:
        file = Path(source, folder, "topic/thing.h")
        file.parent.mkdir(parents=True)
        file.write_text(f"#pragma once\n#include {header}\n")
        return subprocess.run([sys.executable, CHECKER, source], capture_output=True, text=True)


class IncludeRules(unittest.TestCase):
    def test_allowed(self):
        for case in ALLOWED:
            with self.subTest(case):
                self.assertEqual(check(*case).returncode, 0)

    def test_forbidden(self):
        for case in FORBIDDEN:
            with self.subTest(case):
                result = check(*case)
                self.assertEqual(result.returncode, 1)
                self.assertIn("thing.h:2:", result.stderr)


if __name__ == "__main__":
    unittest.main()
