// The templates of the player's six ships, "Ship01" to "Ship06", and of all that flies with them:
// their drones and their fire.
#pragma once

#include "engine/core/catalog.h"

namespace ember {

void AddShipTemplates(Catalog& catalog);

}  // namespace ember
