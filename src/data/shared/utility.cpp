/*
 * Works out angles and directions between points in the plane.
 */
#include "data/shared/utility.h"

#include "engine/core/object.h"

namespace ember::Utility {

float GetAngleBetweenPos(Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  if (way.y == 0) return way.x == 0 ? 0 : way.x > 0 ? -90 : 90;
  // The arctangent cannot tell up from down, so a downward way gets half a turn more: (1, 1) gives
  // -45, (1, -1) gives 45 + 180 = 225.
  const float tilt = -Degrees(std::atan(way.x / way.y));
  return way.y > 0 ? tilt : tilt + 180;
}

float GetAngleBetweenVectors(Vec2 a, Vec2 b) {
  return GetAngleBetweenPos(Vec2(0), a) - GetAngleBetweenPos(Vec2(0), b);
}

Vec2 GetForceVector(const Object* origin, const Object* destination) {
  if (!origin || !destination) return Vec2(0);
  return Normalized(destination->Position() - origin->Position());
}

}  // namespace ember::Utility
