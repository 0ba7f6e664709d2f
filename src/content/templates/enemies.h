// The eleven kinds of enemy, "EnemyRetro01" to "EnemyRetro11".
#pragma once

#include "engine/core/catalog.h"

namespace ember {

void AddEnemyTemplates(Catalog& catalog);

}  // namespace ember
