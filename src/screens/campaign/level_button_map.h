// Ties the campaign map to the game: it gives the map the stars of the progress record, and opens
// the start popup of the level that is chosen there.
#pragma once

#include "screens/campaign/levels_map.h"

namespace ember {

class LevelButtonMap : public Component, public IMapProgressManager {
 public:
  Ref<ParticleControl> buttonEffect;

  void Awake() override { LevelsMap::OverrideMapProgressManager(this); }
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override { LevelsMap::OverrideMapProgressManager(nullptr); }

  // Over all three difficulties: 0 to 9.
  int LoadLevelStarsCount(int level) override;
  // Only the battle awards stars.
  void SaveLevelStarsCount(int /*level*/, int /*starsCount*/) override {}
  void ClearLevelProgress(int /*level*/) override {}

  // For developers: both refresh the map and write the records.
  void CompleteAllProgress();
  void CompleteAllLevel();

 private:
  void OnLevelSelected(LevelsMap& sender, LevelReachedEventArgs level);
  void OnLevelReached(LevelsMap& sender, LevelReachedEventArgs level);
};

}  // namespace ember
