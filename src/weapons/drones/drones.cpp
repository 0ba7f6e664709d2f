/*
 * Arms and turns the drones. GetStart reads the drone's saved level and sets going whichever of
 * shots, lightning and laser it carries, and StopFire halts them. Drone5 fires its laser through
 * the StartLaser hook, and Drone8 wakes its orbiting bullets one by one from a routine. Drone3
 * works apart from these: each frame it picks an enemy and points itself and its gun at it.
 */
#include "weapons/drones/drones.h"

#include "battle/enemies/base_enemy.h"
#include "data/saves/data_controller.h"
#include "data/shared/utility.h"
#include "weapons/beams/laser_beam.h"
#include "weapons/beams/lighting_beam.h"
#include "weapons/bullets/base_bullet.h"
#include "weapons/shots/shot_kinds.h"
#include "weapons/shots/vly_shot_ctrl.h"
#include "weapons/targets.h"

namespace ember {
namespace {

constexpr int kTwinGunDrone = 0;  // Its first two shots leave together.
constexpr float kShortestPause = 0.1f;
constexpr float kFirstLightningDelay = 3;
constexpr float kLightningInterval = 6;
constexpr float kLaserWidth = 0.4f;

constexpr float kOrbInterval = 1;
constexpr float kOrbitSpeed = Degrees(1);

}  // namespace

// droneIndex and droneConfig must be filled in before this call, since level, damage and pause are
// worked out from them here.
void BaseDrone::GetStart() {
  const auto level = static_cast<float>(DataController::Instance->Player.ListDrone.at(droneIndex));
  const float beamDamage = droneConfig.base_atk + (droneConfig.atk_lv_up - 1) * level;
  if (weapon) ArmShots(level);
  if (lightBeam) {
    lightBeam->dame = beamDamage;
    InvokeRepeating(&BaseDrone::StartFire, kFirstLightningDelay, kLightningInterval);
  }
  if (laser) ArmLaser(beamDamage);
}

void BaseDrone::ArmShots(float level) {
  // Level 1 gets the bare base value: a base of 10 and a gain of 2 give 10 at level 1 and 14 at
  // level 3.
  weapon->SetDamage(droneConfig.base_atk + droneConfig.atk_lv_up * (level - 1));
  const float pause = droneConfig.base_asp - droneConfig.asp_lv_up * (level - 1);
  // The pause shrinks with the level and would reach zero or less without a floor: 0.5 less 0.05 a
  // level is 0 at level 11, and becomes 0.1.
  for (ShotInfo& entry : weapon->_ShotList) entry._AfterDelay = std::max(pause, kShortestPause);
  // This follows the loop, which has just given the first entry the common pause. The list must
  // hold at least one shot.
  if (droneIndex == kTwinGunDrone) weapon->_ShotList.front()._AfterDelay = 0;
  weapon->StartShotRoutine(0);
}

void BaseDrone::ArmLaser(float damage) {
  laser->dame = damage;
  laser->ShowAsFire(kLaserWidth);
  laser->object->SetActive(true);
  // The base version is empty, so the laser fires only for a class that overrides it.
  StartLaser();
}

void BaseDrone::StartFire() { lightBeam->StartFire(); }

void BaseDrone::StopFire() {
  if (weapon) weapon->StopShotRoutine();
  if (lightBeam) {
    // Ends the repeats that GetStart set up; otherwise the next one would start the lightning
    // again.
    CancelInvoke();
    lightBeam->StopFire();
  }
  if (laser) {
    laser->deactiveLaser();
    laser->lineRenderer->SetEnabled(false);
    laser->object->SetActive(false);
  }
}

void Drone5::StartLaser() { laser->StartFire(0); }

void Drone8::Start() { RunTimed(LightBullets()); }

Routine Drone8::LightBullets() {
  for (const Ref<BaseBullet>& bullet : lsBulet) {
    // The wait comes before each bullet, so the first one lights after one interval and three take
    // three.
    co_await Seconds(kOrbInterval);
    bullet->object->SetActive(true);
  }
}

void Drone8::Update() {
  // The remainder keeps the angle below a full turn, so it does not grow and lose precision over a
  // long battle.
  object->SetLocalRotation(
      std::fmod(object->LocalRotation() + kOrbitSpeed * Time::Delta(), 360.0f));
}

void Drone3::Update() {
  // A nearest enemy that is off the stage does not displace the one already held.
  if (BaseEnemy* nearest = EnemyNearestToPlayer(); nearest != nullptr && nearest->IsInStage()) {
    tempA_ = nearest;
  }
  if (tempA_ && !(tempA_->IsActive && tempA_->IsInStage())) tempA_ = nullptr;

  // An enemy that is not well ahead stays in tempA_, so aiming can resume without a new choice.
  // Until then the gun has no target and the drone stands straight.
  const bool aiming = tempA_ && IsWellAhead(*tempA_->object, Position());
  gun->_TargetTransform = aiming ? tempA_->object : nullptr;
  object->SetLocalRotation(aiming ? Utility::GetAngleBetweenPos(Position(), tempA_->Position())
                                  : 0);
}

}  // namespace ember
