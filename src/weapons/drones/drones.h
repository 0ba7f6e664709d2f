// The drones that fly beside the ship. Each carries any of a shot controller, a lightning beam and
// a laser, which grow with its level.
#pragma once

#include <vector>

#include "data/tables/tables.h"
#include "engine/core/component.h"

namespace ember {

class Animator;
class BaseBullet;
class BaseEnemy;
class LaserBeam;
class LightingBeam;
class VlyLinearLockOnShot;
class VlyShotCtrl;

class BaseDrone : public Component {
 public:
  // Any of these may be missing.
  Ref<VlyShotCtrl> weapon;
  Ref<LightingBeam> lightBeam;
  Ref<LaserBeam> laser;
  Ref<Animator> anim;

  // The ship sets these.
  int droneIndex = 0;  // Its number less one.
  BaseDroneConfig droneConfig;

  void GetStart();
  void StopFire();
  virtual void StartLaser() {}
  // One burst of lightning.
  void StartFire();

 private:
  void ArmShots(float level);
  void ArmLaser(float damage);
};

// Keeps its laser on.
class Drone5 : public BaseDrone {
 public:
  void StartLaser() override;
};

// Spins, and lights one more of its orbiting bullets every second.
class Drone8 : public BaseDrone {
 public:
  std::vector<Ref<BaseBullet>> lsBulet;

  void Start() override;
  void Update() override;

 private:
  Routine LightBullets();
};

// Beside a BaseDrone: turns the drone and its gun towards the enemy that is nearest to the ship.
class Drone3 : public Component {
 public:
  Ref<VlyLinearLockOnShot> gun;

  void Update() override;

 private:
  Ref<BaseEnemy> tempA_;  // The enemy last chosen.
};

}  // namespace ember
