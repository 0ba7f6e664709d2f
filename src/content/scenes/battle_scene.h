// The scenes "Game" and "Game1", which is the same battle for the map editor's test flight.
#pragma once

#include "engine/core/catalog.h"

namespace ember {

// With the templates of their scenery.
void AddBattleScenes(Catalog& catalog);

}  // namespace ember
