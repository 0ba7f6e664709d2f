// The preview of one row: its sprite where the group starts, and a line along its path and loop.
#pragma once

#include <array>
#include <vector>

#include "editors/map/map_rows.h"
#include "engine/motion/tween_path.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace ember::MapEditorContent {

// One segment of a uniform Catmull-Rom curve, from its second point to its third.
class SplineCurve {
 public:
  explicit SplineCurve(const std::array<Vec2, 4>& points) : _points(points) {}

  static Vec2 GetPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    return CatmullRom(p0, p1, p2, p3, t);
  }

  void ApplyPoints(const std::array<Vec2, 4>& points) { _points = points; }
  Vec2 GetPoint(float t) const {
    return GetPoint(_points[0], _points[1], _points[2], _points[3], t);
  }

 private:
  std::array<Vec2, 4> _points;
};

class MoveObjItem : public Component {
 public:
  static constexpr int kLinesPerSegment = 10;

  Ref<SpriteRenderer> picture;
  Ref<LineRenderer> line;
  Ref<TweenPath> pathObject;
  Ref<TweenPath> loopObject;
  bool IsCurved = true;
  Color GizmosColor = kWhite;

  // The row that it was last set up for.
  int wave = 0;
  int index = 0;
  std::vector<Vec2> Waypoints;

  // Shows the row's sprite, and the two paths as they stand. The object's name is the row's key.
  void SetUp(const EW& ew);
  void TurnOnWaypoints();
  // Hides the line.
  void Clear();
  // Forgets the row that it showed before.
  void Reset();

  std::array<Vec2, kLinesPerSegment + 1> GetDivededPoints(int segment) const;
  std::array<int, 4> GetSplinePointIndexes(int base, bool forward) const;
  // Of the closed line through the waypoints, and of one of its sides.
  float GetLength() const;
  float GetLength(int start) const;

 private:
  void DrawPart(int segment);
};

}  // namespace ember::MapEditorContent
