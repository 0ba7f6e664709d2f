#include "weapons/effects/partical_effect.h"

#include "battle/enemies/base_enemy.h"
#include "weapons/object_pool.h"
#include "weapons/shots/vly_bullet.h"
#include "weapons/targets.h"

namespace ember {

// At rest it would still be a point that hurts whatever crosses it.
void ParticalEffect::Awake() {
  col_ = object->Get<CircleCollider>();
  col_->SetEnabled(false);
}

Routine ParticalEffect::CoStartEffect() {
  if (par) par->Play();
  col_->SetEnabled(true);
  // A step in each frame, whatever the time scale.
  do {
    col_->radius += kGrowth * Time::kFixedDelta;
    co_await NextFrame();
  } while (col_->radius <= MaxRadius);
  Collapse();
}

void ParticalEffect::Collapse() {
  col_->radius = 0;
  col_->SetEnabled(false);
}

void ParticalEffect::SelfRecycleDelay() { ObjectPool::Recycle(*this); }

void ParticalEffect::OnTriggerEnter(Collider& other) {
  const Object& touched = *other.object;
  if (VlyBullet* bullet = VlyBullet::OfEnemy(touched)) return bullet->SelfRecycleDelay();

  if (!IsEnemyHull(touched)) return;
  auto* enemy = touched.GetInParents<BaseEnemy>();
  if (enemy != nullptr && enemy->IsAlive()) enemy->OnHit(dame, false);
}

}  // namespace ember
