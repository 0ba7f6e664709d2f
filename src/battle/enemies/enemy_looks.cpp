/*
 * Visual parts that refresh themselves frame by frame, so that a caller has nothing to do but
 * trigger the flash.
 */
#include "battle/enemies/enemy_looks.h"

namespace ember {
namespace {

constexpr float kFlashTime = 0.1f;
// Under a beam an enemy pulses instead of staying white.
constexpr float kShortestFlashInterval = 0.14f;

}  // namespace

void HitFlash::Flash() {
  // Hits within 0.14 s of the last flash are ignored: the glare fades for 0.1 s, then stays off
  // for the rest.
  if (age_ >= kShortestFlashInterval) age_ = 0;
}

void HitFlash::OnEnable() {
  age_ = kShortestFlashInterval;
  glare->SetEnabled(false);
}

void HitFlash::Animate() {
  glare->SetEnabled(age_ < kFlashTime);
  glare->sprite = picture->sprite;
  glare->color.a = Clamp01(1 - age_ / kFlashTime);
  age_ += Time::Delta();
}

void Spin::LateUpdate() {
  angle_ = std::fmod(angle_ + speed_ * Time::Delta(), 360.0f);
  object->SetRotation(angle_);
}

void Livery::LateUpdate() {
  for (const Match& match : matches) {
    if (match.hull == hull->sprite) fitting->sprite = match.fitting;
  }
}

void FloatingBar::LateUpdate() {
  // Cancels the parent's turn: under a parent at 30 degrees, the bar and its offset are both
  // turned by -30.
  const float turn = -object->Parent()->Rotation();
  object->SetLocalRotation(turn);
  object->SetLocalPosition(Rotated(offset, turn));

  const bool shown = !hiddenWhenFull || fill->fillAmount < 1;
  back->SetEnabled(shown);
  fill->SetEnabled(shown);
}

}  // namespace ember
