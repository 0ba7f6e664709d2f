// A weapon: a list of shots with a pause after each, fired in order or picked by weight.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "weapons/shots/vly_base_shot.h"

namespace ember {

struct ShotInfo {
  Ref<VlyBaseShot> _ShotObj;
  float _AfterDelay = 0;
};

class VlyShotCtrl : public Component {
 public:
  AxisMove _AxisMove = AxisMove::XY;
  bool _StartOnAwake = true;  // In the object's first life only.
  float _StartOnAwakeDelay = 1;
  bool _Loop = true;
  bool _AtRandom = false;  // Picks by ListPercent, and never ends.
  // A running list plays on as it was when it began. At least one entry needs a pause.
  std::vector<ShotInfo> _ShotList;
  bool isEnemy = true;
  // For each entry, the highest roll from 0 to 99 that picks it.
  std::vector<int> ListPercent;

  // A list that is already running when the delay ends is left alone.
  void StartShotRoutine(float delay = 0) { StartRoutine(ShotCoroutine(delay)); }
  // A shot that has begun still fires the rest of its bullets.
  void StopShotRoutine();
  Routine ShotCoroutine(float delay);
  bool Shooting() const { return shooting_; }

  // Gives every shot of the list this damage.
  void SetDamage(float damage);
  // The entry that a roll picks; `previous` for a roll above every threshold.
  size_t EntryFor(int roll, size_t previous) const;

  void Start() override;
  void OnDisable() override { shooting_ = false; }

 private:
  bool PrepareList();

  std::vector<ShotInfo> playing_;
  bool shooting_ = false;
};

}  // namespace ember
