/*
 * Activate starts a fade and a fall together, and SelfDestroy, reached by a catch or by the end of
 * the fall, stops both and recycles the object.
 */
#include "battle/power_ups/items.h"

#include "battle/field/ui_controller.h"
#include "engine/core/random.h"
#include "engine/motion/skeleton.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "weapons/object_pool.h"

namespace ember {
namespace {

constexpr float kFadeInTime = 0.2f;
constexpr int kSlowestDrop = 2;
constexpr int kFastestDrop = 4;

}  // namespace

void FallingItem::Activate() {
  IsActive = true;
  Avatar->color = kWhite.WithAlpha(0);
  fade_ = TweenFade(*Avatar, 1, kFadeInTime);
  // The target lies one unit below the playfield, and being speed-based the pace is the same from
  // any height.
  fall_ = TweenMoveY(*object, UIController::Playfield().min.y - 1, FallSpeed())
              .SpeedBased()
              .Ease(Ease::Linear)
              .OnComplete(*this, &FallingItem::SelfDestroy);
}

void FallingItem::SelfDestroy() {
  // Clearing the flag here lets only the first of several calls recycle the object.
  if (!std::exchange(IsActive, false)) return;
  fall_.Kill();
  fade_.Complete();
  if (eGlow) eGlow->Stop();
  ObjectPool::Recycle(*this);
}

void ItemUpgrade::Activate() {
  if (itemRigvo) itemRigvo->Play("animation", true);
  FallingItem::Activate();
}

float ItemUpgrade::FallSpeed() const {
  return static_cast<float>(GameRandom().Range(kSlowestDrop, kFastestDrop + 1));
}

}  // namespace ember
