// The parts that the bullets of patterns are built from.
#pragma once

#include <string_view>

#include "weapons/bullets/base_bullet.h"

namespace ember {

// Gives the bullet's object its tag, body, trigger and picture. The sprite points up.
void EquipBullet(BaseBullet& bullet, std::string_view sprite, float hitRadius, int order);

}  // namespace ember
