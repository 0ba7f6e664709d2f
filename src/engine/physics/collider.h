// Trigger shapes. When two on colliding layers begin to touch, the components of both objects get
// `OnTriggerEnter`, once for each contact. Sizes are in the object's own space and may change at
// any time; the layer is the object's.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/physics/shape.h"

namespace ember {

class Body;

class Collider : public Component {
 public:
  Vec2 offset{0};
  // Set on every bullet. A projectile is tested along all the way that it came since the last step,
  // so it cannot skip a small target. Projectiles ignore each other, and rays ignore them.
  bool projectile = false;
  // For a projectile that does meet the others, such as one that erases enemy fire.
  bool meetsProjectiles = false;

  // Where it stands now, in the world.
  Shape WorldShape() const { return ShapeAt(object->ToWorld()); }
  Rect Bounds() const { return WorldShape().Bounds(); }
  // How fast it moved between the last two physics steps, whatever moved it.
  Vec2 ObservedVelocity() const { return travel_ / Time::kFixedDelta; }

  // Says that the object's latest move was a jump, with nothing touched on the way. There is no
  // need for it in the frame of the object's activation, or for a move beyond
  // Physics::kLongestStep.
  void Teleported();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  friend class Physics;

  virtual Shape ShapeAt(const Affine& toWorld) const = 0;

  uint32_t serial_ = 0;  // New each time it is enabled; 0 while it is not.
  const Body* body_ = nullptr;
  Vec2 lastPosition_{0};
  Vec2 travel_{0};
  RosterSeat seat_;
  RosterSeat arrivalSeat_;
};

// Under an uneven scale it stays round, and takes the larger factor.
class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float circleRadius = 0.5f) : radius(circleRadius) {}

  float radius;

 private:
  Shape ShapeAt(const Affine& toWorld) const override;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 boxSize = Vec2(1)) : size(boxSize) {}

  Vec2 size;

 private:
  Shape ShapeAt(const Affine& toWorld) const override;
};

// A box whose two shorter sides are half circles.
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(Vec2 capsuleSize = {0.5f, 1}) : size(capsuleSize) {}

  Vec2 size;

 private:
  Shape ShapeAt(const Affine& toWorld) const override;
};

}  // namespace ember
