/*
 * Launches and retires the rock. Activate fits sprite, collider and trail to a size class before
 * pushing the body, and SelfRecycle ends the effects and asks for a drop.
 */
#include "weapons/meteorite.h"

#include "battle/layers.h"
#include "battle/unit_controller.h"

namespace ember {
namespace {

struct SizeClass {
  float fromScale;
  float colliderSize;
  float trailWidth;
};
constexpr SizeClass kSizeClasses[] = {{0, 0.5f, 0.5f}, {0.9f, 0.7f, 0.9f}, {1.2f, 1.3f, 1.7f}};

}  // namespace

void Meteorite::Activate(Vec2 force, float scale) {
  // Walks down from the largest class: 1.0 misses 1.2 but reaches 0.9, so it is class 1. Anything
  // below 0.9 ends at class 0.
  size_t size = std::size(kSizeClasses) - 1;
  while (size > 0 && scale < kSizeClasses[size].fromScale) --size;
  SetAvatar(avatars[size]);
  Collider2D->size = Vec2(kSizeClasses[size].colliderSize);
  trail->startWidth = kSizeClasses[size].trailWidth;

  Trigger();
  object->layer = layers::kEnemyUnit;
  Damage = 1;
  Rigid2D->AddImpulse(force);
  trail->SetEnabled(true);
  eDust->Play();
}

void Meteorite::SelfRecycle() {
  if (!IsActive) return;
  BaseBullet::SelfRecycle();
  eDust->Stop();
  trail->SetEnabled(false);
  if (UnitController::Instance) UnitController::Instance->CheckForDrop(*object);
}

}  // namespace ember
