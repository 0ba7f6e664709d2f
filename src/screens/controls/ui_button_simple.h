// The button of every screen: its picture darkens, sinks and shrinks a little under the finger,
// even while the battle is paused.
#pragma once

#include "engine/ui/image.h"
#include "screens/controls/interactive_ui.h"

namespace ember {

class UIButtonSimple : public InteractiveUI {
 public:
  bool isUp = false;  // The press lifts the picture instead.
  Ref<Image> avatar;  // The button's own image, unless set.
  const Sprite* spritePressed = nullptr;
  bool changeSprite = true;
  bool setSpriteNativeSize = false;
  bool changeColor = true;
  bool changeTransform = true;

  void Start() override;

  void OnFingerDown();
  void OnFingerUp();

 private:
  void FinishFeedback();
  void ShowSprite(const Sprite* sprite);

  const Sprite* spriteNormal = nullptr;
  float pressedY = 0;
  Vec2 originalScale{1};
  Color avatarColor;
};

}  // namespace ember
