// The scene "MapEditor", and the template of its path previews.
#pragma once

#include "engine/core/catalog.h"

namespace ember {

void AddMapEditorScene(Catalog& catalog);

}  // namespace ember
