// What the enemies fire: their bullets, and the numbered shots that a level's bullet ways name.
#pragma once

#include <string_view>

#include "engine/core/catalog.h"
#include "weapons/shots/vly_shot_ctrl.h"

namespace ember {

namespace enemy_bullets {
inline constexpr std::string_view kPellet = "EnemyPellet";
inline constexpr std::string_view kOrb = "EnemyOrb";
inline constexpr std::string_view kLargeOrb = "EnemyLargeOrb";
inline constexpr std::string_view kHugeOrb = "EnemyHugeOrb";
inline constexpr std::string_view kNeedle = "EnemyNeedle";
inline constexpr std::string_view kDiamond = "EnemyDiamond";
inline constexpr std::string_view kArrow = "EnemyArrow";
inline constexpr std::string_view kStar = "EnemyStar";
inline constexpr std::string_view kRing = "B9";
inline constexpr std::string_view kRocket = "B14";
}  // namespace enemy_bullets

// Levels name these by number, so new ones go at the end.
enum class EnemyShot {
  // The numbers 1 to 3 are also angle rules: these turn with their enemy.
  Forward = 1,
  SmallRing,
  ForwardBurst,

  Aimed,
  AimedBurst,
  AimedFan,
  WideFan,
  Ring,
  Scatter,
  Snake,
  Arrowhead,
  Seekers,
  Sweep,
  Spiral,
  DoubleRing,
  Ambush,
  Pinwheel,
  Diamond,
  Gate,
  Cannonball,
};

// Appends a copy of a numbered shot to a weapon that has a list of its own.
VlyBaseShot& AddEnemyShot(VlyShotCtrl& controller, EnemyShot which, float speed, float pause);

void AddEnemyShotTemplates(Catalog& catalog);

}  // namespace ember
