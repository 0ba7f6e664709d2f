/*
 * Stores each level's stars as one integer in the engine's settings, under a key built from the
 * level's number.
 */
#include "screens/campaign/map_progress.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/storage/settings.h"

namespace ember {
namespace {

// Level 7 gives "Level.007.StarsCount". Another format would no longer find stars already saved.
std::string KeyOf(int level) { return fmt::format("Level.{:03}.StarsCount", level); }

}  // namespace

int HalvikMapProgressManager::LoadLevelStarsCount(int level) {
  return Engine::Get().Settings().GetInt(KeyOf(level), 0);
}

void HalvikMapProgressManager::SaveLevelStarsCount(int level, int starsCount) {
  Engine::Get().Settings().SetInt(KeyOf(level), starsCount);
}

void HalvikMapProgressManager::ClearLevelProgress(int level) {
  Engine::Get().Settings().DeleteKey(KeyOf(level));
}

}  // namespace ember
