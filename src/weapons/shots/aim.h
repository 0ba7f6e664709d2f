// The angles of shots and their bullets: 0 is up, 90 is left and 180 is down.
#pragma once

#include "engine/core/math.h"

namespace ember {

inline constexpr float kStraightDown = 180;

// The battle is flat: of a flight in the x-z plane only the sideways part shows.
enum class AxisMove { XY, XZ };

// The rotation, from -360 to 0, that turns an object's up axis from one point towards another.
inline float AimAngle(Vec2 from, Vec2 to, AxisMove plane = AxisMove::XY) {
  const Vec2 way = to - from;
  const float clockwise = Degrees(std::atan2(way.x, plane == AxisMove::XY ? way.y : 0));
  return -(clockwise < 0 ? clockwise + 360 : clockwise);
}

}  // namespace ember
