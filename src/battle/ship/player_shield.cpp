/*
 * Sorts whatever enters the shield's collider by its tag: units and rockets die through their own
 * SelfDestroy, bullets are recycled, and other tags pass without effect.
 */
#include "battle/ship/player_shield.h"

#include "battle/enemies/base_enemy.h"
#include "battle/layers.h"
#include "engine/physics/collider.h"
#include "weapons/effects/effect_controller.h"
#include "weapons/shots/vly_bullet.h"

namespace ember {

void PlayerShield::OnTriggerEnter(Collider& other) {
  const Object& intruder = *other.object;
  if (intruder.tag == tags::kUnit || intruder.tag == tags::kRocket) {
    if (auto* enemy = intruder.Get<BaseEnemy>()) {
      enemy->DealthEffect();
      enemy->SelfDestroy();
    }
  } else if (intruder.tag == tags::kBullets) {
    if (auto* shot = intruder.Get<VlyBullet>()) shot->SelfRecycleDelay();
    // The burst appears at the shield's own position, even if the tagged object carries no
    // VlyBullet.
    EffectController::ShowExplosionEffect(Position());
  }
}

}  // namespace ember
