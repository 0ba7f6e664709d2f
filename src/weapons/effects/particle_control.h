// Returns a particle object to the pool after a while. The group steerer that the effects use
// lives beside the particle systems (engine/render/particle_control.h).
#pragma once

#include "engine/core/component.h"
#include "engine/render/particle_control.h"

namespace ember {

// It acts in the object's first life only.
class PariticleRecycle : public Component {
 public:
  float timeRecycle = 1;

  void Start() override { Invoke(&PariticleRecycle::DestroyParticle, timeRecycle); }
  void DestroyParticle();
};

}  // namespace ember
