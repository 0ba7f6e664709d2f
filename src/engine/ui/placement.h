// Where a rectangle of the interface sits inside its parent's, whatever size that turns out to be.
// Builders say it with the functions in `place`, whose margins are measured inwards from the edges
// that they name:
//
//   place::TopRight({12, 12}, {56, 56})   a 56 x 56 square, 12 from the top and the right
//   place::AcrossBottom(0, 80)            the bottom 80 units, from side to side
#pragma once

#include "engine/core/math.h"

namespace ember {

struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

struct Placement {
  // Two points of the parent, as fractions of it from its bottom left corner.
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  // From those points to the rectangle's own bottom left and top right corners.
  Vec2 offsetMin{0};
  Vec2 offsetMax{0};
  // The point of the rectangle that is its object's position, and that stays when it is resized.
  Vec2 pivot{0.5f};

  Placement WithPivot(Vec2 fraction) const {
    return {anchorMin, anchorMax, offsetMin, offsetMax, fraction};
  }
  Placement Inset(Insets by) const {
    return {anchorMin, anchorMax, offsetMin + Vec2(by.left, by.bottom),
            offsetMax - Vec2(by.right, by.top), pivot};
  }
};

namespace place {

// The same point of both rectangles coincides, and is then shifted (x to the right, y up).
inline Placement Pinned(Vec2 point, Vec2 shift, Vec2 size) {
  const Vec2 corner = shift - size * point;
  return {point, point, corner, corner + size};
}

inline Placement Centre(Vec2 size, Vec2 shift = Vec2(0)) { return Pinned(Vec2(0.5f), shift, size); }
inline Placement Top(float margin, Vec2 size, float x = 0) {
  return Pinned({0.5f, 1}, {x, -margin}, size);
}
inline Placement Bottom(float margin, Vec2 size, float x = 0) {
  return Pinned({0.5f, 0}, {x, margin}, size);
}
inline Placement Left(float margin, Vec2 size, float y = 0) {
  return Pinned({0, 0.5f}, {margin, y}, size);
}
inline Placement Right(float margin, Vec2 size, float y = 0) {
  return Pinned({1, 0.5f}, {-margin, y}, size);
}
inline Placement TopLeft(Vec2 margin, Vec2 size) {
  return Pinned({0, 1}, {margin.x, -margin.y}, size);
}
inline Placement TopRight(Vec2 margin, Vec2 size) { return Pinned({1, 1}, -margin, size); }
inline Placement BottomLeft(Vec2 margin, Vec2 size) { return Pinned({0, 0}, margin, size); }
inline Placement BottomRight(Vec2 margin, Vec2 size) {
  return Pinned({1, 0}, {-margin.x, margin.y}, size);
}

inline Placement Fill(Insets margins = {}) { return Placement{Vec2(0), Vec2(1)}.Inset(margins); }
inline Placement FillWithin(float margin) { return Fill({margin, margin, margin, margin}); }

// Bands as wide as the parent, less `sides` at each end.
inline Placement AcrossTop(float margin, float height, float sides = 0) {
  return {{0, 1}, {1, 1}, {sides, -margin - height}, {-sides, -margin}};
}
inline Placement AcrossBottom(float margin, float height, float sides = 0) {
  return {{0, 0}, {1, 0}, {sides, margin}, {-sides, margin + height}};
}
inline Placement Across(float y, float height, float sides = 0) {
  return {{0, 0.5f}, {1, 0.5f}, {sides, y - height / 2}, {-sides, y + height / 2}};
}

// A centred band as tall as the parent, less the margins.
inline Placement Down(float width, float top = 0, float bottom = 0) {
  return {{0.5f, 0}, {0.5f, 1}, {-width / 2, bottom}, {width / 2, -top}};
}

// One of `count` equal columns with `gap` between them.
inline Placement Column(int index, int count, float gap = 0) {
  const float from = static_cast<float>(index) / static_cast<float>(count);
  const float to = static_cast<float>(index + 1) / static_cast<float>(count);
  return {{from, 0}, {to, 1}, {gap * from, 0}, {-gap * (1 - to), 0}};
}

}  // namespace place
}  // namespace ember
