// The small value types of 2D space. Everywhere in the engine y points up, and angles are degrees,
// counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace ember {

using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Not clamped, so that eases may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// The shortest turn that leads from one angle to another, from -180 to 180.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

inline float MoveTowards(float from, float to, float maxStep) {
  return from + std::clamp(to - from, -maxStep, maxStep);
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
  const float distance = glm::distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

// The unit vector along `v`, or zero when it has no direction.
inline Vec2 Normalized(Vec2 v) {
  const float length = glm::length(v);
  return length > 1e-6f ? v / length : Vec2(0);
}

inline Vec2 Rotated(Vec2 v, float degrees) {
  const float sin = std::sin(Radians(degrees));
  const float cos = std::cos(Radians(degrees));
  return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

// The angle from the x axis to `v`.
inline float AngleOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 centre, Vec2 size) {
    return {centre - size / 2.0f, centre + size / 2.0f};
  }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0f; }
  // The point at a fraction of the width and the height.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y;
  }
  Rect Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  bool operator==(const Rect&) const = default;
};

// A placement in the plane: where the two axes and the origin end up.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1)) {
    const Vec2 right = degrees == 0 ? Vec2(1, 0) : Rotated({1, 0}, degrees);
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
  }

  Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }

  // The upright box around a placed rectangle.
  Rect Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(Point(rect.Centre()), glm::abs(x) * size.x + glm::abs(y) * size.y);
  }

  // A placement that has collapsed to a line or a point has no inverse; it maps everything to zero.
  Affine Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  // `inner` first, then this.
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.x), Vector(inner.y), Point(inner.origin)};
  }
};

}  // namespace ember
