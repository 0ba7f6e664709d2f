// A gun that is an enemy of its own, with its own hit points: a part of a boss, or one of the two
// on a twin-gun unit.
#pragma once

#include "battle/enemies/base_enemy.h"

namespace ember {

class LaserBeam;

class GunBoss : public BaseEnemy {
 public:
  Ref<LaserBeam> laserBeam;  // May be missing.
  bool isDeath = false;      // Only of a twin gun, which is hidden instead of destroyed.

  // The last word of a boss's gun, with the hit points that its death blow left it.
  Event<float> onWrecked;

  // Its carrier arms it.
  void Start() override {}
  void Update() override;
  void OnHit(float damage, bool isBoss) override;

  using BaseEnemy::SetUp;
  // Hands Data.Dame to its shots and its laser.
  void SetUp();

  void StartShooting();
  void StopShooting();
  void ShowBar(bool shown);
  void Laser();
  void StopLaser();

  // Points the first shot of its list, which must be a volley: 0 is up, and 180 down. Only a volley
  // has a direction, so a gun that leads with any other shot cannot be aimed; its template is at
  // fault, and that is reported once.
  void AimFirstShot(float angle);

 private:
  void LeaveCarrier();

  bool reportedUnaimable_ = false;
};

}  // namespace ember
