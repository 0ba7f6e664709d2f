/*
 * Fills the lists and name maps from the two template folders on first use. FindPattern triggers
 * the load itself, so it can be called at any time.
 */
#include "weapons/patterns/bullet_patterns_controller.h"

#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "weapons/bullets/base_bullet.h"
#include "weapons/patterns/bullet_pattern.h"

namespace ember {
namespace {

// A folder may also hold templates of other kinds, which are passed over.
template <class T>
void Load(std::string_view folder, Object& shelf, std::vector<Ref<T>>& list,
          std::map<std::string, Ref<T>, std::less<>>& byName) {
  for (const Template* source : Engine::Get().Catalog().TemplatesIn(folder)) {
    Object& sample = World::Get().Instantiate(*source, &shelf, Vec2(0), /*active=*/false);
    if (T* found = sample.Get<T>()) {
      list.emplace_back(found);
      // If two templates share a name, the map keeps the later one, while the list holds both.
      byName[source->name] = found;
    } else {
      // Without a T the sample serves no one, so it does not stay on the shelf.
      sample.Destroy();
    }
  }
}

}  // namespace

void BulletPatternsController::LoadBulletData() {
  // The flag is raised before loading, and templates added to a folder later are not picked up.
  if (std::exchange(loaded_, true)) return;
  Load(kPatternFolder, *object, ListBulletPatterns, BulletPatterns);
  Load(kBulletFolder, *object, ListBullets, Bullets);
}

const BulletPattern* BulletPatternsController::FindPattern(std::string_view name) {
  LoadBulletData();
  const auto found = BulletPatterns.find(name);
  return found != BulletPatterns.end() ? found->second.Get() : nullptr;
}

}  // namespace ember
