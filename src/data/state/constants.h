// The measures of the screen and the playfield, and where the wave files are.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace ember::Constants {

// Half the height of the playfield, in world units.
inline constexpr float CameraSize = 9;

// The interface's reference resolution. The playfield replaces it with its canvas's when it wakes.
Vec2& ScreenResolution();

namespace LevelData {
inline constexpr std::string_view Path = "Levels/Level";
}  // namespace LevelData

}  // namespace ember::Constants
