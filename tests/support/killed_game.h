// Plays pilot's lines in a process of their own, and kills it with no chance to save.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "support/process.h"

namespace ember {

// The game stands still after the script's last line, so the moment of the kill is always the same.
inline void PlayAndKill(const std::filesystem::path& home, const std::string& script,
                        const std::filesystem::path& assets = DefaultAssetsFolder()) {
  Process game(PILOT_PROGRAM, {"--home", home, "--assets", assets, "-"},
               script + "\n set timescale 0\n print scene\n pace on\n wait 600");
  ASSERT_TRUE(game.Await("scene = ")) << game.Output();
}

}  // namespace ember
