/*
 * Turns timers into bullets and missiles. Fire schedules DoFire, which starts a routine for each
 * muzzle; every routine draws batches from its own Volley and pauses between them, so the muzzles
 * fire side by side. Missiles run on a second timer through DoFireRocket. Both kinds come from the
 * object pool and are placed under spawnField, and onMuzzleFired reports each batch or missile.
 */
#include "weapons/patterns/bullet_pattern.h"

#include "battle/layers.h"
#include "battle/unit_controller.h"
#include "data/audio/ui_sfx_controller.h"
#include "data/shared/utility.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "weapons/bullets/base_bullet.h"
#include "weapons/bullets/missiles.h"
#include "weapons/bullets/player_bullets.h"
#include "weapons/object_pool.h"

namespace ember {
namespace {

constexpr float kFirstSalvoDelay = 2;
constexpr float kMissileVolleyPause = 0.3f;

// A batch of even size has no middle bullet, so its two halves each close in by half a step.
float StepsFromAxis(int order, size_t batchSize) {
  // In a batch of four, the orders 1, -1, 2, -2 become 0.5, -0.5, 1.5, -1.5, all one step apart.
  // In a batch of three, 1, -1 and 0 already are.
  const auto steps = static_cast<float>(order);
  if (order == 0 || batchSize % 2 != 0) return steps;
  return steps - std::copysign(0.5f, steps);
}

}  // namespace

void BulletPattern::Fire(float delay) {
  // A pattern that does not loop fires once and schedules no missiles.
  if (!Loop) return Invoke(&BulletPattern::DoFire, delay);
  // FireRate is also the pause between batches, so in continuous fire a volley of several batches
  // overlaps the next one.
  InvokeRepeating(&BulletPattern::DoFire, delay, IsContinuous ? FireRate : Cooldown);
  if (!MuzzlePositionsHomingMisile.empty()) {
    InvokeRepeating(&BulletPattern::DoFireRocket, kFirstSalvoDelay, MissileFireRate);
  }
}

void BulletPattern::StopFire() {
  // Cancelling the timers stops new volleys; stopping the routines cuts off those that are between
  // batches.
  CancelInvoke();
  StopAllRoutines();
}

void BulletPattern::UpdateMuzzles(int count, std::span<const Vec2> positions) {
  StopFire();
  // The count is clamped at both ends: -1 takes none, and 5 of 3 positions takes 3. With none
  // left, the gun fires from its centre.
  const auto taken = positions.first(std::min<size_t>(std::max(count, 0), positions.size()));
  // The new vector is complete before the old one goes, so `positions` may even view
  // MuzzlePositions itself. Fire must be called again afterwards.
  MuzzlePositions = std::vector(taken.begin(), taken.end());
}

Object* BulletPattern::spawnField() const {
  return IsEditorMode ? EditorField.Get() : UnitController::Field();
}

void BulletPattern::DoFire() {
  PlaySound(&UISfxController::Sfx_Fire);
  // A power shot leaves once from the centre, however many muzzles there are.
  if (MuzzlePositions.empty() || BulletID == player_bullets::kPowerShot) {
    return DoFireFromMuzzle(Vec2(0));
  }
  for (const Vec2 muzzle : MuzzlePositions) DoFireFromMuzzle(muzzle);
}

void BulletPattern::DoFireFromMuzzle(Vec2 muzzle) {
  // A sweep spreads its bullets by angle alone. The field itself is zeroed, so the gap stays 0 for
  // later volleys too.
  if (ShotStartSide != 0) DistanceGap = 0;
  StartRoutine(CoSpawnBullets(muzzle, Volley({.perBatch = NumSimultaneousBullets,
                                              .total = TotalBullets,
                                              .batchDelay = FireRate,
                                              .duration = Duration,
                                              .sweepStep = ShotStartSide,
                                              .sweepStart = ShotStartOrder})));
}

// Both parameters are taken by value, because the routine outlives the call and the muzzle list
// may be replaced while it waits.
Routine BulletPattern::CoSpawnBullets(Vec2 muzzle, Volley volley) {
  while (volley.Next(batch_)) {
    // Aims anew before each batch, so a long volley follows a moving target.
    if (IsTargetTracking && Target) {
      object->SetLocalRotation(Utility::GetAngleBetweenPos(Position(), Target->Position()) + 180);
    }
    for (const Bullet& bullet : batch_.ListBullets) {
      // The first failed spawn ends this muzzle's volley, but the timer goes on and will try
      // again.
      if (SpawnBullet(muzzle, StepsFromAxis(bullet.Order, batch_.ListBullets.size()))) continue;
      Log("The pattern {} has no bullet named \"{}\"", object->name, BulletID);
      co_return;
    }
    onMuzzleFired(muzzle);
    co_await Seconds(batch_.BatchDelay);
  }
}

bool BulletPattern::SpawnBullet(Vec2 muzzle, float steps) {
  auto* bullet = ObjectPool::Spawn<BaseBullet>(BulletID, spawnField());
  if (bullet == nullptr) return false;

  // With an AngleGap of 10, 1.5 steps give -15 degrees for a player and 165 for an enemy, whose
  // half turn points the upward velocity down.
  const float turn = (IsEnemy ? 180.0f : 0.0f) - AngleGap * steps;
  const Vec2 velocity = Rotated({0, BulletSpeed}, object->LocalRotation() + turn);
  Object& body = *bullet->object;
  // At a speed of 4, an OffsetY of 0.5 starts the bullet 2 units along its path. DistanceGap
  // shifts it along the world's x axis, whatever the gun's rotation.
  body.SetPosition(spawnPos() + muzzle + Vec2(DistanceGap * steps, 0) + velocity * OffsetY);
  body.SetRotation(object->Rotation() + turn);
  // Must follow the spawn, which resets the scale to 1. A reused bullet also needs its layer and
  // damage written afresh.
  body.SetLocalScale(BulletScale);
  body.layer = IsEnemy ? layers::kEnemyBullet : layers::kPlayerBullet;
  bullet->Damage = BulletDamage;
  bullet->Rigid2D->AddImpulse(velocity);
  bullet->Trigger();
  return true;
}

void BulletPattern::DoFireRocket() {
  const UnitController* units = UnitController::Instance;
  // No salvo begins without a squad to aim at. RunTimed keeps the salvo out of reach of StopFire.
  if (units != nullptr && !units->lsObjInSquad.empty()) RunTimed(CoStartRocket());
}

Routine BulletPattern::CoStartRocket() {
  // Two muzzles and a TotalRockets of 3 make six missiles, in three rounds with a pause after
  // each.
  for (int volley = 0; volley < TotalRockets; ++volley) {
    // By index, since the muzzles may be replaced while we wait.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0; i < MuzzlePositionsHomingMisile.size(); ++i) {
      SpawnMissile(MuzzlePositionsHomingMisile[i]);
      co_await Seconds(0);
    }
    co_await Seconds(kMissileVolleyPause);
  }
}

void BulletPattern::SpawnMissile(Vec2 muzzle) {
  auto* missile = ObjectPool::Spawn<BulletHomeMisile>(player_bullets::kHomingMissile, spawnField());
  if (missile == nullptr) return;
  const UnitController& units = *UnitController::Instance;
  missile->SetPosition(spawnPos() + muzzle);
  missile->Damage = MissileFireDame;
  // Each missile draws its own target, from the squad as it stands at that moment.
  missile->target =
      units.CheckInStage(GameRandom().Range(0, static_cast<int>(units.lsObjInSquad.size())));
  onMuzzleFired(muzzle);
}

}  // namespace ember
