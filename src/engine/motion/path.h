// A line through waypoints, straight or curved, that can be followed at an even speed.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace ember {

enum class PathType { Linear, CatmullRom };

// The point at `t` of 1 on the uniform Catmull-Rom segment from `p1` to `p2`.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

class Path {
 public:
  // Into how many straight pieces a curved segment is cut to measure it.
  static constexpr int kResolution = 10;

  Path() = default;
  Path(std::span<const Vec2> waypoints, PathType type, bool closed = false) {
    Assign(waypoints, type, closed);
  }

  // Reuses the memory of the previous shape. A waypoint equal to the one before it is dropped.
  void Assign(std::span<const Vec2> waypoints, PathType type, bool closed = false);

  float Length() const { return distances_.empty() ? 0 : distances_.back(); }
  // The point at a fraction of the length. Outside 0 to 1 it is the nearer end.
  Vec2 At(float fraction) const;
  // The corners of a polyline that draws the path.
  std::vector<Vec2> Outline() const;

 private:
  size_t PiecesPerSegment() const { return type_ == PathType::Linear ? 1 : kResolution; }
  Vec2 Waypoint(ptrdiff_t index) const;
  // The point `t` of the way along a piece.
  Vec2 OnPiece(size_t piece, float t) const;

  PathType type_ = PathType::Linear;
  bool closed_ = false;
  std::vector<Vec2> waypoints_;
  std::vector<float> distances_;  // From the start to the end of each piece.
};

}  // namespace ember
