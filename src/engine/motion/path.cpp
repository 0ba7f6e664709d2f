/*
 * Follows a line through waypoints by distance. Assign cuts the line into straight or nearly
 * straight pieces and stores the running length at the end of each; At looks a distance up in that
 * table and returns the point within the piece found.
 */
#include "engine/motion/path.h"

#include <algorithm>

namespace ember {
namespace {

// Loose enough for a waypoint that was shifted onto an object's position.
bool SamePlace(Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-3f; }

}  // namespace

Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  const Vec2 linear = p2 - p0;
  const Vec2 square = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
  const Vec2 cube = 3.0f * (p1 - p2) - p0 + p3;
  return p1 + 0.5f * t * (linear + t * (square + t * cube));
}

void Path::Assign(std::span<const Vec2> waypoints, PathType type, bool closed) {
  type_ = type;
  closed_ = closed;
  waypoints_.assign(waypoints.begin(), waypoints.end());
  waypoints_.erase(std::unique(waypoints_.begin(), waypoints_.end(), SamePlace), waypoints_.end());
  // The wrap in Waypoint adds the closing segment, so a repeated first waypoint would only add one
  // of no length.
  if (closed && waypoints_.size() > 1 && SamePlace(waypoints_.front(), waypoints_.back())) {
    waypoints_.pop_back();
  }

  distances_.clear();
  if (waypoints_.size() < 2) return;
  // Four waypoints make 3 segments when open and 4 when closed, so a curve has 30 or 40 pieces.
  const size_t pieces = (waypoints_.size() - (closed ? 0 : 1)) * PiecesPerSegment();
  Vec2 from = waypoints_.front();
  for (size_t piece = 0; piece < pieces; ++piece) {
    const Vec2 to = OnPiece(piece, 1);
    distances_.push_back(Length() + glm::distance(from, to));
    from = to;
  }
}

Vec2 Path::At(float fraction) const {
  if (waypoints_.empty()) return Vec2(0);
  if (distances_.empty() || fraction <= 0) return waypoints_.front();
  const float distance = fraction * Length();
  // The piece found ends strictly beyond `distance`, so the division below is never by zero. With
  // pieces of length 3 and 1, a fraction of 0.875 is distance 3.5: piece 1, halfway along.
  const auto end = std::ranges::upper_bound(distances_, distance);
  if (end == distances_.end()) return closed_ ? waypoints_.front() : waypoints_.back();

  const auto piece = static_cast<size_t>(end - distances_.begin());
  const float start = piece == 0 ? 0 : end[-1];
  return OnPiece(piece, (distance - start) / (*end - start));
}

std::vector<Vec2> Path::Outline() const {
  if (waypoints_.empty()) return {};
  std::vector<Vec2> corners{waypoints_.front()};
  for (size_t piece = 0; piece < distances_.size(); ++piece) corners.push_back(OnPiece(piece, 1));
  return corners;
}

// An open path repeats its ends, and a closed one wraps round.
Vec2 Path::Waypoint(ptrdiff_t index) const {
  const ptrdiff_t count = std::ssize(waypoints_);
  // A curve asks for one waypoint before its segment and one after it. `count` is added first
  // because the remainder of a negative number is negative in C++: -1 must become the last index.
  return waypoints_[closed_ ? (index + count) % count : std::clamp<ptrdiff_t>(index, 0, count - 1)];
}

Vec2 Path::OnPiece(size_t piece, float t) const {
  const auto segment = static_cast<ptrdiff_t>(piece / PiecesPerSegment());
  const Vec2 from = Waypoint(segment);
  const Vec2 to = Waypoint(segment + 1);
  if (type_ == PathType::Linear) return Lerp(from, to, t);
  // Piece 23 at 0.5 lies in segment 2, at 0.35 of its curve.
  const float along = (static_cast<float>(piece % kResolution) + t) / kResolution;
  return CatmullRom(Waypoint(segment - 1), from, to, Waypoint(segment + 2), along);
}

}  // namespace ember
