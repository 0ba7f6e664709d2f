// The templates "Boss01" to "Boss08" and "MiniBoss04": where the guns sit, and what they fire.
#pragma once

#include "engine/core/catalog.h"

namespace ember {

void AddBossTemplates(Catalog& catalog);

}  // namespace ember
