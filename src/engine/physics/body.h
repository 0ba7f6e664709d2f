// Carries its object along in every physics step. Bodies never push each other. One that is
// disabled comes to rest, so a pooled object starts each life still.
#pragma once

#include "engine/core/component.h"

namespace ember {

class Body : public Component {
 public:
  Vec2 velocity{0};           // World units a second.
  float angularVelocity = 0;  // Degrees a second, counter-clockwise.
  float mass = 1;
  float gravityScale = 0;
  float drag = 0;  // The share of its speed that it loses, as a rate per second.

  void AddImpulse(Vec2 impulse) { velocity += impulse / mass; }
  // Pushes for one physics step.
  void AddForce(Vec2 force) { AddImpulse(force * Time::kFixedDelta); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;

  void Step();

  RosterSeat seat_;
};

}  // namespace ember
