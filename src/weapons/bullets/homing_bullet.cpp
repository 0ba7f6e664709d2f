/*
 * Lets a bullet fly on its launch force until Wake, then bends it towards Target. Launch stores
 * the starting force, and each steering frame blends homingForce_ towards the target and puts it
 * in place of the body's velocity.
 */
#include "weapons/bullets/homing_bullet.h"

#include "battle/ship/base_unit.h"
#include "data/shared/utility.h"
#include "engine/render/camera.h"

namespace ember {

void HomingBullet::Launch(Vec2 force, float forceScale, float awakeDelay) {
  isAwake_ = false;
  Rigid2D->AddForce(force * forceScale);
  homingForce_ = startForce_ = force;
  lastPos = object->LocalPosition();
  Invoke(&HomingBullet::Wake, awakeDelay);
}

void HomingBullet::Update() {
  if (const Camera* camera = Camera::Main()) {
    const Rect square = Rect::Around(Vec2(0), Vec2(2 * camera->orthographicSize));
    if (IsLeaving(object->LocalPosition(), square)) SelfRecycle();
  }
  BaseBullet::Update();
  // SelfRecycle clears isAwake_, so a bullet recycled earlier in this frame is not steered and
  // does not regain the velocity it just lost.
  if (isAwake_ && Target && Target->IsActive && (CanTurnBack || !HasStrayed())) Steer();
}

void HomingBullet::OnDisable() {
  BaseBullet::OnDisable();
  isAwake_ = false;
}

void HomingBullet::SelfRecycle() {
  BaseBullet::SelfRecycle();
  isAwake_ = false;
}

// With a ratio of 0.8, a launch force of length 10 counts as strayed once the blend has shortened
// it to 8. Only Steer and Launch change homingForce_, so a bullet that stops steering for this
// reason flies straight on.
bool HomingBullet::HasStrayed() const {
  return glm::length(homingForce_) <= glm::length(startForce_) * minForceChangeRatio ||
         std::abs(Utility::GetAngleBetweenVectors(startForce_, homingForce_)) > MaxTurnAngle;
}

void HomingBullet::Steer() {
  const Vec2 targetingForce = Utility::GetForceVector(object, Target->object) * MoveSpeed;
  if (targetingForce == Vec2(0)) return;
  // At a Sensitivity of 5 and a frame of 0.02 s, this closes a tenth of the gap.
  homingForce_ = Lerp(homingForce_, targetingForce, Time::Delta() * Sensitivity);
  // An impulse adds to the present velocity, so without this reset the bullet would gain speed
  // with each frame.
  Rigid2D->velocity = Vec2(0);
  Rigid2D->AddImpulse(homingForce_);
}

}  // namespace ember
