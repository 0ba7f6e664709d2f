/*
 * Steers two kinds of missile in the physics step and settles their hits. Both use Home, which
 * sets spin and velocity afresh in each step, and BurstAndRecycle, which ends a flight that hit
 * its mark. BulletHomeMisile looks for enemies, while Rocket looks for units and starts its
 * countdown only when SelfRecycle is called. RecycleBullet is a bare timer for whatever object
 * carries it.
 */
#include "weapons/bullets/missiles.h"

#include "battle/enemies/base_enemy.h"
#include "battle/layers.h"
#include "battle/ship/base_unit.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "weapons/effects/effect_controller.h"
#include "weapons/object_pool.h"
#include "weapons/targets.h"

namespace ember {
namespace {

constexpr float kMissileLife = 3;
constexpr float kRocketLinger = 5;
constexpr float kRocketDamage = 5;
constexpr float kEffectLife = 0.5f;

// It turns hardest with the target abeam.
void Home(Body& body, const Object* target, float speed, float turnRate) {
  const Vec2 up = body.object->Up();
  // Without a target the wanted direction is the nose itself, which makes the turn below zero.
  const Vec2 toTarget = target != nullptr ? Normalized(target->Position() - body.Position()) : up;
  // This cross product is the sine of the angle from the nose to the target. With the nose at (0,
  // 1) and the target at (1, 0) it is 0 * 0 - 1 * 1 = -1, a full turn to the right; a target dead
  // ahead or dead astern gives 0.
  body.angularVelocity = (up.x * toTarget.y - up.y * toTarget.x) * turnRate;
  body.velocity = up * speed;
}

void BurstAndRecycle(Component& missile) {
  // The position is read before the recycle, after which the object belongs to the pool.
  EffectController::ShowExplosionEffect(missile.Position());
  ObjectPool::Recycle(missile);
}

}  // namespace

void BulletHomeMisile::Awake() { rigi_ = object->Get<Body>(); }

// Started in OnEnable, so that each life out of the pool gets its own countdown.
void BulletHomeMisile::OnEnable() { Invoke(&BulletHomeMisile::RycycleDelay, kMissileLife); }

void BulletHomeMisile::FixedUpdate() { Home(*rigi_, target.Get(), speed, rotaSpeed); }

void BulletHomeMisile::OnTriggerEnter(Collider& other) {
  if (!IsEnemyHull(*other.object)) return;
  auto* enemy = other.object->Get<BaseEnemy>();
  // An enemy that is dead or not yet on the stage does not use up the missile, which flies on.
  if (enemy == nullptr || !enemy->IsAlive() || !enemy->IsInStage()) return;
  enemy->OnHit(Damage, false);
  BurstAndRecycle(*this);
}

void BulletHomeMisile::RycycleDelay() { ObjectPool::Recycle(*this); }

void Rocket::Awake() { rb_ = object->Get<Body>(); }

void Rocket::FixedUpdate() { Home(*rb_, target.Get(), speed, MissileSpeed); }

void Rocket::OnTriggerEnter(Collider& other) {
  if (other.object->tag != tags::kUnit) return;
  // The collider may sit on a child of the unit, so the parents are searched too.
  auto* unit = other.object->GetInParents<BaseUnit>();
  if (unit == nullptr || !unit->IsAlive()) return;
  unit->OnHit(kRocketDamage, nullptr);
  BurstAndRecycle(*this);
}

void Rocket::SelfRecycle() { Invoke(&Rocket::SelfRecycleDelay, kRocketLinger); }

void Rocket::SelfRecycleDelay() { ObjectPool::Recycle(*this); }

void RecycleBullet::Start() { Invoke(&RecycleBullet::Recycle, kEffectLife); }

void RecycleBullet::Recycle() { ObjectPool::Recycle(*this); }

}  // namespace ember
