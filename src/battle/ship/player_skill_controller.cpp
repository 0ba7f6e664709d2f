#include "battle/ship/player_skill_controller.h"

#include "battle/ship/player_aircraft.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "weapons/bullets/player_bullets.h"
#include "weapons/effects/partical_effect.h"
#include "weapons/patterns/bullet_pattern.h"
#include "weapons/shots/vly_shot_ctrl.h"

namespace ember {
namespace {

constexpr float kPatternSpeed = 15;
constexpr float kPatternAngleGap = 5;

// The rain of rockets starts in a ragged row across the field, far enough behind the ship to be off
// the screen: one rocket on each of these columns, a unit apart but for the gap at 2.5.
constexpr float kRocketColumns[] = {-4.5f, -3.5f, -2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 3.5f, 4.5f};
// Each one 11 or 10 units behind, at random: an integer range leaves out the value it ends at.
constexpr int kRocketRowFirst = -11;
constexpr int kRocketRowPastLast = -9;
constexpr float kRocketDamageShare = 0.2f;  // Of the ship's hit points.

constexpr float kBarragePause = 3;

// Factors on the ship's damage.
constexpr float kWaveDamage = 2;
constexpr float kRingDamage = 2;
constexpr float kSiegeDamage = 3;
constexpr float kPowerShotDamage = 4;

constexpr float kPowerShotSlowdown = 2;

Vec2 RocketMuzzle(float column) {
  return {column, static_cast<float>(GameRandom().Range(kRocketRowFirst, kRocketRowPastLast))};
}

}  // namespace

void PlayerSkillController::Awake() {
  fan_ = {playerSkill->MuzzlePositions, playerSkill->TotalBullets,
          playerSkill->NumSimultaneousBullets};
}

void PlayerSkillController::StartSkill(int idSkill, float timeDelay) {
  SkillID = idSkill;
  SetSkill(timeDelay);
}

void PlayerSkillController::SetSkill(float timeDelay) {
  switch (SkillID) {
    case skill_id::kWaveBarrage:
      return FireWaveBarrage();
    case skill_id::kRocketRain:
      return FireRocketRain(timeDelay);
    case skill_id::kDamageRing:
      return FireDamageRing();
    case skill_id::kPowerShot:
      return StartPowerShot(timeDelay);
    case skill_id::kSiegeSalvo:
      return FireSiegeSalvo();
    case skill_id::kShellFan:
      return FireShellFan(timeDelay);
    default:
      return LogFailure("Skill {} does nothing", SkillID);
  }
}

void PlayerSkillController::SetSkillInfo(float damage, std::string_view bullet, float speed,
                                         float angleGap, Vec2 scale) {
  playerSkill->BulletDamage = 2 * damage;
  playerSkill->BulletID = bullet;
  playerSkill->BulletSpeed = speed;
  playerSkill->AngleGap = angleGap;
  playerSkill->BulletScale = scale;
  playerSkill->Loop = false;
}

void PlayerSkillController::FireWaveBarrage() {
  playerShoot->_ShotList = {{lsShoot.at(1), kBarragePause}};
  FireShots(kWaveDamage);
}

void PlayerSkillController::FireSiegeSalvo() { FireShots(kSiegeDamage); }

void PlayerSkillController::FireShots(float damageFactor) {
  Log("StartKill");
  playerShoot->_ShotList.front()._ShotObj->dame = damageFactor * player->BaseBulletDamage;
  playerShoot->_Loop = false;
  playerShoot->StartShotRoutine(0);
}

void PlayerSkillController::FireRocketRain(float duration) {
  SetSkillInfo(1, player_bullets::kRocket, kPatternSpeed, kPatternAngleGap, Vec2(2));
  playerSkill->MuzzlePositions.clear();
  for (const float column : kRocketColumns) {
    playerSkill->MuzzlePositions.push_back(RocketMuzzle(column));
  }
  playerSkill->TotalBullets = playerSkill->NumSimultaneousBullets = 1;
  playerSkill->BulletDamage = kRocketDamageShare * player->Data.HP;
  FirePattern(duration);
}

void PlayerSkillController::FireShellFan(float duration) {
  SetSkillInfo(1, player_bullets::kShell, kPatternSpeed, kPatternAngleGap, Vec2(1));
  playerSkill->MuzzlePositions = fan_.muzzles;
  playerSkill->TotalBullets = fan_.totalBullets;
  playerSkill->NumSimultaneousBullets = fan_.simultaneousBullets;
  FirePattern(duration);
}

// The two skills share one pattern, so the later takes it over.
void PlayerSkillController::FirePattern(float duration) {
  StopPattern();
  CancelInvoke(&PlayerSkillController::StopPattern);
  playerSkill->Fire(0);
  Invoke(&PlayerSkillController::StopPattern, duration);
}

void PlayerSkillController::StopPattern() { playerSkill->StopFire(); }

void PlayerSkillController::FireDamageRing() {
  partical->object->SetActive(true);
  partical->dame = kRingDamage * player->BaseBulletDamage;
  partical->StartEffect();
}

// A second one while the first lasts only prolongs it.
void PlayerSkillController::StartPowerShot(float duration) {
  if (IsInvoking(&PlayerSkillController::EndPowerShot)) {
    CancelInvoke(&PlayerSkillController::EndPowerShot);
    EndPowerShot();
  }
  BulletPattern& weapon = *player->Weapon;
  ordinaryBullet_ = std::exchange(weapon.BulletID, player_bullets::kPowerShot);
  weapon.BulletSpeed /= kPowerShotSlowdown;
  powerShotDamage_ = weapon.BulletDamage *= kPowerShotDamage;
  Invoke(&PlayerSkillController::EndPowerShot, duration);
}

void PlayerSkillController::EndPowerShot() {
  BulletPattern& weapon = *player->Weapon;
  weapon.BulletID = ordinaryBullet_;
  weapon.BulletSpeed *= kPowerShotSlowdown;
  // A power-up caught meanwhile has already set the damage afresh.
  if (weapon.BulletDamage == powerShotDamage_) weapon.BulletDamage /= kPowerShotDamage;
}

}  // namespace ember
