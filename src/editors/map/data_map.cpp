/*
 * Loads the level tables one at a time over several frames, then builds the object pools once the
 * tables are in. From the test battle, Escape loads the map editor again.
 */
#include "editors/map/data_map.h"

#include "data/tables/level_data_controller.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/single_instance.h"
#include "engine/core/world.h"
#include "engine/storage/resources.h"
#include "screens/boot/scene_names.h"
#include "weapons/object_pool.h"

namespace ember {
namespace {

constexpr float kPreloadDelay = 0.3f;

}  // namespace

void DataMap::Awake() {
  // A later copy leaves here, before it can be kept across scenes.
  if (!KeepFirstInstance(Instance, *this)) return;
  object->KeepAcrossScenes();
}

// Taking the key keeps the battle from opening its pause page as well.
void DataMap::Update() {
  if (World::Get().SceneName() == kTestBattleScene && Input::Get().Take(Key::Escape)) {
    World::Get().LoadScene(kMapEditorScene);
  }
}

Routine DataMap::Preload() {
  co_await Seconds(kPreloadDelay);
  for (int index = 0; index < std::ssize(LevelDataController::kPreloadedTables); ++index) {
    // A table that fails to load is skipped, and the others keep their index.
    const auto table = Engine::Get().Resources().Load(LevelDataController::kPreloadedTables[index]);
    if (table) LevelDataController::Instance->LoadText(index, *table);
    co_await NextFrame();
  }
  co_await NextFrame();
  co_await NextFrame();
  ObjectPool::CreateStartupPools();
}

}  // namespace ember
