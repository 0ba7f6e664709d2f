// The templates of what enemies drop: "Gold" and "UpgradeItem".
#pragma once

#include "engine/core/catalog.h"

namespace ember {

void AddPickUpTemplates(Catalog& catalog);

}  // namespace ember
