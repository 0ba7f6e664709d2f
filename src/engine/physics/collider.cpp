/*
 * Keeps each collider in the physics rosters while it is enabled, and builds its world shape from
 * the object's transform. Each enabling takes a fresh serial, which must be set before the call to
 * Teleported, since that ignores a collider whose serial is 0.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"

namespace ember {

void Collider::Teleported() {
  if (serial_ != 0) Physics::Get().arrivals_.Join(*this, arrivalSeat_);
}

void Collider::Start() { body_ = object->Get<Body>(); }

void Collider::OnEnable() {
  Physics& physics = Physics::Get();
  serial_ = ++physics.lastSerial_;
  travel_ = Vec2(0);
  physics.colliders_.Join(*this, seat_);
  Teleported();
}

void Collider::OnDisable() {
  Physics& physics = Physics::Get();
  serial_ = 0;
  physics.colliders_.Leave(seat_);
  physics.arrivals_.Leave(arrivalSeat_);
}

Shape CircleCollider::ShapeAt(const Affine& toWorld) const {
  // With axes scaled by 2 and 3, the radius grows by 3.
  const float scale =
      std::sqrt(std::max(glm::dot(toWorld.x, toWorld.x), glm::dot(toWorld.y, toWorld.y)));
  return Shape::Circle(toWorld.Point(offset), radius * scale);
}

Shape BoxCollider::ShapeAt(const Affine& toWorld) const {
  const Vec2 centre = toWorld.Point(offset);
  const Vec2 right = toWorld.x * (size.x / 2);
  const Vec2 up = toWorld.y * (size.y / 2);
  return {{centre - right - up, centre + right - up, centre + right + up, centre - right + up}, 4};
}

Shape CapsuleCollider::ShapeAt(const Affine& toWorld) const {
  const Vec2 centre = toWorld.Point(offset);
  Vec2 along = toWorld.y * (size.y / 2);
  Vec2 across = toWorld.x * (size.x / 2);
  // The shorter half becomes the radius, and the spine stops that far from the ends: an unscaled
  // 0.5 by 1 gives a radius of 0.25 and a spine from -0.25 to 0.25.
  if (glm::dot(across, across) > glm::dot(along, along)) std::swap(along, across);
  const float radius = glm::length(across);
  const Vec2 spine = along - Normalized(along) * radius;
  return {{centre - spine, centre + spine}, 2, radius};
}

}  // namespace ember
