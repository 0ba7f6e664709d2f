#include <algorithm>

#include "engine/core/log.h"
#include "weapons/bosses/bosses.h"
#include "weapons/bosses/gun_rotation.h"
#include "weapons/effects/rumble.h"

namespace ember {
namespace {

constexpr float kWardenOpeningTime = 3.5f;
constexpr float kWardenSheddingBlow = 10000;

constexpr float kGorgonWakingTime = 3;
constexpr float kGorgonSheddingBlow = 1000;

constexpr float kCarouselSwing = 30;
constexpr float kCarouselSwingSpeed = 50;

}  // namespace

// The Warden.

void Boss1::OnStart() {
  BaseBoss::OnStart();
  IsActive = true;
  heathObj->SetActive(true);
  Arm({kMortar}, kShoots);
  Arm(kCannons, kFights | kTargeted);
}

void Boss1::Update() {
  BaseBoss::Update();
  if (isPhase) AimMuzzle();
}

void Boss1::OnHit(float damage, bool isBoss) {
  BaseBoss::OnHit(damage, isBoss);
  if (!isPhase && !IsDying() && IsBelowHalf()) RunTimed(CoStartChangePhase());
}

Routine Boss1::CoStartChangePhase() {
  // The cannons fall, and count as kills, however far the difficulty has raised them.
  for (const GunPlace cannon : kCannons) {
    Strike({cannon}, std::max(kWardenSheddingBlow, GunHP(cannon)));
  }
  GunBoss& mortar = *listGun[kMortar];
  mortar.StopShooting();
  mortar.weapon->_ShotList = _ShotList;
  mortar.SetUp();
  co_await Transform("chuyen", kWardenOpeningTime, "idle1");
  Arm({kMortar}, kShoots);
  Arm({kRightGatling, kLeftGatling}, kFights);
}

// The Gorgon.

void Boss2::OnStart() {
  BaseBoss::OnStart();
  IsActive = true;
  Log("Move Complete");
  Arm({kLeftViper, kRightViper, kLeftSpitter, kRightSpitter}, kFights);
}

void Boss2::OnHit(float damage, bool isBoss) {
  BaseBoss::OnHit(damage, isBoss);
  if (!isPhase && !IsDying() && IsBelowHalf()) RunTimed(CoStartChangePhase());
}

Routine Boss2::CoStartChangePhase() {
  Strike({kLeftSpitter, kRightSpitter}, kGorgonSheddingBlow);
  co_await Transform("chuyen", kGorgonWakingTime, "idle2");
  listGun[kEye]->Laser();
  listGun[kEye]->SetSkinActive(false);
  Arm({kRightTrident, kLeftTrident}, kFights);
}

void Boss2::SilenceGuns() {
  listGun[kEye]->StopLaser();
  for (GunBoss* gun : listGun) {
    if (gun != nullptr && gun->Data.CurrentHP > 0) gun->OnHit(gun->Data.HP, false);
  }
  BaseBoss::SilenceGuns();
  Rumble();
}

// The Carousel.

void Boss3::OnStart() {
  isPhase = true;
  IsActive = true;
  BaseBoss::OnStart();
  for (GunBoss* gun : listGun) {
    Log("Onstart{}", listGun.size());
    Arm(gun, kShoots | kTakesHits);
  }
}

void Boss3::Update() {
  BaseBoss::Update();
  Swing(angelZ, isFaceRight, kCarouselSwing, kCarouselSwingSpeed);
  for (size_t i = 0; isPhase && i < listGun.size(); ++i) {
    if (!listGun[i] || !listGun[i]->IsActive) continue;
    lsGun[i]->SetLocalRotation(angelZ);
    listGun[i]->AimFirstShot(angelZ + kSwingingGunRest);
  }
  AimMuzzle();
}

void Boss3::SilenceGuns() {
  for (GunBoss* gun : listGun) {
    if (gun == nullptr) continue;
    gun->IsActive = true;
    gun->SelfDestroy();
  }
}

}  // namespace ember
