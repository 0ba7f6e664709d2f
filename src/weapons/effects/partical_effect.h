// The damage ring: a circle that races outwards, hurts each enemy once as its edge passes and wipes
// out the enemies' bullets. Its object also carries its circle collider.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"

namespace ember {

class ParticalEffect : public Component {
 public:
  // World units a second.
  static constexpr float kGrowth = 60;

  float dame = 0;
  float MaxRadius = 0;
  Ref<ParticleSystem> par;  // May be missing.

  void StartEffect() { StartRoutine(CoStartEffect()); }
  Routine CoStartEffect();
  void SelfRecycleDelay();

  void Awake() override;
  void OnDisable() override { Collapse(); }
  void OnTriggerEnter(Collider& other) override;

 private:
  void Collapse();

  Ref<CircleCollider> col_;
};

}  // namespace ember
