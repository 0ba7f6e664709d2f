// A simulated opponent in a room's battle. It destroys the targets of its wave on timers, and shows
// its score, its wave and its lives. Whether it stays ahead of the player is settled at the start.
#pragma once

#include <string>
#include <vector>

#include "data/records/xml_level.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ember {

// The ship that sets the opponents' pace.
struct PlayerAircraftData {
  float BaseFireRate = 0;  // Seconds for each shot.
  std::vector<float> BaseBulletDamage;
};

class PlayerAI : public Component {
 public:
  enum Result { kFallsBehind, kStaysAhead };
  static constexpr int kLives = 3;

  Ref<Text> txtScore;
  Ref<Text> txtWave;
  std::vector<Ref<Image>> lives;
  Ref<CanvasGroup> group;

  int Score = 0;
  int UnitsDestroyed = 0;
  int Wave = 1;
  int upgrades = 1;
  float attackCooldown = 0;
  float baseFireRate = 0;
  float baseDamage = 0;
  float damage = 0;
  int livesCount = kLives;
  std::vector<XMLUnit> ListTargets;
  int mainPlayerScore = 0;
  int mainPlayerWave = 0;
  Result result = kFallsBehind;
  int currentTargetIndex = 0;

  void SetUp(Result outcome, const PlayerAircraftData& aircraftData);
  // It acts until it is out, or until it finds the battle no longer being played.
  void Activate() { RunTimed(CoAct()); }
  void ReflectPlayerScore(int gain) { mainPlayerScore += gain; }
  void ReflectPlayerWave(int wave) { mainPlayerWave = wave; }

  void UpdateScore(int addedAmount);
  void UpdateWave() { txtWave->text = std::to_string(Wave); }
  // Past the level's last wave it keeps the targets that it has.
  void GetWaveData();
  void SimulateDestroyEnemy();
  void SimulateUpgrade();
  void GetHit();

 private:
  Routine CoAct();
  Routine KeepAhead();
  Routine FallBehind();
  Routine CoAttack();
  bool RollHit() const;
};

}  // namespace ember
