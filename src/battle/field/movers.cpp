/*
 * Frame-by-frame motion for scenery, camera and pick-up-like spins, scaled by frame time or copied
 * from another object.
 */
#include "battle/field/movers.h"

namespace ember {

void Drifter::Update() {
  constexpr float kOutOfSightY = -20;
  object->Move({0, -speed_ * Time::Delta()});
  if (Position().y < kOutOfSightY) object->SetActive(false);
}

void FarMovingBackground::Start() {
  if (anchor) lastAnchorPos_ = anchor->Position();
}

void FarMovingBackground::Update() {
  if (!anchor) return;
  // Only the anchor's move since the last frame counts: at a ratio of 0.1, a move of 5 shifts this
  // by 0.5.
  object->Move((anchor->Position() - lastAnchorPos_) * moveRatio);
  lastAnchorPos_ = anchor->Position();
}

void FollowingCamera::Update() {
  if (isFollowing && target) object->SetLocalPosition({target->LocalPosition().x, 0});
}

void Rotate::Update() {
  constexpr float kDegreesPerSecond = 100;
  angle_ = std::fmod(angle_ + kDegreesPerSecond * Time::Delta(), 360.0f);
  // The cosine is negative from 90 to 270 degrees, which mirrors the picture as its back.
  object->SetLocalScale(scale_ * Vec2(std::cos(Radians(angle_)), 1));
}

}  // namespace ember
