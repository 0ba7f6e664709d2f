/*
 * Hides the object at zero scale, waits, then tweens it to full size; a restart cancels a pop
 * still waiting.
 */
#include "battle/power_ups/item_animation.h"

#include "engine/motion/tween.h"

namespace ember {
namespace {

constexpr float kPopTime = 0.3f;

}  // namespace

void ItemAnimation::StartAnim() {
  StopAllRoutines();
  StartRoutine(Pop());
}

Routine ItemAnimation::Pop() {
  object->SetLocalScale(0);
  co_await Seconds(speed);
  TweenScale(*object, 1, kPopTime).Ease(Ease::InOutBack).Unscaled();
}

}  // namespace ember
