#include "weapons/bosses/gun_boss.h"

#include "battle/game_controller.h"
#include "data/audio/ui_sfx_controller.h"
#include "data/state/global.h"
#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/motion/camera_shake.h"
#include "screens/hud/game_ui.h"
#include "weapons/beams/laser_beam.h"
#include "weapons/effects/effect_controller.h"
#include "weapons/shots/vly_shot_ctrl.h"

namespace ember {
namespace {

constexpr float kLaserTime = 4;

}  // namespace

void GunBoss::SetUp() {
  if (weapon) weapon->SetDamage(Data.Dame);
  if (laserBeam) laserBeam->dame = Data.Dame;
  Log("HP Boss Gun : {}  dame Boss Gun : {}", Data.CurrentHP, Data.Dame);
}

void GunBoss::Laser() {
  if (laserBeam) laserBeam->StartFire(kLaserTime);
}

void GunBoss::StopLaser() {
  if (!laserBeam) return;
  laserBeam->laserOn = false;
  laserBeam->lineRenderer->SetEnabled(false);
  laserBeam->deactiveLaser();
  laserBeam->object->SetActive(false);
}

void GunBoss::OnHit(float damage, bool isBoss) {
  if (IsActive && Data.CurrentHP <= damage) {
    Burst();
    if (Data.ID == enemy_id::kTwinGunPart) return DieAsTwinGun();
    SelfDestroy();
  }
  BaseEnemy::OnHit(damage, isBoss);
}

void GunBoss::Burst() {
  if (heathObj) heathObj->SetActive(false);
  if (avatarLoCot) avatarLoCot->object->SetActive(false);
  if (CameraShake::Instance) CameraShake::Instance->Single();
  if (Global::Instance->isVibrate) Vibrate();
  PlaySound(&UISfxController::Sfx_Explosion1);
}

void GunBoss::DieAsTwinGun() {
  isDeath = true;
  IsActive = false;
  object->SetActive(false);
  KillTweens(*object);
  GameController& game = *GameController::Instance;
  ++game.EnemyPlayerKill;
  game.gameUI->UpdateScore(game.Game.Score, GameUI::kKillScore, 0);
  EffectController::ShowExplosionEffect(Position(), "DeathImpact5");
}

}  // namespace ember
