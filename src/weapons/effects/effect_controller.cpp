/*
 * Spawns an effect by name, places it and leaves a timed routine to return it to the pool. That
 * routine runs on the controller rather than on the effect, and checks the effect's life before it
 * touches it.
 */
#include "weapons/effects/effect_controller.h"

#include "battle/ship/player_aircraft.h"
#include "battle/unit_controller.h"
#include "weapons/effects/partical_effect.h"
#include "weapons/object_pool.h"
#include "weapons/targets.h"

namespace ember {
namespace {

constexpr float kEffectSeconds = 1;
constexpr float kShipExplosionSeconds = 4;

void ArmRing(ParticalEffect& ring) {
  if (PlayerShip() != nullptr) ring.dame = UnitController::Instance->SamplePlayer->BaseBulletDamage;
  ring.StartEffect();
}

}  // namespace

void EffectController::ShowExplosionEffect(Vec2 position, std::string_view name, float scaleUp) {
  if (!Instance) return;
  // The ship's explosion is asked for under one name and spawned under another. It also lasts
  // longer, keeps its own scale and is not remembered in `explosion`.
  const bool isShip = name == "PlayerExplore";
  if (isShip) name = "Player_Explore";
  if (name.empty()) name = "BulletExplosion";

  Object* effect = ObjectPool::Spawn(name, UnitController::Field());
  if (effect == nullptr) return;
  effect->SetPosition(position);
  Instance->RunTimed(
      CoRecycleExplosion(effect, effect, isShip ? kShipExplosionSeconds : kEffectSeconds));
  if (isShip) return;

  // A pooled effect may still have the scale of its last use, so it is set even when scaleUp is 1.
  effect->SetLocalScale(scaleUp);
  if (auto* ring = effect->Get<ParticalEffect>()) ArmRing(*ring);
  Instance->explosion = effect;
}

Routine EffectController::CoRecycleExplosion(Ref<Object> effect, Owner life, float delay) {
  co_await Seconds(delay);
  // It may have gone back by itself, and be out again for someone else.
  if (life.Alive()) ObjectPool::Recycle(*effect);
}

}  // namespace ember
