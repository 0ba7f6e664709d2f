// The templates of explosions, impacts and beams. Besides the names that the rules ask for there
// is "RocketImpact", for a bullet's `impactBullet`.
#pragma once

#include "engine/core/catalog.h"

namespace ember {

void AddEffectTemplates(Catalog& catalog);

}  // namespace ember
