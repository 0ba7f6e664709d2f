// The templates "Drone 1" to "Drone 8". Their damage and pauses come from the drone table.
#pragma once

#include "engine/core/catalog.h"

namespace ember {

void AddDroneTemplates(Catalog& catalog);

}  // namespace ember
