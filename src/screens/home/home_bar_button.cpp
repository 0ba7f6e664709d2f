/*
 * Animates a bar button between its collapsed and expanded forms, and springs the icon under the
 * finger. Reposition records the form in isActive, which the finger handlers consult; the
 * highlight fades independently of both.
 */
#include "screens/home/home_bar_button.h"

#include "engine/motion/tween.h"

namespace ember {
namespace {

constexpr float kChangeTime = 0.2f;
constexpr float kLabelCollapseTime = 0.25f;
constexpr float kSpringTime = 0.8f;

constexpr float kIconRise = 30;
constexpr float kExpandedIconScale = 1.1f;
constexpr float kPressedIconScale = 0.9f;
constexpr float kCollapsedLabelScale = 0.25f;

}  // namespace

void HomeBarButton::Reposition(bool /*toRight*/, bool expanded) {
  isActive = expanded;
  Object& picture = *icon->object;
  // Jumps any earlier icon tween to its end, so that it cannot compete with the new ones.
  CompleteTweens(picture);
  TweenLocalMoveY(picture, expanded ? kIconRise : 0, kChangeTime).Ease(Ease::OutBack);
  TweenScale(picture, expanded ? kExpandedIconScale : 1, kChangeTime).Ease(Ease::OutBack);

  const float labelTime = expanded ? kChangeTime : kLabelCollapseTime;
  TweenFade(*label, expanded ? 1 : 0, labelTime);
  TweenScale(*label->object, expanded ? 1 : kCollapsedLabelScale, labelTime);
}

void HomeBarButton::ShowSelect() { TweenFade(*select, 1, kChangeTime); }

void HomeBarButton::HideSelect() { TweenFade(*select, 0, kChangeTime); }

void HomeBarButton::OnPress() {
  // A collapsed icon rests at scale 1, and the release below would leave it at the expanded 1.1.
  if (!isActive) return;
  CompleteTweens(*icon->object);
  icon->object->SetLocalScale(kPressedIconScale);
}

void HomeBarButton::OnRelease() {
  if (!isActive) return;
  CompleteTweens(*icon->object);
  // Overshoots and settles, from the pressed 0.9 back to 1.1.
  TweenScale(*icon->object, kExpandedIconScale, kSpringTime).Ease(Ease::OutElastic);
}

}  // namespace ember
