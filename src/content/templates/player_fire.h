// What the ships and their drones fire.
#pragma once

#include <string_view>

#include "engine/core/catalog.h"
#include "weapons/bullets/player_bullets.h"

namespace ember {

namespace player_bullets {
// For bullet patterns.
inline constexpr std::string_view kBolt = "BPlayer1";
inline constexpr std::string_view kNeedle = "BPlayer2";
inline constexpr std::string_view kDart = "BPlayer3";
// For shot controllers.
inline constexpr std::string_view kSwarmMissile = "PlayerSwarmMissile";
inline constexpr std::string_view kBarrageWave = "PlayerBarrageWave";
inline constexpr std::string_view kSiegeShell = "PlayerSiegeShell";
inline constexpr std::string_view kPellet = "DronePellet";
inline constexpr std::string_view kTracer = "DroneTracer";
inline constexpr std::string_view kCrescent = "DroneCrescent";
inline constexpr std::string_view kOrb = "DroneOrb";
}  // namespace player_bullets

void AddPlayerFireTemplates(Catalog& catalog);

}  // namespace ember
