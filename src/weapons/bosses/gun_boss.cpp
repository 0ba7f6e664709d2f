/*
 * Runs a gun that has its own hit points, while its carrier decides when it is armed and fired. A
 * killing hit on a twin gun hides it and counts the kill here; a killing hit on another gun raises
 * onWrecked and destroys it. The methods that fire, stop or aim do nothing when the weapon or
 * laser they need is missing.
 */
#include "weapons/bosses/gun_boss.h"

#include <utility>

#include "battle/game_controller.h"
#include "battle/layers.h"
#include "data/audio/ui_sfx_controller.h"
#include "engine/core/log.h"
#include "engine/motion/camera_shake.h"
#include "screens/hud/game_ui.h"
#include "weapons/beams/laser_beam.h"
#include "weapons/effects/effect_controller.h"
#include "weapons/effects/rumble.h"
#include "weapons/shots/shot_kinds.h"
#include "weapons/shots/vly_shot_ctrl.h"

namespace ember {
namespace {

constexpr float kLaserTime = 4;

}  // namespace

void GunBoss::Update() {
  // The base runs first, so that the layer below follows the IsActive it leaves behind.
  BaseEnemy::Update();
  // A gun that takes no hits must not stand in the way of a beam either.
  object->layer = IsActive ? layers::kEnemyUnit : layers::kGameplay;
}

void GunBoss::OnHit(float damage, bool isBoss) {
  // With 10 hit points left, a hit of 10 is already fatal.
  if (IsActive && Data.CurrentHP - damage <= 0) {
    ShowBar(false);
    if (CameraShake::Instance) CameraShake::Instance->Single();
    Rumble();
    PlaySound(&UISfxController::Sfx_Explosion1);
    if (avatarLoCot) avatarLoCot->object->SetActive(false);
    // A twin gun returns before onWrecked, so listeners to that event do not hear of its death.
    if (Data.ID == enemy_id::kTwinGunPart) return LeaveCarrier();

    // The difference is zero or negative here: 10 hit points and a hit of 15 hand over -5.
    onWrecked(Data.CurrentHP - damage);
    SelfDestroy();
  }
  BaseEnemy::OnHit(damage, isBoss);
}

// The kill is counted by hand, because this death returns from OnHit without reaching
// BaseEnemy::OnHit.
void GunBoss::LeaveCarrier() {
  isDeath = true;
  IsActive = false;
  object->SetActive(false);
  GameController& game = *GameController::Instance;
  ++game.EnemyPlayerKill;
  game.gameUI->UpdateScore(game.Game.Score, GameUI::kKillScore, 0);
  KillTweens(*object);
  // The effect is a pooled object of its own, so hiding the gun first does not hide it.
  EffectController::ShowExplosionEffect(Position(), "DeathImpact5");
}

// Data must be filled in before this call, since the damage is read from it here.
void GunBoss::SetUp() {
  if (weapon) weapon->SetDamage(Data.Dame);
  if (laserBeam) laserBeam->dame = Data.Dame;
  Log("HP Boss Gun : {}  dame Boss Gun : {}", Data.CurrentHP, Data.Dame);
}

void GunBoss::StartShooting() {
  if (weapon) weapon->StartShotRoutine();
}

void GunBoss::StopShooting() {
  if (weapon) weapon->StopShotRoutine();
}

void GunBoss::ShowBar(bool shown) {
  if (heathObj) heathObj->SetActive(shown);
}

void GunBoss::Laser() {
  if (laserBeam) laserBeam->StartFire(kLaserTime);
}

void GunBoss::StopLaser() {
  if (!laserBeam) return;
  laserBeam->lineRenderer->SetEnabled(false);
  laserBeam->deactiveLaser();
  laserBeam->object->SetActive(false);
}

void GunBoss::AimFirstShot(float angle) {
  if (!weapon || weapon->_ShotList.empty()) return;
  auto* volley = dynamic_cast<VlyVolleyShot*>(weapon->_ShotList.front()._ShotObj.Get());
  if (volley != nullptr) {
    volley->_Angle = angle;
  } else if (!std::exchange(reportedUnaimable_, true)) {
    // std::exchange hands back the old flag while setting it, so aiming in each frame logs one
    // message and no more.
    LogFailure("{} is aimed, but its first shot is no volley and has no direction", object->name);
  }
}

}  // namespace ember
