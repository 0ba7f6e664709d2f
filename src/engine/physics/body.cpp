/*
 * Keeps a body in the physics roster while it is enabled and, in each step, updates its velocity
 * before moving the object by it.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics.h"

namespace ember {

void Body::OnEnable() { Physics::Get().bodies_.Join(*this, seat_); }

void Body::OnDisable() {
  Physics::Get().bodies_.Leave(seat_);
  velocity = Vec2(0);
  angularVelocity = 0;
}

void Body::Step() {
  velocity += Physics::kGravity * (gravityScale * Time::kFixedDelta);
  // Dividing means that even a huge drag cannot reverse the motion.
  velocity /= 1 + drag * Time::kFixedDelta;
  if (velocity != Vec2(0)) object->Move(velocity * Time::kFixedDelta);
  if (angularVelocity != 0) {
    const float rotation = object->Rotation() + angularVelocity * Time::kFixedDelta;
    object->SetRotation(std::remainder(rotation, 360.0f));
  }
}

}  // namespace ember
