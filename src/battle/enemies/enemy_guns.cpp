// The gun parts that a BaseEnemy carries: the two of a twin-gun unit, linked by a beam, and those
// that open fire when a diver ends its dive. Each gun is an enemy of its own.

#include <algorithm>

#include "battle/enemies/base_enemy.h"
#include "engine/core/log.h"
#include "weapons/beams/magic_beam_script.h"
#include "weapons/bosses/gun_boss.h"
#include "weapons/shots/vly_shot_ctrl.h"

namespace ember {
namespace {

constexpr int kTwinGunBullets = 4;

}  // namespace

using namespace enemy_id;

void BaseEnemy::ArmTwinGuns() {
  for (GunBoss* gun : lsBaseEnemy) {
    gun->object->SetActive(true);
    gun->BaseEnemy::SetUp({.ID = kTwinGunPart,
                           .HP = Data.HP,
                           .Dame = Data.Dame,
                           .BulletSpeed = Data.BulletSpeed,
                           .CurrentHP = Data.CurrentHP});
    gun->IsActive = true;
    gun->isDeath = false;
    gun->weapon->_ShotList.front()._ShotObj->_BulletNum = kTwinGunBullets;
  }
  if (lineObj) lineObj->SetActive(true);
  if (laserpoint) {
    laserpoint->StartFire(0, magic_beam::kBetweenPoints, lsBaseEnemy[0]->object,
                          lsBaseEnemy[1]->object);
  }
  RunTimed(StartActionEnemy8());
}

Routine BaseEnemy::StartActionEnemy8() {
  Log("ID: {}", Data.ID);
  co_await Seconds(Data.MoveDelay);
  StartGuns();
}

void BaseEnemy::StartGuns() {
  for (GunBoss* gun : lsBaseEnemy) {
    if (gun != nullptr) OpenFire(gun->weapon, gun->Data.Dame);
  }
}

void BaseEnemy::WatchTwinGuns() {
  const auto lost = std::ranges::count_if(lsBaseEnemy, [](const GunBoss* gun) {
    return gun == nullptr || gun->isDeath || gun->Data.CurrentHP <= 0;
  });
  if (lost > 0 && lineObj) lineObj->SetActive(false);
  // Each gun has burst on its own; the carrier only leaves.
  if (lost == std::ssize(lsBaseEnemy)) SelfDestroy();
}

}  // namespace ember
