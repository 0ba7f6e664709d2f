// What lies behind a battle: the sector's backdrop, stars, decorations and weather.
#pragma once

#include "engine/core/catalog.h"

namespace ember {

// "BgObject" and "Meteorite".
void AddSceneryTemplates(Catalog& catalog);

// Builds and loads only the sector of the chosen battle. It needs the pool and the playfield.
void AddScenery(Object& scene);

}  // namespace ember
