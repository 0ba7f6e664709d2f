/*
 * Draws a row's preview from the object's name, the row's sprite and the two paths, all of which
 * must be in place before SetUp. TurnOnWaypoints joins path and loop into Waypoints, and DrawPart
 * appends one segment after another to the line, straight or curved. Clear drops only what was
 * drawn, so TurnOnWaypoints can bring it back; Reset empties the paths as well.
 */
#include "editors/map/move_obj_item.h"

#include "editors/map/map_texts.h"

namespace ember::MapEditorContent {
namespace {

constexpr std::string_view kDigitsOfReducedSprites = "78";
constexpr float kReducedScale = 0.2f;

}  // namespace

void MoveObjItem::SetUp(const EW& ew) {
  picture->sprite = FindSprite(ew.sprite_str);
  // A 7 or an 8 anywhere in the name counts, so "a17" is reduced like "a7". The scale is set in
  // both cases, because a pooled object may still have the other one.
  const bool reduced = ew.sprite_str.find_first_of(kDigitsOfReducedSprites) != std::string::npos;
  object->SetLocalScale(reduced ? kReducedScale : 1);

  const std::string_view key = object->name;
  // "2_5" gives wave 2 and index 5. Without an underscore both read the whole name, and what does
  // not read is 0.
  wave = ReadInteger(key.substr(0, key.find('_'))).value_or(0);
  index = ReadInteger(key.substr(key.find('_') + 1)).value_or(0);
  TurnOnWaypoints();
}

void MoveObjItem::TurnOnWaypoints() {
  Clear();
  // The path goes first, since the loop continues from its last point.
  for (const TweenPath* path : {pathObject.Get(), loopObject.Get()}) {
    Waypoints.insert(Waypoints.end(), path->wps.begin(), path->wps.end());
  }
  line->color = GizmosColor;
  // With fewer than two waypoints there is no segment, and the line stays empty.
  for (int segment = 0; segment + 1 < std::ssize(Waypoints); ++segment) DrawPart(segment);
}

void MoveObjItem::Clear() {
  Waypoints.clear();
  line->points.clear();
}

void MoveObjItem::Reset() {
  picture->sprite = nullptr;
  pathObject->CopyFrom({});
  loopObject->CopyFrom({});
  Clear();
}

void MoveObjItem::DrawPart(int segment) {
  const Vec2 from = Waypoints[segment];
  const Vec2 to = Waypoints[segment + 1];
  if (line->points.empty()) line->points.push_back(from);
  // A loop begins on the last point of its path, and a curve through that pair would curl.
  if (from == to) return;
  if (!IsCurved) return line->points.push_back(to);
  const auto points = GetDivededPoints(segment);
  // The curve's first point is already the end of the line, so a segment adds ten points, not
  // eleven.
  line->points.insert(line->points.end(), points.begin() + 1, points.end());
}

auto MoveObjItem::GetDivededPoints(int segment) const -> std::array<Vec2, kLinesPerSegment + 1> {
  // Neighbours beyond an end repeat the end point: of 4 waypoints, segment 0 uses 0, 0, 1, 2 and
  // segment 2 uses 1, 2, 3, 3.
  const auto [a, b, c, d] = GetSplinePointIndexes(segment, true);
  const SplineCurve curve({Waypoints[a], Waypoints[b], Waypoints[c], Waypoints[d]});
  std::array<Vec2, kLinesPerSegment + 1> points{};
  for (int step = 0; step <= kLinesPerSegment; ++step) {
    points[step] = curve.GetPoint(static_cast<float>(step) / kLinesPerSegment);
  }
  return points;
}

std::array<int, 4> MoveObjItem::GetSplinePointIndexes(int base, bool forward) const {
  const int last = static_cast<int>(Waypoints.size()) - 1;
  const auto ahead = [&](int steps) {
    return std::clamp(forward ? base + steps : base - steps, 0, last);
  };
  return {ahead(-1), base, ahead(1), ahead(2)};
}

float MoveObjItem::GetLength() const {
  float length = 0;
  // Counts the side back to the start as well, so two points 5 apart give 10.
  for (int start = 0; start < std::ssize(Waypoints); ++start) length += GetLength(start);
  return length;
}

float MoveObjItem::GetLength(int start) const {
  // The start must be a valid index; on an empty list the remainder would divide by zero.
  return glm::distance(Waypoints[start], Waypoints[(start + 1) % Waypoints.size()]);
}

}  // namespace ember::MapEditorContent
