// What the templates of enemies, bosses and their guns have in common.
#pragma once

#include "battle/enemies/base_enemy.h"

namespace ember {

// Gives `heathObj` and `healthBarImg`: a bar that stays level at `offset` from the enemy, however
// that turns. Measures are in the enemy's own units.
void AddHealthBar(BaseEnemy& enemy, Vec2 offset, float width = 1);

// Lights `picture` up for an instant whenever the enemy is hurt.
void AddHitFlash(BaseEnemy& enemy, SpriteRenderer& picture);

}  // namespace ember
