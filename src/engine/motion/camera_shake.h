// Shakes the picture of the camera on its object. The camera itself stays where it is, so touches
// and the playfield's edges are not disturbed and a shake never changes a battle.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace ember {

class Camera;

// One or more jolts, each of which dies away.
struct Shake {
  float strength = 0.2f;  // World units.
  float duration = 0.3f;  // Of each jolt.
  float frequency = 18;   // Swings a second.
  int jolts = 1;
  float interval = 0;  // From the start of one jolt to that of the next.
  Vec2 axes{1};        // How much of the strength goes into each direction.
};

inline constexpr Shake kSingleShake{};
inline constexpr Shake kFootstepShake{.strength = 0.28f,
                                      .duration = 0.32f,
                                      .frequency = 12,
                                      .jolts = 5,
                                      .interval = 0.38f,
                                      .axes = {0.35f, 1}};

class CameraShake : public Component {
 public:
  // The one that was enabled last; empty in a scene that has none.
  static inline Ref<CameraShake> Instance;

  // Shakes add up. They run in game time, and the picture stands straight during a pause.
  void Play(const Shake& shake);
  void Single() { Play(kSingleShake); }
  void Footsteps() { Play(kFootstepShake); }

  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;

 private:
  struct Jolt {
    Shake shake;
    float age;  // Negative until it begins.
    Vec2 phase;
  };

  Ref<Camera> camera_;
  std::vector<Jolt> jolts_;
};

}  // namespace ember
