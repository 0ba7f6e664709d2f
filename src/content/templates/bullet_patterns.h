// The patterns and bullets that the wave editor offers for its units, in the folders
// "BulletPatterns" and "Bullets". A unit brings its own bullet, speed and rate of fire.
#pragma once

#include "engine/core/catalog.h"

namespace ember {

void AddBulletPatternTemplates(Catalog& catalog);

}  // namespace ember
