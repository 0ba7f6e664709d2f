/*
 * Collects pooled templates in one engine-wide list and copies that list into a scene's pool, so
 * register templates before the scene is built.
 */
#include "content/templates/pooled.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace ember {
namespace {

struct StartupList {
  std::vector<ObjectPool::StartupPool> entries;
};

}  // namespace

const Template& AddPooled(Catalog& catalog, std::string_view path, int size, Builder build) {
  const Template& added = catalog.AddTemplate(path, std::move(build));
  // The entry holds the template's address, so the template must stay in place while the list is
  // in use.
  Engine::Get().Service<StartupList>().entries.push_back({size, &added});
  return added;
}

ObjectPool& AddObjectPool(Object& scene) {
  auto& pool = scene.AddChild("ObjectPool").Add<ObjectPool>();
  // A copy, so that `Stock` changes this pool and not the shared list.
  pool.startupPools = Engine::Get().Service<StartupList>().entries;
  return pool;
}

void Stock(ObjectPool& pool, std::string_view name, int size) {
  for (ObjectPool::StartupPool& entry : pool.startupPools) {
    // Sizes only go up: asking for 20 where 48 are listed leaves 48. A name that is not listed
    // changes nothing.
    if (entry.prefab->name == name) entry.size = std::max(entry.size, size);
  }
}

}  // namespace ember
