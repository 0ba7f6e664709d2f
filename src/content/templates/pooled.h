// The startup list of the object pool: every template that can be spawned by name, with the number
// of instances that are made before a battle begins.
#pragma once

#include <string_view>

#include "engine/core/catalog.h"
#include "weapons/object_pool.h"

namespace ember {

// Adds a template to the catalog and to the list. `size` should cover a busy moment; a pool that
// runs dry grows. Use 0 for what most battles never see (ships, drones, bosses).
const Template& AddPooled(Catalog& catalog, std::string_view path, int size, Builder build);

// Gives a scene a pool with the whole list. Add it before anything that spawns when it wakes.
ObjectPool& AddObjectPool(Object& scene);

// For scene builders: raises the size of one entry, for this scene alone.
void Stock(ObjectPool& pool, std::string_view name, int size);

}  // namespace ember
