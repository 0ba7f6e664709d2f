/*
 * Changes pictures on the interface: an icon at once, a bar's fill over time.
 */
#include "data/saves/data_controller.h"
#include "data/shared/common.h"
#include "data/state/global.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"

namespace ember::Common {

void SetIconImageReward(Image& image, std::string_view spriteName, bool nativeSize) {
  if (!Global::Instance->Test) image.sprite = GetSprite(spriteName);
  if (nativeSize) image.SetNativeSize();
}

void LoadImageBar(Image& image, float endValue, float duration) {
  const float bonus = DataController::Instance->Player.Tech_Player[tech::kCooldown] / 100;
  // A bonus of 0.2 leaves 0.3 of the duration, and from 0.5 on the time is zero, never negative.
  TweenFill(image, endValue, duration * std::max(0.5f - bonus, 0.0f)).Ease(Ease::Linear);
}

}  // namespace ember::Common
