#include "engine/render/line_renderer.h"

#include "engine/render/painter.h"

namespace ember {
namespace {

// No piece is longer than this share of the ribbon, so that a gradient's keys show.
constexpr float kLongestPiece = 1.0f / 12;
constexpr float kFewestRepeats = 1e-3f;
constexpr float kMostRepeats = 200;

// A line along the ribbon: how far across it runs, and how opaque it is.
struct Rail {
  float across;
  float alpha;
};

// The middle rail keeps a tapering picture from shearing.
constexpr Rail kPictureRails[] = {{0, 1}, {0.5f, 1}, {1, 1}};
constexpr Rail kSolidRails[] = {{0, 0}, {0.3f, 1}, {0.7f, 1}, {1, 0}};

// A cut across the ribbon, on the screen.
struct Rung {
  Vec2 centre;
  Vec2 span;
  float u;
  Color color;

  Vertex On(Rail rail) const {
    return {centre + span * (rail.across - 0.5f),
            {u, rail.across},
            color.WithAlpha(color.a * rail.alpha)};
  }
};

void DrawPiece(Painter& painter, const Sprite* sprite, Look look, const Rung& from,
               const Rung& to) {
  const auto rails = sprite != nullptr ? std::span<const Rail>(kPictureRails) : kSolidRails;
  for (size_t i = 1; i < rails.size(); ++i) {
    const Vertex corners[] = {from.On(rails[i - 1]), to.On(rails[i - 1]), to.On(rails[i]),
                              from.On(rails[i])};
    painter.DrawPolygon(sprite, corners, look);
  }
}

// The unit vector to the left of a path at one of its points.
Vec2 SideAt(std::span<const Vec2> points, size_t i, const Affine& toScreen) {
  const Vec2 before = points[i] - points[i > 0 ? i - 1 : i];
  const Vec2 after = points[std::min(i + 1, points.size() - 1)] - points[i];
  const Vec2 along = Normalized(toScreen.Vector(Normalized(before) + Normalized(after)));
  return {-along.y, along.x};
}

float LengthOf(std::span<const Vec2> points) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  return length;
}

}  // namespace

void RibbonRenderer::DrawRibbon(Painter& painter, std::span<const Vec2> points,
                                const Affine& pointsToScreen, const Affine& worldToScreen,
                                Color tint) const {
  const float length = LengthOf(points);
  if (length <= 0 || !std::isfinite(length)) return;
  const float pixelsPerUnit = glm::length(worldToScreen.x);
  const float repeats = std::clamp(textureScale, kFewestRepeats, kMostRepeats);

  // Places along the ribbon run from 0 to 1. It is cut at each point and wherever the picture ends.
  float place = 0;
  float pictureStart = -glm::fract(textureOffset) / repeats;
  for (size_t i = 1; i < points.size(); ++i) {
    const float start = place;
    const float end = start + glm::distance(points[i - 1], points[i]) / length;
    const Vec2 startSide = SideAt(points, i - 1, pointsToScreen);
    const Vec2 endSide = SideAt(points, i, pointsToScreen);
    const auto rungAt = [&](float at) {
      const float t = (at - start) / (end - start);
      return Rung{pointsToScreen.Point(Lerp(points[i - 1], points[i], t)),
                  Lerp(startSide, endSide, t) * Lerp(startWidth, endWidth, at) * pixelsPerUnit,
                  (at - pictureStart) * repeats, gradient.At(at) * color * tint};
    };
    while (place < end) {
      const float pictureEnd = pictureStart + 1 / repeats;
      const float next = std::min({end, pictureEnd, place + kLongestPiece});
      DrawPiece(painter, sprite, look, rungAt(place), rungAt(next));
      place = next;
      if (next == pictureEnd) pictureStart = pictureEnd;
    }
  }
}

void LineRenderer::Animate() { textureOffset += scrollSpeed * Time::Delta(); }

void LineRenderer::Draw(Painter& painter, const Affine& toScreen, Color tint) {
  const Affine worldToScreen = WorldToScreen(toScreen);
  DrawRibbon(painter, points, useWorldSpace ? worldToScreen : toScreen, worldToScreen, tint);
}

TrailRenderer::TrailRenderer() {
  endWidth = 0;
  gradient.alphas = {{0, 1}, {1, 0}};
}

void TrailRenderer::Clear() {
  points_.clear();
  times_.clear();
}

void TrailRenderer::LateUpdate() {
  Expire();
  if (!emitting) return;
  if (points_.size() < 2 || glm::distance(points_[0], points_[1]) >= minVertexDistance) {
    points_.emplace(points_.begin());
    times_.emplace(times_.begin());
  }
  points_[0] = Position();
  times_[0] = Time::Now();
}

// The tail slides towards the next point rather than vanishing a segment at a time.
void TrailRenderer::Expire() {
  const double oldest = Time::Now() - time;
  while (!times_.empty() && times_.back() < oldest) {
    const size_t tail = times_.size() - 1;
    if (tail > 0 && times_[tail - 1] > oldest) {
      const double share = (oldest - times_[tail]) / (times_[tail - 1] - times_[tail]);
      points_[tail] = Lerp(points_[tail], points_[tail - 1], static_cast<float>(share));
      times_[tail] = oldest;
    } else {
      points_.pop_back();
      times_.pop_back();
    }
  }
}

void TrailRenderer::Draw(Painter& painter, const Affine& toScreen, Color tint) {
  const Affine worldToScreen = WorldToScreen(toScreen);
  DrawRibbon(painter, points_, worldToScreen, worldToScreen, tint);
}

}  // namespace ember
