// The template names of the player's bullets that the rules ask for.
#pragma once

#include <string_view>

namespace ember::player_bullets {

inline constexpr std::string_view kPowerShot = "B3";  // Always fired alone, from the centre.
inline constexpr std::string_view kRocket = "B5";
inline constexpr std::string_view kShell = "BPlayer6";
inline constexpr std::string_view kHomingMissile = "PlayerMissileHoming";

}  // namespace ember::player_bullets
