// The campaign map: which levels are open, where the marker stands, and what a tap on a level does.
// It stores no progress of its own. The static operations act on the map of the current scene.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "screens/campaign/map_level.h"
#include "screens/campaign/map_progress.h"
#include "screens/campaign/waypoints_mover.h"

namespace ember {

class LevelsMap;

struct LevelReachedEventArgs {
  int Number = 0;
};

// How the marker gets to a level.
enum class TranslationType { Teleportation, Walk };

class LevelsMap : public Component {
 public:
  using LevelEvent = Event<LevelsMap&, LevelReachedEventArgs>;

  static inline Ref<LevelsMap> Instance;
  static inline LevelEvent LevelSelected;
  static inline LevelEvent LevelReached;

  Ref<ember::WaypointsMover> WaypointsMover;  // On the marker.
  Ref<MapLevel> CharacterLevel;               // Where the marker stands.
  ember::TranslationType TranslationType = ember::TranslationType::Teleportation;
  bool IsClickEnabled = true;  // The buttons answer the pointer with their size.
  // A tap opens the level's popup at once; otherwise the marker goes there first.
  bool IsConfirmationEnabled = true;
  bool StarsEnabled = true;
  int lastLevel = 1;  // The highest open level, as of the last placement.

  void Awake() override;

  // Null goes back to the stars in the settings.
  static void OverrideMapProgressManager(IMapProgressManager* manager) { progress_ = manager; }
  static bool IsLevelLocked(int number);
  static void CompleteLevel(int number, int starsCount = 1);

  static void OnLevelSelected(int number);
  static void GoToLevel(int number);
  static void OnEmitEffectLevel(int number, ParticleControl& effect);

  static bool GetIsClickEnabled() { return Instance->IsClickEnabled; }
  static bool GetIsConfirmationEnabled() { return Instance->IsConfirmationEnabled; }
  static bool IsStarsEnabled() { return Instance->StarsEnabled; }

  // In the order of their numbers.
  std::vector<MapLevel*> GetMapLevels() const;
  // Null if there is none.
  MapLevel* GetLevel(int number) const;
  static MapLevel* LevelAt(Vec2 screenPoint);

  // The next three, in that order.
  void Reset();
  void UpdateMapLevels();
  void PlaceCharacterToLastUnlockedLevel();
  void SetCameraToCharacter();

  // A tap at that point of the screen.
  void On_Click(Vec2 screenPoint);
  void RaiseLevelReached(int number) { LevelReached(*this, {number}); }

 private:
  static IMapProgressManager& Progress();

  void PlaceCharacter(MapLevel& level);
  void TeleportTo(MapLevel& level);
  void WalkTo(MapLevel& level);

  static inline IMapProgressManager* progress_ = nullptr;
};

}  // namespace ember
