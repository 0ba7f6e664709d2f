// A unit of the player's side: its record, its hit points and their bar, its bullet patterns and
// the way it faces.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/enemies/base_enemy.h"
#include "data/records/base_unit_data.h"
#include "engine/core/component.h"

namespace ember {

class BulletPattern;
struct PathAsset;

class BaseUnit : public Component {
 public:
  Ref<Object> AvataObj;  // The visible body. The drones hang under it.
  MoveOrientation LookAt = MoveOrientation::None;
  Ref<Object> Target;

  BaseUnitData Data;
  std::vector<Ref<BulletPattern>> bulletPatterns;
  std::string squat;  // The name of the record's squad state.
  Vec2 lastPos{0};
  bool isEnemy = true;
  bool IsActive = false;  // It takes part in the battle.
  bool IsAttackStarted = false;

  void Update() override;

  virtual void SetUp(const BaseUnitData& data);
  // Both put a copy of the pattern on a new child. An unknown name is reported and gives null.
  virtual BulletPattern* AddBulletPattern(std::string_view name);
  BulletPattern& AddBulletPattern(const BulletPattern& source);

  virtual void Attack(int index);
  virtual void StartToMove(const PathAsset* path, int currentWave, int index);
  // Leaves the unit in the scene, unseen and untouchable.
  virtual void SelfDestroy();
  // Ignored while the battle is paused, and once it is decided.
  virtual void UpdateHP(float value);
  virtual void OnHit(float damage, BaseUnit* attacker);
  virtual void CauseDamage(BaseUnit* /*target*/) {}

  void WakeUp() { IsActive = true; }
  bool IsInStage() const;
  bool IsAlive() const { return IsActive && Data.CurrentHP > 0; }
  float HealthFraction() const { return Data.HP > 0 ? Data.CurrentHP / Data.HP : 0; }

 private:
  Routine Arrive();
  void FaceAwayFrom(Vec2 point);
};

}  // namespace ember
