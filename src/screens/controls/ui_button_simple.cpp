/*
 * Gives a button's picture its pressed and released looks. Start records the resting sprite, scale
 * and colour and hooks up the two finger handlers, which tween away from that rest and back to it.
 * Both handlers first complete the feedback still running, so a quick second press starts from a
 * settled picture.
 */
#include "screens/controls/ui_button_simple.h"

#include "engine/motion/tween.h"

namespace ember {
namespace {

constexpr float kFeedbackTime = 0.1f;
constexpr float kPressedShade = 0.8f;
constexpr float kPressedScale = 0.98f;
constexpr float kPressedDepth = 5;

}  // namespace

void UIButtonSimple::Start() {
  // A row that was built from a template finds its list only now.
  if (!draggableRoot) draggableRoot = object->GetInParents<ScrollView>();
  if (!avatar) avatar = object->Get<Image>();
  // Without a picture the finger handlers are never added, so they can use avatar unchecked.
  if (!avatar) return;

  spriteNormal = avatar->sprite;
  if (spritePressed == nullptr) spritePressed = spriteNormal;
  onFingerDown.Add(*this, &UIButtonSimple::OnFingerDown);
  onFingerUp.Add(*this, &UIButtonSimple::OnFingerUp);
  pressedY = avatar->object->LocalPosition().y;
  originalScale = avatar->object->LocalScale();
  avatarColor = avatar->color.WithAlpha(1);
}

void UIButtonSimple::OnFingerDown() {
  FinishFeedback();
  Object& picture = *avatar->object;
  // Read again at each press, since the picture may have moved since Start. Taken in mid-tween, it
  // would make the picture drift.
  pressedY = picture.LocalPosition().y;

  ShowSprite(spritePressed);
  if (changeColor) {
    TweenColor(*avatar, (avatar->color * kPressedShade).WithAlpha(1), kFeedbackTime).Unscaled();
  }
  if (changeTransform) {
    const float depth = isUp ? kPressedDepth : -kPressedDepth;
    // Relative to the current height: from y 100 the picture sinks to 95, or rises to 105 with
    // isUp.
    TweenLocalMoveY(picture, depth, kFeedbackTime).Relative().Ease(Ease::Linear).Unscaled();
    TweenScale(picture, originalScale * kPressedScale, kFeedbackTime).Ease(Ease::Linear).Unscaled();
  }
}

void UIButtonSimple::OnFingerUp() {
  FinishFeedback();
  Object& picture = *avatar->object;

  ShowSprite(spriteNormal);
  if (changeColor) TweenColor(*avatar, avatarColor, kFeedbackTime).Unscaled();
  if (changeTransform) {
    TweenLocalMoveY(picture, pressedY, kFeedbackTime).Ease(Ease::Linear).Unscaled();
    TweenScale(picture, originalScale, kFeedbackTime).Ease(Ease::Linear).Unscaled();
  }
}

void UIButtonSimple::FinishFeedback() {
  // Colour tweens belong to the image, but move and scale tweens to its object, so both are
  // completed.
  CompleteTweens(*avatar);
  CompleteTweens(*avatar->object);
}

void UIButtonSimple::ShowSprite(const Sprite* sprite) {
  if (!changeSprite) return;
  avatar->sprite = sprite;
  if (setSpriteNativeSize) avatar->SetNativeSize();
}

}  // namespace ember
