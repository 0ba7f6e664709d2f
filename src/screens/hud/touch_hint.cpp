/*
 * Waits for the battle to leave its pause, then fades the hint in and keeps it until a finger
 * moves or the battle is decided.
 */
#include "screens/hud/touch_hint.h"

#include "battle/game_controller.h"
#include "engine/core/input.h"
#include "engine/motion/tween.h"

namespace ember {
namespace {

constexpr float kFadeTime = 0.4f;

bool IsDragging() {
  // A finger held still does not count as flying.
  return std::ranges::any_of(Input::Get().Touches(),
                             [](const Touch& touch) { return touch.phase == TouchPhase::Moved; });
}

}  // namespace

Routine TouchHint::Teach() {
  const Ref<GameController> battle = GameController::Instance;
  // At least one frame passes before the state is read.
  do {
    co_await NextFrame();
  } while (battle->State() == GameState::IsPause);
  if (!battle->IsFirstTimePlay) co_return;

  hint->object->SetActive(true);
  co_await TweenFade(*hint, 1, kFadeTime).Finished();
  while (!IsDragging() && !battle->IsDecided()) co_await NextFrame();
  co_await TweenFade(*hint, 0, kFadeTime).Finished();
  hint->object->SetActive(false);
}

}  // namespace ember
