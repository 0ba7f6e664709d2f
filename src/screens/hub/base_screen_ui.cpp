/*
 * Fades a panel's content in over half a second or out over a tenth, switching the content off
 * only once it is clear. The lock and the touches change at the start of a fade, not at its end.
 */
#include "screens/hub/base_screen_ui.h"

#include "engine/motion/tween.h"

namespace ember {
namespace {

constexpr float kShowTime = 0.5f;
constexpr float kHideTime = 0.1f;

}  // namespace

void BaseScreenUI::Show(std::function<void()> onComplete) {
  unable = true;
  // Without this, a Hide that is still fading would switch the content off after it was shown
  // again.
  KillTweens(*content);
  content->blocksTouches = true;
  content->object->SetActive(true);
  TweenFade(*content, 1, kShowTime).OnComplete(*this, [this, onComplete] {
    if (onComplete) onComplete();
    if (onShown) onShown();
  });

  KillTweens(*Cover);
  Cover->color.a = 1;
  Cover->object->SetActive(true);
  TweenFade(*Cover, 0, kShowTime).OnComplete(*this, [this] { Cover->object->SetActive(false); });
}

void BaseScreenUI::Hide(std::function<void()> onComplete) {
  unable = false;
  KillTweens(*content);
  content->blocksTouches = false;
  TweenFade(*content, 0, kHideTime).OnComplete(*this, [this, onComplete] {
    content->object->SetActive(false);
    if (onComplete) onComplete();
  });
}

}  // namespace ember
