/*
 * Fires a bolt for a set time and, on each unpaused frame, picks a target by the beam's type,
 * draws the line to it and applies the effect. One impact effect is spawned at the start and
 * reused: it moves to the target, or off the screen when the bolt is hidden. A firing ends through
 * EndFiring, whether its time runs out or it is stopped, but only the first reaches the callback.
 */
#include "weapons/beams/lighting_beam.h"

#include "battle/layers.h"
#include "battle/power_ups/power_up_controller.h"
#include "battle/ship/player_aircraft.h"
#include "battle/unit_controller.h"
#include "engine/physics/physics.h"
#include "weapons/beams/beam_looks.h"
#include "weapons/object_pool.h"
#include "weapons/shots/vly_bullet.h"
#include "weapons/targets.h"

namespace ember {
namespace {

// Off the screen, where the impact waits for a target.
constexpr Vec2 kParking{20, -20};

}  // namespace

void LightingBeam::Start() {
  beamEnd_ = ObjectPool::Spawn("LightningBeamImpact", UnitController::Field(), kParking);
}

Routine LightingBeam::CoStartFire(float time) {
  Hide();
  line->SetEnabled(true);
  beamStart->Play();
  isFire = true;
  co_await Seconds(time);
  // Comes before the callback, so that a listener that starts a new firing does not have it ended
  // here.
  EndFiring();
  callback();
}

void LightingBeam::StopFire() {
  StopAllRoutines();
  EndFiring();
}

void LightingBeam::EndFiring() {
  Hide();
  beamStart->Stop();
  line->SetEnabled(false);
  // Clearing the healing flag lets the next firing heal again.
  isHealth_ = isFire = false;
}

void LightingBeam::Update() {
  // A pause must not draw, remove bullets or heal, so a frame without time is skipped.
  if (!isFire || Time::Delta() <= 0 || PlayerShip() == nullptr) return;
  switch (type) {
    case LaserType::LIGHTING:
      return StrikeEnemy();
    case LaserType::LIGHTING_BULLET:
      return StrikeBullet();
    case LaserType::HEALTH:
      return Heal();
    case LaserType::LIGHTING_ENEMY:
      break;
  }
}

// With nothing in reach, the bolt stays as it was drawn last.
void LightingBeam::StrikeEnemy() {
  if (UnitController::Instance->lsObjInSquad.empty()) return Hide();
  BaseEnemy* enemy = EnemyNearestToPlayer();
  if (enemy == nullptr) return;
  if (!enemy->IsInStage() || !enemy->IsActive) return Hide();
  DrawTo(enemy->Position());
  GetDame(*enemy);
}

void LightingBeam::StrikeBullet() {
  Nearest<VlyBullet> nearest(PlayerShip()->Position());
  Physics::Get().ForEachCollider({layers::kEnemyUnit}, [&nearest](const Collider& each) {
    nearest.Offer(VlyBullet::OfEnemy(*each.object));
  });
  VlyBullet* bullet = nearest.Found();
  if (bullet == nullptr) return;
  DrawTo(bullet->Position());
  // The bullet is recycled at once, so a later frame looks for another.
  DestroyObject(*bullet->object);
}

void LightingBeam::Heal() {
  PlayerAircraft& ship = *UnitController::Instance->SamplePlayer;
  DrawTo(ship.Position());
  // The exchange returns the old flag, so only the first frame heals, while the bolt follows the
  // ship throughout.
  if (!std::exchange(isHealth_, true)) {
    PowerUpController::Instance->ActivateItem(PowerUp::Health, dame, ship);
  }
}

// Spreads the damage over time: 30 in a frame of 0.02 seconds deals 0.6.
void LightingBeam::GetDame(BaseEnemy& enemy) const { enemy.OnHit(dame * Time::Delta(), false); }

void LightingBeam::DestroyObject(Object& target) {
  if (auto* bullet = target.Get<VlyBullet>()) bullet->SelfRecycle();
}

void LightingBeam::DrawTo(Vec2 end) {
  beamStart->SetPosition(Position());
  StretchBeam(*line, Position(), end, textureLengthScale, textureScrollSpeed);
  if (beamEnd_) beamEnd_->SetPosition(end);
}

void LightingBeam::Hide() {
  line->points.clear();
  if (beamEnd_) beamEnd_->SetPosition(kParking);
}

}  // namespace ember
