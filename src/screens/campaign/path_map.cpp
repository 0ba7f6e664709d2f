/*
 * Turns the list of waypoints into lengths and curve segments. GetCurve picks four waypoints
 * through GetSplinePointIndexes and hands their current positions to a SplineCurve, which keeps
 * copies, so a curve does not follow waypoints that move later.
 */
#include "screens/campaign/path_map.h"

namespace ember {

Vec2 SplineCurve::GetPoint(float t) const {
  const auto& [p0, p1, p2, p3] = points_;
  const Vec2 linear = p2 - p0;
  const Vec2 square = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
  const Vec2 cube = 3.0f * p1 - p0 - 3.0f * p2 + p3;
  // At t = 0 this is p1, and at t = 1 the terms add up to p2, so neighbouring segments meet
  // exactly.
  return p1 + 0.5f * t * (linear + t * (square + t * cube));
}

float PathMap::GetLength() const {
  float length = 0;
  for (int index = 0; index + 1 < Count(); ++index) length += GetLength(index);
  return length;
}

float PathMap::GetLength(int index) const {
  return glm::distance(PointAt(index), PointAt((index + 1) % Count()));
}

std::array<int, 4> PathMap::GetSplinePointIndexes(int baseIndex, bool isForward) const {
  const auto ahead = [&](int steps) {
    // The ends repeat their waypoint: of five, segment 0 forward takes 0, 0, 1, 2, and segment 4
    // backward takes 4, 4, 3, 2.
    return std::clamp(baseIndex + (isForward ? steps : -steps), 0, Count() - 1);
  };
  return {ahead(-1), ahead(0), ahead(1), ahead(2)};
}

SplineCurve PathMap::GetCurve(int baseIndex, bool isForward) const {
  const auto [before, from, to, after] = GetSplinePointIndexes(baseIndex, isForward);
  SplineCurve curve;
  curve.ApplyPoints(PointAt(before), PointAt(from), PointAt(to), PointAt(after));
  return curve;
}

std::array<Vec2, PathMap::kDivisions + 1> PathMap::GetDivededPoints(int index) const {
  const SplineCurve curve = GetCurve(index, true);
  std::array<Vec2, kDivisions + 1> points;
  for (int i = 0; i <= kDivisions; ++i) {
    points[i] = curve.GetPoint(static_cast<float>(i) / kDivisions);
  }
  return points;
}

int PathMap::IndexOf(const Object& waypoint) const {
  const auto found = std::ranges::find(Waypoints, &waypoint, &Ref<Object>::Get);
  // A waypoint that is not on the path gives Count(), which is no valid index for PointAt.
  return static_cast<int>(found - Waypoints.begin());
}

}  // namespace ember
