/*
 * Drives the last three bosses, mostly through timed routines that wait between steps. The
 * Maelstrom loops between facing the ship and standing upright, and isStartRotation tells Update
 * which of the two to turn towards. The Revenant and the Eclipse share the refill in
 * RefillingBoss::OnHit, and each supplies its own CoStartChangePhase, where Transform raises
 * isPhase so that the change comes once. The Eclipse can also begin it from Update, when its
 * guards are spent.
 */
#include "engine/motion/camera_shake.h"
#include "weapons/beams/laser_beam.h"
#include "weapons/bosses/bosses.h"

namespace ember {
namespace {

constexpr float kMaelstromArmingDelay = 4;
constexpr float kMaelstromTurnSpeed = 5;
constexpr float kMaelstromSettlingTime = 1;
constexpr float kMaelstromUprightTime = 3;
constexpr float kMaelstromFacingTime = 4;

constexpr float kNextGunsDelay = 1;

constexpr float kRevenantRisingTime = 4;
constexpr float kRevenantLaserTime = 5;
constexpr size_t kRevenantLaserRow = 9;  // Of the table's guns.

constexpr float kEclipseArmingDelay = 6;
constexpr float kEclipseBreakingTime = 6;
constexpr float kFanFiringTime = 2;
constexpr float kFanStepTime = 5;
// One row for each volley, one column for each laser.
constexpr float kFanAngles[][Boss8::kLaserCount] = {
    {0, 0, 0, 0, 0, 0},
    {30, 0, 10, -10, 0, -30},
    {0, 15, 30, -30, -15, 0},
};

}  // namespace

// The Maelstrom.

Routine Boss6::Enter() {
  co_await Seconds(kMaelstromArmingDelay);
  IsActive = true;
  OnStart();
  isPhase = true;
  RunTimed(startRotetion());
}

void Boss6::OnStart() {
  BaseBoss::OnStart();
  for (GunBoss* gun : listGun) Arm(gun, kFights);
}

Routine Boss6::startRotetion() {
  // A round takes 1 + 3 + 4 = 8 s, with the fork set shooting after the first second. The loop has
  // no end of its own; it runs until it is stopped from outside.
  for (;;) {
    isStartRotation = false;
    co_await Seconds(kMaelstromSettlingTime);
    Arm({kFork}, kShoots);
    co_await Seconds(kMaelstromUprightTime);
    isStartRotation = true;
    co_await Seconds(kMaelstromFacingTime);
  }
}

void Boss6::Update() {
  BaseBoss::Update();
  if (!IsActive || !Target) return;
  // While it is upright, the rails aim at the origin instead of the ship.
  const float aim = AngleTo(isStartRotation ? Target->Position() : Vec2(0));
  // Looking at itself, it eases back to upright.
  LookAt2D(isStartRotation ? *Target : *object, kMaelstromTurnSpeed, isStartRotation ? UP : RIGHT);
  for (const Gun rail : {kLeftRail, kRightRail}) {
    if (listGun[rail]) listGun[rail]->AimFirstShot(aim);
  }
}

void Boss6::SilenceGuns() {
  BaseBoss::SilenceGuns();
  ExplodeAudibly();
}

// The two that fill up again.

// It goes by the hit points before the hit, so the refill comes one hit after the half.
void RefillingBoss::OnHit(float damage, bool isBoss) {
  // Of 1000, with 500 left, a hit of 80 first refills it to 1000 and then leaves 920. With 600
  // left, a hit of 700 kills it outright, with no second form.
  if (!isPhase && !IsDying() && Data.CurrentHP <= Data.HP / 2) {
    RunTimed(CoStartChangePhase());
    Data.CurrentHP = Data.HP;
  }
  BaseBoss::OnHit(damage, isBoss);
}

// Its guns fall silent but stay on the hull while it dies; the lasers go out.
void RefillingBoss::SilenceGuns() {
  // The base version is not called, since it would also hide the guns.
  for (GunBoss* gun : listGun) Disarm(gun);
  for (LaserBeam* beam : laser) beam->object->SetActive(false);
}

// The Revenant.

void Boss7::OnStart() {
  BaseBoss::OnStart();
  IsActive = true;
  for (LaserBeam* beam : laser) {
    // The nine guns take rows 0 to 8, so the lasers' row comes right after them. Unlike the guns'
    // damage, this is not scaled by the difficulty.
    beam->dame = static_cast<float>(Table().BossGun.at(kRevenantLaserRow).dame);
  }
  Arm(kHull, kFights);
}

void Boss7::Update() {
  BaseBoss::Update();
  AimMuzzle();
}

Routine Boss7::CoStartChangePhase() {
  for (const GunPlace place : kHull) {
    GunBoss* gun = listGun[place];
    Disarm(gun);
    if (gun != nullptr) gun->object->SetActive(false);
  }
  co_await Transform("tranform", kRevenantRisingTime, "idle2");
  // Counted from the start of the change, the lasers fire at 4 s, the wisps join at 5 s and the
  // fangs at 6 s.
  for (LaserBeam* beam : laser) beam->StartFire(kRevenantLaserTime);
  co_await Seconds(kNextGunsDelay);
  Arm({kLeftWisp, kRightWisp}, kFights);
  co_await Seconds(kNextGunsDelay);
  // The fangs, and any guns after them.
  for (GunBoss* gun : std::span(listGun).subspan(kLeftFang)) Arm(gun, kFights);
}

void Boss7::SilenceGuns() {
  if (effectTrail) effectTrail->SetActive(false);
  RefillingBoss::SilenceGuns();
}

// The Eclipse.

void Boss8::Start() {
  Invoke(&Boss8::OnStart, kEclipseArmingDelay);
  if (CameraShake::Instance) CameraShake::Instance->Footsteps();
}

void Boss8::OnStart() {
  BaseBoss::OnStart();
  for (LaserBeam* beam : laser) beam->dame = static_cast<float>(Table().MainBoss.dame);
  Arm(kGuards, kFights | kTargeted);
}

void Boss8::Update() {
  BaseBoss::Update();
  if (isPhase || IsDying()) return;
  // Overkill counts against the sum: three guards wrecked at -10 each and a last one at 30 add up
  // to 0, and the change begins.
  float guardsLeft = 0;
  for (const GunPlace guard : kGuards) guardsLeft += GunHP(guard);
  if (guardsLeft <= 0) RunTimed(CoStartChangePhase());
}

Routine Boss8::CoStartChangePhase() {
  co_await Transform("tranform", kEclipseBreakingTime, "idle2");
  RunTimed(CoLaserFire(kFanFiringTime, kFanStepTime));
  co_await Seconds(kNextGunsDelay);
  Arm({kPupil}, kShoots);
}

// Volleys start 5 s apart and are given 2 s each, so a round of three takes 15 s. The hit points
// are looked at only between rounds. There may be no more lasers than kLaserCount, or the angles
// would be read past their row.
Routine Boss8::CoLaserFire(float timeLife, float delay) {
  while (Data.CurrentHP > 0) {
    for (const auto& angles : kFanAngles) {
      for (size_t i = 0; i < laser.size(); ++i) laser[i]->StartLaserWithAngle(angles[i], timeLife);
      co_await Seconds(delay);
    }
  }
}

}  // namespace ember
