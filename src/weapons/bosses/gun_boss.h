// A gun that can be shot off its carrier: a part of a boss, or one of a pair of twin guns.
#pragma once

#include "battle/enemies/base_enemy.h"

namespace ember {

class LaserBeam;

class GunBoss : public BaseEnemy {
 public:
  Ref<LaserBeam> laserBeam;  // May be missing.
  bool isDeath = false;      // A twin gun is only hidden when it dies; any other is destroyed.

  // Its carrier decides when it becomes active.
  void Start() override {}

  using BaseEnemy::SetUp;
  // Hands Data.Dame to its shots and its laser.
  void SetUp();
  void Laser();
  void StopLaser();

  void OnHit(float damage, bool isBoss) override;

 private:
  void Burst();
  void DieAsTwinGun();
};

}  // namespace ember
