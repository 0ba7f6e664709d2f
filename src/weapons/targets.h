// Whom the weapons aim at.
#pragma once

#include "engine/core/component.h"

namespace ember {

class BaseEnemy;

// No weapon looks further than this from the player's ship.
inline constexpr float kSeekingRange = 50;

// Null outside a battle.
Object* PlayerShip();

// The first of equals; null when none is in range.
BaseEnemy* EnemyNearestToPlayer();

}  // namespace ember
