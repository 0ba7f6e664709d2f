/*
 * Keeps the levels' locks and stars up to date, and moves the marker to a level that is chosen.
 * Stars come from the progress manager in use, and locks are worked out from them each time. A
 * click runs from On_Click through the level to OnLevelSelected, and then, without confirmation,
 * on to a jump or a walk that ends in RaiseLevelReached. CharacterLevel holds where the marker
 * last stood.
 */
#include "screens/campaign/levels_map.h"

#include "data/state/global.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "screens/campaign/map_camera.h"

namespace ember {

void LevelsMap::Awake() {
  Instance = this;
  Global::Instance->unable = false;
}

IMapProgressManager& LevelsMap::Progress() {
  // Serves whenever no manager is set, so Progress always has something to return.
  static HalvikMapProgressManager fallback;
  return progress_ != nullptr ? *progress_ : fallback;
}

bool LevelsMap::IsLevelLocked(int number) {
  // Level 1 is always open. Any other needs a star in the level before it: level 5 looks at row 3,
  // which is level 4.
  return number > 1 && Progress().LoadLevelStarsCount(number - 2) == 0;
}

void LevelsMap::CompleteLevel(int number, int starsCount) {
  if (IsLevelLocked(number)) return Log("Can't complete locked level {}.", number);
  const int row = number - 1;
  // The larger count is saved, so a poorer second run takes no stars away.
  Progress().SaveLevelStarsCount(row, std::max(Progress().LoadLevelStarsCount(row), starsCount));
  if (Instance) Instance->UpdateMapLevels();
}

std::vector<MapLevel*> LevelsMap::GetMapLevels() const {
  std::vector<MapLevel*> levels = object->GetAllInChildren<MapLevel>();
  // PlaceCharacterToLastUnlockedLevel relies on this order.
  std::ranges::sort(levels, {}, &MapLevel::Number);
  return levels;
}

MapLevel* LevelsMap::GetLevel(int number) const {
  const std::vector<MapLevel*> levels = GetMapLevels();
  const auto found = std::ranges::find(levels, number, &MapLevel::Number);
  return found != levels.end() ? *found : nullptr;
}

MapLevel* LevelsMap::LevelAt(Vec2 screenPoint) {
  const Collider* hit = Physics::Get().OverlapPoint(Camera::Main()->ScreenToWorld(screenPoint));
  // The collider and the MapLevel must sit on the same object, or the level is not found.
  return hit != nullptr ? hit->object->Get<MapLevel>() : nullptr;
}

void LevelsMap::Reset() {
  UpdateMapLevels();
  PlaceCharacterToLastUnlockedLevel();
  SetCameraToCharacter();
}

void LevelsMap::UpdateMapLevels() {
  for (MapLevel* level : GetMapLevels()) {
    level->UpdateState(Progress().LoadLevelStarsCount(level->Number - 1),
                       IsLevelLocked(level->Number));
  }
}

void LevelsMap::PlaceCharacterToLastUnlockedLevel() {
  for (const MapLevel* level : GetMapLevels()) {
    // The loop runs to the end, so the highest unlocked number wins, even past a locked level.
    if (!level->IsLocked) lastLevel = level->Number;
  }
  // A level with this number must exist on the map, as the result is used without a check.
  PlaceCharacter(*GetLevel(lastLevel));
}

void LevelsMap::SetCameraToCharacter() {
  if (auto* camera = World::Get().FindComponent<MapCamera>()) {
    camera->SetPosition(WaypointsMover->Position());
  }
}

void LevelsMap::On_Click(Vec2 screenPoint) {
  Log("On Click");
  MapLevel* level = LevelAt(screenPoint);
  if (level == nullptr) return;
  Log("{}", level->object->name);
  level->OnSelect();
}

void LevelsMap::OnLevelSelected(int number) {
  if (!IsLevelLocked(number)) LevelSelected(*Instance, {number});
  // A locked number may get this far; TeleportTo and WalkTo both turn it down.
  if (!GetIsConfirmationEnabled()) GoToLevel(number);
}

void LevelsMap::GoToLevel(int number) {
  MapLevel* level = Instance->GetLevel(number);
  if (level == nullptr) return;
  if (Instance->TranslationType == ember::TranslationType::Teleportation) {
    Instance->TeleportTo(*level);
  } else {
    Instance->WalkTo(*level);
  }
}

void LevelsMap::OnEmitEffectLevel(int number, ParticleControl& effect) {
  if (MapLevel* level = Instance->GetLevel(number)) level->EmitEffect(effect);
}

void LevelsMap::PlaceCharacter(MapLevel& level) {
  WaypointsMover->SetPosition(level.PathPivot->Position());
  CharacterLevel = level;
}

void LevelsMap::TeleportTo(MapLevel& level) {
  if (level.IsLocked) return Log("Can't jump to locked level number {}.", level.Number);
  // The marker is in place before the listeners hear of it.
  PlaceCharacter(level);
  RaiseLevelReached(level.Number);
}

void LevelsMap::WalkTo(MapLevel& level) {
  // The walk starts from CharacterLevel, so the marker must have been placed once before. The
  // field changes only on arrival, after the event has been raised.
  if (level.IsLocked) return Log("Can't go to locked level number {}.", level.Number);
  // The marker and the levels are parts of the map, so neither outlives it.
  WaypointsMover->Move(*CharacterLevel->PathPivot, *level.PathPivot, [this, &level] {
    RaiseLevelReached(level.Number);
    CharacterLevel = level;
  });
}

}  // namespace ember
