// The harm that an enemy's magic beam does. It sits on the beam's template: the line first shows as
// a thin, harmless thread, then swells and burns the ship in ticks. A shield blocks it.
#pragma once

#include "engine/core/component.h"
#include "engine/render/line_renderer.h"

namespace ember {

class MagicBeamScript;

class BeamBurn : public Component {
 public:
  static constexpr float kWarningSeconds = 0.7f;
  static constexpr float kTickSeconds = 0.25f;

  Ref<LineRenderer> line;
  float width = 1;  // Of the line, once it burns.
  // Damage in each second of contact, as a multiple of the enemy's own.
  float strength = 2;
  // The same for a beam that is tied to the ship, which no one can dodge.
  float tetherStrength = 0.1f;

  void OnEnable() override;
  void Update() override;

 private:
  bool TouchShip(float damage) const;

  float age_ = 0;
  float nextTick_ = 0;
};

}  // namespace ember
