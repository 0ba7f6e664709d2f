// The route that joins the levels of the campaign map, and the curve that rounds its corners.
#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"

namespace ember {

// A uniform Catmull-Rom segment, from the second point (t = 0) to the third (t = 1).
class SplineCurve {
 public:
  void ApplyPoints(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) { points_ = {p0, p1, p2, p3}; }
  Vec2 GetPoint(float t) const;

 private:
  std::array<Vec2, 4> points_{};
};

class PathMap : public Component {
 public:
  static constexpr int kDivisions = 10;

  std::vector<Ref<Object>> Waypoints;
  bool IsCurved = false;

  // Lengths are those of the straight lines, even on a curved path.
  float GetLength() const;
  // From that waypoint to the next; the last one leads back to the first.
  float GetLength(int index) const;

  // The four waypoints that shape the segment which leaves `baseIndex`.
  std::array<int, 4> GetSplinePointIndexes(int baseIndex, bool isForward) const;
  SplineCurve GetCurve(int baseIndex, bool isForward) const;
  // Even steps along the curve from that waypoint to the next, with both ends.
  std::array<Vec2, kDivisions + 1> GetDivededPoints(int index) const;

  int IndexOf(const Object& waypoint) const;
  Vec2 PointAt(int index) const { return Waypoints[index]->Position(); }

 private:
  int Count() const { return static_cast<int>(Waypoints.size()); }
};

}  // namespace ember
