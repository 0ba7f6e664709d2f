// The geometry of colliders and rays: every shape is a point, a segment or a box, grown by a
// radius.
#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"

namespace ember {

struct Shape {
  std::array<Vec2, 4> corners;
  int cornerCount = 1;
  float radius = 0;

  static Shape Circle(Vec2 centre, float radius) { return {{centre}, 1, radius}; }

  Rect Bounds() const {
    Rect bounds{corners[0], corners[0]};
    for (int i = 1; i < cornerCount; ++i) {
      bounds = {glm::min(bounds.min, corners[i]), glm::max(bounds.max, corners[i])};
    }
    return {bounds.min - radius, bounds.max + radius};
  }
};

// `mover` has just come to where it stands by a straight `travel`. Gives the fraction of that way
// at which it first touched `obstacle`, if it did. With no travel this is a test for overlap.
std::optional<float> FirstTouch(const Shape& mover, Vec2 travel, const Shape& obstacle);

}  // namespace ember
