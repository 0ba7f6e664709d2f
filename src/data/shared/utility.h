// Aiming and copying, for the battle and the editors.
#pragma once

#include "engine/core/math.h"

namespace ember {

class Object;

namespace Utility {

// The rotation that turns "up" towards `to`, as seen from `from`: from -90 up to but not including
// 270 degrees, and 0 if the points are equal.
float GetAngleBetweenPos(Vec2 from, Vec2 to);

// The rotation towards `a` less that towards `b`.
float GetAngleBetweenVectors(Vec2 a, Vec2 b);

// The unit vector from one object to another; zero if either is missing.
Vec2 GetForceVector(const Object* origin, const Object* destination);

// Copies the fields that T lists in EMBER_FIELDS, which may be of any type that can be assigned.
template <class T>
void CopyComponent(const T& source, T& destination) {
  const_cast<T&>(source).VisitFields([&](const auto&... from) {
    destination.VisitFields([&](auto&... to) { ((to = from), ...); });
  });
}

}  // namespace Utility
}  // namespace ember
