/*
 * Drives the first three bosses on top of BaseBoss. In each OnStart the base call fills in the
 * table values before the guns are armed. The Warden and the Gorgon watch their hit points in
 * OnHit and run one timed change of phase, while the Carousel swings its guns in Update from a
 * single shared angle.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "weapons/bosses/bosses.h"

namespace ember {
namespace {

constexpr float kWardenOpeningTime = 3.5f;
constexpr float kWardenSheddingBlow = 10000;

constexpr float kGorgonWakingTime = 3;
constexpr float kGorgonSheddingBlow = 1000;
constexpr int kGorgonEye = 4;

constexpr float kCarouselSwing = 30;
constexpr float kCarouselSwingSpeed = 50;

}  // namespace

// The Warden.

void Boss1::OnStart() {
  BaseBoss::OnStart();
  IsActive = true;
  heathObj->SetActive(true);
  // The mortar only shoots: without kTakesHits it is not made active here.
  Arm({2}, kShoots);
  Arm({0, 1}, kFights | kTargeted);
}

void Boss1::Update() {
  BaseBoss::Update();
  if (isPhase) AimMuzzle();
}

void Boss1::OnHit(float damage, bool isBoss) {
  BaseBoss::OnHit(damage, isBoss);
  // Checked after the hit is taken, and strictly below half: of 1000, 500 left changes nothing and
  // 499 does.
  if (!isPhase && !IsDying() && IsBelowHalf()) RunTimed(CoStartChangePhase());
}

// The blow is at least 10000, but a gun raised to 25000 is struck for 25000.
Routine Boss1::CoStartChangePhase() {
  // The side guns fall, and count as kills, however far the difficulty has raised them.
  for (const int side : {0, 1}) Strike({side}, std::max(kWardenSheddingBlow, GunHP(side)));
  GunBoss& centre = *listGun[2];
  centre.StopShooting();
  // The new list goes in while the mortar is silent, and it shoots again only after the opening
  // animation.
  centre.weapon->_ShotList = _ShotList;
  centre.SetUp();
  co_await Transform("chuyen", kWardenOpeningTime, "idle1");
  Arm({2}, kShoots);
  Arm({4, 3}, kFights);
}

// The Gorgon.

void Boss2::OnStart() {
  BaseBoss::OnStart();
  IsActive = true;
  Log("Move Complete");
  Arm({0, 1, 2, 3}, kFights);
}

void Boss2::OnHit(float damage, bool isBoss) {
  BaseBoss::OnHit(damage, isBoss);
  if (!isPhase && !IsDying() && IsBelowHalf()) RunTimed(CoStartChangePhase());
}

Routine Boss2::CoStartChangePhase() {
  Strike({2, 3}, kGorgonSheddingBlow);
  co_await Transform("chuyen", kGorgonWakingTime, "idle2");
  listGun[kGorgonEye]->Laser();
  listGun[kGorgonEye]->SetSkinActive(false);
  Arm({6, 5}, kFights);
}

void Boss2::SilenceGuns() {
  listGun[kGorgonEye]->StopLaser();
  for (GunBoss* gun : listGun) {
    // A gun's full hit points cover whatever it has left. This precedes the base call, which
    // switches the guns off.
    if (gun != nullptr && gun->Data.CurrentHP > 0) gun->OnHit(gun->Data.HP, false);
  }
  BaseBoss::SilenceGuns();
  Rumble();
}

// The Carousel.

void Boss3::OnStart() {
  // There is no second phase to wait for; the flag lets Update begin to swing the guns.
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
    AimFirstShot(*listGun[i], angelZ + kSwingingGunRest);
  }
  AimMuzzle();
}

// Replaces the base version: the guns are destroyed, not just disarmed and hidden.
void Boss3::SilenceGuns() {
  for (GunBoss* gun : listGun) {
    if (gun == nullptr) continue;
    gun->IsActive = true;
    gun->SelfDestroy();
  }
}

}  // namespace ember
