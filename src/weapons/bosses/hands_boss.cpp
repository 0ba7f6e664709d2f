/*
 * Turns a touch by the player's collider into a fixed hit, provided that the touching object
 * itself carries a BaseUnit that is alive and on the stage.
 */
#include "weapons/bosses/hands_boss.h"

#include "battle/layers.h"
#include "battle/ship/base_unit.h"
#include "engine/physics/collider.h"

namespace ember {
namespace {

constexpr float kHandDamage = 10;

}  // namespace

void HandsBoss::OnTriggerEnter(Collider& other) {
  if (other.object->tag != tags::kPlayer) return;
  auto* ship = other.object->Get<BaseUnit>();
  if (ship != nullptr && ship->IsAlive() && ship->IsInStage()) ship->OnHit(kHandDamage, nullptr);
}

}  // namespace ember
